// The reports window as built: its frame, the week and half-year tables, the trend graphs and
// the column of buttons beside each.
// The plans they are built from are in reports_window_plans.cpp.
#include "gui/reports/reports_window.h"

#include "texts/messages.h"
#include "storage/text_file.h"
#include "reports/report_texts.h"
#include "chart/chart_control.h"
#include "gui/reports/reading_progress.h"
#include "gui/reports/compare_tab.h"
#include "chart/report_graphs.h"
#include "gui/widgets/widget_helpers.h"
#include "gui/reports/reports_window_parts.h"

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
#include <vector>

namespace linjemon {

namespace {

// Pixel layout of one tab. The button column starts at x 8 and is 118 wide, and the panel starts
// at x 134 = 8 + 118 + 8 and is 448 by 292.
constexpr int kTabWidth = 600;
constexpr int kLeft = 8; // the buttons' column
constexpr int kButtonWidth = 118;
constexpr int kPanelX = 134; // the table and graph panels
constexpr int kPanelWidth = 448;
constexpr int kPanelHeight = 292;
// The table is a title column of 84 followed by five cell columns of 70, each row 21 high. The row
// of band titles sits at y 34, and data row r sits at 34 + (r + 1) × 21.
constexpr int kHeadWidth = 84; // row titles of the tables
constexpr int kCellWidth = 70;
constexpr int kCellHeight = 21;
constexpr int kTableTop = 34;

// Navy is used for the headlines' text and for the background of the title band and the credit
// line.
const QColor kNavy(0, 0, 128);

QFont headlineFont()
{
    // The style hint lets Qt pick a serif font when the named one is missing.
    QFont f(QStringLiteral("Times New Roman"));
    f.setStyleHint(QFont::Serif);
    f.setPixelSize(16);
    f.setBold(true);
    return f;
}

QFont cellFont()
{
    // The fixed pitch keeps the digits of the figures lined up from cell to cell.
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
    // The vertical centring is always added to the alignment the caller gives.
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setFrameStyle(QFrame::Panel | QFrame::Raised);
    l->setLineWidth(1);
    return l;
}

// The headline starts with no text; the compute methods fill it.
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
    // The button is checkable and joins an exclusive group, so the checked button marks the chosen
    // measure until another is clicked.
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
    // In a dialog a push button is auto-default, so Enter could press it. Turning that off keeps
    // Enter from triggering any of these buttons.
    b->setAutoDefault(false);
    return b;
}

QComboBox *userList(QWidget *parent, const char *name, int y)
{
    // The list starts empty, and its tooltip is in language 1 until the window's texts are
    // applied.
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setToolTip(In(1).translate("Reports", "Choose user"));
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
    // The two toggles sit at the panel's top right, at y 3, beside the headline.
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
        // The loop draws the table icon's row lines at y 5, 8 and 11.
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
    // The cells only show figures: they are read-only and never take the focus.
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setFont(cellFont());
    e->setGeometry(geometry);
    e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    e->setTextMargins(0, 0, 0, 0);
    return e;
}

QFrame *swatch(QWidget *parent, const QString &name, const QColor &colour, const QRect &geometry)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setGeometry(geometry);
    f->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Without auto fill the palette's window colour would not be painted, and the swatch would not
    // show its band colour.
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
    // The actions are appended in item order. The handlers find them by index in that order.
    for (const auto &[itemName, text] : items) {
        QAction *a = menu->addAction(text);
        a->setObjectName(QLatin1String(itemName));
        actions << a;
    }
    // A right click anywhere on the panel opens the menu at the clicked point, mapped to screen
    // coordinates.
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(panel, &QWidget::customContextMenuRequested, menu,
                     [panel, menu](const QPoint &pos) { menu->popup(panel->mapToGlobal(pos)); });
    return menu;
}

// ---- the parts that the tabs share

// The handlers of a column: a measure button, a period step (0 the present period, -1 the
// previous one, +1 the next one) and the user list.
struct ColumnHandlers {
    // These are the callbacks a column's widgets call. connectColumn copies them into each
    // connection, so they must stay valid for as long as the window lives.
    std::function<void(Measure)> measure;
    std::function<void(int step)> step;
    std::function<void()> users;
};

