#include "reports/ui/reports_window.h"

#include "texts/messages.h"
#include "storage/text_file.h"
#include "reports/report_texts.h"
#include "chart/chart_control.h"
#include "reports/ui/reading_progress.h"
#include "chart/report_graphs.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace linjemon {

namespace {

constexpr int kTabWidth = 600;
constexpr int kLeft = 8;            // the buttons' column
constexpr int kButtonWidth = 118;
constexpr int kPanelX = 134;        // the table and graph panels
constexpr int kPanelWidth = 448;
constexpr int kPanelHeight = 292;
constexpr int kHeadWidth = 84;      // row titles of the tables
constexpr int kCellWidth = 70;
constexpr int kCellHeight = 21;
constexpr int kTableTop = 34;

const QColor kNavy(0, 0, 128);
const QColor kGray(128, 128, 128);

// Undoes the hourglass of the window's opener: every handler starts with the default cursor.
void defaultCursor()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

QFont headlineFont()
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setStyleHint(QFont::Serif);
    f.setPixelSize(16);
    f.setBold(true);
    return f;
}

QFont cellFont()
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPixelSize(12);
    return f;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    l->setAlignment(align);
    return l;
}

// A raised panel with a caption, as the table's row and column titles are.
QLabel *makeHead(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
                 Qt::Alignment align)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setFrameStyle(QFrame::Panel | QFrame::Raised);
    l->setLineWidth(1);
    return l;
}

QLabel *headline(QWidget *parent, const char *name, const QRect &geometry)
{
    QLabel *l = makeLabel(parent, name, QString(), geometry, Qt::AlignCenter);
    l->setFont(headlineFont());
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kNavy);
    l->setPalette(p);
    return l;
}

QToolButton *speedButton(QWidget *parent, const char *name, const QString &text, int y, QButtonGroup *group,
                         bool down)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setCheckable(true);
    b->setChecked(down);
    b->setGeometry(kLeft, y, kButtonWidth, 25);
    group->addButton(b);
    return b;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text, const QString &hint, const QRect &geometry)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setGeometry(geometry);
    b->setAutoDefault(false);
    return b;
}

QComboBox *userList(QWidget *parent, const char *name, int y)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setToolTip(QStringLiteral("Velg bruker"));
    c->setGeometry(kLeft, y, kButtonWidth, 24);
    return c;
}

QToolButton *toggleButton(QWidget *parent, const char *name, const QString &hint, bool graph, int x,
                          QButtonGroup *group, bool down)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setCheckable(true);
    b->setChecked(down);
    b->setAutoRaise(false);
    b->setGeometry(x, 3, 26, 24);
    // Small pictures of a table and of a bar graph.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    if (graph) {
        p.fillRect(2, 8, 3, 7, QColor(255, 0, 0));
        p.fillRect(6, 3, 3, 12, QColor(0, 0, 255));
        p.fillRect(10, 6, 3, 9, QColor(0, 160, 0));
        p.setPen(Qt::black);
        p.drawLine(1, 15, 14, 15);
    } else {
        p.fillRect(1, 2, 14, 12, Qt::white);
        p.setPen(Qt::black);
        p.drawRect(1, 2, 13, 11);
        for (int y = 5; y < 14; y += 3)
            p.drawLine(1, y, 14, y);
        p.drawLine(6, 2, 6, 13);
    }
    p.end();
    b->setIcon(QIcon(pm));
    group->addButton(b);
    return b;
}

QLineEdit *cell(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setFont(cellFont());
    e->setGeometry(geometry);
    e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    e->setTextMargins(0, 0, 0, 0);
    return e;
}

void colourCell(QLineEdit *e, const QColor &text, bool white)
{
    QPalette p = e->palette();
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Base, white ? QColor(Qt::white) : ButtonFaceColor());
    e->setPalette(p);
}

QFrame *swatch(QWidget *parent, const QString &name, const QColor &colour, const QRect &geometry)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setGeometry(geometry);
    f->setFrameStyle(QFrame::Box | QFrame::Plain);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, colour);
    f->setPalette(p);
    return f;
}

QMenu *zoomMenu(QWidget *panel, const char *name, const QList<std::pair<const char *, QString>> &items,
                QList<QAction *> &actions)
{
    auto *menu = new QMenu(panel);
    menu->setObjectName(QLatin1String(name));
    for (const auto &[itemName, text] : items) {
        QAction *a = menu->addAction(text);
        a->setObjectName(QLatin1String(itemName));
        actions << a;
    }
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(panel, &QWidget::customContextMenuRequested, menu,
                     [panel, menu](const QPoint &pos) { menu->popup(panel->mapToGlobal(pos)); });
    return menu;
}

// Moves a button onto another parent at the same place and keeps it on top.
void moveOnto(QWidget *button, QWidget *parent)
{
    const QRect g = button->geometry();
    button->setParent(parent);
    button->setGeometry(g);
    button->show();
    button->raise();
}

Measure measureOf(const QToolButton *time, const QToolButton *phone)
{
    if (time->isChecked())
        return Measure::Time;
    return phone->isChecked() ? Measure::PhoneCost : Measure::NetCost;
}

// A name with that many spaces in front of it, for the labels under the graphs.
QString spaced(const QList<std::pair<int, const char16_t *>> &names)
{
    QString s;
    for (const auto &[spaces, name] : names)
        s += QString(spaces, u' ') + QString::fromUtf16(name);
    return s;
}

// The labels under the week and half-year graphs: the largest small font in which the spaced
// names fit across the plot area, so that each name stands under its bars.
void fitUnderPlot(QLabel *label, const TRChart *chart)
{
    const int plotWidth = chart->width() - chart->LRim() - chart->RRim();
    QFont f = label->font();
    for (int px = 11; px >= 7; --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).horizontalAdvance(label->text()) <= plotWidth)
            break;
    }
    label->setFont(f);
    label->setGeometry(chart->x() + chart->LRim(), label->y(), plotWidth + 20, label->height());
}

} // namespace

QString WeekDaysLabelText(int code)
{
    if (code == 2)
        return spaced({{2, u"Måndag"}, {6, u"Tisdag"}, {5, u"Onsdag"}, {4, u"Torsdag"}, {5, u"Fredag"},
                       {6, u"Lördag"}, {6, u"Söndag"}});
    return spaced({{2, u"Mandag"}, {6, u"Tirsdag"}, {5, u"Onsdag"}, {4, u"Torsdag"}, {5, u"Fredag"},
                   {6, u"Lørdag"}, {6, u"Søndag"}});
}

