/*
 * Starts the binary named by LINJEMON_BINARY in a child process, with the display variables
 * removed and the caller's NAME=value pairs added, then waits up to 30 s and returns its exit code
 * and both output streams.
 */
#include "support/run_program.h"

#include <QProcess>
#include <QProcessEnvironment>

ProgramRun RunProgram(const QStringList &args, const QStringList &env)
{
    QProcess p;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // The name ends at the first '=' and the value is all the rest, so "A=b=c" sets A to "b=c".
    for (const QString &pair : env)
        environment.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    p.setProcessEnvironment(environment);
    p.start(qEnvironmentVariable("LINJEMON_BINARY"), args);
    ProgramRun r;
    // If the binary cannot start, times out or crashes, the result keeps exit code -1 and empty
    // output.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}
