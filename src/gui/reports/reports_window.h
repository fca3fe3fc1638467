#pragma once
// The reports window "Rapportering": the week table and graph, the half-year table and graph,
// and the month and year trend graphs, for one measure and one user or all users each. All
// figures come from the core views (reports/week_view.h, halfyear_view.h, trend_view.h); the
// graphs are drawn by the steps of chart/report_graphs.h from what the tables show.

#include "reports/halfyear_view.h"
#include "reports/trend_view.h"
#include "reports/week_view.h"
#include "platform/clock.h"

#include <QByteArray>
#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;

namespace linjemon {

class ChartControl;

// The open Segments' lines while a Session is in progress.
struct OpenLines {
    QByteArray phone;
    QByteArray net;
};

// What the reports window needs from its opener.
struct ReportsContext {
    QString dataDir;
    int language = 1;
    // The lines of the open Segments up to now; empty lines when offline. May be unset.
    std::function<OpenLines()> openLines;
    // The present moment; the system clock when unset.
    Clock now;
    // How long the reading-progress window stays before and after its scan.
    int progressPauseMs = 1000;
    // Told the window once it is made; may be unset.
    std::function<void(QWidget *window)> opened;
};

// The column of buttons at the left of every tab: the measure (time, telephone cost, internet
// cost), the period (back to the present one, the previous one, the next one) and the user.
struct ButtonColumn {
    std::array<QToolButton *, 3> measures {};
    std::array<QPushButton *, 3> steps {};
    QComboBox *users = nullptr;
};

// The week tab or the half-year tab as built: the button column, and the panel in which the
// table and the graph take turns.
struct PeriodTableTab {
    ButtonColumn column;
    QFrame *panel = nullptr;
    QLabel *headline = nullptr;
    QToolButton *tableButton = nullptr, *graphButton = nullptr;
    std::vector<QLabel *> rowHeads;
    QLabel *sumRowHead = nullptr;
    std::array<QLabel *, 4> bandHeads {};
    QLabel *sumColumnHead = nullptr;
    std::array<std::vector<QLineEdit *>, 5> cells; // [band 0..3, sum column 4][row .., sum row]
    QPushButton *halfSwitch = nullptr;             // the half-year tab only
    QFrame *graphFrame = nullptr;
    QLabel *graphHeadline = nullptr;
    ChartControl *chart = nullptr;
    std::vector<QLabel *> underPlot; // the names under the bars
    QFrame *legend = nullptr;
    std::array<QFrame *, 4> swatches {};
    std::array<QLabel *, 4> legendLabels {};
    QMenu *menu = nullptr;
    QList<QAction *> actions; // normal size, zoom area
};

// A trend tab as built: the button column, the chart and its legend, the zoom menu.
struct TrendTab {
    ButtonColumn column;
    QFrame *panel = nullptr;
    QLabel *headline = nullptr;
    ChartControl *chart = nullptr;
    QFrame *totalSwatch = nullptr;
    QLabel *totalLabel = nullptr;
    QFrame *averageSwatch = nullptr;
    QLabel *averageLabel = nullptr;
    QMenu *menu = nullptr;
    QList<QAction *> actions; // normal size, pan, drag and zoom, zoom area
};

class ReportsWindow : public QDialog {
    Q_OBJECT
public:
    explicit ReportsWindow(const ReportsContext &context, QWidget *parent = nullptr);

    // The window became active: the first time, the week tab is shown and the first figures
    // are computed (once the window is up).
    void onActivated();

    // ---- state, for tests
    QDate yearDate() const { return m_halfYearDate; }
    int half() const { return m_half; }
    bool firstComputationsDone() const { return m_firstDone; }
    const TrendFigures &monthTrend() const { return m_monthTrendFigures; }
    const TrendFigures &yearTrend() const { return m_yearTrendFigures; }

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend void ApplyReportTexts(int code, ReportsWindow *form);

    void buildFrame();
    void buildWeekTab();
    void buildYearTab();
    void buildTrendTab(bool year);
    void connectTrendTab(TrendTab &tab, bool year);

    void applyViewHints(int code);
    void applyStepHints(int code);
    void applyMenuTexts(int code);
    void applyCaptions(int code);
    void applyTitles(int code);
    void applyGraphTitles(int code);

