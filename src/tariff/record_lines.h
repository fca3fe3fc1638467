#pragma once
// The record line of an open Segment, built from the active tariff's values. The line carries
// everything needed to price it again later; no amount is stored.

#include "tariff/bands.h"
#include "tariff/pricing.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace linjemon {

// The state of one track's open Segment, owned by the Monitor.
struct TrackState {
    int band = 0;              // recorded band 0..4
    QDateTime segmentStart;    // whole seconds
    QByteArray head;           // "yyyymmdd hhnnss" of the Segment start; empty before the first
};

// The record head of a moment: "yyyymmdd hhnnss".
QByteArray RecordHead(const QDateTime &moment);

// The user field as written: spaces become no-break spaces (0xA0) so that a line always has
// exactly its 7 or 8 fields; an empty name becomes `fallback`.
QByteArray UserField(const QString &user, const QString &fallback);

// The line of the open telephone Segment up to `now`, for `band` of `phone`.
QByteArray BuildPhoneRecord(const TrackState &track, int band, const Tariff &phone,
                            const QDateTime &now, const QByteArray &userField);

// The line of the open internet Segment. Before the internet track has a head of its own (it
// was switched on during the Session) the telephone track's head and start stand for it.
QByteArray BuildNetRecord(const TrackState &net, const TrackState &phone, int band,
                          const Tariff &provider, const QDateTime &now, const QByteArray &userField);

} // namespace linjemon
