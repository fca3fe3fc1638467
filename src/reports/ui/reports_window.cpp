#include "reports/ui/reports_window.h"

#include "texts/messages.h"
#include "storage/text_file.h"
#include "reports/report_texts.h"
#include "chart/chart_control.h"
#include "reports/ui/reading_progress.h"
#include "chart/report_graphs.h"
#include "widgets/widget_helpers.h"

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

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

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
    QLabel *l = MakeLabel(parent, QLatin1String(name), QString(), geometry);
    l->setAlignment(Qt::AlignCenter);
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

// ---- the parts that the tabs share

struct ButtonText {
    const char *name;
    QString text;
    QString hint;
};

// The column of buttons at the left of every tab: the measure, the period and the user.
struct ColumnPlan {
    std::array<const char *, 3> measures;   // time, telephone cost, internet cost
    std::array<ButtonText, 3> steps;        // back to the present period, the previous one, the next one
    const char *users;
};

struct ColumnControls {
    std::array<QToolButton *, 3> measures{};
    std::array<QPushButton *, 3> steps{};
    QComboBox *users = nullptr;
};

using Handler = void (TForm11::*)();

// The handlers of a column's buttons and its user list, in the order of ColumnControls.
struct ColumnHandlers {
    std::array<Handler, 3> measures;
    std::array<Handler, 3> steps;
    Handler users;
};

ColumnControls buildButtonColumn(QWidget *tab, QObject *owner, const ColumnPlan &plan)
{
    ColumnControls c;
    auto *measures = new QButtonGroup(owner);
    const std::array<QString, 3> captions = {QStringLiteral("Tidsforbruk"), QStringLiteral("Telefonkostnad"),
                                             QStringLiteral("Internetkostnad")};
    for (int i = 0; i < 3; ++i)
        c.measures[i] = speedButton(tab, plan.measures[i], captions[i], 10 + i * 26, measures, i == 0);
    for (int i = 0; i < 3; ++i) {
        const ButtonText &b = plan.steps[i];
        c.steps[i] = button(tab, b.name, b.text, b.hint, QRect(kLeft, 104 + i * 28, kButtonWidth, 25));
    }
    c.users = userList(tab, plan.users, 206);
    return c;
}

void connectColumn(TForm11 *form, const ColumnControls &c, const ColumnHandlers &h)
{
    for (int i = 0; i < 3; ++i)
        QObject::connect(c.measures[i], &QToolButton::clicked, form, h.measures[i]);
    for (int i = 0; i < 3; ++i)
        QObject::connect(c.steps[i], &QPushButton::clicked, form, h.steps[i]);
    QObject::connect(c.users, &QComboBox::activated, form, h.users);
}

void connectActions(TForm11 *form, const QList<QAction *> &actions, const QList<Handler> &handlers)
{
    for (int i = 0; i < actions.size(); ++i)
        QObject::connect(actions[i], &QAction::triggered, form, handlers[i]);
}

// What differs between the week tab and the half-year tab: the rows of the table and the
// names of the controls.
struct TableTabPlan {
    ColumnPlan column;
    const char *panel = nullptr;       // the table, over the graph
    bool panelHidden = false;          // hidden until the first figures are in
    const char *headline = nullptr;
    std::array<const char *, 2> toggles{};   // table, graph
    QStringList rowTitles;
    QStringList rowHeads;              // the names of the row titles; a sum row follows them
    const char *sumRowHead = nullptr;
    const char *bandHeadPrefix = nullptr;
    const char *sumColumnHead = nullptr;
    const char *cellPrefix = nullptr;  // cells are named prefix, band 1..5, row a..
    std::optional<ButtonText> halfSwitch;
    const char *graphFrame = nullptr;
    const char *graphHeadline = nullptr;
    const char *chart = nullptr;
    ReportGraph graph = ReportGraph::Week;
    QList<std::pair<const char *, QString>> underPlot;   // the labels that name the bars
    const char *legend = nullptr;
    std::array<const char *, 4> swatches{};
    const char *legendLabelPrefix = nullptr;
    const char *menu = nullptr;
    std::array<const char *, 2> menuItems{};
};