QString HalfYearMonthsLabelText(int code, int half)
{
    if (half == 2) {
        if (code == 2)
            return spaced({{7, u"Juli"}, {12, u"Augusti"}, {5, u"September"}, {5, u"Oktober"}, {5, u"November"},
                           {4, u"December"}});
        if (code == 3)
            return spaced({{7, u"Juli"}, {12, u"August"}, {6, u"September"}, {5, u"Oktober"}, {5, u"November"},
                           {4, u"December"}});
        return spaced({{7, u"Juli"}, {12, u"August"}, {6, u"September"}, {5, u"Oktober"}, {5, u"November"},
                       {4, u"Desember"}});
    }
    if (code == 2)
        return spaced({{4, u"Januari"}, {8, u"Februari"}, {10, u"Mars"}, {12, u"April"}, {14, u"Maj"}, {13, u"Juni"}});
    if (code == 3)
        return spaced({{4, u"Januar"}, {9, u"Februar"}, {11, u"Marts"}, {11, u"April"}, {14, u"Maj"}, {13, u"Juni"}});
    return spaced({{4, u"Januar"}, {9, u"Februar"}, {11, u"Mars"}, {12, u"April"}, {14, u"Mai"}, {13, u"Juni"}});
}

// ---------------------------------------------------------------------------------------------
// Building the form

TForm11::TForm11(const ReportsContext &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("Linjemon"));
    setFixedSize(kTabWidth + 12, 448);
    buildFrame();
    buildWeekTab();
    buildYearTab();
    buildTrendTab(false);
    buildTrendTab(true);
}

void TForm11::buildFrame()
{
    Panel1 = makeLabel(this, "Panel1", QStringLiteral("Rapportering"), QRect(0, 0, width(), 44), Qt::AlignCenter);
    Panel1->setAutoFillBackground(true);
    QPalette p = Panel1->palette();
    p.setColor(QPalette::Window, kNavy);
    p.setColor(QPalette::WindowText, QColor(255, 255, 0));
    Panel1->setPalette(p);
    QFont title(QStringLiteral("Times New Roman"));
    title.setStyleHint(QFont::Serif);
    title.setPixelSize(29);
    title.setBold(true);
    Panel1->setFont(title);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(6, 50, kTabWidth, 340);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });

    tabell = new QWidget;
    tabell->setObjectName(QStringLiteral("tabell"));
    tabellMnd = new QWidget;
    tabellMnd->setObjectName(QStringLiteral("tabellMnd"));
    tendensMND = new QWidget;
    tendensMND->setObjectName(QStringLiteral("tendensMND"));
    tendAar = new QWidget;
    tendAar->setObjectName(QStringLiteral("tendAar"));
    PageControl1->addTab(tabell, QStringLiteral("Uke"));
    PageControl1->addTab(tabellMnd, QStringLiteral("År"));
    PageControl1->addTab(tendensMND, QStringLiteral("Trendgrafikk - Måned"));
    PageControl1->addTab(tendAar, QStringLiteral("Trendgrafikk - År"));

    BitBtn2 = button(this, "BitBtn2", QStringLiteral("Lukk vindu"), QString(), QRect(width() - 126, 396, 118, 28));
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(BitBtn2, &QPushButton::clicked, this, &TForm11::BitBtn2Click);

    Panel3 = makeLabel(this, "Panel3", CreditLine(m_context.language), QRect(0, height() - 18, width(), 18),
                       Qt::AlignCenter);
    Panel3->setAutoFillBackground(true);
    Panel3->setPalette(p);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TForm11::Timer1Timer);
}

void TForm11::buildWeekTab()
{
    Panel2 = makeLabel(tabell, "Panel2", QStringLiteral("Oppdaterer tabellene - et øyeblikk .....") + QString(20, u' '),
                       QRect(0, 0, kTabWidth - 4, 310), Qt::AlignCenter);

    auto *measures = new QButtonGroup(this);
    ukeTid = speedButton(Panel2, "ukeTid", QStringLiteral("Tidsforbruk"), 10, measures, true);
    ukePris = speedButton(Panel2, "ukePris", QStringLiteral("Telefonkostnad"), 36, measures, false);
    ukeISP = speedButton(Panel2, "ukeISP", QStringLiteral("Internetkostnad"), 62, measures, false);
    resetUke = button(Panel2, "resetUke", QStringLiteral("Denne uke"), QStringLiteral("Gå tilbake til inneværende uke"),
                      QRect(kLeft, 104, kButtonWidth, 25));
    ukeOpp = button(Panel2, "ukeOpp", QStringLiteral("Forrige uke"), QStringLiteral("Gå en uke tilbake"),
                    QRect(kLeft, 132, kButtonWidth, 25));
    ukeNed = button(Panel2, "ukeNed", QStringLiteral("Neste uke"), QStringLiteral("Gå en uke frem"),
                    QRect(kLeft, 160, kButtonWidth, 25));
    uBruker = userList(Panel2, "uBruker", 206);
    connect(ukeTid, &QToolButton::clicked, this, &TForm11::ukeTidClick);
    connect(ukePris, &QToolButton::clicked, this, &TForm11::ukePrisClick);
    connect(ukeISP, &QToolButton::clicked, this, &TForm11::ukeISPClick);
    connect(resetUke, &QPushButton::clicked, this, &TForm11::resetUkeClick);
    connect(ukeOpp, &QPushButton::clicked, this, &TForm11::ukeOppClick);
    connect(ukeNed, &QPushButton::clicked, this, &TForm11::ukeNedClick);
    connect(uBruker, &QComboBox::activated, this, [this] { uBrukerChange(); });

    Panel4 = new QFrame(Panel2);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setGeometry(kPanelX, 4, kPanelWidth, kPanelHeight);
    Panel4->setAutoFillBackground(true);
    Panel4->hide();
    PeriodeLabel = headline(Panel4, "PeriodeLabel", QRect(0, 4, kPanelWidth - 70, 24));
    auto *toggles = new QButtonGroup(this);
    ukeTabKnapp = toggleButton(Panel4, "ukeTabKnapp", QStringLiteral("Se data i tabellform"), false, kPanelWidth - 60,
                               toggles, true);
    ukeGrafKnapp = toggleButton(Panel4, "ukeGrafKnapp", QStringLiteral("Se data grafisk"), true, kPanelWidth - 32,
                                toggles, false);
    connect(ukeTabKnapp, &QToolButton::clicked, this, &TForm11::ukeTabKnappClick);
    connect(ukeGrafKnapp, &QToolButton::clicked, this, &TForm11::ukeTabKnappClick);

    const int x0 = (kPanelWidth - kHeadWidth - 5 * kCellWidth) / 2;
    const QStringList days = WeekRowTitles(1);
    const char *const dayNames[7] = {"pandag1", "panDag2", "pandag3", "pandag4", "pandag5", "pandag6", "pandag7"};
    for (int d = 0; d < 7; ++d)
        weekRowHeads[d] = makeHead(Panel4, QLatin1String(dayNames[d]), days[d],
                                   QRect(x0, kTableTop + (d + 1) * kCellHeight, kHeadWidth, kCellHeight), Qt::AlignRight);
    Panel14 = makeHead(Panel4, QStringLiteral("Panel14"), SumRowTitle(),
                       QRect(x0, kTableTop + 8 * kCellHeight, kHeadWidth, kCellHeight), Qt::AlignLeft);
    for (int b = 0; b < 4; ++b)
        uh[b] = makeHead(Panel4, QStringLiteral("uh%1").arg(b + 1), QString(),
                         QRect(x0 + kHeadWidth + b * kCellWidth, kTableTop, kCellWidth, kCellHeight), Qt::AlignHCenter);
    Panel19 = makeHead(Panel4, QStringLiteral("Panel19"), QStringLiteral("Sum"),
                       QRect(x0 + kHeadWidth + 4 * kCellWidth, kTableTop, kCellWidth, kCellHeight), Qt::AlignHCenter);
    for (int b = 0; b < 5; ++b)
        for (int r = 0; r < 8; ++r) {
            QLineEdit *e = cell(Panel4, QStringLiteral("u%1%2").arg(b + 1).arg(QChar(u'a' + r)),
                                QRect(x0 + kHeadWidth + b * kCellWidth, kTableTop + (r + 1) * kCellHeight, kCellWidth,
                                      kCellHeight));
            colourCell(e, b == 4 && r == 7 ? QColor(Qt::red) : (b == 4 || r == 7) ? QColor(Qt::black) : kGray, true);
            uCells[b][r] = e;
        }

    ukeGraf = new QFrame(Panel4);
    ukeGraf->setObjectName(QStringLiteral("ukeGraf"));
    ukeGraf->setGeometry(0, 0, kPanelWidth, kPanelHeight);
    ukeGraf->setAutoFillBackground(true);
    ukeGraf->hide();
    PeriodeLabelGraf = headline(ukeGraf, "PeriodeLabelGraf", QRect(0, 4, kPanelWidth - 70, 24));
    ukeGrafikk = new TRChart(ukeGraf);
    ukeGrafikk->setObjectName(QStringLiteral("ukeGrafikk"));
    ukeGrafikk->setToolTip(QStringLiteral("Høyreklikk for zoom-meny"));
    SetUpReportChart(ukeGrafikk, ReportGraph::Week, m_context.language);
    ukeGrafikk->move((kPanelWidth - ukeGrafikk->width()) / 2, 32);
    const int chartX = ukeGrafikk->x();
    label7 = makeLabel(ukeGraf, "label7", WeekDaysLabelText(1),
                       QRect(chartX + ukeGrafikk->LRim() - 4, 32 + ukeGrafikk->height() + 1, 380, 16));
    fitUnderPlot(label7, ukeGrafikk);
    Panel50 = new QFrame(ukeGraf);
    Panel50->setObjectName(QStringLiteral("Panel50"));
    Panel50->setGeometry(chartX, 32 + ukeGrafikk->height() + 22, ukeGrafikk->width(), 26);
    Panel50->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    const char *const swatchNames[4] = {"ugF1", "ugf2", "ugF3", "ugF4"};
    for (int b = 0; b < 4; ++b) {
        ugF[b] = swatch(Panel50, QLatin1String(swatchNames[b]), BandColor(b + 1), QRect(8 + b * 104, 7, 12, 12));
        ugL[b] = makeLabel(Panel50, "", QString(), QRect(24 + b * 104, 3, 80, 20));
        ugL[b]->setObjectName(QStringLiteral("ugL%1").arg(b + 1));
    }
    QList<QAction *> actions;
    Pop1 = zoomMenu(ukeGraf, "Pop1", {{"m1_1", QStringLiteral("Normal størrelse")}, {"m1_2", QStringLiteral("Zoom område")}},
                    actions);
    m1_1 = actions[0];
    m1_2 = actions[1];
    connect(m1_1, &QAction::triggered, this, &TForm11::m1_1Click);
    connect(m1_2, &QAction::triggered, this, &TForm11::m1_2Click);
    connect(ukeGrafikk, &TRChart::OnMouseUp, this, [this] { ukeGrafikkMouseUp(); });
}

