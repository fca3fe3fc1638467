#pragma once
// What the week and half-year tables have in common: a grid of rows against the four time
// bands, filled from one period of one log, with row sums, column sums and a total, and the
// y range of the stacked bar graph drawn from the table's texts.

#include "reports/log_reading.h"
#include "reports/periods.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace linjemon {

// What a reports view is asked for.
struct ViewRequest {
    QString dataDir; // `lm.ini` and the Usage logs
    Measure measure = Measure::Time;
    QDate date;               // a day inside the period shown
    QByteArray user;          // the user field to match; empty for all users
    QByteArray phoneOpenLine; // the open Segments' lines while a Session is in progress
    QByteArray netOpenLine;
    int language = 1;
};

// The open Segment's line of the log a measure reads.
const QByteArray &OpenLineOf(const ViewRequest &request);

// The user filter of a user list's text: the all-users entry and no selection both mean every
// user (the empty filter); any other name is matched as written in the logs.
QByteArray UserFilter(const QByteArray &listText);

struct TableFigures {
    Measure measure = Measure::Time;
    DateRange range;
    QString headline;
    QStringList rowTitles;
    std::array<QString, 4> bandTitles; // "0800-1700"; empty for a band not in use
    std::array<bool, 4> inUse {};
    std::vector<std::array<bool, 4>> applies;  // per row: the band applies (white cell)
    std::vector<std::array<double, 4>> values; // seconds or amounts, per row and band
    std::vector<std::array<QString, 4>> cells; // values as shown; empty for 0
    std::vector<QString> rowSums;
    std::array<QString, 4> columnSums;
    QString total;
    bool recordsFound = false; // some line of the period was read
};

// Adds the records to a table whose rows, bands and range are set, then makes every text.
void FillTable(TableFigures &table, const PeriodRecords &records, const ReportBands &bands, PeriodView view);

// The graph's y upper limit from the row sums as the table shows them: the largest row sum
// (read back and rounded), at least `floor`, rounded up to a multiple of 600 (below 3600) or
// 1800 seconds, or for amounts of 10 (below 100) or 50.
qint64 TableGraphYMax(const std::vector<QString> &rowSums, Measure measure, qint64 floor);

// One rectangle of the stacked bar graph, in chart units (x of row r from r - 0.9 to r - 0.1).
struct GraphBar {
    int band = 1; // 1..4: red, lime, blue, olive
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};
// The bars drawn from the cell texts, row by row and band by band, stacked from 0 in each row.
std::vector<GraphBar> TableGraphBars(const TableFigures &table);

} // namespace linjemon
