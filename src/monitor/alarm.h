#pragma once
// The online alarm: when it fires, what it sounds and the duration text of its box.
//
// The alarm is measured from a reference moment: the Session start for the first alarm, the
// moment of the previous alarm for each repeat. The form that owns the beep timer, the WAV
// player and the box asks `CheckAlarm` at each tick and does what the answer says.

#include "monitor/settings.h"

#include <QDateTime>
#include <QString>

namespace linjemon {

// The run-time state of the alarm for one Session.
struct AlarmState {
    bool armed = false;      // the next alarm may fire
    int intervalMinutes = 1; // minutes from the reference to the next alarm
    QDateTime reference;     // Session start, then the moment of the last alarm
    bool waiting = false;    // an alarm fired and `RearmAlarm` has not come yet (its box is up)
};

// A fresh state for a Session that starts at `reference`.
AlarmState ArmAlarm(const AlarmSettings &settings, const QDateTime &reference);

// The state for settings (re)loaded at `now` in a Session that started at `sessionStart`. The
// alarms keep the Session's schedule: the first interval from its start, then every repeat
// interval. The next alarm is the first of the schedule that lies after `now`; one already past
// is not sounded. None when the first alarm is off, or it is past and repeat is off.
AlarmState ResumeAlarm(const AlarmSettings &settings, const QDateTime &sessionStart, const QDateTime &now);

// What one alarm asks of the forms.
struct AlarmFire {
    bool fired = false;
    int soundChoice = 1; // 1 none, 2 beeps, 3 WAV
    int soundCount = 0;
    bool box = false;
    int boxSeconds = 0;
    qint64 onlineSeconds = 0; // now - Session start, for the box text
};

// One check at a tick. When the interval has passed the alarm fires: the reference becomes
// `now` and the alarm is disarmed. It stays disarmed until `RearmAlarm` (after the box has
// closed, or at once when there is no box), so a box that stays up cannot be stacked by the
// next alarm.
AlarmFire CheckAlarm(AlarmState &state, const AlarmSettings &settings, const QDateTime &now,
                     const QDateTime &sessionStart);

// After an alarm: with repeat on, the next one comes repeat minutes after the last.
void RearmAlarm(AlarmState &state, const AlarmSettings &settings);

// The time online as the box writes it: "21 timer, 15 minutter og 10 sekunder",
// "1 time og 5 sekunder", "2 timer". Whole days are left out; 0 gives the empty text.
QString DurationText(qint64 seconds, int languageCode);

// The countdown shared by the beep timer and the WAV player's completion notices.
class AlarmSound {
public:
    // Beeps: one now-and-then per second, `count` of them, at least one.
    void startBeeps(int count) { m_countdown = count; }
    // One second of the beep timer: true while the timer must go on after this beep.
    bool beepStep() { return --m_countdown > 0; }

    // WAV: `count` plays; false when nothing is to be played at all.
    bool startPlays(int count)
    {
        m_countdown = count;
        return m_countdown > 0;
    }
    // One play ended: true when the file is to be played again.
    bool playEnded() { return --m_countdown > 0; }

    // A player error silences the rest of this alarm.
    void silence() { m_countdown = 0; }
    int countdown() const { return m_countdown; }

private:
    int m_countdown = 0;
};

} // namespace linjemon