void TForm11::buildYearTab()
{
    auto *measures = new QButtonGroup(this);
    mndTid = speedButton(tabellMnd, "mndTid", QStringLiteral("Tidsforbruk"), 10, measures, true);
    mndPris = speedButton(tabellMnd, "mndPris", QStringLiteral("Telefonkostnad"), 36, measures, false);
    mndISP = speedButton(tabellMnd, "mndISP", QStringLiteral("Internetkostnad"), 62, measures, false);
    resetMND = button(tabellMnd, "resetMND", QStringLiteral("Dette år"), QStringLiteral("Gå tilbake til inneværende år"),
                      QRect(kLeft, 104, kButtonWidth, 25));
    mndOpp = button(tabellMnd, "mndOpp", QStringLiteral("Forrige år"), QStringLiteral("Gå ett år tilbake"),
                    QRect(kLeft, 132, kButtonWidth, 25));
    mndNed = button(tabellMnd, "mndNed", QStringLiteral("Neste år"), QStringLiteral("Gå ett år frem"),
                    QRect(kLeft, 160, kButtonWidth, 25));
    mBruker = userList(tabellMnd, "mBruker", 206);
    connect(mndTid, &QToolButton::clicked, this, &TForm11::mndTidClick);
    connect(mndPris, &QToolButton::clicked, this, &TForm11::mndPrisClick);
    connect(mndISP, &QToolButton::clicked, this, &TForm11::mndISPClick);
    connect(resetMND, &QPushButton::clicked, this, &TForm11::resetMNDClick);
    connect(mndOpp, &QPushButton::clicked, this, &TForm11::mndOppClick);
    connect(mndNed, &QPushButton::clicked, this, &TForm11::mndNedClick);
    connect(mBruker, &QComboBox::activated, this, [this] { mBrukerChange(); });

    Panel16 = new QFrame(tabellMnd);
    Panel16->setObjectName(QStringLiteral("Panel16"));
    Panel16->setGeometry(kPanelX, 4, kPanelWidth, kPanelHeight);
    Panel16->setAutoFillBackground(true);
    MNDLabel = headline(Panel16, "MNDLabel", QRect(0, 4, kPanelWidth - 70, 24));
    auto *toggles = new QButtonGroup(this);
    mndTabKnapp = toggleButton(Panel16, "mndTabKnapp", QStringLiteral("Se data i tabellform"), false, kPanelWidth - 60,
                               toggles, true);
    mndGrafKnapp = toggleButton(Panel16, "mndGrafKnapp", QStringLiteral("Se data grafisk"), true, kPanelWidth - 32,
                                toggles, false);
    connect(mndTabKnapp, &QToolButton::clicked, this, &TForm11::mndTabKnappClick);
    connect(mndGrafKnapp, &QToolButton::clicked, this, &TForm11::mndTabKnappClick);

    const int x0 = (kPanelWidth - kHeadWidth - 5 * kCellWidth) / 2;
    const QStringList months = HalfYearRowTitles(1, 1);
    for (int r = 0; r < 6; ++r)
        mm[r] = makeHead(Panel16, QStringLiteral("mm%1").arg(r + 1), months[r],
                         QRect(x0, kTableTop + (r + 1) * kCellHeight, kHeadWidth, kCellHeight), Qt::AlignRight);
    Panel49 = makeHead(Panel16, QStringLiteral("Panel49"), SumRowTitle(),
                       QRect(x0, kTableTop + 7 * kCellHeight, kHeadWidth, kCellHeight), Qt::AlignLeft);
    for (int b = 0; b < 4; ++b)
        mh[b] = makeHead(Panel16, QStringLiteral("mh%1").arg(b + 1), QString(),
                         QRect(x0 + kHeadWidth + b * kCellWidth, kTableTop, kCellWidth, kCellHeight), Qt::AlignHCenter);
    Panel55 = makeHead(Panel16, QStringLiteral("Panel55"), QStringLiteral("Sum"),
                       QRect(x0 + kHeadWidth + 4 * kCellWidth, kTableTop, kCellWidth, kCellHeight), Qt::AlignHCenter);
    for (int b = 0; b < 5; ++b)
        for (int r = 0; r < 7; ++r) {
            QLineEdit *e = cell(Panel16, QStringLiteral("m%1%2").arg(b + 1).arg(QChar(u'a' + r)),
                                QRect(x0 + kHeadWidth + b * kCellWidth, kTableTop + (r + 1) * kCellHeight, kCellWidth,
                                      kCellHeight));
            colourCell(e, b == 4 && r == 6 ? QColor(Qt::red) : (b == 4 || r == 6) ? QColor(Qt::black) : kGray, true);
            mCells[b][r] = e;
        }
    SkiftHalv = button(Panel16, "SkiftHalv", QStringLiteral("Vis andre halvår"),
                       QStringLiteral("Bytt mellom første og andre halvår"),
                       QRect((kPanelWidth - 150) / 2, kTableTop + 8 * kCellHeight + 12, 150, 25));
    connect(SkiftHalv, &QPushButton::clicked, this, &TForm11::SkiftHalvClick);

    mndGraf = new QFrame(Panel16);
    mndGraf->setObjectName(QStringLiteral("mndGraf"));
    mndGraf->setGeometry(0, 0, kPanelWidth, kPanelHeight);
    mndGraf->setAutoFillBackground(true);
    mndGraf->hide();
    MNDLabelGraf = headline(mndGraf, "MNDLabelGraf", QRect(0, 4, kPanelWidth - 70, 24));
    MNDGrafikk = new TRChart(mndGraf);
    MNDGrafikk->setObjectName(QStringLiteral("MNDGrafikk"));
    MNDGrafikk->setToolTip(QStringLiteral("Høyreklikk for zoom-meny"));
    SetUpReportChart(MNDGrafikk, ReportGraph::HalfYear, m_context.language);
    MNDGrafikk->move((kPanelWidth - MNDGrafikk->width()) / 2, 32);
    const int chartX = MNDGrafikk->x();
    const QRect under(chartX + MNDGrafikk->LRim() - 4, 32 + MNDGrafikk->height() + 1, 380, 16);
    halv1Label = makeLabel(mndGraf, "halv1Label", HalfYearMonthsLabelText(1, 1), under);
    halv2Label = makeLabel(mndGraf, "halv2Label", HalfYearMonthsLabelText(1, 2), under);
    halv2Label->hide();
    fitUnderPlot(halv1Label, MNDGrafikk);
    fitUnderPlot(halv2Label, MNDGrafikk);
    Panel57 = new QFrame(mndGraf);
    Panel57->setObjectName(QStringLiteral("Panel57"));
    Panel57->setGeometry(chartX, 32 + MNDGrafikk->height() + 22, MNDGrafikk->width(), 26);
    Panel57->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    for (int b = 0; b < 4; ++b) {
        mgF[b] = swatch(Panel57, QStringLiteral("mgF%1").arg(b + 1), BandColor(b + 1), QRect(8 + b * 104, 7, 12, 12));
        mgL[b] = makeLabel(Panel57, "", QString(), QRect(24 + b * 104, 3, 80, 20));
        mgL[b]->setObjectName(QStringLiteral("mgL%1").arg(b + 1));
    }
    QList<QAction *> actions;
    pop2 = zoomMenu(mndGraf, "pop2", {{"m2_1", QStringLiteral("Normal størrelse")}, {"m2_2", QStringLiteral("Zoom område")}},
                    actions);
    m2_1 = actions[0];
    m2_2 = actions[1];
    connect(m2_1, &QAction::triggered, this, &TForm11::m2_1Click);
    connect(m2_2, &QAction::triggered, this, &TForm11::m2_2Click);
    connect(MNDGrafikk, &TRChart::OnMouseUp, this, [this] { MNDGrafikkMouseUp(); });
}

