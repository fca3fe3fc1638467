#include "desktop/qt_sound.h"

#include <QApplication>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace linjemon {

void QtBeeper::beep() { QApplication::beep(); }

QtWavPlayer::QtWavPlayer(QObject *parent)
    : WavPlayer(parent)
{ }

QSoundEffect *QtWavPlayer::effect()
{
    // Made on first use, so that a program that never plays never opens the audio system.
    if (!m_effect) {
        m_effect = new QSoundEffect(this);
        m_effect->setLoopCount(1);
        connect(m_effect, &QSoundEffect::playingChanged, this, [this] {
            const bool playing = m_effect->isPlaying();
            // Told after the player's own notification has returned, so that a listener may
            // start the next play at once.
            if (m_wasPlaying && !playing)
                QMetaObject::invokeMethod(this, &WavPlayer::finished, Qt::QueuedConnection);
            m_wasPlaying = playing;
        });
        connect(m_effect, &QSoundEffect::statusChanged, this, [this] {
            if (m_effect->status() == QSoundEffect::Error) {
                m_wasPlaying = false;
                emit failed();
            }
        });
        if (!m_path.isEmpty())
            m_effect->setSource(QUrl::fromLocalFile(m_path));
    }
    return m_effect;
}

void QtWavPlayer::setFile(const QString &path)
{
    if (path == m_path)
        return;
    m_path = path;
    if (m_effect)
        m_effect->setSource(path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path));
}

void QtWavPlayer::play()
{
    // No file, or no sound device to play it on: this alarm is silent.
    if (m_path.isEmpty() || !QFileInfo(m_path).isFile() || QMediaDevices::audioOutputs().isEmpty()) {
        emit failed();
        return;
    }
    QSoundEffect *e = effect();
    if (e->status() == QSoundEffect::Error) {
        emit failed();
        return;
    }
    e->play(); // starts once loaded when the file is still loading
}

void QtWavPlayer::stop()
{
    if (m_effect) {
        m_wasPlaying = false;
        m_effect->stop();
    }
}

} // namespace linjemon
