// Fuzzes the data directory's lock: whatever bytes a lock file holds, the lock is taken (the
// content decides nothing), a second holder is kept out and told this process, and what a
// file says of its holder is a plain process number or none.
#include "storage/data_dir_lock.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

using namespace linjemon;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const LockHolder said = ParseLockHolder(bytes);
    if (said.pid < 0 || said.pid > 0x3fffffff || (said.pid == 0 && !said.host.isEmpty()))
        std::abort(); // a number out of range, or a host without a process

    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lm.lock"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(bytes.data(), bytes.size());
    }
    FileLock lock;
    if (lock.tryLock(path) != FileLock::State::Held)
        std::abort(); // a regular file no one holds is always taken
    FileLock second;
    if (second.tryLock(path) != FileLock::State::HeldElsewhere || second.holder().pid != ::getpid())
        std::abort(); // the holder is kept and named
    return 0;
}