struct TableTab {
    ColumnControls column;
    QFrame *panel = nullptr;
    QLabel *headline = nullptr;
    QToolButton *tableButton = nullptr, *graphButton = nullptr;
    std::vector<QLabel *> rowHeads;
    QLabel *sumRowHead = nullptr;
    std::array<QLabel *, 4> bandHeads{};
    QLabel *sumColumnHead = nullptr;
    std::array<std::vector<QLineEdit *>, 5> cells;   // [band 0..3, sum column 4][row .., sum row]
    QPushButton *halfSwitch = nullptr;
    QFrame *graphFrame = nullptr;
    QLabel *graphHeadline = nullptr;
    TRChart *chart = nullptr;
    std::vector<QLabel *> underPlot;
    QFrame *legend = nullptr;
    std::array<QFrame *, 4> swatches{};
    std::array<QLabel *, 4> legendLabels{};
    QMenu *menu = nullptr;
    QList<QAction *> actions;
};

// The table: a title per row and per band, a sum row and a sum column, and the cells.
void buildTable(const TableTabPlan &plan, TableTab &t)
{
    const int rows = int(plan.rowHeads.size());
    const int x0 = (kPanelWidth - kHeadWidth - 5 * kCellWidth) / 2;
    for (int r = 0; r < rows; ++r)
        t.rowHeads.push_back(makeHead(t.panel, plan.rowHeads[r], plan.rowTitles[r],
                                      QRect(x0, kTableTop + (r + 1) * kCellHeight, kHeadWidth, kCellHeight),
                                      Qt::AlignRight));
    t.sumRowHead = makeHead(t.panel, QLatin1String(plan.sumRowHead), SumRowTitle(),
                            QRect(x0, kTableTop + (rows + 1) * kCellHeight, kHeadWidth, kCellHeight), Qt::AlignLeft);
    for (int b = 0; b < 4; ++b)
        t.bandHeads[b] = makeHead(t.panel, QLatin1String(plan.bandHeadPrefix) + QString::number(b + 1), QString(),
                                  QRect(x0 + kHeadWidth + b * kCellWidth, kTableTop, kCellWidth, kCellHeight),
                                  Qt::AlignHCenter);
    t.sumColumnHead = makeHead(t.panel, QLatin1String(plan.sumColumnHead), QStringLiteral("Sum"),
                               QRect(x0 + kHeadWidth + 4 * kCellWidth, kTableTop, kCellWidth, kCellHeight),
                               Qt::AlignHCenter);
    for (int b = 0; b < 5; ++b)
        for (int r = 0; r <= rows; ++r) {
            const QString name =
                QStringLiteral("%1%2%3").arg(QLatin1String(plan.cellPrefix)).arg(b + 1).arg(QChar(u'a' + r));
            QLineEdit *e = cell(t.panel, name,
                                QRect(x0 + kHeadWidth + b * kCellWidth, kTableTop + (r + 1) * kCellHeight, kCellWidth,
                                      kCellHeight));
            const bool sumColumn = b == 4, sumRow = r == rows;
            const QColor text = sumColumn && sumRow ? QColor(Qt::red) : (sumColumn || sumRow) ? QColor(Qt::black) : kGray;
            colourCell(e, text, true);
            t.cells[b].push_back(e);
        }
}

