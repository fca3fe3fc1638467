#include "platform/process_list.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace linjemon {

namespace {

// The entry's number, or -1 for a name that is not all digits.
int pidOf(const char *name)
{
    int pid = 0;
    for (const char *c = name; *c; ++c) {
        if (*c < '0' || *c > '9' || pid > 100000000)
            return -1;
        pid = pid * 10 + (*c - '0');
    }
    return *name ? pid : -1;
}

// A small file of a process folder, read with one call; empty when it cannot be read.
QByteArray readSmall(int dirFd, const char *name)
{
    const int fd = ::openat(dirFd, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return {};
    char buffer[64];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (n <= 0)
        return {};
    QByteArray text(buffer, int(n));
    if (text.endsWith('\n'))
        text.chop(1);
    return text;
}

// The file name of the process's executable; empty when the link may not be read.
QString exeName(int dirFd)
{
    char target[4096];
    const ssize_t n = ::readlinkat(dirFd, "exe", target, sizeof target - 1);
    if (n <= 0)
        return {};
    QByteArray path(target, int(n));
    // A deleted or replaced executable: "/usr/sbin/pppd (deleted)".
    if (path.endsWith(" (deleted)"))
        path.chop(10);
    return QFile::decodeName(path.mid(path.lastIndexOf('/') + 1));
}

} // namespace

ProcFsProcessList::ProcFsProcessList(const QString &root) : m_root(QFile::encodeName(root)) {}

template <typename Visit>
bool ProcFsProcessList::scan(Visit &&visit)
{
    DIR *dir = ::opendir(m_root.constData());
    if (!dir)
        return false;
    QHash<int, ProcessNames> seen;
    seen.reserve(m_known.size());
    bool found = false;
    while (const dirent *e = ::readdir(dir)) {
        const int pid = pidOf(e->d_name);
        if (pid < 0)
            continue;
        const int fd = ::openat(::dirfd(dir), e->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            continue;
        ProcessNames names;
        names.comm = QString::fromUtf8(readSmall(fd, "comm"));
        const auto known = m_known.constFind(pid);
        names.exe = known != m_known.constEnd() && known->comm == names.comm ? known->exe : exeName(fd);
        ::close(fd);
        if (names.comm.isEmpty() && names.exe.isEmpty())
            continue;   // ended meanwhile
        seen.insert(pid, names);
        if (visit(names)) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    // After an early stop the processes not reached keep what was known of them.
    if (found)
        for (auto i = m_known.constBegin(); i != m_known.constEnd(); ++i)
            seen.insert(i.key(), seen.value(i.key(), i.value()));
    m_known = std::move(seen);
    return found;
}

bool ProcFsProcessList::anyRuns(const std::array<QString, 4> &patterns)
{
    if (!AnyNameSet(patterns))
        return false;
    return scan([&](const ProcessNames &p) { return AnyProgramMatches(patterns, p); });
}

QList<ProcessNames> ProcFsProcessList::processes()
{
    QList<ProcessNames> all;
    scan([&](const ProcessNames &p) {
        all.append(p);
        return false;
    });
    return all;
}

} // namespace linjemon
