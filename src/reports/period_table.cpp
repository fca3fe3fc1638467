/*
 * Fills the grid that the week and half-year tables share, and derives the bar graph from it.
 * FillTable runs each selected line through a RecordStep, sums per row and band, then formats the
 * cells, row sums, column sums and total. The caller must first set the measure, range and row
 * titles. TableGraphYMax and TableGraphBars read those formatted texts back, so the graph shows
 * exactly what the table shows.
 */
#include "reports/period_table.h"

#include "reports/report_texts.h"
#include "texts/messages.h"
#include "storage/text_file.h"

#include <algorithm>

namespace linjemon {

const QByteArray &OpenLineOf(const ViewRequest &request)
{
    return MeasureTrack(request.measure) == Track::Net ? request.netOpenLine : request.phoneOpenLine;
}

QByteArray UserFilter(const QByteArray &listText)
{
    // The list text is decoded from cp1252 before it is compared with the all-users name.
    if (listText.isEmpty() || IsAllUsersName(fromCp1252(listText)))
        return {};
    return listText;
}

void FillTable(TableFigures &t, const PeriodRecords &records, const ReportBands &bands, PeriodView view)
{
    // The row titles set the number of rows.
    const std::size_t rows = t.rowTitles.size();
    t.values.assign(rows, {0, 0, 0, 0});
    // Time is counted in whole seconds, amounts unrounded.
    std::vector<std::array<qint64, 4>> seconds(rows, {0, 0, 0, 0});
    const bool time = t.measure == Measure::Time;

    RecordStep step;
    step.view = view;
    step.measure = t.measure;
    step.first = t.range.first;
    step.bands = &bands;
    t.recordsFound = !records.lines.empty();
    for (QByteArrayView line : records.lines) {
        int row = 0, band = 0;
        double value = 0;
        // Rows outside the table are skipped, as are lines the step adds nothing for.
        if (!step.add(line, row, band, value) || row < 1 || row > int(rows))
            continue;
        // Each record's seconds are cut to whole seconds before they are summed.
        if (time)
            seconds[row - 1][band - 1] += static_cast<qint64>(value);
        else
            t.values[row - 1][band - 1] += value;
    }

    const auto text = [time](double v) { return time ? FormatDuration(static_cast<qint64>(v)) : FormatAmount(v); };
    t.cells.assign(rows, {});
    t.rowSums.assign(rows, QString());
    std::array<double, 4> columns {0, 0, 0, 0};
    for (std::size_t r = 0; r < rows; ++r) {
        double sum = 0;
        for (int b = 0; b < 4; ++b) {
            if (time)
                t.values[r][b] = static_cast<double>(seconds[r][b]);
            const double v = t.values[r][b];
            t.cells[r][b] = text(v);
            sum += v;
            columns[b] += v;
        }
        t.rowSums[r] = text(sum);
    }
    double total = 0;
    for (int b = 0; b < 4; ++b) {
        t.columnSums[b] = text(columns[b]);
        total += columns[b];
    }
    t.total = text(total);
}

qint64 TableGraphYMax(const std::vector<QString> &rowSums, Measure measure, qint64 floor)
{
    const bool time = measure == Measure::Time;
    qint64 top = floor;
    for (const QString &s : rowSums)
        top = std::max(top, time ? ParseDuration(s) : RoundWhole(ParseAmount(s)));
    if (time)
        return RoundUpTo(top, top <= 3599 ? 600 : 1800);
    return RoundUpTo(top, top <= 99 ? 10 : 50);
}

std::vector<GraphBar> TableGraphBars(const TableFigures &t)
{
    std::vector<GraphBar> bars;
    const bool time = t.measure == Measure::Time;
    for (std::size_t r = 0; r < t.cells.size(); ++r) {
        double top = 0;
        for (int b = 0; b < 4; ++b) {
            const QString &cell = t.cells[r][b];
            const double v = time ? double(ParseDuration(cell)) : ParseAmount(cell);
            const double x = double(r + 1);
            // Every row gives four bars, one of zero height for an empty cell; row r (from 0)
            // spans r + 0.1 to r + 0.9.
            bars.push_back({b + 1, x - 0.9, x - 0.1, top, top + v});
            top += v;
        }
    }
    return bars;
}

} // namespace linjemon
