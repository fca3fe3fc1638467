#pragma once
// The drawing steps of the reports window's four graphs, shared by the window and by the
// pictures `linjemon report --png` writes, so that both draw the same thing: how each chart is
// set up in the form, the stacked bar graphs of the week and half-year tables, and the trend
// lines.

#include "reports/period_table.h"
#include "reports/trend_view.h"

#include <QColor>
#include <QString>

class QLabel;
class QLineEdit;

namespace linjemon {

class ChartControl;

enum class ReportGraph { Week,
                         HalfYear,
                         MonthTrend,
                         YearTrend };

// Colours of the four bands' bars and swatches: red, lime, blue, olive.
QColor BandColor(int band);

// The grey of a shaded cell and of the charts' margins.
QColor ButtonFaceColor();

// Sets a chart as the form designs it: size, rims, ranges, ticks, label types, colours, hint
// and, for the trends, the abscissa title in the language.
void SetUpReportChart(ChartControl *chart, ReportGraph graph, int language);

// The abscissa title of a trend chart: "Dager i måneden" / "Dager i året" in the language.
QString TrendAbscissaTitle(ReportGraph graph, int language);

// The stacked bar graph of a table: mouse action none, x range 0..rows, y range 0..yMax with
// time or number labels by the table's measure, one bar per band and row from the cell texts.
void DrawTableGraph(ChartControl *chart, const TableFigures &table, qint64 yMax);

// A trend: y range 0..10 and x from 1 to the period's limit; then, when the period had
// records, the blue average line with its label and the red daily line with a mark of style 7
// at each day.
void DrawTrendGraph(ChartControl *chart, const TrendFigures &trend);

// A table cell's colours: `text` on white, or on the button face where the cell counts for nothing.
void ColourCell(QLineEdit *cell, const QColor &text, bool white);

// The labels under the week and half-year graphs: the largest small font (11 down to 7 pixels)
// in which the spaced names fit across the plot area of `chart`, so that each name stands under
// its bars.
void FitUnderPlot(QLabel *label, const ChartControl *chart);

} // namespace linjemon
