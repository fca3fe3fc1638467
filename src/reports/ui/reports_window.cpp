/*
 * TForm11, the reports window, has four tabs: a week table and graph, a half-year table and graph,
 * a month trend and a year trend. Each tab has time, phone-cost and net-cost buttons, a user list
 * and period stepping. On the first activation the window selects the week page and starts Timer1.
 * Timer1Timer makes one pass through the progress window, which fills all four user lists and
 * selects the records for each tab's opening query. Then each tab is computed through its reset
 * handler, taking the pre-read records through openingRecords when its request still matches, and
 * otherwise reading the logs itself. ApplyReportTexts translates the window, and ShowReportsWindow
 * builds and runs it modally.
 */
#include "reports/ui/reports_window.h"

#include "texts/messages.h"
#include "storage/text_file.h"
#include "storage/usage_log.h"
#include "reports/report_settings.h"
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

// The text of a cell whose band does not apply on its day (as the tables are built with).
const QColor kGray(128, 128, 128);

// Undoes the hourglass of the window's opener: every handler starts with the default cursor.
void defaultCursor()
{
    // Override cursors stack, so this loops until none is left rather than restoring a single one.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// Moves a button onto another parent at the same place and keeps it on top.
void moveOnto(QWidget *button, QWidget *parent)
{
    // The geometry is saved before reparenting. setParent hides the widget, so it is shown again
    // and raised above its new siblings.
    const QRect g = button->geometry();
    button->setParent(parent);
    button->setGeometry(g);
    button->show();
    button->raise();
}

// Time wins when checked; otherwise the phone button decides between PhoneCost and NetCost. The
// net button itself is never read.
Measure measureOf(const QToolButton *time, const QToolButton *phone)
{
    if (time->isChecked())
        return Measure::Time;
    return phone->isChecked() ? Measure::PhoneCost : Measure::NetCost;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Opening and closing

bool TForm11::event(QEvent *event)
{
    // Runs on every activation; FormActivate itself ignores all but the first.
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
    // The first read runs from Timer1 after the event returns, not inside the show or activate
    // handling.
    m_activated = true;
    PageControl1->setCurrentWidget(tabell);
    Timer1->start();
}

void TForm11::Timer1Timer()
{
    Timer1->stop();
    // Guards against a second opening pass if the timer fires again.
    if (m_firstDone)
        return;
    // The order matters. The progress pass must fill m_opening before the four reset handlers run,
    // since they take its records. Clearing it afterwards makes every later computation read the
    // logs.
    readAtOpening();
    resetUkeClick();
    resetMNDClick();
    resetTMClick();
    resetTaClick();
    m_opening = {}; // what a tab did not take
    Panel4->show();
    m_firstDone = true;
}

// Builds the tabs' queries in index order 0..3, the same indices openingRecords uses. The user is
// left unset, because every user list starts at its all-users entry. The net track takes the net
// open line; the other tracks take the phone line.
std::vector<PeriodQuery> TForm11::openingQueries(const OpenLines &lines) const
{
    // The four tabs open on today, for every user (the lists start at their first entry).
    const QDate today = now().date();
    const std::array<std::pair<Measure, DateRange>, 4> tabs{{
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
        q.openLine = q.track == Track::Net ? lines.net : lines.phone;
        queries.push_back(q);
    }
    return queries;
}

// The scan runs inside progress.exec(). SelectPeriodRecordsOnce hands every log line to the name
// scanner and returns one record set per query. The phone open line is also offered to the names.
// `records` is captured by reference and is filled before exec returns.
void TForm11::readAtOpening()
{
    const OpenLines lines = openLines();
    const std::vector<PeriodQuery> queries = openingQueries(lines);
    std::vector<PeriodRecords> records;
    TLesDatFil progress(m_context.dataDir, lines.phone, m_context.language, {uBruker, mBruker, tmBruker, taBruker},
                        this);
    progress.scan = [&](const std::function<void(int)> &tell) {
        UserNameScan names;
        records = SelectPeriodRecordsOnce(m_context.dataDir, queries, [&](QByteArrayView line) { names.addLine(line); },
                                          tell);
        names.addLine(lines.phone);
        return names.names();
    };
    progress.setPauseMs(m_context.progressPauseMs);
    progress.exec();
    // If the pass did not yield one record set per query, m_opening stays empty, and each tab
    // computes from the logs instead.
    if (records.size() != queries.size())
        return;
    for (std::size_t i = 0; i < queries.size(); ++i)
        m_opening[i] = {queries[i], std::move(records[i]), false};
}

// Each tab may take its slot only once. The first call marks it taken whether it matches or not.
// Records come back only when the track, first and last date numbers and user all equal the
// opening query. For example, if the measure is now NetCost while the query was built for the
// phone track, the tab gets nullptr and reads the logs itself.
const PeriodRecords *TForm11::openingRecords(int tab, const ViewRequest &r, const DateRange &range)
{
    OpeningRecords &o = m_opening[std::size_t(tab)];
    if (o.taken)
        return nullptr;
    o.taken = true;
    const PeriodQuery &q = o.query;
    const bool same = q.track == MeasureTrack(r.measure) && q.firstDate == range.firstNumber()
                      && q.lastDate == range.lastNumber() && q.user == r.user;
    return same ? &o.records : nullptr;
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

// With no openLines callback, both open lines are empty.
OpenLines TForm11::openLines() const
{
    return m_context.openLines ? m_context.openLines() : OpenLines{};
}

// Only an index above 0 names a user, converted to CP1252 bytes. The first entry, all users,
// leaves r.user empty. The open lines are fetched afresh for each request.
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
    const ViewRequest r = request(weekMeasure(), m_weekDate, uBruker);
    // Pre-read records carry no bands, so the bands are loaded separately for that path.
    if (const PeriodRecords *read = openingRecords(0, r, WeekRange(m_weekDate)))
        m_week = ComputeWeek(r, LoadReportBands(r.dataDir, r.measure), *read);
    else
        m_week = ComputeWeek(r);
    // The widgets are indexed [band][day] while the figures are [day][band]. Row 4 holds the day
    // sums, and column 7 holds each band's sum with the total at [4][7].
    for (int b = 0; b < 4; ++b) {
        const bool inUse = m_week.inUse[size_t(b)];
        uh[b]->setText(m_week.bandTitles[size_t(b)]);
        for (int d = 0; d < 7; ++d) {
            uCells[b][d]->setText(m_week.cells[size_t(d)][size_t(b)]);
            // The flag is true only when the band is in use and applies on that day.
            ColourCell(uCells[b][d], kGray, inUse && m_week.applies[size_t(d)][size_t(b)]);
        }
        uCells[b][7]->setText(m_week.columnSums[size_t(b)]);
        ColourCell(uCells[b][7], Qt::black, inUse);
    }
    for (int d = 0; d < 7; ++d)
        uCells[4][d]->setText(m_week.rowSums[size_t(d)]);
    uCells[4][7]->setText(m_week.total);
    PeriodeLabel->setText(m_week.headline);
}

// Copies the figures but takes the cell and day-sum texts from the widgets, so the graph draws
// what the table shows. The loop stops at the number of rows the figures have.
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

// label7 is shown again here after area zoom hid it. A legend entry appears only for a band with a
// title. The graph is laid over Panel4's whole area with the two toggle buttons raised above it.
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
    // The graph is redrawn only while the graph button is checked; otherwise only the table
    // changes.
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

// In graph mode both toggle buttons move onto the graph panel so they stay usable above it. In
// table mode they move back onto Panel4 and the graph is hidden.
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

// Normal size: clears the mouse mode and recomputes, which redraws the graph unzoomed when it is
// shown.
void TForm11::m1_1Click()
{
    defaultCursor();
    ukeGrafikk->setMouseAction(maNone);
    weekChanged();
}

// Area zoom hides the weekday labels under the plot; the next graph draw shows them again.
void TForm11::m1_2Click()
{
    label7->hide();
    ukeGrafikk->setMouseAction(maZoomWindPos);
}

void TForm11::ukeGrafikkMouseUp()
{
    // After a mouse release on a plot, the four toggle buttons are raised and repainted so they
    // stay above it; MNDGrafikkMouseUp does the same.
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
    // Row titles change only for a valid language code; otherwise the six month rows keep their
    // titles.
    if (IsLanguageCode(m_context.language)) {
        const QStringList titles = HalfYearRowTitles(m_context.language, m_half);
        for (int r = 0; r < 6; ++r)
            mm[r]->setText(titles[r]);
    }
    const ViewRequest r = request(yearMeasure(), m_yearDate, mBruker);
    // The range comes from m_yearDate's year and m_half, not from the half the date lies in.
    if (const PeriodRecords *read = openingRecords(1, r, HalfYearRange(m_yearDate.year(), m_half)))
        m_halfYear = ComputeHalfYear(r, m_half, LoadReportBands(r.dataDir, r.measure), *read);
    else
        m_halfYear = ComputeHalfYear(r, m_half);
    for (int b = 0; b < 4; ++b) {
        const bool inUse = m_halfYear.inUse[size_t(b)];
        mh[b]->setText(m_halfYear.bandTitles[size_t(b)]);
        // Unlike the week table, each cell's flag is just whether its band is in use; row 4 holds
        // the month sums, and column 6 holds the band sums.
        for (int r = 0; r < 6; ++r) {
            mCells[b][r]->setText(m_halfYear.cells[size_t(r)][size_t(b)]);
            ColourCell(mCells[b][r], kGray, inUse);
        }
        mCells[b][6]->setText(m_halfYear.columnSums[size_t(b)]);
        ColourCell(mCells[b][6], Qt::black, inUse);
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
    // The graph is laid over Panel16 here rather than Panel4.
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
    // The half comes from today's date.
    m_half = HalfOf(m_yearDate);
    SkiftHalv->setText(SwitchHalfCaption(m_half, m_context.language));
    halfYearChanged();
}

void TForm11::SkiftHalvClick()
{
    defaultCursor();
    // Toggles the half (1 becomes 2 and 2 becomes 1) without moving m_yearDate.
    m_half = m_half == 1 ? 2 : 1;
    SkiftHalv->setText(SwitchHalfCaption(m_half, m_context.language));
    halv1Label->setVisible(m_half == 1);
    halv2Label->setVisible(m_half == 2);
    halfYearChanged();
    // computeHalfYear sets the new headline, and when the graph is hidden nothing else copies it,
    // so it is copied here.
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

// Both half-year labels are hidden and refitted under the plot; computeHalfYear makes the current
// one visible again.
void TForm11::m2_2Click()
{
    halv1Label->hide();
    halv2Label->hide();
    FitUnderPlot(halv1Label, MNDGrafikk);
    FitUnderPlot(halv2Label, MNDGrafikk);
    MNDGrafikk->setMouseAction(maZoomWindPos);
}

void TForm11::MNDGrafikkMouseUp() { ukeGrafikkMouseUp(); }

// ---------------------------------------------------------------------------------------------
// Trend tabs

void TForm11::computeMonthTrend()
{
    const ViewRequest r = request(monthTrendMeasure(), m_monthDate, tmBruker);
    // The month trend takes pre-read records without bands.
    const PeriodRecords *read = openingRecords(2, r, MonthRange(m_monthDate));
    m_monthTrend = read ? ComputeMonthTrend(r, *read) : ComputeMonthTrend(r);
    tmLabel->setText(m_monthTrend.headline);
    DrawTrendGraph(tmGrafikk, m_monthTrend);
}

void TForm11::computeYearTrend()
{
    const ViewRequest r = request(yearTrendMeasure(), m_yearTrendDate, taBruker);
    const PeriodRecords *read = openingRecords(3, r, YearRange(m_yearTrendDate));
    m_yearTrendFigures = read ? ComputeYearTrend(r, *read) : ComputeYearTrend(r);
    taLabel->setText(m_yearTrendFigures.headline);
    DrawTrendGraph(taGrafikk, m_yearTrendFigures);
}

// Each measure button sets the trend legend to that measure before recomputing; the measure itself
// is read from the buttons' checked state.
void TForm11::tmTidClick() { defaultCursor(); tmL1->setText(TrendLegend(Measure::Time, m_context.language)); computeMonthTrend(); }
void TForm11::tmPrisClick() { defaultCursor(); tmL1->setText(TrendLegend(Measure::PhoneCost, m_context.language)); computeMonthTrend(); }
void TForm11::tmISPClick() { defaultCursor(); tmL1->setText(TrendLegend(Measure::NetCost, m_context.language)); computeMonthTrend(); }
void TForm11::tmOppClick() { defaultCursor(); m_monthDate = StepMonth(m_monthDate, -1); computeMonthTrend(); }
void TForm11::tmNedClick() { defaultCursor(); m_monthDate = StepMonth(m_monthDate, +1); computeMonthTrend(); }
void TForm11::resetTMClick() { defaultCursor(); m_monthDate = now().date(); computeMonthTrend(); }
void TForm11::tmBrukerChange() { defaultCursor(); computeMonthTrend(); }
// Normal size clears the mouse mode and recomputes; the other menu items only change how the mouse
// acts on the plot.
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
    // Each language's busy text is padded with trailing spaces: 20 for the first two texts, 24 for
    // the third.
    f->Panel2->setText(InLanguage(code, QStringLiteral("Oppdaterer tabellene - et øyeblikk .....") + QString(20, u' '),
                            QStringLiteral("Uppdaterar tabellerna - ett ögonblick...") + QString(20, u' '),
                            QStringLiteral("Opdaterer tabeller - et øjeblik .....") + QString(24, u' ')));
    // Code 2 has no text for the table hint, so its tooltips are left as they are.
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
    // Only rows 0, 1, 5 and 6 take new day titles; the others keep theirs.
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
    // The labels are refitted after their texts change, so their size matches the new text under
    // each plot.
    FitUnderPlot(f->label7, f->ukeGrafikk);
    FitUnderPlot(f->halv1Label, f->MNDGrafikk);
    FitUnderPlot(f->halv2Label, f->MNDGrafikk);
}

} // namespace

void ApplyReportTexts(int code, TForm11 *f)
{
    // An invalid code leaves every text as it is.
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
    // The wait cursor covers only building and translating. exec then runs the window modally, and
    // it is deleted once exec returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto *form = new TForm11(context, parent);
    ApplyReportTexts(context.language, form);
    QApplication::restoreOverrideCursor();
    form->exec();
    delete form;
}

} // namespace linjemon
