#pragma once
// Sound: the default alert beep and a player for one WAV file.

#include <QObject>
#include <QString>

class QSoundEffect;

namespace linjemon {

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

class QtBeeper : public Beeper {
public:
    void beep() override;
};

// Plays one WAV file from its start, once per `play`, and tells when a play has ended.
class WavPlayer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void setFile(const QString &path) = 0;
    virtual QString file() const = 0;
    virtual void play() = 0;
    virtual void stop() = 0;

signals:
    void finished(); // one play ended
    void failed();   // the file cannot be played (missing, bad format, no sound device)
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
