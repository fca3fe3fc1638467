#pragma once
// The shared reading of the Usage logs for the reports: which lines a view takes, the band a
// record counts in and what each record adds to a view.
//
// A view streams its log once, keeps the lines of its period and user, sorts only those and
// prices each of them again from the tariff values it carries.

#include "storage/record_line.h"
#include "tariff/pricing.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace linjemon {

// What a report shows: time online (always the telephone track's time), telephone cost or
// internet cost.
enum class Measure { Time,
                     PhoneCost,
                     NetCost };

// The log a measure reads.
inline Track MeasureTrack(Measure m) { return m == Measure::NetCost ? Track::Net : Track::Phone; }

// The lines of one period of one log, in processing order. The views point into `log` and
// `openLine`, which the struct owns.
struct PeriodRecords {
    QByteArray log;           // the bytes of the lines kept (or the log as given)
    QByteArray openLine;      // the line of the open Segment; empty when none
    bool logReadable = false; // the log file could be read
    std::vector<QByteArrayView> lines;
};

// The record lines of `track`'s log in the data directory dated first..last (yyyymmdd,
// inclusive), of `user` (field 7 telephone, field 8 internet, case-sensitive) or of every
// user when `user` is empty, plus the open Segment's line when it qualifies. Lines shorter than
// 6 characters or whose date is not digits are left out. The result is sorted by line text
// without regard to letter case, and lines equal in that sense are taken once.
PeriodRecords SelectPeriodRecords(const QString &dataDir, Track track, int firstDate, int lastDate,
                                  QByteArrayView user, const QByteArray &openLine);
// The same over a log already read.
PeriodRecords SelectPeriodRecords(QByteArray log, bool logReadable, const QByteArray &openLine,
                                  Track track, int firstDate, int lastDate, QByteArrayView user);

// Keeps copies of the lines a reader takes from a streamed log (whose views do not last), and
// makes the period's records of them as SelectPeriodRecords does: `take` is given the lines of
// the period and user in file order.
class PeriodCollector {
public:
    void take(QByteArrayView line);
    PeriodRecords finish(bool logReadable, const QByteArray &openLine, Track track, int firstDate,
                         int lastDate, QByteArrayView user);

private:
    QByteArray m_kept;
    std::vector<std::pair<qsizetype, qsizetype>> m_spans; // offset and size in m_kept
};

// One period of one log as a view asks for it.
struct PeriodQuery {
    Track track = Track::Phone;
    int firstDate = 0, lastDate = 0; // yyyymmdd, inclusive
    QByteArray user;                 // empty for every user
    QByteArray openLine;
};

// The records of several periods at once, each log read once: result i is what
// SelectPeriodRecords gives for query i. The telephone log is read whenever `eachPhoneLine` is
// set, which is given every line of it (the user list of the reports window); a log no query
// and no callback needs is not read. `progress` (optional) is told 0..100 as the bytes pass.
std::vector<PeriodRecords> SelectPeriodRecordsOnce(const QString &dataDir, const std::vector<PeriodQuery> &queries,
                                                   const std::function<void(QByteArrayView)> &eachPhoneLine = {},
                                                   const std::function<void(int)> &progress = {});

// One time band of the tables as the Settings file gives it.
struct ReportBand {
    bool inUse = false;
    QString from, to; // the band string's first two fields, as stored
    int fromHhmm = 0, toHhmm = 0;
    int dayMask = 0; // 1000 + 100 x weekdays + 10 x Saturday + Sunday; 0 when not in use
};
using ReportBands = std::array<ReportBand, 4>;

// Bands from their strings (`Tid1`..`Tid4`). A string of 8 characters or fewer, or whose from
// or to time is not a whole number, is a band not in use. The day flags are fields 5-7 of a
// telephone band and 6-8 of an internet band; a flag is on when it is exactly "1".
ReportBands ParseReportBands(const std::array<QString, 4> &strings, Track track);

// Whether a band with `dayMask` applies on `weekday` (Monday 1 .. Sunday 7).
bool BandAppliesOn(int dayMask, int weekday);

// The band (1..4) a record starting at `hhmm` on `weekday` (Monday 1 .. Sunday 7) counts in,
// or 0: the first band in use that applies on that day and whose range holds the time, both
// ends inclusive, also for a band across midnight.
int RecordBand(int hhmm, int weekday, const ReportBands &bands);

// The views that read through SelectPeriodRecords.
enum class PeriodView { Week,
                        HalfYear,
                        MonthTrend,
                        YearTrend };

// What one record adds to a view. Rows: day of the week 1..7 (Monday first), month of the half
// 1..6, day of the month 1..31, day of the year 1..366. Bands are 1..4 in the tables, 0 in the
// trends (which take every record, whatever its band).
struct RecordStep {
    PeriodView view = PeriodView::Week;
    Measure measure = Measure::Time;
    QDate first;                        // first day of the view's period
    const ReportBands *bands = nullptr; // the tables' bands
    FreeMinuteLedger freeMinutes;       // zeroed with the view

    // Prices one line; false when it adds nothing (unreadable line, no band, nothing to add).
    bool add(QByteArrayView line, int &row, int &band, double &value);
};

} // namespace linjemon
