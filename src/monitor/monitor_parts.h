#pragma once
// What the files of the Monitor share, and no other part of the program includes.

#include "storage/record_line.h"

#include <QDateTime>
#include <QTime>

namespace linjemon {

// The moment without its milliseconds. Not by setting the time of day: in the hour that comes
// twice in autumn that would move the moment to the first time round.
inline QDateTime wholeSeconds(const QDateTime &moment)
{
    return moment.addMSecs(-moment.time().msec());
}

// Index of a track in per-track arrays.
inline int trackIndex(Track track) { return track == Track::Phone ? 0 : 1; }

} // namespace linjemon
