#pragma once
// The record line of an open Segment, built from the active tariff's values: the band picks the
// values, storage/record_line writes them in their fields.

#include "storage/record_line.h"
#include "tariff/bands.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace linjemon {

// The state of one track's open Segment, owned by the Monitor.
struct TrackState {
    int band = 0;           // recorded band 0..4
    QDateTime segmentStart; // whole seconds
    QByteArray head;        // "yyyymmdd hhnnss" of the Segment start; empty before the first
};

// The line of the open telephone Segment up to `now`, for `band` of `phone`.
QByteArray BuildPhoneRecord(const TrackState &track, int band, const Tariff &phone,
                            const QDateTime &now, const QByteArray &userField);

// The line of the open internet Segment. Before the internet track has a head of its own (it
// was switched on during the Session) the telephone track's head and start stand for it.
QByteArray BuildNetRecord(const TrackState &net, const TrackState &phone, int band,
                          const Tariff &provider, const QDateTime &now, const QByteArray &userField);

} // namespace linjemon