// The graph over the table: the chart, the names under its bars, the bands' colours and the
// zoom menu.
void buildTableGraph(const TableTabPlan &plan, int language, TableTab &t)
{
    t.graphFrame = MakeNamed<QFrame>(t.panel, QLatin1String(plan.graphFrame));
    t.graphFrame->setGeometry(0, 0, kPanelWidth, kPanelHeight);
    t.graphFrame->setAutoFillBackground(true);
    t.graphFrame->hide();
    t.graphHeadline = headline(t.graphFrame, plan.graphHeadline, QRect(0, 4, kPanelWidth - 70, 24));
    TRChart *chart = t.chart = MakeNamed<TRChart>(t.graphFrame, QLatin1String(plan.chart));
    chart->setToolTip(QStringLiteral("Høyreklikk for zoom-meny"));
    SetUpReportChart(chart, plan.graph, language);
    chart->move((kPanelWidth - chart->width()) / 2, 32);
    const QRect under(chart->x() + chart->LRim() - 4, 32 + chart->height() + 1, 380, 16);
    for (const auto &[name, text] : plan.underPlot) {
        QLabel *label = MakeLabel(t.graphFrame, QLatin1String(name), text, under);
        fitUnderPlot(label, chart);
        t.underPlot.push_back(label);
    }
    t.legend = MakeNamed<QFrame>(t.graphFrame, QLatin1String(plan.legend));
    t.legend->setGeometry(chart->x(), 32 + chart->height() + 22, chart->width(), 26);
    t.legend->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    for (int b = 0; b < 4; ++b) {
        t.swatches[b] = swatch(t.legend, QLatin1String(plan.swatches[b]), BandColor(b + 1),
                               QRect(8 + b * 104, 7, 12, 12));
        t.legendLabels[b] = MakeLabel(t.legend, QLatin1String(plan.legendLabelPrefix) + QString::number(b + 1), QString(),
                                      QRect(24 + b * 104, 3, 80, 20));
    }
    t.menu = zoomMenu(t.graphFrame, plan.menu,
                      {{plan.menuItems[0], QStringLiteral("Normal størrelse")},
                       {plan.menuItems[1], QStringLiteral("Zoom område")}},
                      t.actions);
}

// The week tab and the half-year tab: the column of buttons on `host`, then the panel with the
// table and the graph that take turns in it.
TableTab buildTableTab(QWidget *host, QObject *owner, int language, const TableTabPlan &plan)
{
    TableTab t;
    t.column = buildButtonColumn(host, owner, plan.column);
    t.panel = MakeNamed<QFrame>(host, QLatin1String(plan.panel));
    t.panel->setGeometry(kPanelX, 4, kPanelWidth, kPanelHeight);
    t.panel->setAutoFillBackground(true);
    if (plan.panelHidden)
        t.panel->hide();
    t.headline = headline(t.panel, plan.headline, QRect(0, 4, kPanelWidth - 70, 24));
    auto *toggles = new QButtonGroup(owner);
    t.tableButton = toggleButton(t.panel, plan.toggles[0], QStringLiteral("Se data i tabellform"), false, kPanelWidth - 60,
                                 toggles, true);
    t.graphButton = toggleButton(t.panel, plan.toggles[1], QStringLiteral("Se data grafisk"), true, kPanelWidth - 32,
                                 toggles, false);
    buildTable(plan, t);
    if (plan.halfSwitch)
        t.halfSwitch = button(t.panel, plan.halfSwitch->name, plan.halfSwitch->text, plan.halfSwitch->hint,
                              QRect((kPanelWidth - 150) / 2, kTableTop + 8 * kCellHeight + 12, 150, 25));
    buildTableGraph(plan, language, t);
    return t;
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
    Panel1 = MakeLabel(this, QStringLiteral("Panel1"), QStringLiteral("Rapportering"), QRect(0, 0, width(), 44));
    Panel1->setAlignment(Qt::AlignCenter);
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

    PageControl1 = MakeNamed<QTabWidget>(this, QStringLiteral("PageControl1"));
    PageControl1->setGeometry(6, 50, kTabWidth, 340);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });

    tabell = MakeNamed<QWidget>(nullptr, QStringLiteral("tabell"));
    tabellMnd = MakeNamed<QWidget>(nullptr, QStringLiteral("tabellMnd"));
    tendensMND = MakeNamed<QWidget>(nullptr, QStringLiteral("tendensMND"));
    tendAar = MakeNamed<QWidget>(nullptr, QStringLiteral("tendAar"));
    PageControl1->addTab(tabell, QStringLiteral("Uke"));
    PageControl1->addTab(tabellMnd, QStringLiteral("År"));
    PageControl1->addTab(tendensMND, QStringLiteral("Trendgrafikk - Måned"));
    PageControl1->addTab(tendAar, QStringLiteral("Trendgrafikk - År"));

    BitBtn2 = button(this, "BitBtn2", QStringLiteral("Lukk vindu"), QString(), QRect(width() - 126, 396, 118, 28));
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(BitBtn2, &QPushButton::clicked, this, &TForm11::BitBtn2Click);

    Panel3 = MakeLabel(this, QStringLiteral("Panel3"), CreditLine(m_context.language),
                       QRect(0, height() - 18, width(), 18));
    Panel3->setAlignment(Qt::AlignCenter);
    Panel3->setAutoFillBackground(true);
    Panel3->setPalette(p);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TForm11::Timer1Timer);
}

