#include "storage/data_dir_lock.h"

#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace linjemon {

namespace {

// Errors of an open for writing that leave opening for reading worth trying: the file system
// or the directory takes no new file or no write.
bool cannotWriteHere(int err)
{
    return err == EROFS || err == EACCES || err == EPERM || err == ENOSPC || err == EDQUOT || err == ETXTBSY;
}

QString errnoReason(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

// The lock file's content is at most a line of a number and a host name.
constexpr qsizetype kLockContentLimit = 512;

} // namespace

LockHolder ParseLockHolder(QByteArrayView content)
{
    LockHolder h;
    content = content.first(std::min(content.size(), kLockContentLimit));
    const qsizetype nl = content.indexOf('\n');
    const QByteArrayView first = nl < 0 ? content : content.first(nl);
    bool ok = false;
    const qint64 pid = first.trimmed().toLongLong(&ok);
    if (!ok || pid <= 0 || pid > 0x3fffffff) // the kernel's process numbers stay below 2^22
        return h;
    h.pid = pid;
    if (nl >= 0) {
        QByteArrayView rest = content.sliced(nl + 1);
        const qsizetype end = rest.indexOf('\n');
        h.host = QString::fromUtf8(end < 0 ? rest : rest.first(end)).trimmed();
    }
    return h;
}

namespace {

// True when `path` still names the file open at `fd` (a holder that ended may have removed it,
// and another made a new one since).
bool sameFile(int fd, const QByteArray &path)
{
    struct stat open, named;
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 && open.st_dev == named.st_dev
        && open.st_ino == named.st_ino;
}

} // namespace

FileLock::~FileLock()
{
    if (m_fd < 0)
        return;
    // The holder removes the file while it still holds it, so that a program that ends leaves
    // nothing behind; one that waited on this file finds it gone and opens the new one.
    if (m_state == State::Held) {
        const QByteArray name = QFile::encodeName(m_path);
        if (sameFile(m_fd, name))
            ::unlink(name.constData());
    }
    ::close(m_fd); // the kernel lets go of the lock
}

FileLock::State FileLock::tryLock(const QString &path)
{
    if (m_state == State::Held)
        return m_state;
    // The file locked may have been removed by its holder as it ended, and a new one made in
    // its place: then the lock is on a file no one else sees, and it is taken again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const State s = lockOnce(path);
        if (s != State::Held || sameFile(m_fd, QFile::encodeName(path)))
            return s;
    }
    ::close(std::exchange(m_fd, -1));
    m_error = QStringLiteral("%1 is replaced again and again").arg(path);
    return m_state = State::Refused;
}

FileLock::State FileLock::lockOnce(const QString &path)
{
    m_path = path;
    m_error.clear();
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
    const QByteArray name = QFile::encodeName(path);
    // O_NOFOLLOW: a symbolic link planted as the lock file is not followed. O_NONBLOCK: a FIFO
    // cannot make the open wait.
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    bool writable = true;
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | flags, 0644);
    if (fd < 0 && cannotWriteHere(errno)) {
        writable = false;
        fd = ::open(name.constData(), O_RDONLY | flags);
        if (fd < 0 && errno == ENOENT) {
            m_error = QStringLiteral("%1 cannot be made").arg(path);
            return m_state = State::NoFile;
        }
    }
    if (fd < 0) {
        const int err = errno;
        m_error = err == ELOOP ? QStringLiteral("%1 is a symbolic link; remove it").arg(path)
                               : QStringLiteral("cannot open %1: %2").arg(path, errnoReason(err));
        if (err == EISDIR)
            m_error = QStringLiteral("%1 is a directory; remove it").arg(path);
        return m_state = State::Refused;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        m_error = QStringLiteral("%1 is not a regular file; remove it").arg(path);
        return m_state = State::Refused;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        m_fd = fd; // kept for holder()
        if (err == EWOULDBLOCK)
            return m_state = State::HeldElsewhere;
        ::close(std::exchange(m_fd, -1));
        m_error = QStringLiteral("cannot lock %1: %2").arg(path, errnoReason(err));
        return m_state = State::Refused;
    }
    m_fd = fd;
    if (writable) {
        // For the message of a second program; a failure here changes nothing.
        const QByteArray info = QByteArray::number(qint64(::getpid())) + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
        if (::ftruncate(fd, 0) == 0) {
            [[maybe_unused]] const ssize_t n = ::pwrite(fd, info.constData(), size_t(info.size()), 0);
        }
    }
    return m_state = State::Held;
}

LockHolder FileLock::holder() const
{
    if (m_fd < 0)
        return {};
    char buf[kLockContentLimit];
    const ssize_t n = ::pread(m_fd, buf, sizeof buf, 0);
    return n > 0 ? ParseLockHolder(QByteArrayView(buf, n)) : LockHolder();
}

} // namespace linjemon
