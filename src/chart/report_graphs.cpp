/*
 * Sets up and fills the report charts so that the reports window and the PNG pictures draw the
 * same graphs. SetUpReportChart fixes each chart's size, rims, grid, label types and first ranges.
 * DrawTableGraph or DrawTrendGraph then clears the chart's items, sets the ranges from the
 * figures, adds bars or lines and calls ShowItems. ColourCell and FitUnderPlot style the widgets
 * around the charts.
 */
#include "chart/report_graphs.h"

#include "texts/language.h"

#include "chart/chart_control.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

namespace linjemon {

// Bands 1 to 4 each get their own colour; any other number, 0 included, falls through to black.
QColor BandColor(int band)
{
    switch (band) {
    case 1: return QColor(255, 0, 0);   // red
    case 2: return QColor(0, 255, 0);   // lime
    case 3: return QColor(0, 0, 255);   // blue
    case 4: return QColor(128, 128, 0); // olive
    default: return QColor(0, 0, 0);
    }
}

QColor ButtonFaceColor()
{
    // A fixed grey, so that pictures of the charts do not depend on the desktop's colours.
    return QColor(212, 208, 200);
}

QString TrendAbscissaTitle(ReportGraph graph, int language)
{
    if (graph == ReportGraph::YearTrend)
        return In(language).translate("Graphs", "Days of the year");
    return In(language).translate("Graphs", "Days of the month");
}

void SetUpReportChart(ChartControl *chart, ReportGraph graph, int language)
{
    // Trend charts get a thin top rim and a tall bottom rim, which leaves room for the abscissa
    // title set at the end; the bar charts get the reverse.
    const bool trend = graph == ReportGraph::MonthTrend || graph == ReportGraph::YearTrend;
    switch (graph) {
    case ReportGraph::Week: chart->resize(422, 180); break;
    case ReportGraph::HalfYear: chart->resize(422, 163); break;
    // Both trend graphs take this size.
    default: chart->resize(433, 196); break;
    }
    chart->setLRim(60);
    chart->setTRim(trend ? 5 : 14);
    chart->setBRim(trend ? 37 : 9);
    chart->setClassDefault(0);
    chart->setDecPlaceX(0);
    chart->setGridStyle(gsNone);
    chart->setGridDx(1.0);
    chart->setGridDy(1.0);
    chart->setWindColor(ButtonFaceColor());
    chart->setLogScaleX(false);
    chart->setLogScaleY(false);
    chart->setMouseAction(maNone);
    chart->setXLabelType(FigType::Num);
    chart->setYLabelType(FigType::Time);
    chart->setRangeHiY(60.0);
    chart->setMinTickY(6);
    // These x upper bounds only last until a draw, because DrawTableGraph sets x to 0..rows and
    // DrawTrendGraph sets it to 1..xMax.
    switch (graph) {
    case ReportGraph::Week:
        chart->setRangeHiX(7.0);
        chart->setMinTickX(4);
        break;
    case ReportGraph::HalfYear:
        chart->setRangeHiX(6.0);
        chart->setMinTickX(4);
        break;
    case ReportGraph::MonthTrend:
        chart->setRangeHiX(31.0);
        chart->setMinTickX(8);
        break;
    case ReportGraph::YearTrend:
        chart->setRangeHiX(366.0);
        chart->setMinTickX(6);
        break;
    }
    if (trend)
        chart->setIdAbscissa(TrendAbscissaTitle(graph, language));
}

void DrawTableGraph(ChartControl *chart, const TableFigures &table, qint64 yMax)
{
    // Each row gets one unit of x, so 7 rows give the range 0..7.
    const int rows = int(table.rowSums.size());
    chart->setMouseAction(maNone);
    chart->setRangeLoX(0);
    chart->setRangeHiX(rows);
    chart->setRangeLoY(0);
    chart->ClearItems();
    chart->setRangeHiY(double(yMax));
    chart->setYLabelType(table.measure == Measure::Time ? FigType::Time : FigType::Num);
    for (const GraphBar &bar : TableGraphBars(table)) {
        // The colour is set before each bar is added, so each bar is drawn in its own band's
        // colour.
        chart->setDataColor(BandColor(bar.band));
        chart->AddBar(bar.x1, bar.y1, bar.x2, bar.y2, 0, 0);
    }
    chart->ShowItems();
}

void DrawTrendGraph(ChartControl *chart, const TrendFigures &trend)
{
    chart->ClearItems();
    chart->setRangeLoX(1);
    chart->setRangeLoY(0);
    chart->setRangeHiY(10);
    chart->setYLabelType(trend.measure == Measure::Time ? FigType::Time : FigType::Num);
    chart->setRangeHiX(trend.xMax);
    // When nothing is to be drawn, y stays at 0..10 and only the empty frame is shown.
    if (trend.drawn) {
        chart->setRangeHiY(double(trend.yMax));
        chart->setDataColor(QColor(0, 0, 255));
        // The average is a flat line from x 0 to the last day, so it runs across the whole plot.
        chart->AddMoveTo(0, trend.average);
        chart->AddLineTo(trend.days, trend.average);
        chart->AddText(trend.averageLabelX, trend.averageLabelY, 10, trend.averageText);
        chart->setDataColor(QColor(255, 0, 0));
        chart->AddMoveTo(0, 0);
        // The loop is bounded by both days and the series' length, so a 31-day period with 28
        // values ends the line at day 28.
        for (int i = 1; i <= trend.days && i <= int(trend.series.size()); ++i) {
            const double v = trend.series[size_t(i - 1)];
            chart->AddLineTo(i, v);
            chart->AddMark(i, v, 7);
        }
    }
    chart->ShowItems();
}

void ColourCell(QLineEdit *e, const QColor &text, bool white)
{
    QPalette p = e->palette();
    p.setColor(QPalette::Text, text);
    // The text colour is always set; only the background depends on `white`.
    p.setColor(QPalette::Base, white ? QColor(Qt::white) : ButtonFaceColor());
    e->setPalette(p);
}

void FitUnderPlot(QLabel *label, const ChartControl *chart)
{
    // The plot width is the chart's width minus both rims; with a width of 422 and a left rim of
    // 60, the right rim is taken away from 362.
    const int plotWidth = chart->width() - chart->LRim() - chart->RRim();
    QFont f = label->font();
    // Sizes are tried from 11 down to 7 pixels and the loop stops at the first that fits; if none
    // fits, the label keeps 7.
    for (int px = 11; px >= 7; --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).horizontalAdvance(label->text()) <= plotWidth)
            break;
    }
    label->setFont(f);
    // The label keeps its own y and height and moves to the plot's left edge, 20 pixels wider than
    // the plot.
    label->setGeometry(chart->x() + chart->LRim(), label->y(), plotWidth + 20, label->height());
}

} // namespace linjemon
