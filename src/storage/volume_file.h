#pragma once
// The volume file `lm.vol`: how many bytes each Segment received and sent, beside the Usage
// logs whose record lines stay as they are. Its pending file `lm.vxx` holds the open Segment's
// line (and lines that could not go in yet), merged at the next start as the logs' are.
//
// A line, Windows-1252, ending in CR LF:
//
//   track date start rx tx user
//
// `track` is "T" (telephone) or "I" (internet); `date` "yyyymmdd" and `start` "hhnnss" are the
// head of the Segment's record line; `rx` and `tx` are whole numbers of bytes; `user` is the
// record line's user field (the rest of the line). Track, date, start and user (its letter case
// aside) are the key: a file holds one line per key, in ascending order of keys. Lines not
// understood are kept where they are.

#include "storage/record_line.h"
#include "storage/text_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace linjemon {

QString VolumePath(const QString &dataDir);            // lm.vol
QString VolumePendingPath(const QString &dataDir);     // lm.vxx
QString VolumeResetBackupPath(const QString &dataDir); // lm.vbk: lines data maintenance removed

struct VolumeLine {
    Track track = Track::Net;
    QByteArray head; // "yyyymmdd hhnnss", as the record line's
    QByteArray user; // as the record line's user field
    quint64 rx = 0;
    quint64 tx = 0;
    int date() const { return RecordDateNumber(head); }
};

// The line read into its values; nothing when it is not a volume line.
std::optional<VolumeLine> ParseVolumeLine(QByteArrayView line);
QByteArray BuildVolumeLine(const VolumeLine &volume);

// The volume line of the Segment that `recordLine` of `track` records.
QByteArray VolumeLineFor(Track track, QByteArrayView recordLine, quint64 rx, quint64 tx);

// Puts `line` into the volume file at `path`: it replaces the line of the same key, or goes
// in at its place. A file that cannot be read is not written over.
WriteResult PutVolumeLine(const QString &path, const QByteArray &line);

// Start-up: the lines of the pending volume file (of `fromDir` when given, else of `dataDir`)
// go into the data directory's volume file; the pending file is deleted once they are in.
WriteResult MergePendingVolume(const QString &dataDir, const QString &fromDir = QString());

// Calls f(const VolumeLine &) for every volume line of `bytes`, in file order.
template<typename F>
void ForEachVolumeLine(QByteArrayView bytes, F &&f)
{
    forEachSplitLine(bytes, [&](QByteArrayView line) {
        if (const std::optional<VolumeLine> v = ParseVolumeLine(line))
            f(*v);
    });
}

} // namespace linjemon
