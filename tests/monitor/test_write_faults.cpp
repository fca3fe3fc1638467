// Every write the Monitor makes, made to fail in turn: once, and as outages of 25 and 100
// seconds.
//
// A fixed day of use (a start after a crash, two Sessions, a band change, flushes, the program
// ending while online, the next start) is first run without faults; its writes are counted.
// Then, for every write k, the day is run again with write k failing. Whatever fails, the
// Sessions stay open, the user is told once, and the logs end up holding exactly the lines of
// the run without faults: nothing stored is lost and nothing is counted twice. Only lines the
// program could not write anywhere as it ended (the outage still on) are missing, and those are
// the ones it reports as unwritten. With rescue directories outside the data directory not even
// those are missing: the next start merges them from there.
#include "monitor/monitor.h"
#include "storage/text_file.h"
#include "support/temp_data_dir.h"

#include <QtTest>

#include <tuple>

using namespace linjemon;
using namespace linjemon::testsupport;

namespace {

const QDate kDay(2024, 6, 11);
QDateTime at(int h, int m, int s) { return QDateTime(kDay, QTime(h, m, s)); }

// Telephone band 1 until 16:59, band 2 from 17:00; internet one band round the clock. The file
// is not in its tidy form, so the start-up rewrites it.
const QByteArray kIni = "[OPPSTART]\nAlt1=Oppringt nettverk\n[TELE]\nAktiv=Lokal\n"
                        "[Lokal]\nStart=0,75\nTid1=0800/1659/60/0,22/1/1/1\nTid2=1700/0800/120/0,11/1/1/1\n"
                        "[INTERNET]\nBetaler=1\nAktiv=Nett\n[Nett]\nFritot=300\nStart=0\nTid1=0000/2359/60/0,25/0/1/1/1\n";

QByteArray oldLog(const char *tail)
{
    QByteArray out;
    for (int day = 1; day <= 12; ++day)
        out += QByteArray("202405") + (day < 10 ? "0" : "") + QByteArray::number(day) + " 090000 091000 " + tail + "\r\n";
    return out;
}

struct Outcome {
    QByteArray phoneLog;
    QByteArray netLog;
    QList<HeldLine> unwritten;
    QStringList rescued; // rescue files named at the end
    int told = 0;        // "cannot be written" notices
    int recovered = 0;   // "written again" notices
    bool sessionDropped = false;
    QStringList leftovers; // files other than the program's own at the end
    QStringList failedPaths;
};

// Once: write k alone fails. Outage: every write fails from write k for 25 s; LongOutage: for
// 100 s. LogsOnly: from write k, for 100 s, the logs cannot be replaced but the small pending
// files still can (a disk too full for a copy of a long log).
enum class Fault { None,
                   Once,
                   Outage,
                   LongOutage,
                   LogsOnly };

// Runs the day with write `k` (0-based, counting every write and every rename) failing. With
// `crashAt` the program is killed at that moment (nothing more is written) and started again.
// Rescue directories: none; one on a disk that does not fail; or a first one on the data
// directory's disk, which fails with it, and a second one in memory.
enum class Rescue { None,
                    Apart,
                    SameDiskThenMemory };

Outcome runDay(Fault fault, int k, int *writes = nullptr, const QDateTime &crashAt = {}, Rescue rescue = Rescue::None)
{
    TempDataDir dir(TempDataDir::InMemory {});
    TempDataDir rescueDir(TempDataDir::InMemory {});
    // The Monitor makes the rescue directories itself when it first needs them.
    const QString stateDir = rescueDir.path() + QStringLiteral("state/");
    const QString memoryDir = rescueDir.path() + QStringLiteral("memory/");
    const QStringList rescueDirs = rescue == Rescue::None ? QStringList()
        : rescue == Rescue::Apart                         ? QStringList {memoryDir}
                                                          : QStringList {stateDir, memoryDir};
    dir.write(QStringLiteral("lm.ini"), kIni);
    dir.write(QStringLiteral("lm.tlf"), oldLog("60 0,22 0,75 (ALLE)"));
    dir.write(QStringLiteral("lm.isp"), oldLog("60 0,25 0 300 (ALLE)"));
    // The pending lines of a Session that was interrupted yesterday.
    dir.write(QStringLiteral("lm.txx"), crlf({"20240610 220000 220512 120 0,11 0,75 (ALLE)"}));
    dir.write(QStringLiteral("lm.ixx"), crlf({"20240610 220000 220512 60 0,25 0 300 (ALLE)"}));

    Outcome out;
    QDateTime now = at(16, 58, 0);
    QDateTime outageEnd;
    int calls = 0;
    setWriteFaultHook([&](const QString &path) {
        // The memory directory does not fail; the state directory is on the data directory's disk.
        if (path.startsWith(memoryDir))
            return QString();
        const int n = calls++;
        bool fail = fault != Fault::None && n == k;
        if (fail && fault != Fault::Once)
            outageEnd = now.addSecs(fault == Fault::Outage ? 25 : 100);
        if (outageEnd.isValid() && now < outageEnd)
            fail = true;
        if (fault == Fault::LogsOnly)
            fail = fail && (path.endsWith(QLatin1String("lm.tlf")) || path.endsWith(QLatin1String("lm.isp")));
        if (!fail)
            return QString();
        if (now < at(17, 1, 41)) // not while ending
            out.failedPaths.append(QFileInfo(path).fileName());
        return QStringLiteral("No space left on device");
    });
    auto tell = [&](const WriteNotice &n) {
        out.told += n.failed;
        out.recovered += n.recovered;
    };

    {
        Monitor m(dir.path());
        m.setRescueDirs(rescueDirs);
        tell(m.startUp().notice);
        auto alive = [&] { return !crashAt.isValid() || now < crashAt; };
        auto session = [&](QDateTime from, QDateTime to) {
            for (now = from; now <= to && alive(); now = now.addSecs(1)) {
                tell(m.tick(now, true).notice);
                out.sessionDropped |= !m.online();
                if (m.sessionStart().secsTo(now) % 30 == 29)
                    tell(m.flush(now));
            }
        };
        auto idle = [&](QDateTime from, QDateTime to) {
            for (now = from; now <= to && alive(); now = now.addSecs(1))
                tell(m.tick(now, false).notice);
        };
        idle(at(16, 58, 0), at(16, 58, 4));
        session(at(16, 58, 5), at(17, 0, 30)); // split at 17:00
        idle(at(17, 0, 31), at(17, 1, 10));
        session(at(17, 1, 11), at(17, 1, 40));
        if (alive()) {
            now = at(17, 1, 41);
            const CloseReport report = m.close(now);
            out.unwritten = report.unwritten;
            out.rescued = report.rescued;
        }
    }
    // The next start, long after any outage. (A killed program leaves its Monitor as it was.)
    setWriteFaultHook({});
    now = at(18, 0, 0);
    {
        Monitor next(dir.path());
        next.setRescueDirs(rescueDirs);
        // What the start and the close wrote is read from the files below.
        std::ignore = next.startUp();
        std::ignore = next.close(now);
    }
    if (writes)
        *writes = calls;
    out.phoneLog = dir.read(QStringLiteral("lm.tlf"));
    out.netLog = dir.read(QStringLiteral("lm.isp"));
    const QStringList own = {"lm.ini", "lm.tlf", "lm.isp", "lm.tb", "lm.ib"};
    for (const QString &f : dir.entries())
        if (!own.contains(f))
            out.leftovers.append(f);
    for (const QString &d : rescueDirs)
        for (const QString &f : QDir(d).entryList(QDir::Files | QDir::Hidden))
            out.leftovers.append(d + f);
    return out;
}

// A Segment is its line without the end time.
QByteArray segmentOf(const QByteArray &line) { return line.left(15) + line.mid(22); }

// The log's lines with the lines reported unwritten put in; an unwritten line takes the place of
// the earlier form of its Segment that the pending file kept.
QList<QByteArray> withUnwritten(const QByteArray &log, const QList<HeldLine> &unwritten, Track track)
{
    QList<QByteArray> lines = splitLines(log);
    for (const HeldLine &h : unwritten) {
        if (h.track != track)
            continue;
        lines.removeIf([&](const QByteArray &l) { return segmentOf(l) == segmentOf(h.line); });
        lines.append(h.line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// After a kill at `crashAt` and the next start: every Segment that ended before the kill is in
// its log exactly once, and of a Segment open at the kill at most its last 32 seconds are lost
// (the 30-second flush and the one failed write).
void checkKilled(const Outcome &clean, const Outcome &o, const QDateTime &crashAt)
{
    auto timeOf = [](const QByteArray &line, int at) {
        return QDateTime(QDate::fromString(QString::fromLatin1(line.left(8)), QStringLiteral("yyyyMMdd")),
                         QTime::fromString(QString::fromLatin1(line.mid(at, 6)), QStringLiteral("hhmmss")));
    };
    for (const auto &[cleanLog, log] : {std::pair {clean.phoneLog, o.phoneLog}, std::pair {clean.netLog, o.netLog}}) {
        QList<QByteArray> left = splitLines(log);
        for (const QByteArray &line : splitLines(cleanLog)) {
            const QDateTime start = timeOf(line, 9), end = timeOf(line, 16);
            if (end < crashAt) {
                QVERIFY2(left.removeOne(line), line.constData());
            } else if (start < crashAt) {
                const auto it = std::find_if(left.begin(), left.end(), [&](const QByteArray &l) {
                    return segmentOf(l) == segmentOf(line);
                });
                if (it != left.end()) {
                    QVERIFY2(timeOf(*it, 16).secsTo(crashAt) <= 32, it->constData());
                    left.erase(it);
                } else {
                    QVERIFY2(start.secsTo(crashAt) <= 32, line.constData());
                }
            }
        }
        QVERIFY2(left.isEmpty(), left.join(" | ").constData()); // nothing twice, nothing made up
    }
}

} // namespace

class TestWriteFaults : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { setWriteFaultHook({}); }

    void everyWriteFails_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("k");
        int writes = 0;
        const Outcome clean = runDay(Fault::None, -1, &writes);
        // The day without faults: both pending lines merged, a Session split at 17:00, a second
        // Session ended by the program's end.
        QCOMPARE(splitLines(clean.phoneLog).size(), 12 + 1 + 2 + 1);
        QCOMPARE(splitLines(clean.netLog).size(), 12 + 1 + 1 + 1);
        QVERIFY(writes > 20);
        for (int k = 0; k < writes; ++k) {
            QTest::addRow("write %d fails once", k) << int(Fault::Once) << k;
            QTest::addRow("outage from write %d", k) << int(Fault::Outage) << k;
            QTest::addRow("long outage from write %d", k) << int(Fault::LongOutage) << k;
            QTest::addRow("logs alone from write %d", k) << int(Fault::LogsOnly) << k;
        }
    }

    void everyWriteFails()
    {
        QFETCH(int, fault);
        QFETCH(int, k);
        static const Outcome clean = runDay(Fault::None, -1);
        const Outcome o = runDay(Fault(fault), k);

        QVERIFY2(!o.sessionDropped, "a failed write ended a Session");
        QVERIFY2(o.leftovers.isEmpty(), qPrintable(o.leftovers.join(u' ')));
        if (fault == int(Fault::Once))
            QVERIFY(o.unwritten.isEmpty());
        // Nothing lost, nothing twice: the logs as without faults, less only what was reported
        // as unwritten at the end.
        QCOMPARE(withUnwritten(o.phoneLog, o.unwritten, Track::Phone), withUnwritten(clean.phoneLog, {}, Track::Phone));
        QCOMPARE(withUnwritten(o.netLog, o.unwritten, Track::Net), withUnwritten(clean.netLog, {}, Track::Net));

        // Told once. A failed rewrite of the settings file is told only at the start (it is
        // tried again at the next start); every failed record write is told.
        QVERIFY2(o.told <= 1, qPrintable(QString::number(o.told)));
        QVERIFY(o.recovered <= o.told);
        const QStringList records = {"lm.tlf", "lm.isp", "lm.txx", "lm.ixx", "lm.tb", "lm.ib"};
        const bool recordWrite = std::any_of(o.failedPaths.begin(), o.failedPaths.end(),
                                             [&](const QString &f) { return records.contains(f); });
        if (recordWrite)
            QCOMPARE(o.told, 1);
    }

    // The program is killed during the day while write k fails once, or while the logs cannot
    // be replaced. After the next start every Segment that ended before the kill is in its log
    // exactly once, and of a Segment open at the kill at most its last 32 seconds are lost (the
    // 30-second flush and the one failed write).
    void killedWhileWritesFail_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("k");
        QTest::addColumn<QDateTime>("crashAt");
        int writes = 0;
        runDay(Fault::None, -1, &writes);
        const QList<QDateTime> kills = {at(16, 58, 20), at(16, 59, 10), at(16, 59, 50), at(17, 0, 5),
                                        at(17, 0, 40), at(17, 1, 25)};
        for (const QDateTime &kill : kills) {
            const QByteArray when = kill.toString(QStringLiteral("hh:mm:ss")).toLatin1();
            QTest::addRow("no fault, killed at %s", when.constData()) << int(Fault::None) << -1 << kill;
            for (int k = 0; k < writes; ++k) {
                QTest::addRow("write %d fails once, killed at %s", k, when.constData()) << int(Fault::Once) << k << kill;
                QTest::addRow("logs alone from write %d, killed at %s", k, when.constData()) << int(Fault::LogsOnly) << k << kill;
            }
        }
    }