void TForm11::buildTrendTab(bool year)
{
    QWidget *tab = year ? tendAar : tendensMND;
    auto *measures = new QButtonGroup(this);
    QToolButton *tid = speedButton(tab, year ? "taTid" : "tmTid", QStringLiteral("Tidsforbruk"), 10, measures, true);
    QToolButton *pris = speedButton(tab, year ? "taPris" : "tmPris", QStringLiteral("Telefonkostnad"), 36, measures, false);
    QToolButton *isp = speedButton(tab, year ? "taISP" : "tmISP", QStringLiteral("Internetkostnad"), 62, measures, false);
    QPushButton *reset = year ? button(tab, "resetTa", QStringLiteral("Dette år"), QStringLiteral("Gå tilbake til inneværende år"),
                                       QRect(kLeft, 104, kButtonWidth, 25))
                              : button(tab, "resetTM", QStringLiteral("Denne mnd"),
                                       QStringLiteral("Gå tilbake til inneværende måned"), QRect(kLeft, 104, kButtonWidth, 25));
    QPushButton *opp = year ? button(tab, "taOpp", QStringLiteral("Forrige år"), QStringLiteral("Gå ett år tilbake"),
                                     QRect(kLeft, 132, kButtonWidth, 25))
                            : button(tab, "tmOpp", QStringLiteral("Forrige mnd"), QStringLiteral("Gå en måned tilbake"),
                                     QRect(kLeft, 132, kButtonWidth, 25));
    QPushButton *ned = year ? button(tab, "taNed", QStringLiteral("Neste år"), QStringLiteral("Gå ett år frem"),
                                     QRect(kLeft, 160, kButtonWidth, 25))
                            : button(tab, "tmNed", QStringLiteral("Neste mnd"), QStringLiteral("Gå en måned frem"),
                                     QRect(kLeft, 160, kButtonWidth, 25));
    QComboBox *users = userList(tab, year ? "taBruker" : "tmBruker", 206);

    auto *panel = new QFrame(tab);
    panel->setObjectName(year ? QStringLiteral("Panel20") : QStringLiteral("Panel17"));
    panel->setGeometry(kPanelX, 4, kPanelWidth, kPanelHeight);
    QLabel *label = headline(panel, year ? "taLabel" : "tmLabel", QRect(0, 4, kPanelWidth, 24));
    auto *chart = new TRChart(panel);
    chart->setObjectName(year ? QStringLiteral("taGrafikk") : QStringLiteral("tmGrafikk"));
    chart->setToolTip(QStringLiteral("Høyreklikk for zoom-meny"));
    SetUpReportChart(chart, year ? ReportGraph::YearTrend : ReportGraph::MonthTrend, m_context.language);
    chart->move((kPanelWidth - chart->width()) / 2, 32);
    const int legendY = 32 + chart->height() + 10;
    QFrame *f1 = swatch(panel, year ? QStringLiteral("taF1") : QStringLiteral("tmF1"), QColor(255, 0, 0),
                        QRect(chart->x() + 60, legendY + 4, 12, 12));
    QLabel *l1 = makeLabel(panel, year ? "taL1" : "tmL1", QStringLiteral("Samlet tidsforbruk"),
                           QRect(chart->x() + 78, legendY, 200, 20));
    QFrame *f2 = swatch(panel, year ? QStringLiteral("taF2") : QStringLiteral("Shape1"), QColor(0, 0, 255),
                        QRect(chart->x() + 290, legendY + 4, 12, 12));
    QLabel *l2 = makeLabel(panel, year ? "taL2" : "tmL2", QStringLiteral("Gjennomsnitt"),
                           QRect(chart->x() + 308, legendY, 120, 20));
    QList<QAction *> actions;
    QMenu *menu = zoomMenu(panel, year ? "pop4" : "Pop3",
                           {{year ? "m4_1" : "m3_1", QStringLiteral("Normal størrelse")},
                            {year ? "m4_2" : "m3_2", QStringLiteral("Dra grafikk")},
                            {year ? "m4_3" : "m3_3", QStringLiteral("Dra og Zoom")},
                            {year ? "m4_4" : "m3_4", QStringLiteral("Zoom område")}},
                           actions);
    connect(chart, &TRChart::OnMouseUp, this, [this] { ukeGrafikkMouseUp(); });

    if (year) {
        taTid = tid; taPris = pris; taISP = isp; resetTa = reset; taOpp = opp; taNed = ned; taBruker = users;
        Panel20 = panel; taLabel = label; taGrafikk = chart; taF1 = f1; taL1 = l1; taF2 = f2; taL2 = l2; pop4 = menu;
        m4_1 = actions[0]; m4_2 = actions[1]; m4_3 = actions[2]; m4_4 = actions[3];
        connect(taTid, &QToolButton::clicked, this, &TForm11::taTidClick);
        connect(taPris, &QToolButton::clicked, this, &TForm11::taPrisClick);
        connect(taISP, &QToolButton::clicked, this, &TForm11::taISPClick);
        connect(resetTa, &QPushButton::clicked, this, &TForm11::resetTaClick);
        connect(taOpp, &QPushButton::clicked, this, &TForm11::taOppClick);
        connect(taNed, &QPushButton::clicked, this, &TForm11::taNedClick);
        connect(taBruker, &QComboBox::activated, this, [this] { taBrukerChange(); });
        connect(m4_1, &QAction::triggered, this, &TForm11::m4_1Click);
        connect(m4_2, &QAction::triggered, this, &TForm11::m4_2Click);
        connect(m4_3, &QAction::triggered, this, &TForm11::m4_3Click);
        connect(m4_4, &QAction::triggered, this, &TForm11::m4_4Click);
    } else {
        tmTid = tid; tmPris = pris; tmISP = isp; resetTM = reset; tmOpp = opp; tmNed = ned; tmBruker = users;
        Panel17 = panel; tmLabel = label; tmGrafikk = chart; tmF1 = f1; tmL1 = l1; Shape1 = f2; tmL2 = l2; Pop3 = menu;
        m3_1 = actions[0]; m3_2 = actions[1]; m3_3 = actions[2]; m3_4 = actions[3];
        connect(tmTid, &QToolButton::clicked, this, &TForm11::tmTidClick);
        connect(tmPris, &QToolButton::clicked, this, &TForm11::tmPrisClick);
        connect(tmISP, &QToolButton::clicked, this, &TForm11::tmISPClick);
        connect(resetTM, &QPushButton::clicked, this, &TForm11::resetTMClick);
        connect(tmOpp, &QPushButton::clicked, this, &TForm11::tmOppClick);
        connect(tmNed, &QPushButton::clicked, this, &TForm11::tmNedClick);
        connect(tmBruker, &QComboBox::activated, this, [this] { tmBrukerChange(); });
        connect(m3_1, &QAction::triggered, this, &TForm11::m3_1Click);
        connect(m3_2, &QAction::triggered, this, &TForm11::m3_2Click);
        connect(m3_3, &QAction::triggered, this, &TForm11::m3_3Click);
        connect(m3_4, &QAction::triggered, this, &TForm11::m3_4Click);
    }
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

bool TForm11::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void TForm11::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Some platforms never report the window as active; showing it counts as the opening.
    FormActivate();
}

