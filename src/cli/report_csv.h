#pragma once
// The report views and the export as CSV for spreadsheets: RFC 4180 (CR LF line ends, a field
// holding the separator, a quote or a line end quoted, quotes doubled), a header row, ";" as
// the separator so that decimal commas stay unquoted as Nordic spreadsheets expect, UTF-8.

#include "reports/period_table.h"
#include "reports/summary_figures.h"
#include "reports/trend_view.h"

#include <QString>
#include <QStringList>

namespace linjemon {

// One field, quoted when it must be.
QString CsvField(const QString &text);
// One record: the fields joined by ";" and CR LF.
QString CsvRecord(const QStringList &fields);
// A number in the shortest form that reads back to the same double, with a decimal comma
// ("12,5", "3", "-0,25").
QString CsvNumber(double value);

// The summary: a header row, then today, week, month, year and the chosen period, each with the
// seconds and the amounts unrounded and the texts the window shows.
QString SummaryCsv(const SummaryResult &result);
// The week or half-year table: a row per day or month and the sum row; a cell whose band does
// not apply there is "-" as in the text table.
QString TableCsv(const TableFigures &table);
// A month or year trend: one row per day of the period, with the day's value unrounded and as
// the text view shows it.
QString TrendCsv(const TrendFigures &trend);

} // namespace linjemon