    QDateTime now() const;
    OpenLines openLines() const;
    ViewRequest request(Measure measure, const QDate &date, const QComboBox *users) const;

    // ---- handlers
    void computeFirstFigures();
    void closeWindow();
    void onPageChanged();
    void raiseGraphToggles(); // after a mouse release on a chart

    void weekChoiceChanged(); // measure or user
    void stepWeek(int step);  // 0: this week, -1 the previous one, +1 the next one
    void toggleWeekGraph();
    void weekNormalSize();
    void weekZoomArea();

    void halfYearChoiceChanged();
    void stepHalfYear(int step); // 0: this half-year, -1 a year back, +1 a year on
    void switchHalf();
    void toggleHalfYearGraph();
    void halfYearNormalSize();
    void halfYearZoomArea();

    void chooseTrendMeasure(bool year, Measure measure);
    void trendUserChanged(bool year);
    void stepTrend(bool year, int step); // 0: this month or year, -1 back, +1 on
    void trendNormalSize(bool year);

    // ---- computing and drawing
    Measure weekMeasure() const;
    Measure yearMeasure() const;
    Measure monthTrendMeasure() const;
    Measure yearTrendMeasure() const;

    void computeWeek();
    void drawWeekGraph();
    void weekChanged(); // compute, then redraw in graph mode
    void computeHalfYear();
    void drawHalfYearGraph();
    void halfYearChanged();
    void computeMonthTrend();
    void computeYearTrend();
    void computeTrend(bool year);
    // The table as its cells show it, as the graphs read it back.
    TableFigures weekTableAsShown() const;
    TableFigures halfYearTableAsShown() const;

    // The opening reads each log once for the user lists and the four tabs' first figures.
    std::vector<PeriodQuery> openingQueries(const OpenLines &lines) const;
    void readAtOpening();
    // The records read at the opening for tab 0..3 when they are what `r` asks for over
    // `range`, once; otherwise nothing, and the tab reads its log.
    const PeriodRecords *openingRecords(int tab, const ViewRequest &r, const DateRange &range);

    struct OpeningRecords {
        PeriodQuery query;
        PeriodRecords records;
        bool taken = true;
    };

    // ---- the frame
    QTabWidget *m_pages = nullptr;
    QWidget *m_weekPage = nullptr;
    QWidget *m_halfYearPage = nullptr;
    QWidget *m_monthTrendPage = nullptr;
    QWidget *m_yearTrendPage = nullptr;
    QLabel *m_titleBand = nullptr; // Panel1
    QPushButton *m_closeButton = nullptr;
    QLabel *m_creditLine = nullptr;
    QTimer *m_openingTimer = nullptr; // the first figures, once the window is up
    QLabel *m_weekCover = nullptr;    // "updating the tables" behind the week tab

    // ---- the tabs
    PeriodTableTab m_week;
    PeriodTableTab m_halfYear;
    TrendTab m_monthTrend;
    TrendTab m_yearTrend;

    ReportsContext m_context;
    std::array<OpeningRecords, 4> m_opening;
    bool m_activated = false;
    bool m_firstDone = false;
    QDate m_weekDate;
    QDate m_halfYearDate;
    int m_half = 1;
    QDate m_monthTrendDate;
    QDate m_yearTrendDate;
    TableFigures m_weekFigures;
    HalfYearFigures m_halfYearFigures;
    TrendFigures m_monthTrendFigures;
    TrendFigures m_yearTrendFigures;
};

// Sets every text and hint of the reports window in the language `code` (1 Norwegian,
// 2 Swedish, 3 Danish); a code other than these changes nothing.
void ApplyReportTexts(int code, ReportsWindow *form);

// The three labels that name the week graph's days and the half-year graph's months, spaced so
// that each name stands under its bars.
QString WeekDaysLabelText(int code);
QString HalfYearMonthsLabelText(int code, int half);
// The cover over the week tab while its tables are made.
QString WeekCoverText(int code);

// What the summary window's "Rapporter" button does: creates the window with the hourglass
// cursor shown, applies the language, shows it modally and destroys it when it closes.
void ShowReportsWindow(QWidget *parent, const ReportsContext &context);

} // namespace linjemon
