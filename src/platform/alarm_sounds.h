#pragma once
// The alarm's sound: the beeps (one a second) or the plays of a WAV file, counted down by
// AlarmSound. No window: a headless program sounds its alarms as well.

#include "monitor/alarm.h"

#include <QObject>

class QTimer;

namespace linjemon {

class Beeper;
class WavPlayer;

class AlarmSounds : public QObject {
    Q_OBJECT
public:
    // A null `beeper` or `player` is silent; the countdown goes on all the same.
    AlarmSounds(Beeper *beeper, WavPlayer *player, QObject *parent = nullptr);

    // Sounds an alarm as it was set: beeps, or plays of `wavFile`.
    void start(const AlarmFire &fire, const QString &wavFile);
    // The setup dialog's sound test: takes over the countdown, and the sound of the other kind
    // stops so that it does not count the test's beeps or plays down.
    void playTest(int beeps, int plays, const QString &file);

    AlarmSound &sound() { return m_sound; }
    QTimer *beepTimer() const { return m_beepTimer; }

    void onAlarmBeep();
    void onPlayEnded();

private:
    Beeper *m_beeper;
    WavPlayer *m_player;
    AlarmSound m_sound;
    QTimer *m_beepTimer;
};

} // namespace linjemon
