// The reports window: its opening and closing, and the figures, tables and graphs of its week,
// year and trend tabs. Its texts in each language are in reports_window_texts.cpp, its
// building in reports_window_build.cpp.
#include "gui/reports/reports_window.h"

#include "texts/messages.h"
#include "storage/text_file.h"
#include "storage/usage_log.h"
#include "reports/report_settings.h"
#include "reports/report_texts.h"
#include "chart/chart_control.h"
#include "gui/reports/reading_progress.h"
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

// Undoes the hourglass of the window's opener: every handler starts with the default cursor.
void defaultCursor()
{
    // Override cursors stack, and each set needs its own restore. The loop pops them all, however
    // many the opener or an earlier step left.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// Moves a button onto another parent at the same place and keeps it on top.
void moveOnto(QWidget *button, QWidget *parent)
{
    // setParent hides a widget, so the button is shown again after the move. The geometry is read
    // before the move and set again after it, so the button keeps its coordinates. This matches
    // its old place only because the graph frame sits at (0, 0) of the panel.
    const QRect g = button->geometry();
    button->setParent(parent);
    button->setGeometry(g);
    button->show();
    button->raise();
}

// With the three measure buttons in one exclusive group: time if the first is down, telephone cost
// if the second is down, and internet cost in every other case. A column with no button down
// therefore reads as internet cost.
Measure measureOf(const QToolButton *time, const QToolButton *phone)
{
    if (time->isChecked())
        return Measure::Time;
    return phone->isChecked() ? Measure::PhoneCost : Measure::NetCost;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Opening and closing

bool ReportsWindow::event(QEvent *event)
{
    // Activation is handled first, and the base class still gets every event, this one included.
    if (event->type() == QEvent::WindowActivate)
        onActivated();
    return QDialog::event(event);
}

void ReportsWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Some platforms never report the window as active; showing it counts as the opening.
    onActivated();
}

void ReportsWindow::onActivated()
{
    // The window is reported active again when the progress window closes: that is not a new
    // opening, so the page and the first computations are left alone then.
    if (m_activated)
        return;
    m_activated = true;
    // Each opening starts on the week tab, whichever tab was current before.
    m_pages->setCurrentWidget(m_weekPage);
    // The timer fires only once the event loop runs again, so the window is drawn before the slow
    // first computations start.
    m_openingTimer->start();
}

void ReportsWindow::computeFirstFigures()
{
    // The timer repeats, so stopping it on the first tick makes it fire once. m_firstDone keeps a
    // second call from reading the logs again.
    m_openingTimer->stop();
    if (m_firstDone)
        return;
    // readAtOpening fills the four slots of m_opening. Each step call below, with step 0, sets its
    // tab to today and takes its slot through openingRecords: week 0, half-year 1, month trend 2,
    // year trend 3.
    readAtOpening();
    stepWeek(0);
    stepHalfYear(0);
    stepTrend(false, 0);
    stepTrend(true, 0);
    // Resetting gives every slot the default taken = true and frees the records, so later
    // computations read their logs.
    m_opening = {}; // what a tab did not take
    // The week panel lies on the cover label, so showing it hides the cover's text behind the
    // table.
    m_week.panel->show();
    m_firstDone = true;
}

std::vector<PeriodQuery> ReportsWindow::openingQueries(const OpenLines &lines) const
{
    // The four tabs open on today, for every user (the lists start at their first entry).
    const QDate today = now().date();
    // The order of this array gives the slot numbers 0..3 that the compute methods pass to
    // openingRecords. Example: on 10 May the half-year query covers the first half of that year,
    // and stepHalfYear(0) sets m_half to the same half.
    const std::array<std::pair<Measure, DateRange>, 4> tabs {{
        {weekMeasure(), WeekRange(today)},
        {yearMeasure(), HalfYearRange(today.year(), HalfOf(today))},
        {monthTrendMeasure(), MonthRange(today)},
        {yearTrendMeasure(), YearRange(today)},
    }};
    std::vector<PeriodQuery> queries;
    for (const auto &[measure, range] : tabs) {
        PeriodQuery q;
        q.track = MeasureTrack(measure);
        q.firstDate = range.firstNumber();
        q.lastDate = range.lastNumber();
        // The user is left at its default, which means every user. Each query gets the open line
        // of its own measure's track, so the session in progress is counted in the first figures.
        q.openLine = q.track == Track::Net ? lines.net : lines.phone;
        queries.push_back(q);
    }
    return queries;
}

void ReportsWindow::readAtOpening()
{
    const OpenLines lines = openLines();
    const std::vector<PeriodQuery> queries = openingQueries(lines);
    std::vector<PeriodRecords> records;
    // The four user lists are handed to the progress window, which fills them with the names the
    // scan returns.
    ReadingProgress progress(m_context.dataDir, lines.phone, m_context.language, {m_week.column.users, m_halfYear.column.users, m_monthTrend.column.users, m_yearTrend.column.users},
                             this);
    // The scan runs inside progress.exec(). It reads the logs once for all four queries, and it
    // gathers user names from every line read and from the open telephone line.
    progress.setScan([&](const std::function<void(int)> &tell) {
        UserNameScan names;
        records = SelectPeriodRecordsOnce(
            m_context.dataDir, queries, [&](QByteArrayView line) { names.addLine(line); },
            tell);
        names.addLine(lines.phone);
        return names.names();
    });
    progress.setPauseMs(m_context.progressPauseMs);
    progress.exec();
    // When the scan did not run, or returned a different count, every slot keeps taken = true, and
    // each tab reads its own log.
    if (records.size() != queries.size())
        return;
    for (std::size_t i = 0; i < queries.size(); ++i)
        m_opening[i] = {queries[i], std::move(records[i]), false};
}

const PeriodRecords *ReportsWindow::openingRecords(int tab, const ViewRequest &r, const DateRange &range)
{
    // Each slot serves one call only. The first call marks it taken whether or not its records
    // fit.
    OpeningRecords &o = m_opening[std::size_t(tab)];
    if (o.taken)
        return nullptr;
    o.taken = true;
    const PeriodQuery &q = o.query;
    // The opening queries carry no user, so a match needs "all users" in the list, where request
    // leaves r.user empty. A different measure, date range or user makes the tab read its log
    // instead.
    const bool same = q.track == MeasureTrack(r.measure) && q.firstDate == range.firstNumber()
        && q.lastDate == range.lastNumber() && q.user == r.user;
    return same ? &o.records : nullptr;
}

void ReportsWindow::closeWindow()
{
    defaultCursor();
    m_week.panel->hide();
    close();
}

void ReportsWindow::onPageChanged() { defaultCursor(); }

QDateTime ReportsWindow::now() const
{
    return OrSystemClock(m_context.now)();
}

OpenLines ReportsWindow::openLines() const
{
    // An unset function gives two empty lines, the same as being offline.
    return m_context.openLines ? m_context.openLines() : OpenLines {};
}

ViewRequest ReportsWindow::request(Measure measure, const QDate &date, const QComboBox *users) const
{
    ViewRequest r;
    r.dataDir = m_context.dataDir;
    r.measure = measure;
    r.date = date;
    // Entry 0 of a user list stands for all users and leaves r.user empty. Any other entry's text
    // goes through toCp1252.
    if (users->currentIndex() > 0)
        r.user = toCp1252(users->currentText());
    // The open lines are fetched again on each request, so every computation includes the session
    // as it stands now.
    const OpenLines lines = openLines();
    r.phoneOpenLine = lines.phone;
    r.netOpenLine = lines.net;
    r.language = m_context.language;
    return r;
}

Measure ReportsWindow::weekMeasure() const { return measureOf(m_week.column.measures[0], m_week.column.measures[1]); }
Measure ReportsWindow::yearMeasure() const { return measureOf(m_halfYear.column.measures[0], m_halfYear.column.measures[1]); }
Measure ReportsWindow::monthTrendMeasure() const { return measureOf(m_monthTrend.column.measures[0], m_monthTrend.column.measures[1]); }
Measure ReportsWindow::yearTrendMeasure() const { return measureOf(m_yearTrend.column.measures[0], m_yearTrend.column.measures[1]); }

// ---------------------------------------------------------------------------------------------
// Week tab

void ReportsWindow::computeWeek()
{
    const ViewRequest r = request(weekMeasure(), m_weekDate, m_week.column.users);
    // Only the first computation after the opening can get records. The overload that takes
    // records also needs the bands, loaded here, while the other one reads everything itself.
    if (const PeriodRecords *read = openingRecords(0, r, WeekRange(m_weekDate)))
        m_weekFigures = ComputeWeek(r, LoadReportBands(r.dataDir, r.measure), *read);
    else
        m_weekFigures = ComputeWeek(r);
    // The figures are indexed [day][band] and the widgets [column][row]. Columns 0..3 are the
    // bands and column 4 is the sums. Row 7 of each column is the sum row, and cells[4][7] is the
    // grand total.
    for (int b = 0; b < 4; ++b) {
        const bool inUse = m_weekFigures.inUse[size_t(b)];
        m_week.bandHeads[b]->setText(m_weekFigures.bandTitles[size_t(b)]);
        for (int d = 0; d < 7; ++d) {
            m_week.cells[b][d]->setText(m_weekFigures.cells[size_t(d)][size_t(b)]);
            // A day's cell is shown active only when its band is in use and the band applies on
            // that day.
            ColourCell(m_week.cells[b][d], kGray, inUse && m_weekFigures.applies[size_t(d)][size_t(b)]);
        }
        m_week.cells[b][7]->setText(m_weekFigures.columnSums[size_t(b)]);
        ColourCell(m_week.cells[b][7], Qt::black, inUse);
    }
    for (int d = 0; d < 7; ++d)
        m_week.cells[4][d]->setText(m_weekFigures.rowSums[size_t(d)]);
    m_week.cells[4][7]->setText(m_weekFigures.total);
    m_week.headline->setText(m_weekFigures.headline);
}

TableFigures ReportsWindow::weekTableAsShown() const
{
    // The copy keeps the titles and totals, and the cells and row sums are overwritten with the
    // text the widgets show. The loop stops at the figures' row count, so a shorter table is never
    // indexed past its end.
    TableFigures t = m_weekFigures;
    for (int d = 0; d < 7 && size_t(d) < t.cells.size(); ++d) {
        for (int b = 0; b < 4; ++b)
            t.cells[size_t(d)][size_t(b)] = m_week.cells[b][d]->text();
        t.rowSums[size_t(d)] = m_week.cells[4][d]->text();
    }
    return t;
}

void ReportsWindow::drawWeekGraph()
{
    // Zoom to area hides the day names, and every redraw brings them back.
    m_week.underPlot[0]->show();
    m_week.graphHeadline->setText(m_week.headline->text());
    // A band with an empty title gets no legend entry: its swatch stays hidden and its label
    // cleared.
    for (int b = 0; b < 4; ++b) {
        m_week.swatches[b]->hide();
        m_week.legendLabels[b]->clear();
        if (!m_week.bandHeads[b]->text().isEmpty()) {
            m_week.legendLabels[b]->setText(m_week.bandHeads[b]->text());
            m_week.swatches[b]->show();
        }
    }
    const TableFigures shown = weekTableAsShown();
    // The y maximum is taken from the same shown table, so the scale fits the bars drawn.
    DrawTableGraph(m_week.chart, shown, WeekGraphYMax(shown));
    // The frame is resized to the panel's current size so that it covers the table completely.
    m_week.graphFrame->setGeometry(m_week.panel->rect());
    m_week.graphFrame->show();
    m_week.underPlot[0]->update();
    // The toggles live on the frame while the graph shows, and raising them keeps them above the
    // chart.
    m_week.graphButton->raise();
    m_week.tableButton->raise();
}

void ReportsWindow::weekChanged()
{
    computeWeek();
    // In table mode only the cells change, and the graph is redrawn when it is shown again.
    if (m_week.graphButton->isChecked())
        drawWeekGraph();
}

void ReportsWindow::weekChoiceChanged()
{
    defaultCursor();
    weekChanged();
}

void ReportsWindow::stepWeek(int step)
{
    defaultCursor();
    // Step 0 jumps to today's week. Any other step moves from the shown week, not from today.
    m_weekDate = step == 0 ? now().date() : StepWeek(m_weekDate, step);
    weekChanged();
}

void ReportsWindow::toggleWeekGraph()
{
    defaultCursor();
    // Both toggles call this handler. Because they are one exclusive group, the graph button's
    // checked state tells which view to show.
    if (m_week.graphButton->isChecked()) {
        moveOnto(m_week.tableButton, m_week.graphFrame);
        moveOnto(m_week.graphButton, m_week.graphFrame);
        drawWeekGraph();
    } else {
        moveOnto(m_week.tableButton, m_week.panel);
        moveOnto(m_week.graphButton, m_week.panel);
        m_week.graphFrame->hide();
    }
}

void ReportsWindow::weekNormalSize()
{
    defaultCursor();
    // Clearing the mouse action and recomputing redraws the graph at its normal scale, if it is
    // shown.
    m_week.chart->setMouseAction(maNone);
    weekChanged();
}

void ReportsWindow::weekZoomArea()
{
    // The names under the bars stay hidden until normal size is chosen or the graph is redrawn.
    m_week.underPlot[0]->hide();
    m_week.chart->setMouseAction(maZoomWindPos);
}

void ReportsWindow::raiseGraphToggles()
{
    // This runs after a mouse release on any of the four charts. It raises the toggles of both
    // table tabs, because the trend tabs have none.
    for (QToolButton *b : {m_week.graphButton, m_week.tableButton, m_halfYear.graphButton, m_halfYear.tableButton}) {
        b->raise();
        b->update();
    }
}

// ---------------------------------------------------------------------------------------------
// Year tab

void ReportsWindow::computeHalfYear()
{
    // Only the month names of the shown half are visible; the other label is hidden.
    m_halfYear.underPlot[0]->setVisible(m_half == 1);
    m_halfYear.underPlot[1]->setVisible(m_half == 2);
    // For a code this check rejects, the row titles keep their earlier texts.
    if (IsLanguageCode(m_context.language)) {
        const QStringList titles = HalfYearRowTitles(m_context.language, m_half);
        for (int r = 0; r < 6; ++r)
            m_halfYear.rowHeads[r]->setText(titles[r]);
    }
    const ViewRequest r = request(yearMeasure(), m_halfYearDate, m_halfYear.column.users);
    // Slot 1 fits only while m_half is today's half, as it is right after stepHalfYear(0).
    if (const PeriodRecords *read = openingRecords(1, r, HalfYearRange(m_halfYearDate.year(), m_half)))
        m_halfYearFigures = ComputeHalfYear(r, m_half, LoadReportBands(r.dataDir, r.measure), *read);
    else
        m_halfYearFigures = ComputeHalfYear(r, m_half);
    for (int b = 0; b < 4; ++b) {
        const bool inUse = m_halfYearFigures.inUse[size_t(b)];
        m_halfYear.bandHeads[b]->setText(m_halfYearFigures.bandTitles[size_t(b)]);
        for (int r = 0; r < 6; ++r) {
            m_halfYear.cells[b][r]->setText(m_halfYearFigures.cells[size_t(r)][size_t(b)]);
            // Half-year cells follow only whether their band is in use; unlike the week, there is
            // no rule per row.
            ColourCell(m_halfYear.cells[b][r], kGray, inUse);
        }
        m_halfYear.cells[b][6]->setText(m_halfYearFigures.columnSums[size_t(b)]);
        ColourCell(m_halfYear.cells[b][6], Qt::black, inUse);
    }
    for (int r = 0; r < 6; ++r)
        m_halfYear.cells[4][r]->setText(m_halfYearFigures.rowSums[size_t(r)]);
    m_halfYear.cells[4][6]->setText(m_halfYearFigures.total);
    m_halfYear.headline->setText(m_halfYearFigures.headline);
}

TableFigures ReportsWindow::halfYearTableAsShown() const
{
    TableFigures t = m_halfYearFigures;
    for (int r = 0; r < 6 && size_t(r) < t.cells.size(); ++r) {
        for (int b = 0; b < 4; ++b)
            t.cells[size_t(r)][size_t(b)] = m_halfYear.cells[b][r]->text();
        t.rowSums[size_t(r)] = m_halfYear.cells[4][r]->text();
    }
    return t;
}

void ReportsWindow::drawHalfYearGraph()
{
    m_halfYear.graphHeadline->setText(m_halfYear.headline->text());
    for (int b = 0; b < 4; ++b) {
        m_halfYear.swatches[b]->hide();
        m_halfYear.legendLabels[b]->clear();
        if (!m_halfYear.bandHeads[b]->text().isEmpty()) {
            m_halfYear.legendLabels[b]->setText(m_halfYear.bandHeads[b]->text());
            m_halfYear.swatches[b]->show();
        }
    }
    const TableFigures shown = halfYearTableAsShown();
    DrawTableGraph(m_halfYear.chart, shown, HalfYearGraphYMax(shown));
    m_halfYear.graphFrame->setGeometry(m_halfYear.panel->rect());
    m_halfYear.graphFrame->show();
    m_halfYear.graphButton->raise();
    m_halfYear.tableButton->raise();
}

void ReportsWindow::halfYearChanged()
{
    computeHalfYear();
    if (m_halfYear.graphButton->isChecked())
        drawHalfYearGraph();
}

void ReportsWindow::halfYearChoiceChanged()
{
    defaultCursor();
    halfYearChanged();
}

void ReportsWindow::stepHalfYear(int step)
{
    defaultCursor();
    // A step other than 0 moves the date but keeps m_half. The header calls this a year back or
    // on, and the same half is shown.
    if (step != 0) {
        m_halfYearDate = StepHalfYear(m_halfYearDate, step);
        halfYearChanged();
        return;
    }
    // Step 0 resets both the date and the half to today's, and the switch caption follows.
    m_halfYearDate = now().date();
    m_half = HalfOf(m_halfYearDate);
    m_halfYear.halfSwitch->setText(SwitchHalfCaption(m_half, m_context.language));
    halfYearChanged();
}

void ReportsWindow::switchHalf()
{
    defaultCursor();
    // The half flips between 1 and 2 while the date is kept. The graph headline is copied even in
    // table mode, so it is already right when the graph is shown.
    m_half = m_half == 1 ? 2 : 1;
    m_halfYear.halfSwitch->setText(SwitchHalfCaption(m_half, m_context.language));
    m_halfYear.underPlot[0]->setVisible(m_half == 1);
    m_halfYear.underPlot[1]->setVisible(m_half == 2);
    halfYearChanged();
    m_halfYear.graphHeadline->setText(m_halfYear.headline->text());
}

void ReportsWindow::toggleHalfYearGraph()
{
    defaultCursor();
    if (m_halfYear.graphButton->isChecked()) {
        moveOnto(m_halfYear.tableButton, m_halfYear.graphFrame);
        moveOnto(m_halfYear.graphButton, m_halfYear.graphFrame);
        drawHalfYearGraph();
    } else {
        moveOnto(m_halfYear.tableButton, m_halfYear.panel);
        moveOnto(m_halfYear.graphButton, m_halfYear.panel);
        m_halfYear.graphFrame->hide();
    }
}

void ReportsWindow::halfYearNormalSize()
{
    defaultCursor();
    m_halfYear.chart->setMouseAction(maNone);
    halfYearChanged();
}

void ReportsWindow::halfYearZoomArea()
{
    // Both month-name labels are hidden and fitted to the chart again, whichever half is shown.
    m_halfYear.underPlot[0]->hide();
    m_halfYear.underPlot[1]->hide();
    FitUnderPlot(m_halfYear.underPlot[0], m_halfYear.chart);
    FitUnderPlot(m_halfYear.underPlot[1], m_halfYear.chart);
    m_halfYear.chart->setMouseAction(maZoomWindPos);
}

// ---------------------------------------------------------------------------------------------
// Trend tabs

void ReportsWindow::computeMonthTrend()
{
    const ViewRequest r = request(monthTrendMeasure(), m_monthTrendDate, m_monthTrend.column.users);
    // Slot 2 fits only a request over today's month with all users, as at the opening.
    const PeriodRecords *read = openingRecords(2, r, MonthRange(m_monthTrendDate));
    m_monthTrendFigures = read ? ComputeMonthTrend(r, *read) : ComputeMonthTrend(r);
    m_monthTrend.headline->setText(m_monthTrendFigures.headline);
    // The trend tabs have no table: every computation redraws their chart.
    DrawTrendGraph(m_monthTrend.chart, m_monthTrendFigures);
}

void ReportsWindow::computeYearTrend()
{
    const ViewRequest r = request(yearTrendMeasure(), m_yearTrendDate, m_yearTrend.column.users);
    const PeriodRecords *read = openingRecords(3, r, YearRange(m_yearTrendDate));
    m_yearTrendFigures = read ? ComputeYearTrend(r, *read) : ComputeYearTrend(r);
    m_yearTrend.headline->setText(m_yearTrendFigures.headline);
    DrawTrendGraph(m_yearTrend.chart, m_yearTrendFigures);
}

void ReportsWindow::computeTrend(bool year)
{
    if (year)
        computeYearTrend();
    else
        computeMonthTrend();
}

void ReportsWindow::chooseTrendMeasure(bool year, Measure measure)
{
    defaultCursor();
    (year ? m_yearTrend : m_monthTrend).totalLabel->setText(TrendLegend(measure, m_context.language));
    computeTrend(year);
}

void ReportsWindow::trendUserChanged(bool year)
{
    defaultCursor();
    computeTrend(year);
}

void ReportsWindow::stepTrend(bool year, int step)
{
    defaultCursor();
    if (year)
        m_yearTrendDate = step == 0 ? now().date() : StepYearTrend(m_yearTrendDate, step);
    else
        m_monthTrendDate = step == 0 ? now().date() : StepMonth(m_monthTrendDate, step);
    computeTrend(year);
}

void ReportsWindow::trendNormalSize(bool year)
{
    defaultCursor();
    (year ? m_yearTrend : m_monthTrend).chart->setMouseAction(maNone);
    computeTrend(year);
}

void ShowReportsWindow(QWidget *parent, const ReportsContext &context)
{
    // The wait cursor covers construction and the language texts. It is restored before the
    // callback and the modal run, and the handlers clear any cursor that is still stacked.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto *form = new ReportsWindow(context, parent);
    ApplyReportTexts(context.language, form);
    QApplication::restoreOverrideCursor();
    // The opener gets the window before it runs modally. An unset callback is skipped.
    if (context.opened)
        context.opened(form);
    form->exec();
    // exec returns once the window closes. Deleting the form also deletes its child widgets.
    delete form;
}

} // namespace linjemon
