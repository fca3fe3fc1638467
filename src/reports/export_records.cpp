#include "reports/export_records.h"

#include "storage/data_dir.h"
#include "storage/record_line.h"
#include "storage/text_file.h"
#include "tariff/pricing.h"

#include <QFileInfo>
#include <set>

namespace linjemon {

namespace {

bool inPeriod(int date, const ExportRequest &request)
{
    return request.firstDate <= date && date <= request.lastDate;
}

ExportRow rowOf(const RecordFields &rec, Track track, double cost)
{
    ExportRow row;
    row.track = track;
    row.date = rec.date;
    row.startSeconds = rec.startSeconds;
    row.endSeconds = rec.endSeconds;
    row.seconds = RecordSeconds(rec.startSeconds, rec.endSeconds);
    row.tick = rec.tick;
    row.price = rec.price;
    row.startCost = rec.startCost;
    if (track == Track::Net)
        row.freeMinutes = rec.freeMinutes;
    row.user = rec.user.toByteArray();
    row.cost = cost;
    return row;
}

// Calls f(record) for every readable line of the user in file order.
template<typename F>
void forEachRecord(const QByteArray &log, Track track, const QByteArray &user, F &&f)
{
    forEachSplitLine(log, [&](QByteArrayView line) {
        if (RecordDateNumber(line) < 0)
            return;
        RecordFields rec;
        if (!ParseRecordLine(line, track, rec))
            return;
        if (!user.isEmpty() && rec.user != QByteArrayView(user))
            return;
        f(rec);
    });
}

void phoneRows(std::vector<ExportRow> &rows, const ExportRequest &request, const QByteArray &log)
{
    forEachRecord(log, Track::Phone, request.user, [&](const RecordFields &rec) {
        if (inPeriod(rec.date, request))
            rows.push_back(rowOf(rec, Track::Phone, PhoneRecordCost(rec)));
    });
}

// The months (yyyymm) that hold a record of the period: their free minutes are counted from
// the first record of the month, in or before the period.
std::set<int> periodMonths(const ExportRequest &request, const QByteArray &log)
{
    std::set<int> months;
    forEachRecord(log, Track::Net, request.user, [&](const RecordFields &rec) {
        if (inPeriod(rec.date, request))
            months.insert(rec.date / 100);
    });
    return months;
}

void netRows(std::vector<ExportRow> &rows, const ExportRequest &request, const QByteArray &log)
{
    const std::set<int> months = periodMonths(request, log);
    FreeMinuteLedger freeMinutes;
    forEachRecord(log, Track::Net, request.user, [&](const RecordFields &rec) {
        if (!months.contains(rec.date / 100))
            return;
        const double cost = InternetRecordCost(rec, freeMinutes, NetReader::Summary);
        if (inPeriod(rec.date, request))
            rows.push_back(rowOf(rec, Track::Net, cost));
    });
}

// The log's bytes; a log that exists but cannot be read is named in `unreadable`.
QByteArray readLog(const QString &path, QStringList &unreadable)
{
    bool readable = false;
    QByteArray bytes = readFileBytes(path, &readable);
    if (!readable && QFileInfo::exists(path))
        unreadable << path;
    return bytes;
}

} // namespace

ExportResult ExportRecords(const ExportRequest &request)
{
    ExportResult result;
    // One log in memory at a time.
    phoneRows(result.rows, request, readLog(PhoneLogPath(request.dataDir), result.unreadable));
    netRows(result.rows, request, readLog(NetLogPath(request.dataDir), result.unreadable));
    return result;
}

std::vector<ExportRow> ExportRecords(const ExportRequest &request, const QByteArray &phoneLog,
                                     const QByteArray &netLog)
{
    std::vector<ExportRow> rows;
    phoneRows(rows, request, phoneLog);
    netRows(rows, request, netLog);
    return rows;
}

QString ClockDigits(int secondsOfDay)
{
    const int h = secondsOfDay / 3600, m = secondsOfDay / 60 % 60, s = secondsOfDay % 60;
    return QStringLiteral("%1%2%3").arg(h, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
}

} // namespace linjemon