ButtonColumn buildButtonColumn(QWidget *tab, QObject *owner, const ColumnPlan &plan)
{
    // The controls stack from the top of the tab: the measures at y 10, 36 and 62, the steps at
    // 104, 132 and 160, and the user list at 206.
    ButtonColumn c;
    auto *measures = new QButtonGroup(owner);
    const std::array<QString, 3> captions = {MeasureCaption(Measure::Time, 1), MeasureCaption(Measure::PhoneCost, 1),
                                             MeasureCaption(Measure::NetCost, 1)};
    for (int i = 0; i < 3; ++i)
        c.measures[i] = speedButton(tab, plan.measures[i], captions[i], 10 + i * 26, measures, i == 0);
    for (int i = 0; i < 3; ++i) {
        const ButtonText &b = plan.steps[i];
        c.steps[i] = button(tab, b.name, b.text, b.hint, QRect(kLeft, 104 + i * 28, kButtonWidth, 25));
    }
    c.users = userList(tab, plan.users, 206);
    return c;
}

void connectColumn(QObject *receiver, const ButtonColumn &c, const ColumnHandlers &h)
{
    const std::array<Measure, 3> measures = {Measure::Time, Measure::PhoneCost, Measure::NetCost};
    // The steps follow the plan's button order: the present period, the previous one and the next
    // one.
    const std::array<int, 3> steps = {0, -1, +1};
    for (int i = 0; i < 3; ++i)
        QObject::connect(c.measures[i], &QToolButton::clicked, receiver, [h, m = measures[i]] { h.measure(m); });
    for (int i = 0; i < 3; ++i)
        QObject::connect(c.steps[i], &QPushButton::clicked, receiver, [h, step = steps[i]] { h.step(step); });
    // activated fires only when the user picks an entry, not when the list is filled or set from
    // code.
    QObject::connect(c.users, &QComboBox::activated, receiver, [h] { h.users(); });
}

// The table: a title per row and per band, a sum row and a sum column, and the cells.
void buildTable(const TableTabPlan &plan, PeriodTableTab &t)
{
    const int rows = int(plan.rowHeads.size());
    // Centring the table in the panel gives x0 = (448 − 84 − 5 × 70) / 2 = 7.
    const int x0 = (kPanelWidth - kHeadWidth - 5 * kCellWidth) / 2;
    for (int r = 0; r < rows; ++r)
        t.rowHeads.push_back(makeHead(t.panel, plan.rowHeads[r], plan.rowTitles[r],
                                      QRect(x0, kTableTop + (r + 1) * kCellHeight, kHeadWidth, kCellHeight),
                                      Qt::AlignRight));
    // The sum row comes right after the last data row. For the week's 7 rows it sits at y 34 + 8 ×
    // 21 = 202.
    t.sumRowHead = makeHead(t.panel, QLatin1String(plan.sumRowHead), SumRowTitle(),
                            QRect(x0, kTableTop + (rows + 1) * kCellHeight, kHeadWidth, kCellHeight), Qt::AlignLeft);
    for (int b = 0; b < 4; ++b)
        t.bandHeads[b] = makeHead(t.panel, QLatin1String(plan.bandHeadPrefix) + QString::number(b + 1), QString(),
                                  QRect(x0 + kHeadWidth + b * kCellWidth, kTableTop, kCellWidth, kCellHeight),
                                  Qt::AlignHCenter);
    t.sumColumnHead = makeHead(t.panel, QLatin1String(plan.sumColumnHead), QStringLiteral("Sum"),
                               QRect(x0 + kHeadWidth + 4 * kCellWidth, kTableTop, kCellWidth, kCellHeight),
                               Qt::AlignHCenter);
    // The loop runs to r == rows, so each column also gets a cell in the sum row.
    for (int b = 0; b < 5; ++b)
        for (int r = 0; r <= rows; ++r) {
            // Each name is the plan's prefix, the column number 1..5 and a row letter. Column 1,
            // row 0 gives prefix + "1a", and the week's sum row gets the letter 'h'.
            const QString name = QStringLiteral("%1%2%3").arg(QLatin1String(plan.cellPrefix)).arg(b + 1).arg(QChar(u'a' + r));
            QLineEdit *e = cell(t.panel, name,
                                QRect(x0 + kHeadWidth + b * kCellWidth, kTableTop + (r + 1) * kCellHeight, kCellWidth,
                                      kCellHeight));
            const bool sumColumn = b == 4, sumRow = r == rows;
            // The grand total is red, the other sums are black and the data cells are gray.
            const QColor text = sumColumn && sumRow ? QColor(Qt::red) : (sumColumn || sumRow) ? QColor(Qt::black)
                                                                                              : kGray;
            ColourCell(e, text, true);
            t.cells[b].push_back(e);
        }
}