void TForm11::FormActivate()
{
    // The window is reported active again when the progress window closes: that is not a new
    // opening, so the page and the first computations are left alone then.
    if (m_activated)
        return;
    m_activated = true;
    PageControl1->setCurrentWidget(tabell);
    Timer1->start();
}

void TForm11::Timer1Timer()
{
    Timer1->stop();
    if (m_firstDone)
        return;
    {
        TLesDatFil progress(m_context.dataDir, openLines().phone, m_context.language,
                            {uBruker, mBruker, tmBruker, taBruker}, this);
        progress.setPauseMs(m_context.progressPauseMs);
        progress.exec();
    }
    resetUkeClick();
    resetMNDClick();
    resetTMClick();
    resetTaClick();
    Panel4->show();
    m_firstDone = true;
}

void TForm11::BitBtn2Click()
{
    defaultCursor();
    Panel4->hide();
    close();
}

void TForm11::PageControl1Change() { defaultCursor(); }

QDateTime TForm11::now() const
{
    return m_context.now ? m_context.now() : QDateTime::currentDateTime();
}

OpenLines TForm11::openLines() const
{
    return m_context.openLines ? m_context.openLines() : OpenLines{};
}

ViewRequest TForm11::request(Measure measure, const QDate &date, const QComboBox *users) const
{
    ViewRequest r;
    r.dataDir = m_context.dataDir;
    r.measure = measure;
    r.date = date;
    if (users->currentIndex() > 0)
        r.user = toCp1252(users->currentText());
    const OpenLines lines = openLines();
    r.phoneOpenLine = lines.phone;
    r.netOpenLine = lines.net;
    r.language = m_context.language;
    return r;
}

Measure TForm11::weekMeasure() const { return measureOf(ukeTid, ukePris); }
Measure TForm11::yearMeasure() const { return measureOf(mndTid, mndPris); }
Measure TForm11::monthTrendMeasure() const { return measureOf(tmTid, tmPris); }
Measure TForm11::yearTrendMeasure() const { return measureOf(taTid, taPris); }

// ---------------------------------------------------------------------------------------------
// Week tab

void TForm11::computeWeek()
{
    m_week = ComputeWeek(request(weekMeasure(), m_weekDate, uBruker));
    for (int b = 0; b < 4; ++b) {
        const bool inUse = m_week.inUse[size_t(b)];
        uh[b]->setText(m_week.bandTitles[size_t(b)]);
        for (int d = 0; d < 7; ++d) {
            uCells[b][d]->setText(m_week.cells[size_t(d)][size_t(b)]);
            colourCell(uCells[b][d], kGray, inUse && m_week.applies[size_t(d)][size_t(b)]);
        }
        uCells[b][7]->setText(m_week.columnSums[size_t(b)]);
        colourCell(uCells[b][7], Qt::black, inUse);
    }
    for (int d = 0; d < 7; ++d)
        uCells[4][d]->setText(m_week.rowSums[size_t(d)]);
    uCells[4][7]->setText(m_week.total);
    PeriodeLabel->setText(m_week.headline);
}

