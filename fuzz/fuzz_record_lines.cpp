// Fuzzes the record-line readers and the commit: any bytes as a log are read without a crash,
// and a commit into them keeps every line it was given and leaves the log in order.
#include "storage/record_line.h"
#include "storage/text_file.h"
#include "storage/usage_log.h"
#include "tariff/pricing.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

using namespace linjemon;

namespace {

const QString &scratchDir()
{
    // One directory for the whole run, on tmpfs where there is one: the atomic writes (fsync
    // included) stay cheap.
    static QTemporaryDir dir(QFile::exists(QStringLiteral("/dev/shm"))
                                 ? QStringLiteral("/dev/shm/linjemon-fuzz-XXXXXX")
                                 : QString());
    static QString path = dir.isValid() ? dir.path() + QLatin1Char('/') : QString();
    return path;
}

// Puts the input in place as the log. Only the commit under test needs the atomic write; a
// plain overwrite saves a temporary file, an fsync and a rename per execution.
bool placeLog(const QString &path, const QByteArray &bytes)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
    ::close(fd);
    return ok;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QList<QByteArray> lines = splitLines(bytes);
    FreeMinuteCounters counters {};
    double total = 0;
    for (const QByteArray &line : lines) {
        RecordFields r;
        if (ParseRecordLine(line, Track::Phone, r)) {
            if (RecordSeconds(r.startSeconds, r.endSeconds) < 0 || RecordSeconds(r.startSeconds, r.endSeconds) >= 86400)
                std::abort();
            total += PhoneRecordCost(r);
        }
        if (ParseRecordLine(line, Track::Net, r)) {
            total += InternetRecordCost(r, counters, NetReader::Table);
            total += InternetRecordCost(r, counters, NetReader::Trend);
            total += InternetRecordCost(r, counters, NetReader::Summary);
        }
    }
    (void)total;

    const QString &dir = scratchDir();
    if (dir.isEmpty() || size > 4096)
        return 0;
    static const QString log = PhoneLogPath(dir);
    if (!placeLog(log, bytes))
        std::abort();
    const QByteArray line = "19960917 101500 103012 60 0,29 0.75 PER";
    if (!CommitPhoneRecord(dir, line).ok)
        std::abort();
    const QList<QByteArray> after = readLines(log);
    for (qsizetype i = 1; i < after.size(); ++i)
        if (compareFolded(after[i - 1], after[i]) >= 0)
            std::abort(); // in order, each line once
    // Every non-empty line given is still there (or a line equal to it but for letter case).
    // The log was just found in order, so a binary search finds it.
    const auto less = [](const QByteArray &a, const QByteArray &b) { return compareFolded(a, b) < 0; };
    for (const QByteArray &l : lines)
        if (!l.isEmpty() && !std::binary_search(after.begin(), after.end(), l, less))
            std::abort();
    if (!std::binary_search(after.begin(), after.end(), line, less))
        std::abort(); // and the committed line is there too
    return 0;
}
