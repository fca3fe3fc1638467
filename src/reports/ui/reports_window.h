#pragma once
// The reports window "Rapportering": the week table and graph, the half-year table and graph,
// and the month and year trend graphs, for one measure and one user or all users each. All
// figures come from the core views (reports/week_view.h, halfyear_view.h, trend_view.h); the
// graphs are drawn by the steps of reports/ui/report_graphs.h from what the tables show.

#include "reports/halfyear_view.h"
#include "reports/trend_view.h"
#include "reports/week_view.h"
#include "platform/clock.h"

#include <QByteArray>
#include <QDateTime>
#include <QDialog>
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

class TRChart;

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
};

class TForm11 : public QDialog {
    Q_OBJECT
public:
    explicit TForm11(const ReportsContext &context, QWidget *parent = nullptr);

    // ---- frame
    QLabel *Panel1 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QLabel *Panel3 = nullptr;
    QTimer *Timer1 = nullptr;
    QWidget *tabell = nullptr;
    QWidget *tabellMnd = nullptr;
    QWidget *tendensMND = nullptr;
    QWidget *tendAar = nullptr;

    // ---- week tab
    QLabel *Panel2 = nullptr;
    QToolButton *ukeTid = nullptr, *ukePris = nullptr, *ukeISP = nullptr;
    QPushButton *resetUke = nullptr, *ukeOpp = nullptr, *ukeNed = nullptr;
    QFrame *Panel4 = nullptr;
    QLabel *PeriodeLabel = nullptr;
    QToolButton *ukeTabKnapp = nullptr, *ukeGrafKnapp = nullptr;
    QComboBox *uBruker = nullptr;
    std::array<QLabel *, 7> weekRowHeads{};   // pandag1, panDag2, pandag3 .. pandag7
    QLabel *Panel14 = nullptr;                // "    Sum"
    std::array<QLabel *, 4> uh{};             // uh1 .. uh4
    QLabel *Panel19 = nullptr;                // "Sum"
    // u1a .. u4h and u5a .. u5h: [band 0..3, sum column 4][day 0..6, sum row 7]
    std::array<std::array<QLineEdit *, 8>, 5> uCells{};
    QFrame *ukeGraf = nullptr;
    TRChart *ukeGrafikk = nullptr;
    QLabel *PeriodeLabelGraf = nullptr;
    QLabel *label7 = nullptr;
    QFrame *Panel50 = nullptr;
    std::array<QFrame *, 4> ugF{};            // ugF1, ugf2, ugF3, ugF4
    std::array<QLabel *, 4> ugL{};
    QMenu *Pop1 = nullptr;
    QAction *m1_1 = nullptr, *m1_2 = nullptr;

    // ---- year tab
    QToolButton *mndTid = nullptr, *mndPris = nullptr, *mndISP = nullptr;
    QPushButton *resetMND = nullptr, *mndOpp = nullptr, *mndNed = nullptr;
    QFrame *Panel16 = nullptr;
    QLabel *MNDLabel = nullptr;
    QToolButton *mndTabKnapp = nullptr, *mndGrafKnapp = nullptr;
    QComboBox *mBruker = nullptr;
    std::array<QLabel *, 6> mm{};             // mm1 .. mm6
    QLabel *Panel49 = nullptr;
    std::array<QLabel *, 4> mh{};             // mh1 .. mh4
    QLabel *Panel55 = nullptr;
    // m1a .. m4g and m5a .. m5g: [band 0..3, sum column 4][month 0..5, sum row 6]
    std::array<std::array<QLineEdit *, 7>, 5> mCells{};
    QPushButton *SkiftHalv = nullptr;
    QFrame *mndGraf = nullptr;
    TRChart *MNDGrafikk = nullptr;
    QLabel *MNDLabelGraf = nullptr;
    QLabel *halv1Label = nullptr, *halv2Label = nullptr;
    QFrame *Panel57 = nullptr;
    std::array<QFrame *, 4> mgF{};
    std::array<QLabel *, 4> mgL{};
    QMenu *pop2 = nullptr;
    QAction *m2_1 = nullptr, *m2_2 = nullptr;

    // ---- month trend tab
    QToolButton *tmTid = nullptr, *tmPris = nullptr, *tmISP = nullptr;
    QPushButton *resetTM = nullptr, *tmOpp = nullptr, *tmNed = nullptr;
    QFrame *Panel17 = nullptr;
    TRChart *tmGrafikk = nullptr;
    QLabel *tmLabel = nullptr;
    QFrame *tmF1 = nullptr;
    QLabel *tmL1 = nullptr;
    QFrame *Shape1 = nullptr;
    QLabel *tmL2 = nullptr;
    QComboBox *tmBruker = nullptr;
    QMenu *Pop3 = nullptr;
    QAction *m3_1 = nullptr, *m3_2 = nullptr, *m3_3 = nullptr, *m3_4 = nullptr;

