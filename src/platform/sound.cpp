/*
 * Plays a WAV file by starting, one child process at a time, the player program found on PATH at
 * construction. play replaces any running child. Its finished and errorOccurred handlers compare
 * their process with m_process, so a child already replaced or stopped emits nothing. The
 * destructor stops the child so that no player process outlives the object.
 */
#include "platform/sound.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace linjemon {

SystemWavPlayer::SystemWavPlayer(QObject *parent)
    : WavPlayer(parent)
{
    // Searched once, in this order of preference. m_program stays empty when none is found, and
    // every play then fails at once.
    for (const char *name : {"pw-play", "paplay", "aplay"}) {
        m_program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!m_program.isEmpty())
            break;
    }
}

SystemWavPlayer::~SystemWavPlayer()
{
    stop();
}

void SystemWavPlayer::play()
{
    if (m_program.isEmpty() || m_path.isEmpty() || !QFileInfo(m_path).isFile()) {
        emit failed();
        return;
    }
    stop();
    m_process = new QProcess(this);
    m_process->setProgram(m_program);
    // aplay reads its options first; "--" keeps a file name that starts with a dash a file.
    m_process->setArguments({QStringLiteral("--"), m_path});
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    QProcess *process = m_process;
    connect(process, &QProcess::finished, this, [this, process](int code, QProcess::ExitStatus status) {
        if (process != m_process)
            return;
        m_process = nullptr;
        process->deleteLater();
        if (status == QProcess::NormalExit && code == 0)
            emit finished();
        else
            emit failed();
    });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart || process != m_process)
            return;
        m_process = nullptr;
        process->deleteLater();
        emit failed();
    });
    m_process->start();
}

void SystemWavPlayer::stop()
{
    if (!m_process)
        return;
    // m_process is cleared and disconnected before the kill, so the child's exit raises neither
    // finished nor failed. waitForFinished waits at most one second before the object is deleted.
    QProcess *process = std::exchange(m_process, nullptr);
    process->disconnect(this);
    process->kill();
    process->waitForFinished(1000);
    delete process;
}

} // namespace linjemon
