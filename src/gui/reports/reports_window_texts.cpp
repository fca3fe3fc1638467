// The reports window's texts in the language chosen: its hints, captions, titles and menus,
// and the labels that name the bars of the week and half-year graphs.
#include "gui/reports/reports_window.h"

#include "texts/messages.h"
#include "reports/report_texts.h"
#include "chart/chart_control.h"
#include "chart/report_graphs.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace linjemon {

QString WeekCoverText(int code)
{
    // The Nordic texts carry the padding that fits them to the cover.
    return In(code).translate("Reports", "Updating the tables - one moment .....");
}

// The names under the graphs' bars are spaced out to stand under them: a translation keeps
// each name's middle where the English one has it.
QString WeekDaysLabelText(int code)
{
    // The spaces are part of the source text, and translate looks translations up by that text.
    // Changing the spacing here would detach every translation of it.
    return In(code).translate("Reports", "  Monday      Tuesday   Wednesday  Thursday     Friday     Saturday     Sunday");
}

// Only half 2 gives July to December. Any other value, 0 or 3 as much as 1, gives January to June.
QString HalfYearMonthsLabelText(int code, int half)
{
    if (half == 2)
        return In(code).translate("Reports", "       July            August      September     October     November    December");
    return In(code).translate("Reports", "   January        February          March            April              May             June");
}

// ---------------------------------------------------------------------------------------------
// Language

// The hints of the tables' and graphs' controls.
void ReportsWindow::applyViewHints(int code)
{
    // The week cover's text is refreshed along with the hints, so it follows the language.
    m_weekCover->setText(WeekCoverText(code));
    // Swedish keeps the hint it had: its design has none of its own.
    if (code != 2) {
        const QString tab = In(code).translate("Reports", "Show the data as a table");
        m_week.tableButton->setToolTip(tab);
        m_halfYear.tableButton->setToolTip(tab);
    }
    const QString graf = In(code).translate("Reports", "Show the data as a graph");
    m_week.graphButton->setToolTip(graf);
    m_halfYear.graphButton->setToolTip(graf);
    const QString zoomHint = In(code).translate("Reports", "Right-click for the zoom menu");
    // All four tabs' charts get the same hint, because each tab has a zoom menu whose items
    // applyMenuTexts names.
    for (ChartControl *c : {m_week.chart, m_halfYear.chart, m_monthTrend.chart, m_yearTrend.chart})
        c->setToolTip(zoomHint);
    const QString userHint = In(code).translate("Reports", "Choose user");
    for (QComboBox *c : {m_week.column.users, m_halfYear.column.users, m_monthTrend.column.users, m_yearTrend.column.users})
        c->setToolTip(userHint);
}

// The hints of the buttons that step through the periods.
void ReportsWindow::applyStepHints(int code)
{
    // Indices 0, 1 and 2 are the present, previous and next buttons. The half-year and year-trend
    // columns share the year hints set below.
    m_week.column.steps[0]->setToolTip(In(code).translate("Reports", "Back to the current week"));
    m_week.column.steps[1]->setToolTip(In(code).translate("Reports", "One week back"));
    m_week.column.steps[2]->setToolTip(In(code).translate("Reports", "One week forward"));
    const QString thisYearHint = In(code).translate("Reports", "Back to the current year");
    m_halfYear.column.steps[0]->setToolTip(thisYearHint);
    m_yearTrend.column.steps[0]->setToolTip(thisYearHint);
    const QString yearBack = In(code).translate("Reports", "One year back");
    m_halfYear.column.steps[1]->setToolTip(yearBack);
    m_yearTrend.column.steps[1]->setToolTip(yearBack);
    const QString yearFwd = In(code).translate("Reports", "One year forward");
    m_halfYear.column.steps[2]->setToolTip(yearFwd);
    m_yearTrend.column.steps[2]->setToolTip(yearFwd);
    m_monthTrend.column.steps[0]->setToolTip(In(code).translate("Reports", "Back to the current month"));
    m_monthTrend.column.steps[1]->setToolTip(In(code).translate("Reports", "One month back"));
    m_monthTrend.column.steps[2]->setToolTip(In(code).translate("Reports", "One month forward"));
    // Only the half-year tab has a half switch, so it is the one switch given a hint.
    m_halfYear.halfSwitch->setToolTip(In(code).translate("Reports", "Switch between the first and second half of the year"));
}

// The items of the graphs' zoom menus.
void ReportsWindow::applyMenuTexts(int code)
{
    // The menus differ in size. The week and half-year menus are read at indices 0 and 1 only,
    // normal and zoom to area. The trend menus are read at 0 to 3: zoom to area is at 3, and the
    // two drag items are at 1 and 2.
    const QString normal = In(code).translate("Reports", "Normal size");
    for (QAction *a : {m_week.actions[0], m_halfYear.actions[0], m_monthTrend.actions[0], m_yearTrend.actions[0]})
        a->setText(normal);
    const QString area = In(code).translate("Reports", "Zoom to area");
    for (QAction *a : {m_week.actions[1], m_halfYear.actions[1], m_monthTrend.actions[3], m_yearTrend.actions[3]})
        a->setText(area);
    const QString pan = In(code).translate("Reports", "Drag graph");
    m_monthTrend.actions[1]->setText(pan);
    m_yearTrend.actions[1]->setText(pan);
    const QString dragZoom = In(code).translate("Reports", "Drag and zoom");
    m_monthTrend.actions[2]->setText(dragZoom);
    m_yearTrend.actions[2]->setText(dragZoom);
}

