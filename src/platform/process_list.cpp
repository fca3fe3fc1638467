#include "platform/process_list.h"

#include <QFile>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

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

// The process's comm name, read with one call; empty when it cannot be read (it has ended).
QString readComm(int rootFd, int pid)
{
    char path[32];
    std::snprintf(path, sizeof path, "%d/comm", pid);
    const int fd = ::openat(rootFd, path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return {};
    char buffer[64];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (n <= 0)
        return {};
    return QString::fromUtf8(buffer, buffer[n - 1] == '\n' ? n - 1 : n);
}

// The file name of the process's executable; empty when the link may not be read.
QString readExeName(int rootFd, int pid)
{
    char path[32];
    std::snprintf(path, sizeof path, "%d/exe", pid);
    char target[4096];
    const ssize_t n = ::readlinkat(rootFd, path, target, sizeof target - 1);
    if (n <= 0)
        return {};
    QByteArray file(target, int(n));
    // A deleted or replaced executable: "/usr/sbin/pppd (deleted)".
    if (file.endsWith(" (deleted)"))
        file.chop(10);
    return QFile::decodeName(file.mid(file.lastIndexOf('/') + 1));
}

// The file name the process was started under: that of argv[0], or of argv[1] for a script run
// by its interpreter (whose argv[0] is the interpreter), told by the comm name the kernel cut
// from the script's name. Empty when the command line cannot be read (a kernel thread has none).
QString readCommandName(int rootFd, int pid, const QString &comm)
{
    char path[32];
    std::snprintf(path, sizeof path, "%d/cmdline", pid);
    const int fd = ::openat(rootFd, path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return {};
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (n <= 0)
        return {};
    const QList<QByteArray> args = QByteArray(buffer, int(n)).split('\0');
    const auto fileName = [&](int i) {
        const QByteArray &a = args.value(i);
        return QFile::decodeName(a.mid(a.lastIndexOf('/') + 1));
    };
    const QString first = fileName(0);
    if (!comm.isEmpty() && !first.startsWith(comm) && fileName(1).startsWith(comm))
        return fileName(1);
    return first;
}

std::vector<int> listPids(int rootFd)
{
    std::vector<int> pids;
    const int fd = ::dup(rootFd);
    DIR *dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        return pids;
    }
    ::rewinddir(dir);
    while (const dirent *e = ::readdir(dir))
        if (const int pid = pidOf(e->d_name); pid >= 0)
            pids.push_back(pid);
    ::closedir(dir);
    std::sort(pids.begin(), pids.end());
    return pids;
}

} // namespace

ProcFsProcessList::ProcFsProcessList(const QString &root)
    : m_rootFd(::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
}

ProcFsProcessList::~ProcFsProcessList()
{
    if (m_rootFd >= 0)
        ::close(m_rootFd);
}

void ProcFsProcessList::reread(int pid, Known &known) const
{
    const QString comm = readComm(m_rootFd, pid);
    if (comm != known.names.comm || known.scans == 0)
        known.names = ProcessNames {comm, readExeName(m_rootFd, pid), readCommandName(m_rootFd, pid, comm)};
}

void ProcFsProcessList::scan(bool everyName)
{
    if (m_rootFd < 0)
        return;
    const std::vector<int> pids = listPids(m_rootFd);
    QHash<int, Known> now;
    now.reserve(qsizetype(pids.size()));
    const qsizetype share = std::max<qsizetype>(1, (qsizetype(pids.size()) + kRoundScans - 1) / kRoundScans);
    m_cursor = pids.empty() ? 0 : m_cursor % qsizetype(pids.size());
    for (qsizetype i = 0; i < qsizetype(pids.size()); ++i) {
        const int pid = pids[size_t(i)];
        Known known = m_known.value(pid);
        const bool inTurn = (i - m_cursor + qsizetype(pids.size())) % qsizetype(pids.size()) < share;
        if (everyName || known.scans < kYoungScans || inTurn)
            reread(pid, known);
        ++known.scans;
        if (!known.names.comm.isEmpty() || !known.names.exe.isEmpty())
            now.insert(pid, known);
    }
    m_cursor += share;
    m_known = std::move(now);
}

bool ProcFsProcessList::anyRuns(const std::array<QString, 4> &patterns)
{
    if (!AnyNameSet(patterns))
        return false;
    scan(false);
    return std::any_of(m_known.cbegin(), m_known.cend(),
                       [&](const Known &k) { return AnyProgramMatches(patterns, k.names); });
}

QList<ProcessNames> ProcFsProcessList::processes()
{
    scan(true);
    QList<ProcessNames> all;
    all.reserve(m_known.size());
    for (const Known &k : std::as_const(m_known))
        all.append(k.names);
    return all;
}

} // namespace linjemon