// The graph over the table: the chart, the names under its bars, the bands' colours and the
// zoom menu.
void buildTableGraph(const TableTabPlan &plan, int language, PeriodTableTab &t)
{
    // The graph frame fills the whole panel at (0, 0) and starts hidden, because the table is
    // shown first.
    t.graphFrame = MakeNamed<QFrame>(t.panel, QLatin1String(plan.graphFrame));
    t.graphFrame->setGeometry(0, 0, kPanelWidth, kPanelHeight);
    t.graphFrame->setAutoFillBackground(true);
    t.graphFrame->hide();
    t.graphHeadline = headline(t.graphFrame, plan.graphHeadline, QRect(0, 4, kPanelWidth - 70, 24));
    // The chart takes its size from SetUpReportChart, so it is centred only after that call.
    ChartControl *chart = t.chart = MakeNamed<ChartControl>(t.graphFrame, QLatin1String(plan.chart));
    chart->setToolTip(In(1).translate("Reports", "Right-click for the zoom menu"));
    SetUpReportChart(chart, plan.graph, language);
    chart->move((kPanelWidth - chart->width()) / 2, 32);
    // The name labels start 4 pixels left of the chart's plot area, just below the chart.
    // FitUnderPlot then fits them to the chart.
    const QRect under(chart->x() + chart->LRim() - 4, 32 + chart->height() + 1, 380, 16);
    for (const auto &[name, text] : plan.underPlot) {
        QLabel *label = MakeLabel(t.graphFrame, QLatin1String(name), text, under);
        FitUnderPlot(label, chart);
        t.underPlot.push_back(label);
    }
    t.legend = MakeNamed<QFrame>(t.graphFrame, QLatin1String(plan.legend));
    // The legend sits 22 pixels below the chart and is as wide as the chart.
    t.legend->setGeometry(chart->x(), 32 + chart->height() + 22, chart->width(), 26);
    t.legend->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    for (int b = 0; b < 4; ++b) {
        // The four entries are spaced 104 pixels apart: swatches at x 8, 112, 216 and 320, and
        // each label 16 pixels right of its swatch.
        t.swatches[b] = swatch(t.legend, QLatin1String(plan.swatches[b]), BandColor(b + 1),
                               QRect(8 + b * 104, 7, 12, 12));
        t.legendLabels[b] = MakeLabel(t.legend, QLatin1String(plan.legendLabelPrefix) + QString::number(b + 1), QString(),
                                      QRect(24 + b * 104, 3, 80, 20));
    }
    // The handlers take actions[0] as normal size and actions[1] as zoom to area.
    t.menu = zoomMenu(t.graphFrame, plan.menu,
                      {{plan.menuItems[0], In(1).translate("Reports", "Normal size")},
                       {plan.menuItems[1], In(1).translate("Reports", "Zoom to area")}},
                      t.actions);
}

