#pragma once
// What the line would have cost with another tariff group or internet provider.
//
// The records of a log are joined into Sessions again (one record's end is the next one's
// start, same user, on the same day or over midnight). Each Session is split where the other
// tariff's band changes, as the Monitor splits a Segment at the first tick in the new band, and
// each piece is written as the Monitor would have written its record line and priced by the
// pricing rule: ticks rounded up, the start cost for every piece, the internet free minutes per
// month of each year. Delays are not replayed: the recorded start and end times stand.

#include "reports/periods.h"
#include "storage/record_line.h"
#include "tariff/bands.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace linjemon {

class SettingsFile;

// A Session as the records give it back: wall-clock start and end (UTC stands for the wall
// clock, so that no daylight-saving step moves a minute), and the user field.
struct RecordedSession {
    QDateTime start;
    QDateTime end;
    QByteArray user;
};

// The Sessions of record lines in time order. Lines that cannot be read are left out.
std::vector<RecordedSession> JoinSessions(const std::vector<QByteArrayView> &lines, Track track);

// One piece of a Session: from `start` to `end` in `band` (0: no band in use).
struct SessionPiece {
    QDateTime start;
    QDateTime end;
    int band = 0;
};

// The Session split at every change of the band of `bands`: the band at the start, and a new
// piece at each whole minute whose band differs from the piece's.
std::vector<SessionPiece> SplitAtBands(const RecordedSession &session, const BandTable &bands);

// The record line the Monitor would have written for a piece under `tariff`.
QByteArray PieceRecordLine(const SessionPiece &piece, const Tariff &tariff, Track track, const QByteArray &user);

// A tariff group (`Track::Phone`) or provider (`Track::Net`) as `lm.ini` holds it, read as the
// Monitor reads the active one.
Tariff ReadTariff(const SettingsFile &ini, Track track, const QString &name);

// The period of the comparison.
enum class ComparePeriod { Month,
                           Year,
                           Summary };
// The month or year holding `date`, or the summary's chosen telephone-cost period (the texts
// Frapris and Tilpris of `periods`); none when the summary has no chosen period.
std::optional<DateRange> ComparePeriodRange(ComparePeriod period, const QDate &date,
                                            const std::array<QString, 6> &periods);

struct CompareRow {
    QString name;          // empty for the recorded cost
    bool recorded = false; // the cost as recorded (always the first row)
    bool active = false;   // the active group or provider
    double amount = 0;
    double difference = 0; // amount - recorded
};

struct CompareResult {
    DateRange range;
    QList<CompareRow> phone;    // the recorded row, then the groups of TAKSTER, cheapest first
    QList<CompareRow> internet; // the recorded row, then the providers of LEVERANDOR
    bool phoneRead = false;     // the logs could be read
    bool netRead = false;
};

struct CompareRequest {
    QString dataDir;
    DateRange range;
    QByteArray user; // the user field to match; empty for all users
};

// The amounts of one log: the recorded cost first, then each tariff in `tariffs` re-priced,
// cheapest first (equal amounts keep the order of `tariffs`). The free minutes are counted from
// the first day of the range's first month.
//
// The recorded cost is that of the records dated in the range, priced in file order as the
// summary prices them. Each row covers the same seconds: a second of a re-priced Session counts
// where the recorded record that holds it counts, with the free minutes of that record's month.
// A piece is cut where the Session's records pass into another month or into or out of the
// range, each part priced as a record of its own, the piece's start cost with its first part.
// A Session from 31 May 23:50 to 1 June 00:10 recorded as one record counts in May for every
// tariff; recorded as two records split at midnight, ten minutes count in each month, and a
// group of 0,30 a minute and 0,75 a start gives 3,75 in May and 3,00 in June.
QList<CompareRow> CompareLog(const QByteArray &log, Track track, const CompareRequest &request,
                             const QList<Tariff> &tariffs, const QString &active);

// The whole comparison: `lm.ini` and both logs of the data directory, each streamed once (twice
// when its lines are out of order). `progress` (optional) is told 0..100 as the bytes pass.
CompareResult CompareTariffs(const CompareRequest &request, const std::function<void(int)> &progress = {});

} // namespace linjemon