namespace {

// The week and half-year tabs in their first language.
TableTabPlan weekTabPlan()
{
    TableTabPlan s;
    s.column = {{"ukeTid", "ukePris", "ukeISP"},
                {{{"resetUke", QStringLiteral("Denne uke"), QStringLiteral("Gå tilbake til inneværende uke")},
                  {"ukeOpp", QStringLiteral("Forrige uke"), QStringLiteral("Gå en uke tilbake")},
                  {"ukeNed", QStringLiteral("Neste uke"), QStringLiteral("Gå en uke frem")}}},
                "uBruker"};
    s.panel = "Panel4";
    s.panelHidden = true;
    s.headline = "PeriodeLabel";
    s.toggles = {"ukeTabKnapp", "ukeGrafKnapp"};
    s.rowTitles = WeekRowTitles(1);
    s.rowHeads = {"pandag1", "panDag2", "pandag3", "pandag4", "pandag5", "pandag6", "pandag7"};
    s.sumRowHead = "Panel14";
    s.bandHeadPrefix = "uh";
    s.sumColumnHead = "Panel19";
    s.cellPrefix = "u";
    s.graphFrame = "ukeGraf";
    s.graphHeadline = "PeriodeLabelGraf";
    s.chart = "ukeGrafikk";
    s.graph = ReportGraph::Week;
    s.underPlot = {{"label7", WeekDaysLabelText(1)}};
    s.legend = "Panel50";
    s.swatches = {"ugF1", "ugf2", "ugF3", "ugF4"};
    s.legendLabelPrefix = "ugL";
    s.menu = "Pop1";
    s.menuItems = {"m1_1", "m1_2"};
    return s;
}

TableTabPlan halfYearTabPlan()
{
    TableTabPlan s;
    s.column = {{"mndTid", "mndPris", "mndISP"},
                {{{"resetMND", QStringLiteral("Dette år"), QStringLiteral("Gå tilbake til inneværende år")},
                  {"mndOpp", QStringLiteral("Forrige år"), QStringLiteral("Gå ett år tilbake")},
                  {"mndNed", QStringLiteral("Neste år"), QStringLiteral("Gå ett år frem")}}},
                "mBruker"};
    s.panel = "Panel16";
    s.panelHidden = false;
    s.headline = "MNDLabel";
    s.toggles = {"mndTabKnapp", "mndGrafKnapp"};
    s.rowTitles = HalfYearRowTitles(1, 1);
    s.rowHeads = {"mm1", "mm2", "mm3", "mm4", "mm5", "mm6"};
    s.sumRowHead = "Panel49";
    s.bandHeadPrefix = "mh";
    s.sumColumnHead = "Panel55";
    s.cellPrefix = "m";
    s.halfSwitch = ButtonText{"SkiftHalv", QStringLiteral("Vis andre halvår"),
                              QStringLiteral("Bytt mellom første og andre halvår")};
    s.graphFrame = "mndGraf";
    s.graphHeadline = "MNDLabelGraf";
    s.chart = "MNDGrafikk";
    s.graph = ReportGraph::HalfYear;
    s.underPlot = {{"halv1Label", HalfYearMonthsLabelText(1, 1)}, {"halv2Label", HalfYearMonthsLabelText(1, 2)}};
    s.legend = "Panel57";
    s.swatches = {"mgF1", "mgF2", "mgF3", "mgF4"};
    s.legendLabelPrefix = "mgL";
    s.menu = "pop2";
    s.menuItems = {"m2_1", "m2_2"};
    return s;
}

} // namespace