    // ---- year trend tab
    QToolButton *taTid = nullptr, *taPris = nullptr, *taISP = nullptr;
    QPushButton *resetTa = nullptr, *taOpp = nullptr, *taNed = nullptr;
    QFrame *Panel20 = nullptr;
    TRChart *taGrafikk = nullptr;
    QLabel *taLabel = nullptr;
    QFrame *taF1 = nullptr;
    QLabel *taL1 = nullptr;
    QFrame *taF2 = nullptr;
    QLabel *taL2 = nullptr;
    QComboBox *taBruker = nullptr;
    QMenu *pop4 = nullptr;
    QAction *m4_1 = nullptr, *m4_2 = nullptr, *m4_3 = nullptr, *m4_4 = nullptr;

    // ---- handlers
    void FormActivate();
    void Timer1Timer();
    void BitBtn2Click();
    void PageControl1Change();

    void ukeTidClick();
    void ukePrisClick();
    void ukeISPClick();
    void ukeOppClick();
    void ukeNedClick();
    void resetUkeClick();
    void uBrukerChange();
    void ukeTabKnappClick();
    void m1_1Click();
    void m1_2Click();
    void ukeGrafikkMouseUp();

    void mndTidClick();
    void mndPrisClick();
    void mndISPClick();
    void mndOppClick();
    void mndNedClick();
    void resetMNDClick();
    void mBrukerChange();
    void SkiftHalvClick();
    void mndTabKnappClick();
    void m2_1Click();
    void m2_2Click();
    void MNDGrafikkMouseUp();

    void tmTidClick();
    void tmPrisClick();
    void tmISPClick();
    void tmOppClick();
    void tmNedClick();
    void resetTMClick();
    void tmBrukerChange();
    void m3_1Click();
    void m3_2Click();
    void m3_3Click();
    void m3_4Click();

    void taTidClick();
    void taPrisClick();
    void taISPClick();
    void taOppClick();
    void taNedClick();
    void resetTaClick();
    void taBrukerChange();
    void m4_1Click();
    void m4_2Click();
    void m4_3Click();
    void m4_4Click();

    // ---- state, for the opener and for tests
    int language() const { return m_context.language; }
    QDate weekDate() const { return m_weekDate; }
    QDate yearDate() const { return m_yearDate; }
    int half() const { return m_half; }
    QDate monthTrendDate() const { return m_monthDate; }
    QDate yearTrendDate() const { return m_yearTrendDate; }
    bool firstComputationsDone() const { return m_firstDone; }
    const TrendFigures &monthTrend() const { return m_monthTrend; }
    const TrendFigures &yearTrend() const { return m_yearTrendFigures; }
    // The table as its cells show it, as the graphs read it back.
    TableFigures weekTableAsShown() const;
    TableFigures halfYearTableAsShown() const;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildFrame();
    void buildWeekTab();
    void buildYearTab();
    void buildTrendTab(bool year);

    QDateTime now() const;
    OpenLines openLines() const;
    ViewRequest request(Measure measure, const QDate &date, const QComboBox *users) const;

    Measure weekMeasure() const;
    Measure yearMeasure() const;
    Measure monthTrendMeasure() const;
    Measure yearTrendMeasure() const;

    void computeWeek();
    void drawWeekGraph();
    void weekChanged();        // compute, then redraw in graph mode
    void computeHalfYear();
    void drawHalfYearGraph();
    void halfYearChanged();
    void computeMonthTrend();
    void computeYearTrend();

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

    ReportsContext m_context;
    std::array<OpeningRecords, 4> m_opening;
    bool m_activated = false;
    bool m_firstDone = false;
    QDate m_weekDate;
    QDate m_yearDate;
    int m_half = 1;
    QDate m_monthDate;
    QDate m_yearTrendDate;
    TableFigures m_week;
    HalfYearFigures m_halfYear;
    TrendFigures m_monthTrend;
    TrendFigures m_yearTrendFigures;
};

// Sets every text and hint of the reports window in the language `code` (1 Norwegian,
// 2 Swedish, 3 Danish); a code other than these changes nothing.
void ApplyReportTexts(int code, TForm11 *form);

// The three labels that name the week graph's days and the half-year graph's months, spaced so
// that each name stands under its bars.
QString WeekDaysLabelText(int code);
QString HalfYearMonthsLabelText(int code, int half);

// What the summary window's "Rapporter" button does: creates the window with the hourglass
// cursor shown, applies the language, shows it modally and destroys it when it closes.
void ShowReportsWindow(QWidget *parent, const ReportsContext &context);

} // namespace linjemon
