/*
 * Assembles the Recorder with its connection check, clock, alarm sounds and budget warner, all
 * made as children of the service. The Recorder's signals drive the rest: start and a new Session
 * reread the users, an alarm starts its sound and perhaps a box, and each tick reaches the budget
 * warner.
 */
#include "service/recording_service.h"

#include "platform/alarm_sounds.h"
#include "platform/desktop_notifications.h"
#include "platform/online_probe.h"
#include "platform/window_list.h"
#include "service/budget_warner.h"

namespace linjemon {

Recorder::ConnectionCheck ConnectionCheckOf(const RecordingParts &parts)
{
    // The pointers are captured by value, so the parts must outlive the check.
    OnlineProbe *online = parts.online;
    WindowSystem *windows = parts.windows;
    return [online, windows](const Settings &s) {
        if (online)
            return online->isConnected(s.titles, s.online);
        // Without a probe the window titles decide; with neither part the answer is always false.
        return windows && IsConnected(s.titles, *windows);
    };
}

RecordingService::RecordingService(const QString &dataDir, const RecordingParts &parts, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
{
    // Resolved first so the Recorder and the budget warner get the same non-empty clock.
    m_parts.clock = OrSystemClock(parts.clock);
    m_recorder = new Recorder(dataDir, ConnectionCheckOf(m_parts), m_parts.clock, this);
    if (OnlineProbe *online = m_parts.online)
        m_recorder->setDownTicks([online] { return online->downRounds(); });
    m_sounds = new AlarmSounds(m_parts.beeper, m_parts.wavPlayer, this);
    // The warner's constructor reads the Monitor through the service, so it must come after the
    // Recorder.
    m_budget = new BudgetWarner(this, m_parts.clock);
    connect(m_recorder, &Recorder::started, this, &RecordingService::readUsers);
    connect(m_recorder, &Recorder::sessionStarted, this, &RecordingService::readUsers);
    connect(m_recorder, &Recorder::alarmFired, this, &RecordingService::onAlarmFired);
    connect(m_recorder, &Recorder::ticked, m_budget, &BudgetWarner::tick);
}

RecordingService::~RecordingService() = default;

void RecordingService::readUsers()
{
    m_users = monitor().settings().users;
    emit usersChanged();
}

void RecordingService::tell(const QString &title, const QString &text, bool warning, std::function<void()> unshown)
{
    TellUser(m_balloon, m_parts.notifications, title, text, warning, std::move(unshown));
}

void RecordingService::onAlarmFired(const AlarmFire &fire)
{
    m_sounds->start(fire, monitor().settings().alarm.wavFile);
    // With a box and an opener, alarmDone waits for the box to close; the callback captures this,
    // so it must run while the service lives.
    if (fire.box && m_openAlarmBox) {
        m_openAlarmBox(fire, [this] { monitor().alarmDone(); });
        return;
    }
    monitor().alarmDone();
}

} // namespace linjemon