    void killedWhileWritesFail()
    {
        QFETCH(int, fault);
        QFETCH(int, k);
        QFETCH(QDateTime, crashAt);
        static const Outcome clean = runDay(Fault::None, -1);
        const Outcome o = runDay(Fault(fault), k, nullptr, crashAt);
        QVERIFY2(o.leftovers.isEmpty(), qPrintable(o.leftovers.join(u' ')));
        checkKilled(clean, o, crashAt);
    }

    // With a rescue directory on a disk that does not fail, every outage of the data directory
    // ends with the logs exactly as without faults, whether the program ends during the outage
    // or is killed in it: what the data directory could not take was kept in the rescue
    // directory and merged at the next start, which leaves it empty. The same when the first
    // rescue directory is on the failing disk too and only the second, in memory, takes them.
    void rescueDirectoryKeepsEverything_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("k");
        QTest::addColumn<QDateTime>("crashAt");
        QTest::addColumn<int>("rescue");
        int writes = 0;
        runDay(Fault::None, -1, &writes, {}, Rescue::Apart);
        const QList<QDateTime> kills = {QDateTime(), at(16, 59, 10), at(17, 0, 5), at(17, 0, 40), at(17, 1, 25)};
        for (const QDateTime &kill : kills) {
            const QByteArray when = kill.isValid() ? "killed at " + kill.toString(QStringLiteral("hh:mm:ss")).toLatin1()
                                                   : QByteArray("ended at 17:01:41");
            for (int k = 0; k < writes; ++k) {
                for (const Fault f : {Fault::LongOutage, Fault::Outage})
                    QTest::addRow("%s from write %d, %s", f == Fault::LongOutage ? "long outage" : "outage", k,
                                  when.constData())
                        << int(f) << k << kill << int(Rescue::Apart);
                QTest::addRow("long outage from write %d, first rescue directory failing too, %s", k, when.constData())
                    << int(Fault::LongOutage) << k << kill << int(Rescue::SameDiskThenMemory);
            }
        }
    }

    void rescueDirectoryKeepsEverything()
    {
        QFETCH(int, fault);
        QFETCH(int, k);
        QFETCH(QDateTime, crashAt);
        QFETCH(int, rescue);
        static const Outcome clean = runDay(Fault::None, -1);
        const Outcome o = runDay(Fault(fault), k, nullptr, crashAt, Rescue(rescue));
        QVERIFY2(o.leftovers.isEmpty(), qPrintable(o.leftovers.join(u' ')));
        QVERIFY(o.unwritten.isEmpty());
        QVERIFY(!o.sessionDropped);
        if (!crashAt.isValid()) {
            QCOMPARE(o.phoneLog, clean.phoneLog);
            QCOMPARE(o.netLog, clean.netLog);
            for (const QString &file : o.rescued)
                QVERIFY2(file.contains(QLatin1String("/memory/")), qPrintable(file));
            return;
        }
        checkKilled(clean, o, crashAt);
    }
};

QTEST_GUILESS_MAIN(TestWriteFaults)
#include "test_write_faults.moc"
