// The Monitor's tick: the Segments it opens, splits and ends, the lines it commits or holds,
// and the clock's jumps and changes. Its start-up and close, and the pending files, are in
// monitor_start_close.cpp.
#include "monitor/monitor.h"

#include "monitor/monitor_parts.h"
#include "storage/volume_file.h"
#include "texts/messages.h"

#include <QTime>

#include <algorithm>

namespace linjemon {

QDateTime DelayedStart(const QDateTime &now, int delay)
{
    const QTime t = now.time();
    qint64 secs = qint64(t.hour()) * 3600 + t.minute() * 60 + t.second() - delay;
    secs = std::clamp<qint64>(secs, 0, 86399);
    return QDateTime(now.date(), QTime(int(secs / 3600), int(secs % 3600 / 60), int(secs % 60)),
                     now.timeSpec());
}

Monitor::Monitor(const QString &dataDir)
    : m_dataDir(dataDir)
{ }

LoadReport Monitor::reloadSettings(const QDateTime &now)
{
    LoadReport report = LoadSettings(m_dataDir, m_settings);
    // The alarms keep the Session's schedule. An alarm whose box is still up is left as it is:
    // the box's close arms the next one with the settings as reloaded.
    if (m_online && !m_alarm.waiting)
        m_alarm = ResumeAlarm(m_settings.alarm, m_sessionStart, segmentEnd(now));
    return report;
}

QByteArray Monitor::userField() const
{
    const QString all = AllUsersName(m_settings.language);
    const UserChoice choice = m_userSource ? m_userSource() : UserChoice();
    return UserField(choice.offered ? choice.selected : all, all);
}

QByteArray Monitor::openPhoneLine(const QDateTime &now) const
{
    if (!m_online)
        return QByteArray();
    return BuildPhoneRecord(m_phone, m_phone.band, m_settings.phone, segmentEnd(now), userField());
}

QByteArray Monitor::openNetLine(const QDateTime &now) const
{
    if (!m_online || !m_netOpen)
        return QByteArray();
    return BuildNetRecord(m_net, m_phone, m_net.band, m_settings.provider, segmentEnd(now), userField());
}

void Monitor::openSegment(TrackState &track, const QDateTime &now, int delay, bool atConnection,
                          const BandTable &bands)
{
    track.segmentStart = (atConnection && delay != 0) ? DelayedStart(now, delay) : now;
    track.head = RecordHead(track.segmentStart);
    track.band = CurrentBand(bands, now);
    if (&track == &m_net)
        m_netVolumeFrom = m_volume.total();
}

void Monitor::startSegments(const QDateTime &now, bool atConnection)
{
    openSegment(m_phone, now, m_settings.phoneDelay, atConnection, m_settings.phone.bands);
    m_netOpen = m_settings.internetOn;
    if (m_netOpen)
        openSegment(m_net, now, m_settings.netDelay, atConnection, m_settings.provider.bands);
    else
        m_net.head.clear();
}

bool Monitor::holds(Track track) const
{
    return std::any_of(m_held.begin(), m_held.end(), [&](const HeldLine &h) { return h.track == track; });
}

QByteArray Monitor::openLine(Track track, const QDateTime &now) const
{
    return track == Track::Phone ? openPhoneLine(now) : openNetLine(now);
}

void Monitor::commit(Track track, const QDateTime &now)
{
    const QByteArray line = openLine(track, now);
    if (track == Track::Net)
        commitVolume(line);
    // Lines of a track go into its log in the order they were made: behind a held line this
    // one waits too.
    if (!holds(track)) {
        const WriteResult r = CommitRecord(m_dataDir, track, line);
        if (r.ok) {
            m_startTrouble = false;
            return;
        }
        m_lastError = r.error;
    }
    m_held.append(HeldLine {track, line});
    // The held line goes into the pending file with the track's other lines (at the end of
    // the tick, when the next Segment is open).
    m_pendingStale[trackIndex(track)] = true;
}

void Monitor::retryHeld()
{
    QList<HeldLine> still;
    for (const Track track : {Track::Phone, Track::Net}) {
        QList<HeldLine> lines;
        for (const HeldLine &h : std::as_const(m_held))
            if (h.track == track)
                lines.append(h);
        // In the order they were made; after a failure the later lines wait. The pending file
        // keeps every line until all are in (a line put in twice is found by its Segment).
        qsizetype done = 0;
        while (done < lines.size()) {
            const WriteResult r = PutRecordLine(m_dataDir, track, lines[done].line);
            if (!r.ok) {
                m_lastError = r.error;
                break;
            }
            ++done;
        }
        still.append(lines.mid(done));
        if (done > 0) {
            m_pendingStale[trackIndex(track)] = true;
            m_startTrouble = false;
        }
    }
    m_held = still;
}

WriteNotice Monitor::noticeChange()
{
    WriteNotice notice;
    const bool trouble = !m_held.isEmpty() || m_startTrouble || m_pendingStale[0] || m_pendingStale[1]
        || !m_heldVolume.isEmpty() || m_volumePendingStale;
    if (trouble && !m_troubleTold) {
        notice.failed = true;
        notice.error = m_lastError;
        m_troubleTold = true;
    } else if (!trouble && m_troubleTold) {
        notice.recovered = true;
        m_troubleTold = false;
    }
    return notice;
}

void Monitor::clockJump(const QDateTime &now, bool connected, TickResult &result)
{
    // The wall clock was set back, or jumped ahead further than a late tick explains (the
    // machine slept): the Segments end at the latest time reached, so that no line runs
    // backwards or across the jump. A connection still there goes on in new Segments from
    // now, and the Session's online time leaves the jump out.
    const qint64 shift = m_lastTick.secsTo(now) - 1;
    commit(Track::Phone, m_lastTick);
    if (m_netOpen)
        commit(Track::Net, m_lastTick);
    if (connected) {
        startSegments(now, false);
        m_sessionStart = m_sessionStart.addSecs(shift);
        m_alarm.reference = m_alarm.reference.addSecs(shift);
    } else {
        m_online = false;
        m_netOpen = false;
        result.sessionEnded = true;
    }
    result.clockJumped = true;
    m_lastTick = now;
    syncStalePending(now);
    result.notice = noticeChange();
}

bool Monitor::clockChanged(const QDateTime &now) const
{
    return m_lastTick.isValid() && now > m_lastTick && now.offsetFromUtc() != m_lastTick.offsetFromUtc();
}

void Monitor::clockChange(const QDateTime &now, bool connected, TickResult &result)
{
    // The clock was put forward (spring) or back (autumn) while the time went on by a tick. The
    // Segments are split there as at a band change, so that no line spans the change: the old
    // ones end at this moment on the clock they began on (02:00:00 in spring, 03:00:00 in
    // autumn), the new ones begin now on the new clock. Every line's times then give the
    // seconds it lasted.
    const QDateTime onOldClock = now.toOffsetFromUtc(m_lastTick.offsetFromUtc());
    commit(Track::Phone, onOldClock);
    result.splits.append(Track::Phone);
    if (m_netOpen) {
        commit(Track::Net, onOldClock);
        result.splits.append(Track::Net);
    }
    if (connected) {
        startSegments(now, false);
    } else {
        m_online = false;
        m_netOpen = false;
        result.sessionEnded = true;
    }
    m_lastTick = now;
    syncStalePending(now);
    result.notice = noticeChange();
}

TickResult Monitor::tick(const QDateTime &moment, bool connected, const QDateTime &downSince)
{
    TickResult result;
    result.connected = connected;

    if (!m_held.isEmpty())
        retryHeld();
    if (!m_heldVolume.isEmpty())
        retryHeldVolume();
    if (m_online)
        readTraffic(false);

    if (m_online && clockJumped(wholeSeconds(moment))) {
        clockJump(wholeSeconds(moment), connected, result);
        return result;
    }
    if (m_online && clockChanged(wholeSeconds(moment))) {
        clockChange(wholeSeconds(moment), connected, result);
        return result;
    }
    // A small step back of the clock (a time-sync correction) goes on in the same Segments:
    // their time stays at the latest reached until the clock passes it again.
    const QDateTime now = m_online ? segmentEnd(moment) : wholeSeconds(moment);
    m_lastTick = now;

    if (!m_online && connected) {
        result.load = LoadSettings(m_dataDir, m_settings);
        readTraffic(true);
        startSegments(now, true);
        m_sessionStart = now;
        m_alarm = ArmAlarm(m_settings.alarm, now);
        m_online = true;
        result.sessionStarted = true;
    } else if (m_online && connected) {
        result.alarm = CheckAlarm(m_alarm, m_settings.alarm, now, m_sessionStart);

        const int phoneBand = CurrentPhoneBand(m_settings.phone.bands, now);
        if (phoneBand != m_phone.band) {
            commit(Track::Phone, now);
            openSegment(m_phone, now, 0, false, m_settings.phone.bands);
            result.splits.append(Track::Phone);
        }

        // The internet setting may have changed with a reload during the Session.
        if (m_settings.internetOn && !m_netOpen) {
            openSegment(m_net, now, 0, false, m_settings.provider.bands);
            m_netOpen = true;
        } else if (!m_settings.internetOn && m_netOpen) {
            commit(Track::Net, now);
            m_netOpen = false;
        } else if (m_netOpen) {
            const int netBand = CurrentNetBand(m_settings.provider.bands, now);
            if (netBand != m_net.band) {
                commit(Track::Net, now);
                openSegment(m_net, now, 0, false, m_settings.provider.bands);
                result.splits.append(Track::Net);
            }
        }
    } else if (m_online && !connected) {
        QDateTime end = now;
        if (downSince.isValid()) {
            end = std::min(end, wholeSeconds(downSince));
            end = std::max(end, m_netOpen ? std::max(m_phone.segmentStart, m_net.segmentStart) : m_phone.segmentStart);
        }
        // The lines run to `end`, not to the latest tick.
        m_lastTick = end;
        commit(Track::Phone, end);
        if (m_netOpen)
            commit(Track::Net, end);
        m_lastTick = now;
        m_online = false;
        m_netOpen = false;
        result.sessionEnded = true;
    }

    syncStalePending(now);
    result.notice = noticeChange();
    return result;
}

bool Monitor::clockJumped(const QDateTime &now) const
{
    if (!m_lastTick.isValid())
        return false;
    const qint64 gap = m_lastTick.secsTo(now);
    return gap < -kLongestClockStep || gap > kLongestClockStep;
}

QDateTime Monitor::segmentEnd(const QDateTime &moment) const
{
    const QDateTime now = wholeSeconds(moment);
    if (!m_lastTick.isValid())
        return now;
    return clockJumped(now) || now < m_lastTick ? m_lastTick : now;
}

void Monitor::readTraffic(bool first)
{
    if (!m_traffic)
        return;
    const QList<InterfaceCounters> readings = m_traffic(m_settings);
    if (first)
        m_volume.begin(readings);
    else
        m_volume.update(readings);
}

QByteArray Monitor::openVolumeLine(const QDateTime &now) const
{
    const ByteCount moved = m_volume.total().since(m_netVolumeFrom);
    if (!m_traffic || !moved.known || !m_online || !m_netOpen)
        return QByteArray();
    return VolumeLineFor(Track::Net, openNetLine(now), moved.rx, moved.tx);
}

void Monitor::commitVolume(const QByteArray &recordLine)
{
    const ByteCount moved = m_volume.total().since(m_netVolumeFrom);
    if (!m_traffic || !moved.known)
        return;
    const QByteArray line = VolumeLineFor(Track::Net, recordLine, moved.rx, moved.tx);
    if (m_heldVolume.isEmpty()) {
        const WriteResult r = PutVolumeLine(VolumePath(m_dataDir), line);
        if (r.ok) {
            removeFile(VolumePendingPath(m_dataDir));
            return;
        }
        m_lastError = r.error;
    }
    m_heldVolume.append(line);
    m_volumePendingStale = true;
}

void Monitor::retryHeldVolume()
{
    while (!m_heldVolume.isEmpty()) {
        const WriteResult r = PutVolumeLine(VolumePath(m_dataDir), m_heldVolume.constFirst());
        if (!r.ok) {
            m_lastError = r.error;
            return;
        }
        m_heldVolume.removeFirst();
        m_volumePendingStale = true;
    }
}

QByteArray Monitor::unwrittenVolumeLines(const QDateTime &now) const
{
    QList<QByteArray> lines = m_heldVolume;
    if (const QByteArray open = openVolumeLine(now); !open.isEmpty())
        lines.append(open);
    return joinLines(lines);
}

void Monitor::alarmDone()
{
    RearmAlarm(m_alarm, m_settings.alarm);
}

} // namespace linjemon
