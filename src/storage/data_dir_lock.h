#pragma once
// One program per data directory: a kernel lock (flock) on a lock file. The kernel drops the
// lock when its holder ends, however it ends, so no stale lock can be left behind, and taking
// the lock over needs no new file: where the file cannot be opened for writing (a read-only or
// full file system) it is opened for reading, which flock needs no more than.
//
// A holder that ends removes the file while it still holds it; one that opened it meanwhile
// finds, once it has the lock, that the file is gone and takes the new one.
//
// The file's content only informs: its holder writes its process number and host there when it
// can, for the message that another program runs. Nothing is decided by what the file holds.

#include <QByteArrayView>
#include <QString>

namespace linjemon {

// What a lock file says about its holder: the process number on its first line, the host on
// its second. `pid` is 0 when the content names none (empty, damaged, or written by someone
// else).
struct LockHolder {
    qint64 pid = 0;
    QString host;
};
LockHolder ParseLockHolder(QByteArrayView content);

class FileLock {
public:
    enum class State {
        Held,          // this program holds the lock
        HeldElsewhere, // another process holds it
        NoFile,        // there is no lock file and none can be made here (read-only, full, no permission)
        Refused,       // the lock file cannot be used at all (a directory, a symbolic link, ...): `error` says why
    };

    FileLock() = default;
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;
    // Held: removes the lock file (when it still is the one locked and can be removed), then
    // lets go. A killed holder leaves the file; the lock goes with the process all the same.
    ~FileLock();

    // Opens (creating it when it can) and locks `path` without waiting. Calling it again after
    // NoFile tries again; after Held it changes nothing.
    State tryLock(const QString &path);
    State state() const { return m_state; }
    const QString &path() const { return m_path; }
    // Why the lock file cannot be used, naming it (Refused and NoFile).
    const QString &error() const { return m_error; }
    // Held elsewhere: what the file says about the holder.
    LockHolder holder() const;

private:
    State lockOnce(const QString &path);

    int m_fd = -1;
    State m_state = State::NoFile;
    QString m_path;
    QString m_error;
};

} // namespace linjemon
