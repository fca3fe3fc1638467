/*
 * Sounds an alarm either as beeps, one a second from a timer, or as repeated plays of a WAV file,
 * with the countdown kept by an AlarmSound. start and playTest arm that countdown. onAlarmBeep
 * beeps and counts down once per tick and stops the timer when the countdown ends. onPlayEnded
 * starts the player again while the countdown says plays remain.
 */
#include "platform/alarm_sounds.h"

#include "platform/sound.h"

#include <QTimer>

namespace linjemon {

AlarmSounds::AlarmSounds(Beeper *beeper, WavPlayer *player, QObject *parent)
    : QObject(parent)
    , m_beeper(beeper)
    , m_player(player)
{
    m_beepTimer = new QTimer(this);
    m_beepTimer->setObjectName(QStringLiteral("AlarmBeep"));
    // Each tick beeps once and counts one beep down, so a count of 3 lasts about three seconds.
    m_beepTimer->setInterval(1000);
    connect(m_beepTimer, &QTimer::timeout, this, &AlarmSounds::onAlarmBeep);
    if (m_player) {
        m_player->setObjectName(QStringLiteral("alLydWavSpill"));
        connect(m_player, &WavPlayer::finished, this, &AlarmSounds::onPlayEnded);
        // A player error makes the rest of that alarm silent.
        connect(m_player, &WavPlayer::failed, this, [this] { m_sound.silence(); });
    }
}

void AlarmSounds::start(const AlarmFire &fire, const QString &wavFile)
{
    // Choice 2 sounds beeps and choice 3 plays the file; any other choice, or choice 3 without a
    // player, stays silent.
    if (fire.soundChoice == 2) {
        m_sound.startBeeps(fire.soundCount);
        m_beepTimer->start();
    } else if (fire.soundChoice == 3 && m_player) {
        m_player->setFile(wavFile);
        // The player starts only when the countdown agrees to begin; otherwise the file is set but
        // never played.
        if (m_sound.startPlays(fire.soundCount))
            m_player->play();
    }
}

void AlarmSounds::playTest(int beeps, int plays, const QString &file)
{
    if (beeps > 0) {
        if (m_player)
            m_player->stop();
        m_sound.startBeeps(beeps);
        m_beepTimer->start();
    } else if (m_player && !file.isEmpty()) {
        // Stops a beep countdown still running, so its ticks do not count the test's plays down.
        m_beepTimer->stop();
        m_player->stop();
        if (m_sound.startPlays(plays)) {
            m_player->setFile(file);
            m_player->play();
        }
    }
}

void AlarmSounds::onAlarmBeep()
{
    if (m_beeper)
        m_beeper->beep();
    if (!m_sound.beepStep())
        m_beepTimer->stop();
}

void AlarmSounds::onPlayEnded()
{
    if (m_sound.playEnded() && m_player)
        m_player->play();
}

} // namespace linjemon
