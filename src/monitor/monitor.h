#pragma once
// The Monitor: the state of the Session in progress and what happens at each tick.
//
// The Recorder asks once a second whether the line is up and hands the answer to `tick`
// together with the present moment. The Monitor opens and closes Segments, splits them at band
// changes and writes the record lines; it answers with what is to be done (ask for the user,
// start or stop the flush timer, sound an alarm, tell the user that the logs cannot be written).
//
// A line that cannot be written is never dropped: it is held and written again at every tick
// until it goes in, and its end time stays the moment its Segment ended. Meanwhile it is kept
// in the track's pending file too, so that a crash does not lose it. When the pending file
// cannot be written either (the data directory is read-only or full), the same lines go to the
// first of the rescue directories outside the data directory that takes them; the next start
// merges those files.

#include "monitor/alarm.h"
#include "monitor/settings.h"
#include "monitor/traffic_volume.h"
#include "storage/usage_log.h"
#include "tariff/record_lines.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace linjemon {

// Who is online, as the user-choice window tells it when a line is built.
struct UserChoice {
    bool offered = false; // users were offered at connection (the OK button is enabled)
    QString selected;     // the entry selected in the list
};

// A record line that could not go into its log yet: the final line of a Segment, or the line
// of an interrupted Session that the start-up merge could not write (`pending`: that line is
// still in the track's pending file, which is kept until the line is in the log).
struct HeldLine {
    Track track = Track::Phone;
    QByteArray line;
    bool pending = false;
};

// A change in the writing of the logs, to be told to the user once each way.
struct WriteNotice {
    bool failed = false;    // writing has started to fail; `error` says why
    bool recovered = false; // every held line is written again
    bool backup = false;    // what failed is the start-up backup of a log, not a record
    QString error;
};

struct [[nodiscard]] TickResult {
    bool connected = false;      // a watched window exists: the tray icon animates
    bool sessionStarted = false; // a Session began: texts, user choice, flush timer
    bool sessionEnded = false;   // the Session ended: stop the flush timer
    QList<Track> splits;         // tracks whose Segment was split at a band change or a clock change
    bool clockJumped = false;    // the wall clock jumped: the Segments were closed at the last tick
    LoadReport load;             // the settings reload at a Session start
    AlarmFire alarm;
    WriteNotice notice;
};

struct [[nodiscard]] StartupReport {
    LoadReport load;
    MergeReport merge;  // of the data directory's pending files
    MergeReport rescue; // of the rescue directories' files
    QStringList backupFailures;
    WriteNotice notice; // failed when any start-up write failed (told once)
};

struct [[nodiscard]] CloseReport {
    QList<HeldLine> unwritten; // lines that could go neither into their logs nor any pending file
    QStringList errors;
    QStringList rescued; // rescue files that keep lines for the next start
};

// Ticks come once a second. A wall clock that moves on by more than this from the latest time
// the open Segments reached (the machine slept, or the clock was set), or goes back by more, is
// taken as a jump of the clock: the Segments end there. A smaller step either way (a late tick,
// a time-sync correction) goes on in the same Segments, whose end never moves backwards.
constexpr qint64 kLongestClockStep = 10 * 60;

class Monitor {
public:
    explicit Monitor(const QString &dataDir);

    const QString &dataDir() const { return m_dataDir; }

    // Directories outside the data directory (created when first needed) for the lines that
    // the data directory's pending files cannot take, in the order they are tried. Set before
    // `startUp`, which merges what an earlier run left there.
    void setRescueDirs(const QStringList &dirs) { m_rescueDirs = dirs; }
    const QStringList &rescueDirs() const { return m_rescueDirs; }

    // Start-up: load the settings, merge the pending records of an interrupted Session (and
    // the rescue files) into the logs and refresh the backups. A pending line that cannot be
    // merged is held and merged again at every tick; its file stays as it is until then.
    StartupReport startUp();
    // The same in two steps, for a start that shows its icon before the backups are made: all
    // but the backups; then, with what BackupUsageLogs gave (made meanwhile, on any thread),
    // the backups' part of the report and a notice when they failed and nothing was told yet.
    StartupReport startUpBeforeBackups();
    WriteNotice finishStartUp(StartupReport &report, const QStringList &backupFailures);

    // Loads the settings again (after the setup dialog). Takes effect at the next tick: new
    // band tables may split a Segment there, and lines built from then on use the new tariff
    // values. The next alarm keeps the Session's schedule (see `ResumeAlarm`).
    LoadReport reloadSettings(const QDateTime &now);

    // One tick of the Monitor. When the line is found down and `downSince` is given (a source
    // whose answer was kept a while after it went away), the Session ends at `downSince`, but
    // not before its open Segments began.
    TickResult tick(const QDateTime &now, bool connected, const QDateTime &downSince = QDateTime());