TableFigures TForm11::weekTableAsShown() const
{
    TableFigures t = m_week;
    for (int d = 0; d < 7 && size_t(d) < t.cells.size(); ++d) {
        for (int b = 0; b < 4; ++b)
            t.cells[size_t(d)][size_t(b)] = uCells[b][d]->text();
        t.rowSums[size_t(d)] = uCells[4][d]->text();
    }
    return t;
}

void TForm11::drawWeekGraph()
{
    label7->show();
    PeriodeLabelGraf->setText(PeriodeLabel->text());
    for (int b = 0; b < 4; ++b) {
        ugF[b]->hide();
        ugL[b]->clear();
        if (!uh[b]->text().isEmpty()) {
            ugL[b]->setText(uh[b]->text());
            ugF[b]->show();
        }
    }
    const TableFigures shown = weekTableAsShown();
    DrawTableGraph(ukeGrafikk, shown, WeekGraphYMax(shown));
    ukeGraf->setGeometry(Panel4->rect());
    ukeGraf->show();
    label7->update();
    ukeGrafKnapp->raise();
    ukeTabKnapp->raise();
}

void TForm11::weekChanged()
{
    computeWeek();
    if (ukeGrafKnapp->isChecked())
        drawWeekGraph();
}

void TForm11::ukeTidClick() { defaultCursor(); weekChanged(); }
void TForm11::ukePrisClick() { defaultCursor(); weekChanged(); }
void TForm11::ukeISPClick() { defaultCursor(); weekChanged(); }
void TForm11::ukeOppClick() { defaultCursor(); m_weekDate = StepWeek(m_weekDate, -1); weekChanged(); }
void TForm11::ukeNedClick() { defaultCursor(); m_weekDate = StepWeek(m_weekDate, +1); weekChanged(); }
void TForm11::resetUkeClick() { defaultCursor(); m_weekDate = now().date(); weekChanged(); }
void TForm11::uBrukerChange() { defaultCursor(); weekChanged(); }

void TForm11::ukeTabKnappClick()
{
    defaultCursor();
    if (ukeGrafKnapp->isChecked()) {
        moveOnto(ukeTabKnapp, ukeGraf);
        moveOnto(ukeGrafKnapp, ukeGraf);
        drawWeekGraph();
    } else {
        moveOnto(ukeTabKnapp, Panel4);
        moveOnto(ukeGrafKnapp, Panel4);
        ukeGraf->hide();
    }
}

void TForm11::m1_1Click()
{
    defaultCursor();
    ukeGrafikk->setMouseAction(maNone);
    weekChanged();
}

void TForm11::m1_2Click()
{
    label7->hide();
    ukeGrafikk->setMouseAction(maZoomWindPos);
}

void TForm11::ukeGrafikkMouseUp()
{
    for (QToolButton *b : {ukeGrafKnapp, ukeTabKnapp, mndGrafKnapp, mndTabKnapp}) {
        b->raise();
        b->update();
    }
}

// ---------------------------------------------------------------------------------------------
// Year tab

void TForm11::computeHalfYear()
{
    halv1Label->setVisible(m_half == 1);
    halv2Label->setVisible(m_half == 2);
    if (IsLanguageCode(m_context.language)) {
        const QStringList titles = HalfYearRowTitles(m_context.language, m_half);
        for (int r = 0; r < 6; ++r)
            mm[r]->setText(titles[r]);
    }
    m_halfYear = ComputeHalfYear(request(yearMeasure(), m_yearDate, mBruker), m_half);
    for (int b = 0; b < 4; ++b) {
        const bool inUse = m_halfYear.inUse[size_t(b)];
        mh[b]->setText(m_halfYear.bandTitles[size_t(b)]);
        for (int r = 0; r < 6; ++r) {
            mCells[b][r]->setText(m_halfYear.cells[size_t(r)][size_t(b)]);
            colourCell(mCells[b][r], kGray, inUse);
        }
        mCells[b][6]->setText(m_halfYear.columnSums[size_t(b)]);
        colourCell(mCells[b][6], Qt::black, inUse);
    }
    for (int r = 0; r < 6; ++r)
        mCells[4][r]->setText(m_halfYear.rowSums[size_t(r)]);
    mCells[4][6]->setText(m_halfYear.total);
    MNDLabel->setText(m_halfYear.headline);
}

TableFigures TForm11::halfYearTableAsShown() const
{
    TableFigures t = m_halfYear;
    for (int r = 0; r < 6 && size_t(r) < t.cells.size(); ++r) {
        for (int b = 0; b < 4; ++b)
            t.cells[size_t(r)][size_t(b)] = mCells[b][r]->text();
        t.rowSums[size_t(r)] = mCells[4][r]->text();
    }
    return t;
}

void TForm11::drawHalfYearGraph()
{
    MNDLabelGraf->setText(MNDLabel->text());
    for (int b = 0; b < 4; ++b) {
        mgF[b]->hide();
        mgL[b]->clear();
        if (!mh[b]->text().isEmpty()) {
            mgL[b]->setText(mh[b]->text());
            mgF[b]->show();
        }
    }
    const TableFigures shown = halfYearTableAsShown();
    DrawTableGraph(MNDGrafikk, shown, HalfYearGraphYMax(shown));
    mndGraf->setGeometry(Panel16->rect());
    mndGraf->show();
    mndGrafKnapp->raise();
    mndTabKnapp->raise();
}

void TForm11::halfYearChanged()
{
    computeHalfYear();
    if (mndGrafKnapp->isChecked())
        drawHalfYearGraph();
}

void TForm11::mndTidClick() { defaultCursor(); halfYearChanged(); }
void TForm11::mndPrisClick() { defaultCursor(); halfYearChanged(); }
void TForm11::mndISPClick() { defaultCursor(); halfYearChanged(); }
void TForm11::mBrukerChange() { defaultCursor(); halfYearChanged(); }
void TForm11::mndOppClick() { defaultCursor(); m_yearDate = StepHalfYear(m_yearDate, -1); halfYearChanged(); }
void TForm11::mndNedClick() { defaultCursor(); m_yearDate = StepHalfYear(m_yearDate, +1); halfYearChanged(); }

void TForm11::resetMNDClick()
{
    defaultCursor();
    m_yearDate = now().date();
    m_half = HalfOf(m_yearDate);
    SkiftHalv->setText(SwitchHalfCaption(m_half, m_context.language));
    halfYearChanged();
}

void TForm11::SkiftHalvClick()
{
    defaultCursor();
    m_half = m_half == 1 ? 2 : 1;
    SkiftHalv->setText(SwitchHalfCaption(m_half, m_context.language));
    halv1Label->setVisible(m_half == 1);
    halv2Label->setVisible(m_half == 2);
    halfYearChanged();
    MNDLabelGraf->setText(MNDLabel->text());
}

