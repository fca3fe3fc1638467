#pragma once
// Sound: the default alert beep and a player for one WAV file, as the alarms use them.

#include <QObject>
#include <QString>

class QProcess;

namespace linjemon {

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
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

// The system's player of a WAV file, for a program without a desktop: the first of pw-play
// (PipeWire), paplay (PulseAudio) and aplay (ALSA) found on PATH plays the file, and a play has
// ended when that program exits. Without any of them, or when it fails, the alarm is silent.
class SystemWavPlayer : public WavPlayer {
    Q_OBJECT
public:
    explicit SystemWavPlayer(QObject *parent = nullptr);
    ~SystemWavPlayer() override;
    void setFile(const QString &path) override { m_path = path; }
    QString file() const override { return m_path; }
    void play() override;
    void stop() override;
    // The player program found; empty when there is none.
    QString program() const { return m_program; }

private:
    QProcess *m_process = nullptr;
    QString m_program;
    QString m_path;
};

} // namespace linjemon