    // The pending-record flush: the open Segments' lines go into lm.txx (and lm.ixx), behind
    // any held lines of the track. A flush that fails is tried again at every tick.
    WriteNotice flush(const QDateTime &now);

    // The program ends: the open Segments are committed and the Session ends.
    CloseReport close(const QDateTime &now);

    // The alarm box has closed (or there was none): the next alarm may be armed.
    void alarmDone();

    // The counters of the interfaces, asked at a Session's start, at every tick and flush of it
    // and at its end. Without it no volume is counted or written.
    using TrafficSource = std::function<QList<InterfaceCounters>(const Settings &)>;
    void setTrafficSource(TrafficSource source) { m_traffic = std::move(source); }
    // The bytes of the Session so far (as last read); not known without a counted interface.
    ByteCount sessionVolume() const { return m_volume.total(); }
    // The volume line of the open internet Segment up to now; empty when none is counted.
    QByteArray openVolumeLine(const QDateTime &now) const;
    const QList<QByteArray> &heldVolumeLines() const { return m_heldVolume; }
    // The volume lines not in lm.vol yet, each ending in CR LF: the held ones and the open
    // Segment's up to now.
    QByteArray unwrittenVolumeLines(const QDateTime &now) const;

    // The source of the user field; read each time a line is built.
    void setUserSource(std::function<UserChoice()> source) { m_userSource = std::move(source); }

    bool online() const { return m_online; }
    bool netOpen() const { return m_netOpen; }
    const Settings &settings() const { return m_settings; }
    const TrackState &phoneTrack() const { return m_phone; }
    const TrackState &netTrack() const { return m_net; }
    const QDateTime &sessionStart() const { return m_sessionStart; }
    const AlarmState &alarm() const { return m_alarm; }
    const QList<HeldLine> &heldLines() const { return m_held; }

    // The lines of the open Segments up to `now`; empty when not online (or the internet
    // track is off).
    QByteArray openPhoneLine(const QDateTime &now) const;
    QByteArray openNetLine(const QDateTime &now) const;

    // The user field of lines built now.
    QByteArray userField() const;

private:
    void startSegments(const QDateTime &now, bool atConnection);
    void openSegment(TrackState &track, const QDateTime &now, int delay, bool atConnection,
                     const BandTable &bands);
    void commit(Track track, const QDateTime &now);
    void retryHeld();
    bool holds(Track track) const;
    bool clockJumped(const QDateTime &now) const;
    void clockJump(const QDateTime &now, bool connected, TickResult &result);
    bool clockChanged(const QDateTime &now) const;
    void clockChange(const QDateTime &now, bool connected, TickResult &result);
    QDateTime segmentEnd(const QDateTime &moment) const;
    QByteArray openLine(Track track, const QDateTime &now) const;
    WriteResult syncPending(Track track, const QDateTime &now, QString *rescuedTo = nullptr);
    void holdPendingLines(const QString &dir, bool rescue);
    void syncStalePending(const QDateTime &now);
    WriteNotice noticeChange();
    void readTraffic(bool first);
    void commitVolume(const QByteArray &recordLine);
    void retryHeldVolume();
    WriteResult syncVolumePending(const QDateTime &now);
    bool rescueVolume() const;

    QString m_dataDir;
    QStringList m_rescueDirs;
    Settings m_settings;
    bool m_online = false;
    bool m_netOpen = false;
    TrackState m_phone;
    TrackState m_net;
    QDateTime m_sessionStart;
    QDateTime m_lastTick; // online: the latest time the open Segments reached
    AlarmState m_alarm;
    QList<HeldLine> m_held;
    QString m_lastError;
    bool m_troubleTold = false;
    bool m_startTrouble = false;             // a start-up write failed and no record was written since
    bool m_pendingStale[2] = {false, false}; // the pending file is behind: written again at the next tick
    bool m_rescueInUse[2] = {false, false};  // rescue files may hold lines: deleted once the pending file has them
    std::function<UserChoice()> m_userSource;
    TrafficSource m_traffic;
    VolumeCounter m_volume;
    ByteCount m_netVolumeFrom;         // the Session's count when the internet Segment opened
    QList<QByteArray> m_heldVolume;    // volume lines that could not go into lm.vol yet
    bool m_volumePendingStale = false; // lm.vxx is behind: written again at the next tick
};

// The start of a Segment opened at `now` with a delay of `delay` seconds (positive: earlier).
// The start stays on the date of `now`: a delay that would cross midnight stops at 00:00:00
// or 23:59:59 of that date.
QDateTime DelayedStart(const QDateTime &now, int delay);

} // namespace linjemon
