// Fuzzes the record-line readers and the commit: any bytes as a log are read without a crash,
// and a commit into them keeps every line it was given and leaves the log in order.
#include "monitor/text_file.h"
#include "monitor/usage_log.h"
#include "tariff/pricing.h"

#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using namespace linjemon;

namespace {

const QString &scratchDir()
{
    // tmpfs keeps the atomic writes (fsync included) cheap.
    static QTemporaryDir dir(QStringLiteral("/dev/shm/linjemon-fuzz-XXXXXX"));
    static QString path = dir.isValid() ? dir.path() + QLatin1Char('/') : QString();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QList<QByteArray> lines = splitLines(bytes);
    FreeMinuteCounters counters{};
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
    writeFileAtomic(PhoneLogPath(dir), bytes);
    const QByteArray line = "19960917 101500 103012 60 0,29 0.75 PER";
    if (!CommitPhoneRecord(dir, line).ok)
        std::abort();
    const QList<QByteArray> after = readLines(PhoneLogPath(dir));
    for (qsizetype i = 1; i < after.size(); ++i)
        if (compareFolded(after[i - 1], after[i]) >= 0)
            std::abort(); // in order, each line once
    // Every non-empty line given is still there (or a line equal to it but for letter case).
    for (const QByteArray &l : lines) {
        if (l.isEmpty())
            continue;
        bool found = false;
        for (const QByteArray &a : after)
            if (compareFolded(a, l) == 0) {
                found = true;
                break;
            }
        if (!found)
            std::abort();
    }
    return 0;
}