// The week tab and the half-year tab: the column of buttons on `host`, then the panel with the
// table and the graph that take turns in it.
PeriodTableTab buildTableTab(QWidget *host, QObject *owner, int language, const TableTabPlan &plan)
{
    PeriodTableTab t;
    t.column = buildButtonColumn(host, owner, plan.column);
    t.panel = MakeNamed<QFrame>(host, QLatin1String(plan.panel));
    // The panel sits on the host beside the button column, at the same place on every tab.
    t.panel->setGeometry(kPanelX, 4, kPanelWidth, kPanelHeight);
    t.panel->setAutoFillBackground(true);
    // A panel built hidden stays hidden until code shows it.
    if (plan.panelHidden)
        t.panel->hide();
    // The headline is 378 wide, which leaves room for the toggles at x 388 and 416.
    t.headline = headline(t.panel, plan.headline, QRect(0, 4, kPanelWidth - 70, 24));
    auto *toggles = new QButtonGroup(owner);
    // The table toggle starts down, matching the graph frame, which starts hidden.
    t.tableButton = toggleButton(t.panel, plan.toggles[0], In(1).translate("Reports", "Show the data as a table"), false, kPanelWidth - 60,
                                 toggles, true);
    t.graphButton = toggleButton(t.panel, plan.toggles[1], In(1).translate("Reports", "Show the data as a graph"), true, kPanelWidth - 32,
                                 toggles, false);
    buildTable(plan, t);
    // Only a plan that has a half switch gets one. Its y is 34 + 8 × 21 + 12 = 214, just below the
    // half-year's sum row, which ends at 202.
    if (plan.halfSwitch)
        t.halfSwitch = button(t.panel, plan.halfSwitch->name, plan.halfSwitch->text, plan.halfSwitch->hint,
                              QRect((kPanelWidth - 150) / 2, kTableTop + 8 * kCellHeight + 12, 150, 25));
    // The graph is built after the table, so as a later sibling it is drawn above the cells
    // whenever it is shown.
    buildTableGraph(plan, language, t);
    return t;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Building the form

ReportsWindow::ReportsWindow(const ReportsContext &context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("Linjemon"));
    // The size is fixed at 612 by 448, and the layout below uses absolute pixels within it.
    setFixedSize(kTabWidth + 12, 448);
    // The frame must come first, because the tab builders place their widgets on the pages it
    // creates.
    buildFrame();
    buildWeekTab();
    buildYearTab();
    buildTrendTab(false);
    buildTrendTab(true);
}

void ReportsWindow::buildFrame()
{
    // The title band fills the top 44 pixels, above the pages, which start at y 50.
    QLabel *titleBand = m_titleBand = MakeLabel(this, QStringLiteral("Panel1"), In(1).translate("Reports", "Reports"), QRect(0, 0, width(), 44));
    titleBand->setAlignment(Qt::AlignCenter);
    titleBand->setAutoFillBackground(true);
    QPalette p = titleBand->palette();
    p.setColor(QPalette::Window, kNavy);
    p.setColor(QPalette::WindowText, QColor(255, 255, 0));
    titleBand->setPalette(p);
    QFont title(QStringLiteral("Times New Roman"));
    title.setStyleHint(QFont::Serif);
    title.setPixelSize(29);
    title.setBold(true);
    titleBand->setFont(title);

    m_pages = MakeNamed<QTabWidget>(this, QStringLiteral("PageControl1"));
    m_pages->setGeometry(6, 50, kTabWidth, 340);
    // Each page change clears any stacked wait cursor.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] { onPageChanged(); });

    // The pages are created without a parent, and addTab reparents each one into the tab widget.
    m_weekPage = MakeNamed<QWidget>(nullptr, QStringLiteral("tabell"));
    m_halfYearPage = MakeNamed<QWidget>(nullptr, QStringLiteral("tabellMnd"));
    m_monthTrendPage = MakeNamed<QWidget>(nullptr, QStringLiteral("tendensMND"));
    m_yearTrendPage = MakeNamed<QWidget>(nullptr, QStringLiteral("tendAar"));
    m_pages->addTab(m_weekPage, In(1).translate("Reports", "Week"));
    m_pages->addTab(m_halfYearPage, In(1).translate("Reports", "Year"));
    m_pages->addTab(m_monthTrendPage, In(1).translate("Reports", "Trend - Month"));
    m_pages->addTab(m_yearTrendPage, In(1).translate("Reports", "Trend - Year"));
    // The comparison reads the logs when first shown, so that opening the window does not.
    AddCompareTab(m_pages, m_context.dataDir, m_context.language, [this] { return now(); });

    // The close button hides the week panel before closing.
    m_closeButton = button(this, "BitBtn2", In(1).translate("Reports", "Close window"), QString(), QRect(width() - 126, 396, 118, 28));
    m_closeButton->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(m_closeButton, &QPushButton::clicked, this, &ReportsWindow::closeWindow);

    m_creditLine = MakeLabel(this, QStringLiteral("Panel3"), CreditLine(m_context.language),
                             QRect(0, height() - 18, width(), 18));
    m_creditLine->setAlignment(Qt::AlignCenter);
    m_creditLine->setAutoFillBackground(true);
    // The credit line reuses the title band's palette, so it is also yellow on navy.
    m_creditLine->setPalette(p);

    m_openingTimer = new QTimer(this);
    m_openingTimer->setObjectName(QStringLiteral("Timer1"));
    // The timer repeats every 100 ms, and computeFirstFigures stops it on its first tick.
    m_openingTimer->setInterval(100);
    connect(m_openingTimer, &QTimer::timeout, this, &ReportsWindow::computeFirstFigures);
}