void TForm11::mndTabKnappClick()
{
    defaultCursor();
    if (mndGrafKnapp->isChecked()) {
        moveOnto(mndTabKnapp, mndGraf);
        moveOnto(mndGrafKnapp, mndGraf);
        drawHalfYearGraph();
    } else {
        moveOnto(mndTabKnapp, Panel16);
        moveOnto(mndGrafKnapp, Panel16);
        mndGraf->hide();
    }
}

void TForm11::m2_1Click()
{
    defaultCursor();
    MNDGrafikk->setMouseAction(maNone);
    halfYearChanged();
}

void TForm11::m2_2Click()
{
    halv1Label->hide();
    halv2Label->hide();
    fitUnderPlot(halv1Label, MNDGrafikk);
    fitUnderPlot(halv2Label, MNDGrafikk);
    MNDGrafikk->setMouseAction(maZoomWindPos);
}

void TForm11::MNDGrafikkMouseUp() { ukeGrafikkMouseUp(); }

// ---------------------------------------------------------------------------------------------
// Trend tabs

void TForm11::computeMonthTrend()
{
    m_monthTrend = ComputeMonthTrend(request(monthTrendMeasure(), m_monthDate, tmBruker));
    tmLabel->setText(m_monthTrend.headline);
    DrawTrendGraph(tmGrafikk, m_monthTrend);
}

void TForm11::computeYearTrend()
{
    m_yearTrendFigures = ComputeYearTrend(request(yearTrendMeasure(), m_yearTrendDate, taBruker));
    taLabel->setText(m_yearTrendFigures.headline);
    DrawTrendGraph(taGrafikk, m_yearTrendFigures);
}

void TForm11::tmTidClick() { defaultCursor(); tmL1->setText(TrendLegend(Measure::Time, m_context.language)); computeMonthTrend(); }
void TForm11::tmPrisClick() { defaultCursor(); tmL1->setText(TrendLegend(Measure::PhoneCost, m_context.language)); computeMonthTrend(); }
void TForm11::tmISPClick() { defaultCursor(); tmL1->setText(TrendLegend(Measure::NetCost, m_context.language)); computeMonthTrend(); }
void TForm11::tmOppClick() { defaultCursor(); m_monthDate = StepMonth(m_monthDate, -1); computeMonthTrend(); }
void TForm11::tmNedClick() { defaultCursor(); m_monthDate = StepMonth(m_monthDate, +1); computeMonthTrend(); }
void TForm11::resetTMClick() { defaultCursor(); m_monthDate = now().date(); computeMonthTrend(); }
void TForm11::tmBrukerChange() { defaultCursor(); computeMonthTrend(); }
void TForm11::m3_1Click() { defaultCursor(); tmGrafikk->setMouseAction(maNone); computeMonthTrend(); }
void TForm11::m3_2Click() { tmGrafikk->setMouseAction(maPan); }
void TForm11::m3_3Click() { tmGrafikk->setMouseAction(maZoomDrag); }
void TForm11::m3_4Click() { tmGrafikk->setMouseAction(maZoomWindPos); }

void TForm11::taTidClick() { defaultCursor(); taL1->setText(TrendLegend(Measure::Time, m_context.language)); computeYearTrend(); }
void TForm11::taPrisClick() { defaultCursor(); taL1->setText(TrendLegend(Measure::PhoneCost, m_context.language)); computeYearTrend(); }
void TForm11::taISPClick() { defaultCursor(); taL1->setText(TrendLegend(Measure::NetCost, m_context.language)); computeYearTrend(); }
void TForm11::taOppClick() { defaultCursor(); m_yearTrendDate = StepYearTrend(m_yearTrendDate, -1); computeYearTrend(); }
void TForm11::taNedClick() { defaultCursor(); m_yearTrendDate = StepYearTrend(m_yearTrendDate, +1); computeYearTrend(); }
void TForm11::resetTaClick() { defaultCursor(); m_yearTrendDate = now().date(); computeYearTrend(); }
void TForm11::taBrukerChange() { defaultCursor(); computeYearTrend(); }
void TForm11::m4_1Click() { defaultCursor(); taGrafikk->setMouseAction(maNone); computeYearTrend(); }
void TForm11::m4_2Click() { taGrafikk->setMouseAction(maPan); }
void TForm11::m4_3Click() { taGrafikk->setMouseAction(maZoomDrag); }
void TForm11::m4_4Click() { taGrafikk->setMouseAction(maZoomWindPos); }

// ---------------------------------------------------------------------------------------------
// Language

