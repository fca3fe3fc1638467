// Committing one record line into telephone logs of 10^3 .. 10^6 lines, against a baseline of
// reading the same file and writing it back atomically (fsync included).
#include "bench_support.h"
#include "storage/text_file.h"
#include "storage/usage_log.h"
#include "tariff/record_lines.h"

#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace linjemon;

namespace {

// A sorted log of `lines` records, one Segment every few hours from 1990 on.
QByteArray makeLog(int lines)
{
    QByteArray out;
    // Each line is at most 45 bytes: 36 for the date, the times and the fixed fields, up to 7 for
    // "(GJEST)" and 2 for CRLF. So 46 per line covers the whole log in one allocation.
    out.reserve(qsizetype(lines) * 46);
    QDate day(1990, 1, 1);
    int slot = 0;
    static const char *users[] = {"PER", "KARI", "(GJEST)", "ANNE"};
    for (int i = 0; i < lines; ++i) {
        // Slots 0 to 6 give hours 1, 4, ..., 19, and each record runs from hh:15:00 to hh:45:12
        // inside its own hour. So a day's records rise in time, and after the seventh record the
        // date moves on.
        const int hour = 1 + slot * 3;
        out += day.toString(QStringLiteral("yyyyMMdd")).toLatin1();
        out += ' ';
        out += QByteArray::number(hour).rightJustified(2, '0') + "1500 ";
        out += QByteArray::number(hour).rightJustified(2, '0') + "4512 60 0,29 0.75 ";
        out += users[i % 4];
        out += "\r\n";
        if (++slot == 7) {
            slot = 0;
            day = day.addDays(1);
        }
    }
    return out;
}

struct LogFixture {
    QTemporaryDir dir;
    QString path;
    explicit LogFixture(int lines)
    {
        path = dir.filePath(QStringLiteral("lm.tlf"));
        WriteFixture(path, makeLog(lines));
    }
};

void BM_CommitAtEnd(benchmark::State &state)
{
    LogFixture fx(static_cast<int>(state.range(0)));
    QDateTime moment(QDate(2030, 1, 1), QTime(0, 0, 0));
    for (auto _ : state) {
        // Advancing a minute per iteration gives every committed line its own start, later than
        // the one before.
        moment = moment.addSecs(60);
        const QByteArray line = RecordHead(moment) + " 235959 60 0,29 0.75 PER";
        if (!CommitPhoneRecord(fx.dir.path(), line).ok)
            state.SkipWithError("commit failed");
    }
}

void BM_CommitInTheMiddle(benchmark::State &state)
{
    LogFixture fx(static_cast<int>(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        // These lines are dated 1 January 1990 with starts from 000100 to 000899, cycling every
        // 800 commits (n = 800 gives 000100 again). So each one sorts before that day's first
        // generated record at 011500.
        const QByteArray line = "19900101 000" + QByteArray::number(100 + n++ % 800) + " 000200 60 0,29 0.75 PER";
        if (!CommitPhoneRecord(fx.dir.path(), line).ok)
            state.SkipWithError("commit failed");
    }
}

void BM_BaselineReadAndWriteBack(benchmark::State &state)
{
    LogFixture fx(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Reads the log and writes it back unchanged through writeFileAtomic, the floor that a
        // commit rewriting the same file is measured against.
        const QByteArray bytes = readFileBytes(fx.path);
        if (!writeFileAtomic(fx.path, bytes).ok)
            state.SkipWithError("write failed");
    }
}

void BM_CommitIntoUnsortedLog(benchmark::State &state)
{
    // The one-off cost of a log that is out of order: it is sorted whole once.
    const QByteArray log = makeLog(static_cast<int>(state.range(0)));
    QByteArray reversed;
    {
        // The reversal runs once, outside the loop, so only the commit is timed.
        QList<QByteArray> lines = splitLines(log);
        std::reverse(lines.begin(), lines.end());
        reversed = joinLines(lines);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lm.tlf"));
    for (auto _ : state) {
        // The reversed log is written again before each commit, untimed, since the previous commit
        // leaves the file sorted.
        state.PauseTiming();
        WriteFixture(path, reversed);
        state.ResumeTiming();
        if (!CommitPhoneRecord(dir.path(), "20300101 000000 000100 60 0,29 0.75 PER").ok)
            state.SkipWithError("commit failed");
    }
}

} // namespace

BENCHMARK(BM_BaselineReadAndWriteBack)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommitAtEnd)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommitInTheMiddle)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommitIntoUnsortedLog)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
