// The Monitor's start-up and close, and the pending files that keep its lines from a crash:
// merged at the start, written as the lines change, and put in a rescue directory when the
// data directory cannot take them.
#include "monitor/monitor.h"

#include "monitor/monitor_parts.h"
#include "storage/volume_file.h"

#include <QDir>

namespace linjemon {

void Monitor::holdPendingLines(const QString &dir, bool rescue)
{
    for (const Track track : {Track::Phone, Track::Net}) {
        bool any = false;
        for (const QByteArray &line : readLines(PendingPath(dir, track))) {
            if (line.isEmpty())
                continue;
            m_held.append(HeldLine {track, line, true});
            any = true;
        }
        if (any && rescue) {
            // The rescue files are kept until the data directory's pending file has their lines.
            m_rescueInUse[trackIndex(track)] = true;
            m_pendingStale[trackIndex(track)] = true;
        }
    }
}

StartupReport Monitor::startUp()
{
    StartupReport report = startUpBeforeBackups();
    const WriteNotice backups = finishStartUp(report, BackupUsageLogs(m_dataDir));
    if (backups.failed)
        report.notice = backups;
    return report;
}

StartupReport Monitor::startUpBeforeBackups()
{
    StartupReport report;
    report.load = LoadSettings(m_dataDir, m_settings);
    // The rescue files first: they are written only when the data directory's pending files
    // could not be, so a Segment in both has its later line there. (A rescue file written
    // makes the others of its track go, so one rescue directory holds a track's lines.)
    for (const QString &dir : std::as_const(m_rescueDirs)) {
        const MergeReport r = MergePendingRecords(m_dataDir, dir);
        report.rescue.merged += r.merged;
        report.rescue.alreadyThere += r.alreadyThere;
        report.rescue.failures += r.failures;
    }
    report.merge = MergePendingRecords(m_dataDir);
    // The volume of an interrupted Session: its pending file stays until it is in, and so do
    // the volume lines rescued with the records (written later, so merged after it).
    if (const WriteResult r = MergePendingVolume(m_dataDir); !r.ok)
        report.merge.failures.append(r.error);
    for (const QString &dir : std::as_const(m_rescueDirs))
        if (const WriteResult r = MergePendingVolume(m_dataDir, dir); !r.ok)
            report.rescue.failures.append(r.error);
    // A pending line the merge could not write stays in its file and is held, so that the
    // next ticks merge it once the log can be written.
    for (const QString &dir : std::as_const(m_rescueDirs))
        holdPendingLines(dir, true);
    holdPendingLines(m_dataDir, false);
    m_net.head.clear();

    const QStringList failures = report.merge.failures + report.rescue.failures;
    const QString firstError = !report.load.saved.ok ? report.load.saved.error : failures.value(0);
    if (!firstError.isEmpty()) {
        report.notice.failed = true;
        report.notice.error = firstError;
        m_lastError = failures.value(0, firstError);
        // Told now, once: the trouble lasts until held lines are in and a record is written
        // again, and that recovery is told.
        m_troubleTold = true;
        m_startTrouble = true;
    }
    return report;
}

WriteNotice Monitor::finishStartUp(StartupReport &report, const QStringList &backupFailures)
{
    report.backupFailures = backupFailures;
    WriteNotice notice;
    if (backupFailures.isEmpty() || report.notice.failed)
        return notice; // nothing failed, or the earlier failure was told
    m_startTrouble = true;
    if (m_troubleTold)
        return notice; // a tick meanwhile told its own trouble
    m_lastError = backupFailures.first();
    m_troubleTold = true;
    notice.failed = true;
    notice.backup = true;
    notice.error = backupFailures.first();
    return notice;
}

WriteResult Monitor::syncPending(Track track, const QDateTime &now, QString *rescuedTo)
{
    // The pending file carries what a crash must not lose: the held lines of the track in
    // their order, then the line of its open Segment. Without either it is not needed.
    QList<QByteArray> lines;
    for (const HeldLine &h : std::as_const(m_held))
        if (h.track == track)
            lines.append(h.line);
    const QByteArray open = openLine(track, now);
    if (!open.isEmpty())
        lines.append(open);
    const QString pending = PendingPath(m_dataDir, track);
    const WriteResult r = lines.isEmpty()
        ? (removeFile(pending) ? WriteResult()
                               : WriteResult::failure(QStringLiteral("cannot delete the pending file")))
        : writeLinesAtomic(pending, lines);
    bool &rescueFiles = m_rescueInUse[trackIndex(track)];
    auto removeRescueFiles = [&](const QString &except) {
        bool allGone = true;
        for (const QString &dir : std::as_const(m_rescueDirs))
            if (dir != except)
                allGone = removeFile(PendingPath(dir, track)) && allGone;
        return allGone;
    };
    if (r.ok) {
        // The data directory has every line again: the rescue copies are no longer needed.
        if (rescueFiles && removeRescueFiles(QString()))
            rescueFiles = false;
        return r;
    }
    // The data directory cannot take the lines: a copy outside it keeps them from a crash, in
    // the first rescue directory that takes it. Older copies elsewhere go.
    if (lines.isEmpty())
        return r;
    for (const QString &dir : std::as_const(m_rescueDirs)) {
        rescueFiles = true;
        if (QDir().mkpath(dir) && writeLinesAtomic(PendingPath(dir, track), lines).ok) {
            removeRescueFiles(dir);
            if (rescuedTo)
                *rescuedTo = PendingPath(dir, track);
            break;
        }
    }
    return r;
}

void Monitor::syncStalePending(const QDateTime &now)
{
    if (m_volumePendingStale) {
        const WriteResult r = syncVolumePending(now);
        m_volumePendingStale = !r.ok;
        if (!r.ok)
            m_lastError = r.error;
    }
    for (const Track track : {Track::Phone, Track::Net}) {
        bool &stale = m_pendingStale[trackIndex(track)];
        if (!stale)
            continue;
        const WriteResult r = syncPending(track, now);
        stale = !r.ok;
        if (!r.ok)
            m_lastError = r.error;
    }
}

WriteNotice Monitor::flush(const QDateTime &moment)
{
    if (!m_online)
        return WriteNotice();
    // After a jump of the clock that no tick has seen yet, the lines run to the last tick.
    const QDateTime now = segmentEnd(moment);
    readTraffic(false);
    bool failed = false;
    if (m_traffic) {
        const WriteResult r = syncVolumePending(now);
        m_volumePendingStale = !r.ok;
        if (!r.ok) {
            failed = true;
            m_lastError = r.error;
        }
    }
    for (const Track track : {Track::Phone, Track::Net}) {
        if (track == Track::Net && !m_netOpen && !holds(Track::Net))
            continue;
        // A pending file that cannot be written is tried again at every tick.
        const WriteResult r = syncPending(track, now);
        m_pendingStale[trackIndex(track)] = !r.ok;
        if (!r.ok) {
            failed = true;
            m_lastError = r.error;
        }
    }
    if (!failed)
        m_startTrouble = false;
    return noticeChange();
}

CloseReport Monitor::close(const QDateTime &moment)
{
    const QDateTime now = m_online ? segmentEnd(moment) : wholeSeconds(moment);
    CloseReport report;
    if (!m_held.isEmpty())
        retryHeld();
    if (!m_heldVolume.isEmpty())
        retryHeldVolume();
    if (m_online) {
        readTraffic(false);
        commit(Track::Phone, now);
        if (m_netOpen)
            commit(Track::Net, now);
        m_online = false;
        m_netOpen = false;
    }
    // Last resort for lines that cannot go into their log: the track's pending file, which the
    // next start merges into the log, or else a rescue file.
    for (const Track track : {Track::Phone, Track::Net}) {
        bool &stale = m_pendingStale[trackIndex(track)];
        if (!stale && !holds(track))
            continue;
        QString rescuedTo;
        const WriteResult r = syncPending(track, now, &rescuedTo);
        stale = false;
        if (r.ok)
            continue;
        if (!rescuedTo.isEmpty()) {
            report.rescued.append(rescuedTo);
            continue;
        }
        // Lines of an interrupted Session that were never merged are still in the old file.
        for (const HeldLine &h : std::as_const(m_held)) {
            if (h.track == track && !h.pending) {
                report.unwritten.append(h);
                report.errors.append(r.error);
            }
        }
    }
    m_held.clear();
    // Volume lines that lm.vol did not take wait in its pending file for the next start.
    if (!m_heldVolume.isEmpty() || m_volumePendingStale) {
        const WriteResult r = syncVolumePending(now);
        m_volumePendingStale = false;
        if (!r.ok && !rescueVolume())
            for (const QByteArray &line : std::as_const(m_heldVolume)) {
                report.unwritten.append(HeldLine {Track::Net, line});
                report.errors.append(r.error);
            }
        m_heldVolume.clear();
    }
    return report;
}

bool Monitor::rescueVolume() const
{
    // Beside the records in the first rescue directory that takes them, after the lines an
    // earlier run left there; the next start merges them into lm.vol (a later line of a Segment
    // takes the place of an earlier one).
    for (const QString &dir : std::as_const(m_rescueDirs)) {
        const QString path = VolumePendingPath(dir);
        QList<QByteArray> lines = splitLines(readDataFile(path).bytes);
        lines += m_heldVolume;
        if (QDir().mkpath(dir) && writeLinesAtomic(path, lines).ok)
            return true;
    }
    return false;
}

WriteResult Monitor::syncVolumePending(const QDateTime &now)
{
    // As the logs' pending files: the held lines in their order, then the open Segment's.
    QList<QByteArray> lines = m_heldVolume;
    const QByteArray open = openVolumeLine(now);
    if (!open.isEmpty())
        lines.append(open);
    const QString pending = VolumePendingPath(m_dataDir);
    if (lines.isEmpty())
        return removeFile(pending) ? WriteResult()
                                   : WriteResult::failure(QStringLiteral("cannot delete the pending file"));
    return writeLinesAtomic(pending, lines);
}

} // namespace linjemon
