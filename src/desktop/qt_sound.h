#pragma once
// Sound through the desktop: the default alert beep and Qt Multimedia's player of a WAV file.

#include "platform/sound.h"

class QSoundEffect;

namespace linjemon {

class QtBeeper : public Beeper {
public:
    void beep() override;
};

// QSoundEffect: a play has ended when its playing state turns false.
class QtWavPlayer : public WavPlayer {
    Q_OBJECT
public:
    explicit QtWavPlayer(QObject *parent = nullptr);
    void setFile(const QString &path) override;
    QString file() const override { return m_path; }
    void play() override;
    void stop() override;

private:
    QSoundEffect *effect();
    QSoundEffect *m_effect = nullptr;
    QString m_path;
    bool m_wasPlaying = false;
};

} // namespace linjemon
