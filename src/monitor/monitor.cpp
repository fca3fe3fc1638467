#include "monitor/monitor.h"

#include "admin/messages.h"

#include <QTime>

#include <algorithm>

namespace linjemon {

namespace {

QDateTime wholeSeconds(const QDateTime &moment)
{
    QDateTime m = moment;
    const QTime t = m.time();
    m.setTime(QTime(t.hour(), t.minute(), t.second()));
    return m;
}

} // namespace

QDateTime DelayedStart(const QDateTime &now, int delay)
{
    const QTime t = now.time();
    qint64 secs = qint64(t.hour()) * 3600 + t.minute() * 60 + t.second() - delay;
    secs = std::clamp<qint64>(secs, 0, 86399);
    return QDateTime(now.date(), QTime(int(secs / 3600), int(secs % 3600 / 60), int(secs % 60)),
                     now.timeSpec());
}

Monitor::Monitor(const QString &dataDir) : m_dataDir(dataDir) {}

StartupReport Monitor::startUp()
{
    StartupReport report;
    report.load = LoadSettings(m_dataDir, m_settings);
    report.merge = MergePendingRecords(m_dataDir);
    m_net.head.clear();
    report.backupFailures = BackupUsageLogs(m_dataDir);
    return report;
}

LoadReport Monitor::reloadSettings(const QDateTime &now)
{
    LoadReport report = LoadSettings(m_dataDir, m_settings);
    m_alarm = ArmAlarm(m_settings.alarm, wholeSeconds(now));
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
    return BuildPhoneRecord(m_phone, m_phone.band, m_settings.phone, wholeSeconds(now), userField());
}

QByteArray Monitor::openNetLine(const QDateTime &now) const
{
    if (!m_online || !m_netOpen)
        return QByteArray();
    return BuildNetRecord(m_net, m_phone, m_net.band, m_settings.provider, wholeSeconds(now), userField());
}

void Monitor::openSegment(TrackState &track, const QDateTime &now, int delay, bool atConnection,
                          const BandTable &bands)
{
    track.segmentStart = (atConnection && delay != 0) ? DelayedStart(now, delay) : now;
    track.head = RecordHead(track.segmentStart);
    track.band = CurrentBand(bands, now);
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

void Monitor::commit(Track track, const QDateTime &now)
{
    const QByteArray line = track == Track::Phone ? openPhoneLine(now) : openNetLine(now);
    const WriteResult r = CommitRecord(m_dataDir, track, line);
    if (!r.ok) {
        m_held.append(HeldLine{track, line});
        m_lastError = r.error;
    }
}

void Monitor::retryHeld(const QDateTime &now)
{
    QList<HeldLine> still;
    bool wrote[2] = {false, false};
    for (const HeldLine &h : std::as_const(m_held)) {
        const WriteResult r = CommitRecord(m_dataDir, h.track, h.line);
        if (r.ok) {
            wrote[h.track == Track::Phone ? 0 : 1] = true;
        } else {
            still.append(h);
            m_lastError = r.error;
        }
    }
    m_held = still;
    // A commit deletes the track's pending file; while a Segment of that track is open its
    // line goes back there at once, so a crash still finds it.
    if (m_online) {
        if (wrote[0])
            WritePendingRecord(m_dataDir, Track::Phone, openPhoneLine(now));
        if (wrote[1] && m_netOpen)
            WritePendingRecord(m_dataDir, Track::Net, openNetLine(now));
    }
}

WriteNotice Monitor::noticeChange()
{
    WriteNotice notice;
    const bool trouble = !m_held.isEmpty() || m_flushFailed;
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

TickResult Monitor::tick(const QDateTime &moment, bool connected)
{
    const QDateTime now = wholeSeconds(moment);
    TickResult result;
    result.connected = connected;

    if (!m_held.isEmpty())
        retryHeld(now);

    if (!m_online && connected) {
        result.load = LoadSettings(m_dataDir, m_settings);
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
        commit(Track::Phone, now);
        if (m_netOpen)
            commit(Track::Net, now);
        m_online = false;
        m_netOpen = false;
        m_flushFailed = false;
        result.sessionEnded = true;
    }

    result.notice = noticeChange();
    return result;
}

WriteNotice Monitor::flush(const QDateTime &moment)
{
    if (!m_online)
        return WriteNotice();
    const QDateTime now = wholeSeconds(moment);
    m_flushFailed = false;
    WriteResult r = WritePendingRecord(m_dataDir, Track::Phone, openPhoneLine(now));
    if (r.ok && m_netOpen)
        r = WritePendingRecord(m_dataDir, Track::Net, openNetLine(now));
    if (!r.ok) {
        m_flushFailed = true;
        m_lastError = r.error;
    }
    return noticeChange();
}

CloseReport Monitor::close(const QDateTime &moment)
{
    const QDateTime now = wholeSeconds(moment);
    CloseReport report;
    if (!m_held.isEmpty())
        retryHeld(now);
    if (m_online) {
        commit(Track::Phone, now);
        if (m_netOpen)
            commit(Track::Net, now);
        m_online = false;
        m_netOpen = false;
    }
    // Last resort for a line that cannot go into its log: its pending file, which the next
    // start merges into the log. A pending file carries one line, so a second held line of
    // the same track is reported as unwritten.
    bool pendingUsed[2] = {false, false};
    for (const HeldLine &h : std::as_const(m_held)) {
        bool &used = pendingUsed[h.track == Track::Phone ? 0 : 1];
        const WriteResult r = used ? WriteResult::failure(QStringLiteral("a pending file holds one line only"))
                                   : WritePendingRecord(m_dataDir, h.track, h.line);
        used = true;
        if (!r.ok) {
            report.unwritten.append(h);
            report.errors.append(r.error);
        }
    }
    m_held.clear();
    return report;
}

void Monitor::alarmDone()
{
    RearmAlarm(m_alarm, m_settings.alarm);
}

} // namespace linjemon
