#pragma once
// Every record of both Usage logs in a period, one row per record line, each priced by the
// functions the summary prices it with: for `linjemon export`, the accountant and the user's
// own scripts.

#include "tariff/pricing.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace linjemon {

// One record as `export` writes it. A new field is added here and in the writer's column table
// (cli/export_command.cpp).
struct ExportRow {
    Track track = Track::Phone;
    int date = 0;         // yyyymmdd
    int startSeconds = 0; // seconds of the day
    int endSeconds = 0;
    int seconds = 0; // start to end, past midnight included
    int tick = 0;
    double price = 0;
    double startCost = 0;
    std::optional<int> freeMinutes; // internet lines only
    QByteArray user;                // as the log writes it (Windows-1252, no-break spaces)
    double cost = 0;
};

struct ExportRequest {
    QString dataDir;
    int firstDate = 0;       // yyyymmdd, inclusive; 0 for no lower bound
    int lastDate = 99999999; // inclusive
    QByteArray user;         // the user field to match; empty for every user
};

struct ExportResult {
    std::vector<ExportRow> rows; // telephone log first, each log in file order
    QStringList unreadable;      // logs that exist but could not be read
};

// Calls `take(row)` for each row of the request as soon as it is priced, in the order of
// ExportResult::rows, reading each log through a small buffer; `row` is valid during the call.
// `take` returns false to stop. Returns the logs that exist but could not be read.
using ExportRowSink = std::function<bool(const ExportRow &row)>;
QStringList StreamExportRecords(const ExportRequest &request, const ExportRowSink &take);

// The rows of the request. A log that does not exist has no rows; lines the readers skip
// (date or times not digits, tick length not a whole number) are left out here too.
//
// Internet free minutes are taken off as the summary takes them: per month of each year, in
// file order, over every record of the user in that month, also those before the first date.
// So the cost of a row does not depend on where the period starts, and the rows of a month add
// up to the summary's figure for that month.
[[nodiscard]] ExportResult ExportRecords(const ExportRequest &request);
// The same over logs already read.
[[nodiscard]] std::vector<ExportRow> ExportRecords(const ExportRequest &request, const QByteArray &phoneLog,
                                                   const QByteArray &netLog);

// "hhnnss" of a time of day given in seconds.
QString ClockDigits(int secondsOfDay);

} // namespace linjemon
