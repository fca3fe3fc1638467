#pragma once
// The Recorder: the recording loop of the tray program, with or without a display.
//
// Once a second it asks whether the line is up, ticks the Monitor and tells what happened;
// while online it writes the open Segments to the pending files every 30 s. It runs the
// start-up (settings, merge of pending records, backups) and the shut-down. It shows nothing:
// the main window, when there is one, follows its signals.

#include "monitor/alarm.h"
#include "monitor/monitor.h"

#include <QDateTime>
#include <QObject>

#include <deque>
#include <functional>

class QTimer;

namespace linjemon {

class Recorder : public QObject {
    Q_OBJECT
public:
    // Whether the line is up, asked with the watched titles and sources of the settings.
    using ConnectionCheck = std::function<bool(const Settings &)>;
    // The present moment.
    using Now = std::function<QDateTime()>;

    Recorder(const QString &dataDir, ConnectionCheck connected, Now now, QObject *parent = nullptr);
    // When a check has just said the line is down: how many ticks before found it down already
    // (a source whose last answer was kept a while after it went away). The Session ends at the
    // first of them.
    void setDownTicks(std::function<int()> downTicks) { m_downTicks = std::move(downTicks); }

    Monitor &monitor() { return m_monitor; }
    const Monitor &monitor() const { return m_monitor; }
    // The Monitor ticks every second from the start on ("Timer3"); while online the open
    // Segments are flushed every 30 s ("Timer2"). What follows a tick connects to `ticked`.
    static constexpr int kTickMs = 1000;
    static constexpr int kFlushMs = 30000;
    // Whether the open Segments are being flushed: a Session is open.
    bool flushing() const;
    // The ticks stop; a test then ticks the Recorder itself with onConnectionTick.
    void stopTicking();

    // The start-up: settings, merge of pending records, backups; then the Monitor ticks.
    StartupReport start();
    // The tray program's start-up: as `start`, but `started` is told before the start-up
    // backups are made, off this thread. Returns the report without the backups; `done` has
    // the whole report once they are made.
    StartupReport startBackupsLater(std::function<void(const StartupReport &)> done);

    void onConnectionTick();
    void onFlushTimer();
    // Writes the open Segments and says on stderr what could not be written; safe to call more
    // than once.
    void finish();

signals:
    // The settings are read: the user list and the language are known.
    void started();
    // The line was checked at a tick (before the Monitor ticked).
    void connectionChecked(bool connected);
    // The Monitor has ticked.
    void ticked();
    // A Session began: a user is to be chosen for its lines.
    void sessionStarted();
    void alarmFired(const AlarmFire &fire);
    // A change in the writing of the logs, in the language of the settings; also on stderr.
    void writeNotice(const QString &text, bool failed);
    // The open Segments are written: the Session is over.
    void finished();

private:
    void tell(const WriteNotice &notice);
    void prepareUnaskedChoice();

    Monitor m_monitor;
    ConnectionCheck m_connected;
    std::function<int()> m_downTicks;
    static constexpr size_t kTicksKept = 30; // more than a grace period's ticks
    std::deque<QDateTime> m_recentTicks;     // the moments of the latest ticks
    Now m_now;
    QTimer *m_tick;
    QTimer *m_flush;
    // The user of the lines when nobody is asked (no display): the first entry of the list the
    // user choice would offer, as when nobody answers. A user choice window replaces it.
    UserChoice m_unasked {true, QString()};
};

} // namespace linjemon