void TForm11::buildWeekTab()
{
    Panel2 = MakeLabel(tabell, QStringLiteral("Panel2"),
                       QStringLiteral("Oppdaterer tabellene - et øyeblikk .....") + QString(20, u' '),
                       QRect(0, 0, kTabWidth - 4, 310));
    Panel2->setAlignment(Qt::AlignCenter);
    const TableTab t = buildTableTab(Panel2, this, m_context.language, weekTabPlan());
    std::tie(ukeTid, ukePris, ukeISP) = std::tuple(t.column.measures[0], t.column.measures[1], t.column.measures[2]);
    std::tie(resetUke, ukeOpp, ukeNed) = std::tuple(t.column.steps[0], t.column.steps[1], t.column.steps[2]);
    uBruker = t.column.users;
    Panel4 = t.panel;
    PeriodeLabel = t.headline;
    ukeTabKnapp = t.tableButton;
    ukeGrafKnapp = t.graphButton;
    std::copy(t.rowHeads.begin(), t.rowHeads.end(), weekRowHeads.begin());
    Panel14 = t.sumRowHead;
    uh = t.bandHeads;
    Panel19 = t.sumColumnHead;
    for (size_t b = 0; b < uCells.size(); ++b)
        std::copy(t.cells[b].begin(), t.cells[b].end(), uCells[b].begin());
    ukeGraf = t.graphFrame;
    PeriodeLabelGraf = t.graphHeadline;
    ukeGrafikk = t.chart;
    label7 = t.underPlot[0];
    Panel50 = t.legend;
    ugF = t.swatches;
    ugL = t.legendLabels;
    Pop1 = t.menu;
    m1_1 = t.actions[0];
    m1_2 = t.actions[1];

    connectColumn(this, t.column, {&TForm11::ukeTidClick, &TForm11::ukePrisClick, &TForm11::ukeISPClick,
                                   &TForm11::resetUkeClick, &TForm11::ukeOppClick, &TForm11::ukeNedClick,
                                   &TForm11::uBrukerChange});
    connect(ukeTabKnapp, &QToolButton::clicked, this, &TForm11::ukeTabKnappClick);
    connect(ukeGrafKnapp, &QToolButton::clicked, this, &TForm11::ukeTabKnappClick);
    connect(m1_1, &QAction::triggered, this, &TForm11::m1_1Click);
    connect(m1_2, &QAction::triggered, this, &TForm11::m1_2Click);
    connect(ukeGrafikk, &TRChart::OnMouseUp, this, [this] { ukeGrafikkMouseUp(); });
}

void TForm11::buildYearTab()
{
    const TableTab t = buildTableTab(tabellMnd, this, m_context.language, halfYearTabPlan());
    std::tie(mndTid, mndPris, mndISP) = std::tuple(t.column.measures[0], t.column.measures[1], t.column.measures[2]);
    std::tie(resetMND, mndOpp, mndNed) = std::tuple(t.column.steps[0], t.column.steps[1], t.column.steps[2]);
    mBruker = t.column.users;
    Panel16 = t.panel;
    MNDLabel = t.headline;
    mndTabKnapp = t.tableButton;
    mndGrafKnapp = t.graphButton;
    std::copy(t.rowHeads.begin(), t.rowHeads.end(), mm.begin());
    Panel49 = t.sumRowHead;
    mh = t.bandHeads;
    Panel55 = t.sumColumnHead;
    for (size_t b = 0; b < mCells.size(); ++b)
        std::copy(t.cells[b].begin(), t.cells[b].end(), mCells[b].begin());
    SkiftHalv = t.halfSwitch;
    mndGraf = t.graphFrame;
    MNDLabelGraf = t.graphHeadline;
    MNDGrafikk = t.chart;
    halv1Label = t.underPlot[0];
    halv2Label = t.underPlot[1];
    halv2Label->hide();
    Panel57 = t.legend;
    mgF = t.swatches;
    mgL = t.legendLabels;
    pop2 = t.menu;
    m2_1 = t.actions[0];
    m2_2 = t.actions[1];

    connectColumn(this, t.column, {&TForm11::mndTidClick, &TForm11::mndPrisClick, &TForm11::mndISPClick,
                                   &TForm11::resetMNDClick, &TForm11::mndOppClick, &TForm11::mndNedClick,
                                   &TForm11::mBrukerChange});
    connect(mndTabKnapp, &QToolButton::clicked, this, &TForm11::mndTabKnappClick);
    connect(mndGrafKnapp, &QToolButton::clicked, this, &TForm11::mndTabKnappClick);
    connect(SkiftHalv, &QPushButton::clicked, this, &TForm11::SkiftHalvClick);
    connect(m2_1, &QAction::triggered, this, &TForm11::m2_1Click);
    connect(m2_2, &QAction::triggered, this, &TForm11::m2_2Click);
    connect(MNDGrafikk, &TRChart::OnMouseUp, this, [this] { MNDGrafikkMouseUp(); });
}

