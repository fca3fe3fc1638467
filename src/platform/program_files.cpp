/*
 * Finds the program's two executables from the path of the running one and replaces this process
 * with one of them. RunningProgramFile reads the /proc/self/exe link. CommandProgramFile and
 * TrayProgramFile take that file's folder and try fixed places beside it in order, accepting only
 * a regular file the user may execute. ExecProgram flushes buffered output before execv so that
 * nothing already written is lost.
 */
#include "platform/program_files.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace linjemon {

namespace {

const char kCommandName[] = "linjemon";
const char kTrayName[] = "linjemon-tray";

QByteArray folderOf(const QByteArray &file)
{
    const qsizetype slash = file.lastIndexOf('/');
    return slash < 0 ? QByteArray() : file.left(slash);
}

bool isProgram(const QByteArray &file)
{
    struct stat st;
    return ::stat(file.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::access(file.constData(), X_OK) == 0;
}

// The first of `candidates` that is a program; empty when none is.
QByteArray firstProgram(std::initializer_list<QByteArray> candidates)
{
    for (const QByteArray &c : candidates)
        if (isProgram(c))
            return c;
    return {};
}

} // namespace

QByteArray RunningProgramFile()
{
    char target[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", target, sizeof target);
    // A link that fills the whole buffer may have been cut short, so it is refused rather than
    // returned truncated.
    if (n <= 0 || n == ssize_t(sizeof target))
        return {};
    return QByteArray(target, n);
}

QByteArray CommandProgramFile()
{
    const QByteArray running = RunningProgramFile();
    if (running.endsWith(QByteArray("/") + kCommandName))
        return running;
    const QByteArray dir = folderOf(running);
    if (dir.isEmpty())
        return {};
    // For example, running /usr/libexec/linjemon/linjemon-tray tries
    // /usr/libexec/linjemon/linjemon first, then /usr/libexec/linjemon/../../bin/linjemon.
    const QByteArray beside = firstProgram({dir + '/' + kCommandName, dir + "/../../bin/" + kCommandName});
    return beside.isEmpty() ? running : beside;
}

QByteArray TrayProgramFile()
{
    const QByteArray dir = folderOf(RunningProgramFile());
    if (dir.isEmpty())
        return {};
    return firstProgram({dir + '/' + kTrayName, dir + "/../libexec/linjemon/" + kTrayName});
}

int ExecProgram(const QByteArray &program, char *argv[])
{
    std::fflush(nullptr);
    ::execv(program.constData(), argv);
    std::fprintf(stderr, "linjemon: %s cannot be started: %s\n", program.constData(), std::strerror(errno));
    return 1;
}

} // namespace linjemon