// The tabs and the buttons.
void ReportsWindow::applyCaptions(int code)
{
    // Each tab is found with indexOf on its page rather than at a fixed index, so the captions
    // land right whatever order the pages were added in.
    m_titleBand->setText(In(code).translate("Reports", "Reports"));
    QTabWidget *pages = m_pages;
    pages->setTabText(pages->indexOf(m_weekPage), In(code).translate("Reports", "Week"));
    pages->setTabText(pages->indexOf(m_halfYearPage), In(code).translate("Reports", "Year"));
    pages->setTabText(pages->indexOf(m_monthTrendPage), In(code).translate("Reports", "Trend - Month"));
    pages->setTabText(pages->indexOf(m_yearTrendPage), In(code).translate("Reports", "Trend - Year"));
    m_week.column.steps[0]->setText(In(code).translate("Reports", "This week"));
    m_monthTrend.column.steps[0]->setText(In(code).translate("Reports", "This month"));
    const QString thisYear = In(code).translate("Reports", "This year");
    m_halfYear.column.steps[0]->setText(thisYear);
    m_yearTrend.column.steps[0]->setText(thisYear);
}

// The row titles, the measure buttons, the period buttons and the trend legends.
void ReportsWindow::applyTitles(int code)
{
    // The day titles go to the week table's seven row heads by position. No row heads of the other
    // tabs are retitled here.
    const QStringList days = WeekRowTitles(code);
    for (int d = 0; d < 7; ++d)
        m_week.rowHeads[size_t(d)]->setText(days[d]);
    // The time caption is made once and set on measures[0] of all four columns. The loop below
    // sets the two cost captions on measures[1] and [2].
    const QString time = MeasureCaption(Measure::Time, code);
    for (QToolButton *b : {m_week.column.measures[0], m_halfYear.column.measures[0], m_monthTrend.column.measures[0], m_yearTrend.column.measures[0]})
        b->setText(time);
    for (const ButtonColumn *c : {&m_week.column, &m_halfYear.column, &m_monthTrend.column, &m_yearTrend.column}) {
        c->measures[1]->setText(MeasureCaption(Measure::PhoneCost, code));
        c->measures[2]->setText(MeasureCaption(Measure::NetCost, code));
    }
    m_week.column.steps[1]->setText(In(code).translate("Reports", "Previous week"));
    m_week.column.steps[2]->setText(In(code).translate("Reports", "Next week"));
    const QString prevYear = In(code).translate("Reports", "Previous year");
    m_halfYear.column.steps[1]->setText(prevYear);
    m_yearTrend.column.steps[1]->setText(prevYear);
    const QString nextYear = In(code).translate("Reports", "Next year");
    m_halfYear.column.steps[2]->setText(nextYear);
    m_yearTrend.column.steps[2]->setText(nextYear);
    m_monthTrend.column.steps[1]->setText(In(code).translate("Reports", "Previous month"));
    m_monthTrend.column.steps[2]->setText(In(code).translate("Reports", "Next month"));
    // Only the trend tabs have total and average labels.
    const QString total = In(code).translate("Reports", "Total time online");
    m_monthTrend.totalLabel->setText(total);
    m_yearTrend.totalLabel->setText(total);
    const QString average = In(code).translate("Reports", "Average");
    m_monthTrend.averageLabel->setText(average);
    m_yearTrend.averageLabel->setText(average);
    m_closeButton->setText(In(code).translate("Reports", "Close window"));
}

// The titles under the graphs, fitted to their plots again.
void ReportsWindow::applyGraphTitles(int code)
{
    // The trend charts take their title through setIdAbscissa. The week and half-year charts name
    // their bars with labels under the plot instead.
    m_yearTrend.chart->setIdAbscissa(TrendAbscissaTitle(ReportGraph::YearTrend, code));
    m_monthTrend.chart->setIdAbscissa(TrendAbscissaTitle(ReportGraph::MonthTrend, code));
    m_week.underPlot[0]->setText(WeekDaysLabelText(code));
    m_halfYear.underPlot[0]->setText(HalfYearMonthsLabelText(code, 1));
    m_halfYear.underPlot[1]->setText(HalfYearMonthsLabelText(code, 2));
    // Fitting must follow the new texts, because a translation can change a label's width. Both
    // half-year labels are fitted to the one half-year chart.
    FitUnderPlot(m_week.underPlot[0], m_week.chart);
    FitUnderPlot(m_halfYear.underPlot[0], m_halfYear.chart);
    FitUnderPlot(m_halfYear.underPlot[1], m_halfYear.chart);
}

// A code that IsLanguageCode rejects returns before anything is changed. Otherwise ApplyLanguage
// runs first, then the window's own methods and the credit line, and update() is called once at
// the end.
void ApplyReportTexts(int code, ReportsWindow *f)
{
    if (!IsLanguageCode(code))
        return;
    ApplyLanguage(code);
    f->applyViewHints(code);
    f->applyStepHints(code);
    f->applyMenuTexts(code);
    f->applyCaptions(code);
    f->applyTitles(code);
    f->applyGraphTitles(code);
    f->m_creditLine->setText(CreditLine(code));
    f->update();
}

} // namespace linjemon