void ReportsWindow::buildWeekTab()
{
    // The cover label fills the week page, and its text shows until computeFirstFigures shows the
    // week panel over it.
    m_weekCover = MakeLabel(m_weekPage, QStringLiteral("Panel2"),
                            WeekCoverText(1),
                            QRect(0, 0, kTabWidth - 4, 310));
    m_weekCover->setAlignment(Qt::AlignCenter);
    // The week's button column and panel are built on the cover, not on the page, so showing the
    // panel hides the cover's text.
    m_week = buildTableTab(m_weekCover, this, m_context.language, weekTabPlan());

    // The clicked measure is ignored, because weekChoiceChanged reads the checked button through
    // weekMeasure.
    connectColumn(this, m_week.column,
                  {[this](Measure) { weekChoiceChanged(); }, [this](int step) { stepWeek(step); },
                   [this] { weekChoiceChanged(); }});
    connect(m_week.tableButton, &QToolButton::clicked, this, &ReportsWindow::toggleWeekGraph);
    connect(m_week.graphButton, &QToolButton::clicked, this, &ReportsWindow::toggleWeekGraph);
    connect(m_week.actions[0], &QAction::triggered, this, &ReportsWindow::weekNormalSize);
    connect(m_week.actions[1], &QAction::triggered, this, &ReportsWindow::weekZoomArea);
    connect(m_week.chart, &ChartControl::OnMouseUp, this, [this] { raiseGraphToggles(); });
}

void ReportsWindow::buildYearTab()
{
    m_halfYear = buildTableTab(m_halfYearPage, this, m_context.language, halfYearTabPlan());
    // m_half starts at 1, so only the first half's month names are visible at first.
    m_halfYear.underPlot[1]->hide();

    connectColumn(this, m_halfYear.column,
                  {[this](Measure) { halfYearChoiceChanged(); }, [this](int step) { stepHalfYear(step); },
                   [this] { halfYearChoiceChanged(); }});
    connect(m_halfYear.tableButton, &QToolButton::clicked, this, &ReportsWindow::toggleHalfYearGraph);
    connect(m_halfYear.graphButton, &QToolButton::clicked, this, &ReportsWindow::toggleHalfYearGraph);
    connect(m_halfYear.halfSwitch, &QPushButton::clicked, this, &ReportsWindow::switchHalf);
    connect(m_halfYear.actions[0], &QAction::triggered, this, &ReportsWindow::halfYearNormalSize);
    connect(m_halfYear.actions[1], &QAction::triggered, this, &ReportsWindow::halfYearZoomArea);
    connect(m_halfYear.chart, &ChartControl::OnMouseUp, this, [this] { raiseGraphToggles(); });
}