void ApplyReportTexts(int code, TForm11 *f)
{
    if (!IsLanguageCode(code))
        return;
    ApplyLanguage(code);
    f->Panel2->setText(InLanguage(code, QStringLiteral("Oppdaterer tabellene - et øyeblikk .....") + QString(20, u' '),
                            QStringLiteral("Uppdaterar tabellerna - ett ögonblick...") + QString(20, u' '),
                            QStringLiteral("Opdaterer tabeller - et øjeblik .....") + QString(24, u' ')));
    if (code != 2) {
        const QString tab = InLanguage(code, QStringLiteral("Se data i tabellform"), QString(), QStringLiteral("Viser data i tabelform"));
        f->ukeTabKnapp->setToolTip(tab);
        f->mndTabKnapp->setToolTip(tab);
    }
    const QString graf = InLanguage(code, QStringLiteral("Se data grafisk"), QStringLiteral("Se data grafiskt"),
                              QStringLiteral("Viser data grafisk"));
    f->ukeGrafKnapp->setToolTip(graf);
    f->mndGrafKnapp->setToolTip(graf);
    const QString zoomHint = InLanguage(code, QStringLiteral("Høyreklikk for zoom-meny"), QStringLiteral("Högerklick för zoommeny"),
                                  QStringLiteral("Højreklik for zoom-menu"));
    for (TRChart *c : {f->ukeGrafikk, f->MNDGrafikk, f->tmGrafikk, f->taGrafikk})
        c->setToolTip(zoomHint);
    const QString userHint = InLanguage(code, QStringLiteral("Velg bruker"), QStringLiteral("Välj användare"), QStringLiteral("Vælg bruger"));
    for (QComboBox *c : {f->uBruker, f->mBruker, f->tmBruker, f->taBruker})
        c->setToolTip(userHint);
    f->resetUke->setToolTip(InLanguage(code, QStringLiteral("Gå tilbake til inneværende uke"),
                                 QStringLiteral("Gå tillbaka till nuvarande vecka"), QStringLiteral("Gå til denne uge")));
    f->ukeOpp->setToolTip(InLanguage(code, QStringLiteral("Gå en uke tilbake"), QStringLiteral("Gå en vecka bakåt"),
                               QStringLiteral("Gå en uge tilbage")));
    f->ukeNed->setToolTip(InLanguage(code, QStringLiteral("Gå en uke frem"), QStringLiteral("Gå en vecka framåt"),
                               QStringLiteral("Gå en uge frem")));
    const QString thisYearHint = InLanguage(code, QStringLiteral("Gå tilbake til inneværende år"),
                                      QStringLiteral("Gå tillbaka till nuvarande år"), QStringLiteral("Gå til dette år"));
    f->resetMND->setToolTip(thisYearHint);
    f->resetTa->setToolTip(thisYearHint);
    const QString yearBack = InLanguage(code, QStringLiteral("Gå ett år tilbake"), QStringLiteral("Gå ett år bakåt"),
                                  QStringLiteral("Gå et år tilbage"));
    f->mndOpp->setToolTip(yearBack);
    f->taOpp->setToolTip(yearBack);
    const QString yearFwd = InLanguage(code, QStringLiteral("Gå ett år frem"), QStringLiteral("Gå ett år framåt"),
                                 QStringLiteral("Gå et år frem"));
    f->mndNed->setToolTip(yearFwd);
    f->taNed->setToolTip(yearFwd);
    f->resetTM->setToolTip(InLanguage(code, QStringLiteral("Gå tilbake til inneværende måned"),
                                QStringLiteral("Gå tillbaka till nuvarande månad"), QStringLiteral("Gå tilbage til denne måned")));
    f->tmOpp->setToolTip(InLanguage(code, QStringLiteral("Gå en måned tilbake"), QStringLiteral("Gå en månad bakåt"),
                              QStringLiteral("Gå en måned tilbage")));
    f->tmNed->setToolTip(InLanguage(code, QStringLiteral("Gå en måned frem"), QStringLiteral("Gå en månad framåt"),
                              QStringLiteral("Gå en måned frem")));
    f->SkiftHalv->setToolTip(InLanguage(code, QStringLiteral("Bytt mellom første og andre halvår"),
                                  QStringLiteral("Byt mellan förste och andra halvår"),
                                  QStringLiteral("Skift mellem første og andet halvår")));
    const QString normal = InLanguage(code, QStringLiteral("Normal størrelse"), QStringLiteral("Normal förstoring"),
                                QStringLiteral("Normal størrelse"));
    for (QAction *a : {f->m1_1, f->m2_1, f->m3_1, f->m4_1})
        a->setText(normal);
    const QString area = InLanguage(code, QStringLiteral("Zoom område"), QStringLiteral("Zoomområde"), QStringLiteral("Zoom område"));
    for (QAction *a : {f->m1_2, f->m2_2, f->m3_4, f->m4_4})
        a->setText(area);
    const QString pan = InLanguage(code, QStringLiteral("Dra grafikk"), QStringLiteral("Panorera"), QStringLiteral("Træk grafik"));
    f->m3_2->setText(pan);
    f->m4_2->setText(pan);
    const QString dragZoom = InLanguage(code, QStringLiteral("Dra og zoom"), QStringLiteral("Panorera och zooma"),
                                  QStringLiteral("Træk og zoom"));
    f->m3_3->setText(dragZoom);
    f->m4_3->setText(dragZoom);
    QTabWidget *pages = f->PageControl1;
    pages->setTabText(pages->indexOf(f->tabell), InLanguage(code, QStringLiteral("Uke"), QStringLiteral("Vecka"), QStringLiteral("Uge")));
    pages->setTabText(pages->indexOf(f->tendensMND), InLanguage(code, QStringLiteral("Trendgrafikk - Måned"),
                                                          QStringLiteral("Diagram - Månad"), QStringLiteral("Diagram - måned")));
    pages->setTabText(pages->indexOf(f->tendAar), InLanguage(code, QStringLiteral("Trendgrafikk - År"), QStringLiteral("Diagram - År"),
                                                       QStringLiteral("Diagram - år")));
    f->resetUke->setText(InLanguage(code, QStringLiteral("Denne uke"), QStringLiteral("Denna vecka"), QStringLiteral("Denne uge")));
    f->resetTM->setText(InLanguage(code, QStringLiteral("Denne mnd"), QStringLiteral("Denna mnd"), QStringLiteral("Denne mnd")));
    const QString thisYear = InLanguage(code, QStringLiteral("Dette år"), QStringLiteral("Detta år"), QStringLiteral("Dette år"));
    f->resetMND->setText(thisYear);
    f->resetTa->setText(thisYear);
    const QStringList days = WeekRowTitles(code);
    for (int d : {0, 1, 5, 6})
        f->weekRowHeads[size_t(d)]->setText(days[d]);
    const QString time = MeasureCaption(Measure::Time, code);
    for (QToolButton *b : {f->ukeTid, f->mndTid, f->tmTid, f->taTid})
        b->setText(time);
    f->ukeOpp->setText(InLanguage(code, QStringLiteral("Forrige uke"), QStringLiteral("Tidigare vecka"), QStringLiteral("Forrige uge")));
    f->ukeNed->setText(InLanguage(code, QStringLiteral("Neste uke"), QStringLiteral("Nästa vecka"), QStringLiteral("Næste uge")));
    const QString prevYear = InLanguage(code, QStringLiteral("Forrige år"), QStringLiteral("Tidigare år"), QStringLiteral("Forrige år"));
    f->mndOpp->setText(prevYear);
    f->taOpp->setText(prevYear);
    const QString nextYear = InLanguage(code, QStringLiteral("Neste år"), QStringLiteral("Nästa år"), QStringLiteral("Næste år"));
    f->mndNed->setText(nextYear);
    f->taNed->setText(nextYear);
    f->tmOpp->setText(InLanguage(code, QStringLiteral("Forrige mnd"), QStringLiteral("Tidigare mnd"), QStringLiteral("Forrige mnd")));
    f->tmNed->setText(InLanguage(code, QStringLiteral("Neste mnd"), QStringLiteral("Nästa mnd"), QStringLiteral("Næste mnd")));
    const QString total = InLanguage(code, QStringLiteral("Samlet tidsforbruk"), QStringLiteral("Sammanlagd tidsförbrukning"),
                               QStringLiteral("Tidsforbrug ialt"));
    f->tmL1->setText(total);
    f->taL1->setText(total);
    const QString average = InLanguage(code, QStringLiteral("Gjennomsnitt"), QStringLiteral("Genomsnitt"), QStringLiteral("Gennemsnit"));
    f->tmL2->setText(average);
    f->taL2->setText(average);
    f->BitBtn2->setText(InLanguage(code, QStringLiteral("Lukk vindu"), QStringLiteral("Stäng fönster"), QStringLiteral("Luk vindue")));
    f->taGrafikk->setIdAbscissa(TrendAbscissaTitle(ReportGraph::YearTrend, code));
    f->tmGrafikk->setIdAbscissa(TrendAbscissaTitle(ReportGraph::MonthTrend, code));
    f->label7->setText(WeekDaysLabelText(code));
    f->halv1Label->setText(HalfYearMonthsLabelText(code, 1));
    f->halv2Label->setText(HalfYearMonthsLabelText(code, 2));
    fitUnderPlot(f->label7, f->ukeGrafikk);
    fitUnderPlot(f->halv1Label, f->MNDGrafikk);
    fitUnderPlot(f->halv2Label, f->MNDGrafikk);
    f->Panel3->setText(CreditLine(code));
    f->update();
}

void ShowReportsWindow(QWidget *parent, const ReportsContext &context)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto *form = new TForm11(context, parent);
    ApplyReportTexts(context.language, form);
    QApplication::restoreOverrideCursor();
    form->exec();
    delete form;
}

} // namespace linjemon