namespace {

ColumnPlan trendColumnPlan(bool year)
{
    if (year)
        return {{"taTid", "taPris", "taISP"},
                {{{"resetTa", QStringLiteral("Dette år"), QStringLiteral("Gå tilbake til inneværende år")},
                  {"taOpp", QStringLiteral("Forrige år"), QStringLiteral("Gå ett år tilbake")},
                  {"taNed", QStringLiteral("Neste år"), QStringLiteral("Gå ett år frem")}}},
                "taBruker"};
    return {{"tmTid", "tmPris", "tmISP"},
            {{{"resetTM", QStringLiteral("Denne mnd"), QStringLiteral("Gå tilbake til inneværende måned")},
              {"tmOpp", QStringLiteral("Forrige mnd"), QStringLiteral("Gå en måned tilbake")},
              {"tmNed", QStringLiteral("Neste mnd"), QStringLiteral("Gå en måned frem")}}},
            "tmBruker"};
}

} // namespace

void TForm11::buildTrendTab(bool year)
{
    QWidget *tab = year ? tendAar : tendensMND;
    const ColumnControls column = buildButtonColumn(tab, this, trendColumnPlan(year));

    auto *panel = MakeNamed<QFrame>(tab, year ? QStringLiteral("Panel20") : QStringLiteral("Panel17"));
    panel->setGeometry(kPanelX, 4, kPanelWidth, kPanelHeight);
    QLabel *label = headline(panel, year ? "taLabel" : "tmLabel", QRect(0, 4, kPanelWidth, 24));
    auto *chart = MakeNamed<TRChart>(panel, year ? QStringLiteral("taGrafikk") : QStringLiteral("tmGrafikk"));
    chart->setToolTip(QStringLiteral("Høyreklikk for zoom-meny"));
    SetUpReportChart(chart, year ? ReportGraph::YearTrend : ReportGraph::MonthTrend, m_context.language);
    chart->move((kPanelWidth - chart->width()) / 2, 32);
    const int legendY = 32 + chart->height() + 10;
    QFrame *f1 = swatch(panel, year ? QStringLiteral("taF1") : QStringLiteral("tmF1"), QColor(255, 0, 0),
                        QRect(chart->x() + 60, legendY + 4, 12, 12));
    QLabel *l1 = MakeLabel(panel, year ? QStringLiteral("taL1") : QStringLiteral("tmL1"),
                           QStringLiteral("Samlet tidsforbruk"), QRect(chart->x() + 78, legendY, 200, 20));
    QFrame *f2 = swatch(panel, year ? QStringLiteral("taF2") : QStringLiteral("Shape1"), QColor(0, 0, 255),
                        QRect(chart->x() + 290, legendY + 4, 12, 12));
    QLabel *l2 = MakeLabel(panel, year ? QStringLiteral("taL2") : QStringLiteral("tmL2"),
                           QStringLiteral("Gjennomsnitt"), QRect(chart->x() + 308, legendY, 120, 20));
    QList<QAction *> actions;
    QMenu *menu = zoomMenu(panel, year ? "pop4" : "Pop3",
                           {{year ? "m4_1" : "m3_1", QStringLiteral("Normal størrelse")},
                            {year ? "m4_2" : "m3_2", QStringLiteral("Dra grafikk")},
                            {year ? "m4_3" : "m3_3", QStringLiteral("Dra og Zoom")},
                            {year ? "m4_4" : "m3_4", QStringLiteral("Zoom område")}},
                           actions);
    connect(chart, &TRChart::OnMouseUp, this, [this] { ukeGrafikkMouseUp(); });

    if (year) {
        std::tie(taTid, taPris, taISP) = std::tuple(column.measures[0], column.measures[1], column.measures[2]);
        std::tie(resetTa, taOpp, taNed) = std::tuple(column.steps[0], column.steps[1], column.steps[2]);
        taBruker = column.users;
        Panel20 = panel; taLabel = label; taGrafikk = chart; taF1 = f1; taL1 = l1; taF2 = f2; taL2 = l2; pop4 = menu;
        m4_1 = actions[0]; m4_2 = actions[1]; m4_3 = actions[2]; m4_4 = actions[3];
        connectColumn(this, column, {&TForm11::taTidClick, &TForm11::taPrisClick, &TForm11::taISPClick,
                                     &TForm11::resetTaClick, &TForm11::taOppClick, &TForm11::taNedClick,
                                     &TForm11::taBrukerChange});
        connectActions(this, actions,
                       {&TForm11::m4_1Click, &TForm11::m4_2Click, &TForm11::m4_3Click, &TForm11::m4_4Click});
    } else {
        std::tie(tmTid, tmPris, tmISP) = std::tuple(column.measures[0], column.measures[1], column.measures[2]);
        std::tie(resetTM, tmOpp, tmNed) = std::tuple(column.steps[0], column.steps[1], column.steps[2]);
        tmBruker = column.users;
        Panel17 = panel; tmLabel = label; tmGrafikk = chart; tmF1 = f1; tmL1 = l1; Shape1 = f2; tmL2 = l2; Pop3 = menu;
        m3_1 = actions[0]; m3_2 = actions[1]; m3_3 = actions[2]; m3_4 = actions[3];
        connectColumn(this, column, {&TForm11::tmTidClick, &TForm11::tmPrisClick, &TForm11::tmISPClick,
                                     &TForm11::resetTMClick, &TForm11::tmOppClick, &TForm11::tmNedClick,
                                     &TForm11::tmBrukerChange});
        connectActions(this, actions,
                       {&TForm11::m3_1Click, &TForm11::m3_2Click, &TForm11::m3_3Click, &TForm11::m3_4Click});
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
    return OrSystemClock(m_context.now)();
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

namespace {

// The hints of the tables' and graphs' controls.
void applyViewHints(int code, TForm11 *f)
{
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
}

// The hints of the buttons that step through the periods.
void applyStepHints(int code, TForm11 *f)
{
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
}

// The items of the graphs' zoom menus.
void applyMenuTexts(int code, TForm11 *f)
{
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
}

// The tabs and the buttons.
void applyCaptions(int code, TForm11 *f)
{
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
}

// The row titles, the measure buttons, the period buttons and the trend legends.
void applyTitles(int code, TForm11 *f)
{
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
}

// The titles under the graphs, fitted to their plots again.
void applyGraphTitles(int code, TForm11 *f)
{
    f->taGrafikk->setIdAbscissa(TrendAbscissaTitle(ReportGraph::YearTrend, code));
    f->tmGrafikk->setIdAbscissa(TrendAbscissaTitle(ReportGraph::MonthTrend, code));
    f->label7->setText(WeekDaysLabelText(code));
    f->halv1Label->setText(HalfYearMonthsLabelText(code, 1));
    f->halv2Label->setText(HalfYearMonthsLabelText(code, 2));
    fitUnderPlot(f->label7, f->ukeGrafikk);
    fitUnderPlot(f->halv1Label, f->MNDGrafikk);
    fitUnderPlot(f->halv2Label, f->MNDGrafikk);
}

} // namespace

void ApplyReportTexts(int code, TForm11 *f)
{
    if (!IsLanguageCode(code))
        return;
    ApplyLanguage(code);
    applyViewHints(code, f);
    applyStepHints(code, f);
    applyMenuTexts(code, f);
    applyCaptions(code, f);
    applyTitles(code, f);
    applyGraphTitles(code, f);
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