void ReportsWindow::buildTrendTab(bool year)
{
    TrendTab &t = year ? m_yearTrend : m_monthTrend;
    QWidget *page = year ? m_yearTrendPage : m_monthTrendPage;
    t.column = buildButtonColumn(page, this, trendColumnPlan(year));

    t.panel = MakeNamed<QFrame>(page, year ? QStringLiteral("Panel20") : QStringLiteral("Panel17"));
    t.panel->setGeometry(kPanelX, 4, kPanelWidth, kPanelHeight);
    t.headline = headline(t.panel, year ? "taLabel" : "tmLabel", QRect(0, 4, kPanelWidth, 24));
    ChartControl *chart = t.chart = MakeNamed<ChartControl>(t.panel, year ? QStringLiteral("taGrafikk") : QStringLiteral("tmGrafikk"));
    chart->setToolTip(In(1).translate("Reports", "Right-click for the zoom menu"));
    SetUpReportChart(chart, year ? ReportGraph::YearTrend : ReportGraph::MonthTrend, m_context.language);
    chart->move((kPanelWidth - chart->width()) / 2, 32);
    // The legend row starts 10 pixels below the chart.
    const int legendY = 32 + chart->height() + 10;
    t.totalSwatch = swatch(t.panel, year ? QStringLiteral("taF1") : QStringLiteral("tmF1"), QColor(255, 0, 0),
                           QRect(chart->x() + 60, legendY + 4, 12, 12));
    t.totalLabel = MakeLabel(t.panel, year ? QStringLiteral("taL1") : QStringLiteral("tmL1"),
                             In(1).translate("Reports", "Total time online"), QRect(chart->x() + 78, legendY, 200, 20));
    t.averageSwatch = swatch(t.panel, year ? QStringLiteral("taF2") : QStringLiteral("Shape1"), QColor(0, 0, 255),
                             QRect(chart->x() + 290, legendY + 4, 12, 12));
    t.averageLabel = MakeLabel(t.panel, year ? QStringLiteral("taL2") : QStringLiteral("tmL2"),
                               In(1).translate("Reports", "Average"), QRect(chart->x() + 308, legendY, 120, 20));
    // The menu items are in the order that connectTrendTab uses for actions[0] to actions[3].
    t.menu = zoomMenu(t.panel, year ? "pop4" : "Pop3",
                      {{year ? "m4_1" : "m3_1", In(1).translate("Reports", "Normal size")},
                       {year ? "m4_2" : "m3_2", In(1).translate("Reports", "Drag graph")},
                       {year ? "m4_3" : "m3_3", In(1).translate("Reports", "Drag and zoom")},
                       {year ? "m4_4" : "m3_4", In(1).translate("Reports", "Zoom to area")}},
                      t.actions);
    connectTrendTab(t, year);
}

void ReportsWindow::connectTrendTab(TrendTab &t, bool year)
{
    ChartControl *chart = t.chart;
    // A mouse release here also raises the table tabs' toggles, since raiseGraphToggles handles
    // all four toggles.
    connect(chart, &ChartControl::OnMouseUp, this, [this] { raiseGraphToggles(); });
    connectColumn(this, t.column,
                  {[this, year](Measure m) { chooseTrendMeasure(year, m); },
                   [this, year](int step) { stepTrend(year, step); }, [this, year] { trendUserChanged(year); }});
    // Normal size recomputes and redraws the trend. The other three items only change the chart's
    // mouse action.
    connect(t.actions[0], &QAction::triggered, this, [this, year] { trendNormalSize(year); });
    connect(t.actions[1], &QAction::triggered, this, [chart] { chart->setMouseAction(maPan); });
    connect(t.actions[2], &QAction::triggered, this, [chart] { chart->setMouseAction(maZoomDrag); });
    connect(t.actions[3], &QAction::triggered, this, [chart] { chart->setMouseAction(maZoomWindPos); });
}

} // namespace linjemon
