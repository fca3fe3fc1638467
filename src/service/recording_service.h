#pragma once
// The recording service: the Recorder with what it needs to be whole, put together once for
// the tray program and for the headless recorder. It holds the online probe's answer, the
// alarm's sound, the budget warnings and the user list; it shows nothing. A face (the tray)
// observes it and adds the windows; without one it records all the same.

#include "monitor/recorder.h"
#include "platform/alarm_sounds.h"
#include "platform/clock.h"
#include "platform/desktop_notifications.h"

#include <QObject>
#include <QStringList>

#include <functional>

namespace linjemon {

class Beeper;
class BudgetWarner;
class OnlineProbe;
class WavPlayer;
class WindowSystem;

// What the service works with; tests put fakes in every place. A null part is off.
struct RecordingParts {
    // Every sign of being online, the window titles included; when set it is asked instead of
    // `windows` alone.
    OnlineProbe *online = nullptr;
    WindowSystem *windows = nullptr;
    Beeper *beeper = nullptr;
    WavPlayer *wavPlayer = nullptr;
    // Where messages go while no face shows them; stderr alone when none.
    DesktopNotifications *notifications = nullptr;
    Clock clock; // the present moment; the system clock when empty
};

// Whether the line is up, as `parts` tell it: the online probe, or the window titles alone.
Recorder::ConnectionCheck ConnectionCheckOf(const RecordingParts &parts);

class RecordingService : public QObject {
    Q_OBJECT
public:
    // Makes the Recorder of `dataDir`, which ticks once it is started.
    RecordingService(const QString &dataDir, const RecordingParts &parts, QObject *parent = nullptr);
    ~RecordingService() override;

    Recorder &recorder() { return *m_recorder; }
    Monitor &monitor() { return m_recorder->monitor(); }
    const Monitor &monitor() const { return m_recorder->monitor(); }
    AlarmSounds &alarmSounds() { return *m_sounds; }
    const Clock &clock() const { return m_parts.clock; }
    DesktopNotifications *notifications() const { return m_parts.notifications; }

    // The users of lm.ini, as read at the start and at every new Session.
    const QStringList &users() const { return m_users; }

    // A message for the user (TellUser): the balloon a face has set, otherwise the desktop's
    // notifications. `unshown` is called when neither took it.
    void tell(const QString &title, const QString &text, bool warning, std::function<void()> unshown);
    void setBalloon(MessageBalloon balloon) { m_balloon = std::move(balloon); }

    // What shows an alarm's box. It is told `done` to call when the box has closed; without it
    // (or for an alarm without a box) the alarm is done once its sound has started.
    using AlarmBoxOpener = std::function<void(const AlarmFire &fire, std::function<void()> done)>;
    void setAlarmBoxOpener(AlarmBoxOpener open) { m_openAlarmBox = std::move(open); }

signals:
    // The user list was read anew (at the start and at a new Session).
    void usersChanged();

private:
    void readUsers();
    void onAlarmFired(const AlarmFire &fire);

    RecordingParts m_parts;
    Recorder *m_recorder;
    AlarmSounds *m_sounds;
    BudgetWarner *m_budget;
    QStringList m_users;
    MessageBalloon m_balloon;
    AlarmBoxOpener m_openAlarmBox;
};

} // namespace linjemon
