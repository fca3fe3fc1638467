// The Monitor driven tick by tick with a made-up clock and a made-up connection probe.
#include "monitor/monitor.h"
#include "storage/text_file.h"
#include "tariff/pricing.h"
#include "support/temp_data_dir.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>
#include <QtTest>

#include <tuple>

using namespace linjemon;
using linjemon::testsupport::TempDataDir;

namespace {

// A Tuesday in summer, so no clock change falls on it.
const QDate kDay(2024, 6, 11);

QDateTime at(int h, int m, int s, QDate day = kDay) { return QDateTime(day, QTime(h, m, s)); }

// Telephone: band 1 08:00-16:59 at 0,22 per 60 s, band 2 17:00-08:00 at 0,11 per 120 s, every
// day. Internet: one band round the clock.
QByteArray iniText(int phoneDelay, int netDelay, bool internet, const char *extra = "")
{
    QByteArray s = "[OPPSTART]\r\nAlt1=Oppringt nettverk\r\n\r\n"
                   "[TELE]\r\nAktiv=Lokal\r\n\r\n"
                   "[Lokal]\r\nStart=0,75\r\nTid1=0800/1659/60/0,22/1/1/1\r\nTid2=1700/0800/120/0,11/1/1/1\r\n\r\n";
    s += internet ? "[INTERNET]\r\nBetaler=1\r\nAktiv=Nett\r\n\r\n" : "[INTERNET]\r\nBetaler=0\r\nAktiv=Nett\r\n\r\n";
    s += "[Nett]\r\nFritot=300\r\nStart=0\r\nTid1=0000/2359/60/0,25/0/1/1/1\r\n\r\n";
    s += "[FORSINKELSE]\r\nTelefon=" + QByteArray::number(phoneDelay) + "\r\nInternet=" + QByteArray::number(netDelay) + "\r\n";
    s += extra;
    return s;
}

// A Monitor on a data directory of its own.
class Fixture : public TempDataDir {
public:
    explicit Fixture(int phoneDelay = 0, int netDelay = 0, bool internet = true, const char *extra = "")
    {
        write("lm.ini", iniText(phoneDelay, netDelay, internet, extra));
        monitor = std::make_unique<Monitor>(path());
        std::ignore = monitor->startUp(); // the tests read what it did in the files
    }
    QList<QByteArray> lines(const QString &name) const { return readLines(file(name)); }

    // Ticks once a second from `from` to `to`, both included, with the probe's answer; the
    // result of the last tick (every result is kept in `results`).
    const TickResult &run(const QDateTime &from, const QDateTime &to, bool connected)
    {
        last = TickResult();
        for (QDateTime t = from; t <= to; t = t.addSecs(1)) {
            last = monitor->tick(t, connected);
            results.append(last);
        }
        return last;
    }
    // One tick whose result the test does not read (it reads the files).
    void tick(const QDateTime &now, bool connected) { std::ignore = monitor->tick(now, connected); }

    std::unique_ptr<Monitor> monitor;
    QList<TickResult> results;
    TickResult last;
};

} // namespace

class TestMonitor : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { setWriteFaultHook({}); }

    void idleWithoutConnectionDoesNothing()
    {
        Fixture f;
        const TickResult r = f.run(at(12, 0, 0), at(12, 0, 5), false);
        QVERIFY(!r.connected);
        QVERIFY(!r.sessionStarted && !r.sessionEnded);
        QVERIFY(!f.monitor->online());
        QVERIFY(!f.exists("lm.tlf") && !f.exists("lm.isp") && !f.exists("lm.txx"));
    }

    void connectionStartsSessionWithDelays()
    {
        Fixture f(10, -30);
        const TickResult r = f.monitor->tick(at(12, 0, 0), true);
        QVERIFY(r.connected);
        QVERIFY(r.sessionStarted);
        QVERIFY(f.monitor->online());
        QCOMPARE(f.monitor->phoneTrack().head, QByteArray("20240611 115950"));
        QCOMPARE(f.monitor->netTrack().head, QByteArray("20240611 120030"));
        QCOMPARE(f.monitor->phoneTrack().band, 1);
        QCOMPARE(f.monitor->sessionStart(), at(12, 0, 0));
        QCOMPARE(f.monitor->alarm().reference, at(12, 0, 0));
        // Nothing is written at the start of a Session.
        QVERIFY(!f.exists("lm.tlf") && !f.exists("lm.txx"));

        // The internet line ends at its start until the clock passes it.
        QCOMPARE(f.monitor->openNetLine(at(12, 0, 10)), QByteArray("20240611 120030 120030 60 0,25 0 300 (ALLE)"));
        QCOMPARE(f.monitor->openNetLine(at(12, 0, 45)), QByteArray("20240611 120030 120045 60 0,25 0 300 (ALLE)"));
        QCOMPARE(f.monitor->openPhoneLine(at(12, 0, 45)), QByteArray("20240611 115950 120045 60 0,22 0,75 (ALLE)"));
    }

    void onlineTicksKeepSessionAndEndWritesBothRecords()
    {
        Fixture f(10, -30);
        f.run(at(12, 0, 0), at(12, 1, 0), true);
        for (int i = 1; i < f.results.size(); ++i) {
            QVERIFY(!f.results[i].sessionStarted);
            QVERIFY(f.results[i].splits.isEmpty());
        }
        QVERIFY(!f.exists("lm.tlf"));
        const TickResult r = f.monitor->tick(at(12, 1, 1), false);
        QVERIFY(r.sessionEnded);
        QVERIFY(!r.connected);
        QVERIFY(!f.monitor->online());
        QCOMPARE(f.lines("lm.tlf"), QList<QByteArray> {"20240611 115950 120101 60 0,22 0,75 (ALLE)"});
        QCOMPARE(f.lines("lm.isp"), QList<QByteArray> {"20240611 120030 120101 60 0,25 0 300 (ALLE)"});
        QVERIFY(!f.exists("lm.txx") && !f.exists("lm.ixx"));

        // Idle again: further ticks without a connection write nothing more.
        f.run(at(12, 1, 2), at(12, 1, 10), false);
        QCOMPARE(f.lines("lm.tlf").size(), 1);
    }

    void newConnectionAfterGapStartsNewSession()
    {
        Fixture f;
        f.run(at(12, 0, 0), at(12, 0, 10), true);
        f.run(at(12, 0, 11), at(12, 0, 12), false);
        const TickResult r = f.monitor->tick(at(12, 0, 13), true);
        QVERIFY(r.sessionStarted);
        f.tick(at(12, 0, 20), false);
        QCOMPARE(f.lines("lm.tlf"), (QList<QByteArray> {"20240611 120000 120011 60 0,22 0,75 (ALLE)", "20240611 120013 120020 60 0,22 0,75 (ALLE)"}));
    }

    // A source that kept its last answer a while after it went away: the Session ends when it
    // went away, but never before its open Segment began nor after the tick that ends it.
    void sessionEndsWhenSourceWentAway_data()
    {
        QTest::addColumn<QDateTime>("end"); // the tick that finds the line down; online each second before
        QTest::addColumn<QDateTime>("downSince");
        QTest::addColumn<QList<QByteArray>>("phone");
        QTest::newRow("no moment told") << at(16, 58, 41) << QDateTime()
                                        << QList<QByteArray> {"20240611 165800 165841 60 0,22 0,75 (ALLE)"};
        QTest::newRow("ten seconds before") << at(16, 58, 41) << at(16, 58, 31)
                                            << QList<QByteArray> {"20240611 165800 165831 60 0,22 0,75 (ALLE)"};
        QTest::newRow("later than the tick") << at(16, 58, 41) << at(16, 59, 0)
                                             << QList<QByteArray> {"20240611 165800 165841 60 0,22 0,75 (ALLE)"};
        QTest::newRow("before a band change") << at(17, 0, 6) << at(16, 59, 58)
                                              << QList<QByteArray> {"20240611 165800 170000 60 0,22 0,75 (ALLE)",
                                                                    "20240611 170000 170000 120 0,11 0,75 (ALLE)"};
    }

    void sessionEndsWhenSourceWentAway()
    {
        QFETCH(QDateTime, end);
        QFETCH(QDateTime, downSince);
        QFETCH(QList<QByteArray>, phone);
        Fixture f(0, 0, false);
        f.run(at(16, 58, 0), end.addSecs(-1), true);
        QVERIFY(f.monitor->tick(end, false, downSince).sessionEnded);
        QCOMPARE(f.lines("lm.tlf"), phone);
    }

    void bandChangeSplitsOnlyItsTrack()
    {
        Fixture f;
        f.run(at(16, 59, 0), at(16, 59, 59), true);
        QVERIFY(!f.exists("lm.tlf"));
        const TickResult split = f.monitor->tick(at(17, 0, 0), true);
        QCOMPARE(split.splits, QList<Track> {Track::Phone});
        QCOMPARE(f.lines("lm.tlf"), QList<QByteArray> {"20240611 165900 170000 60 0,22 0,75 (ALLE)"});
        QCOMPARE(f.monitor->phoneTrack().head, QByteArray("20240611 170000"));
        QCOMPARE(f.monitor->phoneTrack().band, 2);
        QVERIFY(!f.exists("lm.isp"));
        f.run(at(17, 0, 1), at(17, 0, 29), true);
        f.tick(at(17, 0, 30), false);
        QCOMPARE(f.lines("lm.tlf"), (QList<QByteArray> {"20240611 165900 170000 60 0,22 0,75 (ALLE)", "20240611 170000 170030 120 0,11 0,75 (ALLE)"}));
        QCOMPARE(f.lines("lm.isp"), QList<QByteArray> {"20240611 165900 170030 60 0,25 0 300 (ALLE)"});
    }

    void sessionAcrossMidnightKeepsStartDate()
    {
        Fixture f(0, 0, false);
        f.run(at(23, 59, 50), at(23, 59, 59), true);
        f.run(at(0, 0, 0, kDay.addDays(1)), at(0, 0, 9, kDay.addDays(1)), true);
        f.tick(at(0, 0, 10, kDay.addDays(1)), false);
        // Band 2 runs across midnight, so there is no split; the line keeps its start date.
        QCOMPARE(f.lines("lm.tlf"), QList<QByteArray> {"20240611 235950 000010 120 0,11 0,75 (ALLE)"});
        QVERIFY(!f.exists("lm.isp"));
    }

    // The wall clock jumps during a Session: set back an hour, on a day (suspend and resume), on
    // a little (a late tick or a small correction, counted as time online), and a jump seen
    // first by the end of the Session or by the program's end. Every line reads back with the
    // duration it had on the clock before and after the jump; none runs backwards.
    void clockJumps_data()
    {
        QTest::addColumn<QDateTime>("jumpTo");
        QTest::addColumn<QString>("after"); // "online", "ends" (gone at the first tick) or "close"
        QTest::addColumn<QList<QByteArray>>("phone");
        QTest::addColumn<QList<QByteArray>>("net");
        QTest::addColumn<qint64>("onlineSeconds"); // at the last tick online; the jump counts 1 s
        const QDate next = kDay.addDays(1);
        QTest::newRow("back an hour") << at(11, 10, 1) << "online"
                                      << QList<QByteArray> {"20240611 111001 111501 60 0,22 0,75 (ALLE)", "20240611 120000 121000 60 0,22 0,75 (ALLE)"}
                                      << QList<QByteArray> {"20240611 111001 111501 60 0,25 0 300 (ALLE)", "20240611 120000 121000 60 0,25 0 300 (ALLE)"}
                                      << qint64(900);
        QTest::newRow("on a day") << at(12, 10, 1, next) << "online"
                                  << QList<QByteArray> {"20240611 120000 121000 60 0,22 0,75 (ALLE)", "20240612 121001 121501 60 0,22 0,75 (ALLE)"}
                                  << QList<QByteArray> {"20240611 120000 121000 60 0,25 0 300 (ALLE)", "20240612 121001 121501 60 0,25 0 300 (ALLE)"}
                                  << qint64(900);
        QTest::newRow("on five minutes") << at(12, 15, 0) << "online"
                                         << QList<QByteArray> {"20240611 120000 122000 60 0,22 0,75 (ALLE)"}
                                         << QList<QByteArray> {"20240611 120000 122000 60 0,25 0 300 (ALLE)"}
                                         << qint64(1199);
        // A small step back (a time-sync correction) is no jump: the Segment goes on, and its
        // end stays at the latest time reached until the clock passes it again.
        QTest::newRow("back two seconds") << at(12, 9, 59) << "online"
                                          << QList<QByteArray> {"20240611 120000 121459 60 0,22 0,75 (ALLE)"}
                                          << QList<QByteArray> {"20240611 120000 121459 60 0,25 0 300 (ALLE)"}
                                          << qint64(898);
        QTest::newRow("back nine minutes, not passed again") << at(12, 1, 0) << "online"
                                                             << QList<QByteArray> {"20240611 120000 121000 60 0,22 0,75 (ALLE)"}
                                                             << QList<QByteArray> {"20240611 120000 121000 60 0,25 0 300 (ALLE)"}
                                                             << qint64(359);
        QTest::newRow("back eleven minutes") << at(11, 59, 0) << "online"
                                             << QList<QByteArray> {"20240611 115900 120400 60 0,22 0,75 (ALLE)", "20240611 120000 121000 60 0,22 0,75 (ALLE)"}
                                             << QList<QByteArray> {"20240611 115900 120400 60 0,25 0 300 (ALLE)", "20240611 120000 121000 60 0,25 0 300 (ALLE)"}
                                             << qint64(900);
        QTest::newRow("back, then gone") << at(11, 10, 1) << "ends"
                                         << QList<QByteArray> {"20240611 120000 121000 60 0,22 0,75 (ALLE)"}
                                         << QList<QByteArray> {"20240611 120000 121000 60 0,25 0 300 (ALLE)"}
                                         << qint64(-1);
        QTest::newRow("on a day, then gone") << at(12, 10, 1, next) << "ends"
                                             << QList<QByteArray> {"20240611 120000 121000 60 0,22 0,75 (ALLE)"}
                                             << QList<QByteArray> {"20240611 120000 121000 60 0,25 0 300 (ALLE)"}
                                             << qint64(-1);
        QTest::newRow("back, then the program ends") << at(11, 10, 1) << "close"
                                                     << QList<QByteArray> {"20240611 120000 121000 60 0,22 0,75 (ALLE)"}
                                                     << QList<QByteArray> {"20240611 120000 121000 60 0,25 0 300 (ALLE)"}
                                                     << qint64(-1);
    }

    void clockJumps()
    {
        QFETCH(QDateTime, jumpTo);
        QFETCH(QString, after);
        QFETCH(QList<QByteArray>, phone);
        QFETCH(QList<QByteArray>, net);
        QFETCH(qint64, onlineSeconds);
        Fixture f;
        f.run(at(12, 0, 0), at(12, 10, 0), true);
        if (after == QLatin1String("online")) {
            f.run(jumpTo, jumpTo.addSecs(299), true);
            // The pending files carry the new Segments only.
            f.monitor->flush(jumpTo.addSecs(299));
            const QByteArray head = phone.size() == 2 ? RecordHead(jumpTo) : QByteArray("20240611 120000");
            QCOMPARE(f.lines("lm.txx").size(), 1);
            QCOMPARE(f.lines("lm.txx").first().left(15), head);
            QCOMPARE(f.monitor->sessionStart().secsTo(jumpTo.addSecs(299)), onlineSeconds);
            f.tick(jumpTo.addSecs(300), false);
        } else if (after == QLatin1String("ends")) {
            QVERIFY(f.monitor->tick(jumpTo, false).sessionEnded);
        } else {
            f.monitor->flush(jumpTo);
            QCOMPARE(f.lines("lm.txx"), QList<QByteArray> {phone.last()}); // up to the last tick
            std::ignore = f.monitor->close(jumpTo);                        // the logs tell what it wrote
        }
        QCOMPARE(f.lines("lm.tlf"), phone);
        QCOMPARE(f.lines("lm.isp"), net);
        // Read back as timed: no line runs backwards into a day less a few minutes.
        for (const QByteArray &line : f.lines("lm.tlf") + f.lines("lm.isp"))
            QVERIFY2(RecordSeconds(line.mid(9, 6), line.mid(16, 6)) <= 1200, line.constData());
    }

    // The clock is put forward in spring and back in autumn (Norwegian time) during a Session of
    // 30 s: its Segments are split at the change, each line's times giving the seconds it
    // lasted, 30 s in all. A Session that ends on the first tick after the change ends there.
    void clockChanges_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("seconds"); // until the window is gone
        QTest::addColumn<QList<QByteArray>>("phone");
        QTest::addColumn<QList<QByteArray>>("net");
        const QTimeZone oslo("Europe/Oslo");
        QTest::newRow("spring") << QDateTime(QDate(2024, 3, 31), QTime(1, 59, 42), oslo) << 30
                                << QList<QByteArray> {"20240331 015942 020000 120 0,11 0,75 (ALLE)", "20240331 030000 030012 120 0,11 0,75 (ALLE)"}
                                << QList<QByteArray> {"20240331 015942 020000 60 0,25 0 300 (ALLE)", "20240331 030000 030012 60 0,25 0 300 (ALLE)"};
        QTest::newRow("spring, gone at the change") << QDateTime(QDate(2024, 3, 31), QTime(1, 59, 42), oslo) << 18
                                                    << QList<QByteArray> {"20240331 015942 020000 120 0,11 0,75 (ALLE)"}
                                                    << QList<QByteArray> {"20240331 015942 020000 60 0,25 0 300 (ALLE)"};
        // 02:59:42 summer time is 00:59:42 UTC; an hour later the clock shows 02:00 again.
        QTest::newRow("autumn") << QDateTime(QDate(2024, 10, 27), QTime(0, 59, 42), QTimeZone::utc()).toTimeZone(oslo) << 30
                                << QList<QByteArray> {"20241027 020000 020012 120 0,11 0,75 (ALLE)", "20241027 025942 030000 120 0,11 0,75 (ALLE)"}
                                << QList<QByteArray> {"20241027 020000 020012 60 0,25 0 300 (ALLE)", "20241027 025942 030000 60 0,25 0 300 (ALLE)"};
    }

    void clockChanges()
    {
        QFETCH(QDateTime, start);
        QFETCH(int, seconds);
        QFETCH(QList<QByteArray>, phone);
        QFETCH(QList<QByteArray>, net);
        QVERIFY(start.timeZone().isValid());
        Fixture f;
        f.run(start, start.addSecs(seconds - 1), true);
        QVERIFY(f.monitor->tick(start.addSecs(seconds), false).sessionEnded);
        QCOMPARE(f.lines("lm.tlf"), phone);
        QCOMPARE(f.lines("lm.isp"), net);
        qint64 total = 0;
        for (const QByteArray &line : f.lines("lm.tlf"))
            total += RecordSeconds(line.mid(9, 6), line.mid(16, 6));
        QCOMPARE(total, qint64(seconds));
    }

    void delayedStart_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("delay");
        QTest::addColumn<QDateTime>("start");
        QTest::newRow("earlier") << at(12, 0, 0) << 10 << at(11, 59, 50);
        QTest::newRow("later") << at(12, 0, 0) << -30 << at(12, 0, 30);
        QTest::newRow("none") << at(12, 0, 0) << 0 << at(12, 0, 0);
        QTest::newRow("across the hour") << at(9, 59, 55) << -10 << at(10, 0, 5);
        QTest::newRow("before midnight stops at 00:00:00") << at(0, 0, 20) << 30 << at(0, 0, 0);
        QTest::newRow("exactly to midnight") << at(0, 0, 30) << 30 << at(0, 0, 0);
        QTest::newRow("after midnight stops at 23:59:59") << at(23, 59, 50) << -30 << at(23, 59, 59);
        QTest::newRow("last second") << at(23, 59, 0) << -59 << at(23, 59, 59);
    }
    void delayedStart()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, delay);
        QFETCH(QDateTime, start);
        QCOMPARE(DelayedStart(now, delay), start);
    }

    void delayAcrossMidnightStaysOnTheDate()
    {
        Fixture f(30, -30);
        f.tick(at(0, 0, 20), true);
        QCOMPARE(f.monitor->phoneTrack().head, QByteArray("20240611 000000"));
        QCOMPARE(f.monitor->netTrack().head, QByteArray("20240611 000050"));
        Fixture g(30, -30);
        g.tick(at(23, 59, 50), true);
        QCOMPARE(g.monitor->phoneTrack().head, QByteArray("20240611 235920"));
        QCOMPARE(g.monitor->netTrack().head, QByteArray("20240611 235959"));
    }

    void flushWritesPendingFiles()
    {
        Fixture f(10, -30);
        f.monitor->flush(at(11, 0, 0));
        QVERIFY(!f.exists("lm.txx")); // not online
        f.run(at(12, 0, 0), at(12, 0, 30), true);
        QVERIFY(!f.exists("lm.txx"));
        const WriteNotice n = f.monitor->flush(at(12, 0, 30));
        QVERIFY(!n.failed && !n.recovered);
        QCOMPARE(f.lines("lm.txx"), QList<QByteArray> {"20240611 115950 120030 60 0,22 0,75 (ALLE)"});
        QCOMPARE(f.lines("lm.ixx"), QList<QByteArray> {"20240611 120030 120030 60 0,25 0 300 (ALLE)"});
        f.run(at(12, 0, 31), at(12, 1, 0), true);
        f.monitor->flush(at(12, 1, 0));
        QCOMPARE(f.lines("lm.txx"), QList<QByteArray> {"20240611 115950 120100 60 0,22 0,75 (ALLE)"});
        f.tick(at(12, 1, 1), false);
        QVERIFY(!f.exists("lm.txx") && !f.exists("lm.ixx"));
    }

    void flushWithoutInternetWritesOnlyTelephone()
    {
        Fixture f(0, 0, false);
        f.tick(at(12, 0, 0), true);
        f.monitor->flush(at(12, 0, 30));
        QVERIFY(f.exists("lm.txx"));
        QVERIFY(!f.exists("lm.ixx"));
    }

    void pendingRecordsOfACrashAreMergedAtStart()
    {
        TempDataDir dir;
        const QString path = dir.path();
        QFile ini(path + "lm.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(iniText(0, 0, true));
        ini.close();
        {
            Monitor first(path);
            // The first program's start and tick; the logs tell what they did.
            std::ignore = first.startUp();
            std::ignore = first.tick(at(12, 0, 0), true);
            first.flush(at(12, 0, 30));
            // The program dies here: no close, no commit.
        }
        Monitor second(path);
        const StartupReport r = second.startUp();
        QCOMPARE(r.merge.merged, 2);
        QCOMPARE(readLines(path + "lm.tlf"), QList<QByteArray> {"20240611 120000 120030 60 0,22 0,75 (ALLE)"});
        QCOMPARE(readLines(path + "lm.isp"), QList<QByteArray> {"20240611 120000 120030 60 0,25 0 300 (ALLE)"});
        QVERIFY(!QFile::exists(path + "lm.txx"));
    }

    void failedCommitIsHeldRetriedAndToldOnce()
    {
        Fixture f;
        f.run(at(12, 0, 0), at(12, 0, 10), true);
        f.monitor->flush(at(12, 0, 10));
        const QString log = f.file("lm.tlf");
        setWriteFaultHook([log](const QString &path) {
            return path.startsWith(log) ? QStringLiteral("disk full") : QString();
        });
        const TickResult end = f.monitor->tick(at(12, 0, 11), false);
        QVERIFY(end.sessionEnded);
        QVERIFY(end.notice.failed);
        QCOMPARE(end.notice.error, QStringLiteral("disk full"));
        QVERIFY(!f.exists("lm.tlf"));
        QVERIFY(f.exists("lm.txx")); // the pending file stays while its line is not in the log
        QCOMPARE(f.monitor->heldLines().size(), 1);

        // Told once: the retries that fail stay quiet.
        f.run(at(12, 0, 12), at(12, 0, 20), false);
        for (int i = 1; i < f.results.size(); ++i)
            QVERIFY(!f.results[i].notice.failed);
        QVERIFY(!f.exists("lm.tlf"));

        setWriteFaultHook({});
        const TickResult back = f.monitor->tick(at(12, 0, 21), false);
        QVERIFY(back.notice.recovered);
        QVERIFY(!back.notice.failed);
        // The line keeps the end of its Segment, not the moment it finally went in.
        QCOMPARE(f.lines("lm.tlf"), QList<QByteArray> {"20240611 120000 120011 60 0,22 0,75 (ALLE)"});
        QVERIFY(f.monitor->heldLines().isEmpty());
        QVERIFY(!f.exists("lm.txx"));
        QVERIFY(!f.monitor->tick(at(12, 0, 22), false).notice.recovered);
    }

    void failedSplitCommitKeepsBothSegments()
    {
        Fixture f(0, 0, false);
        f.run(at(16, 59, 50), at(16, 59, 59), true);
        const QString log = f.file("lm.tlf");
        setWriteFaultHook([log](const QString &path) {
            return path.startsWith(log) ? QStringLiteral("read-only") : QString();
        });
        const TickResult split = f.monitor->tick(at(17, 0, 0), true);
        QVERIFY(split.notice.failed);
        QCOMPARE(f.monitor->phoneTrack().head, QByteArray("20240611 170000"));
        f.run(at(17, 0, 1), at(17, 0, 5), true);
        setWriteFaultHook({});
        const TickResult r = f.monitor->tick(at(17, 0, 6), true);
        QVERIFY(r.notice.recovered);
        // The open Segment's pending line is put back after the held commit deleted it.
        QCOMPARE(f.lines("lm.txx"), QList<QByteArray> {"20240611 170000 170006 120 0,11 0,75 (ALLE)"});
        f.tick(at(17, 0, 10), false);
        QCOMPARE(f.lines("lm.tlf"), (QList<QByteArray> {"20240611 165950 170000 60 0,22 0,75 (ALLE)", "20240611 170000 170010 120 0,11 0,75 (ALLE)"}));
    }

    void failedFlushIsToldAndRecovers()
    {
        Fixture f(0, 0, false);
        f.tick(at(12, 0, 0), true);
        const QString pending = f.file("lm.txx");
        setWriteFaultHook([pending](const QString &path) {
            return path.startsWith(pending) ? QStringLiteral("no space") : QString();
        });
        QVERIFY(f.monitor->flush(at(12, 0, 30)).failed);
        QVERIFY(!f.monitor->flush(at(12, 1, 0)).failed);
        setWriteFaultHook({});
        QVERIFY(f.monitor->flush(at(12, 1, 30)).recovered);
    }

    void reloadDuringSessionSplitsAtNextTick()
    {
        Fixture f(0, 0, false);
        f.run(at(12, 0, 0), at(12, 0, 10), true);
        // The user changes the tariff: band 1 now ends at 11:59, band 2 covers the rest.
        QByteArray ini = iniText(0, 0, false);
        ini.replace("Tid1=0800/1659/60/0,22/1/1/1", "Tid1=0800/1159/30/0,40/1/1/1");
        ini.replace("Tid2=1700/0800/120/0,11/1/1/1", "Tid2=1200/0800/120/0,11/1/1/1");
        f.write("lm.ini", ini);
        (void)f.monitor->reloadSettings(at(12, 0, 10)); // the ticks after it show what it changed
        QVERIFY(f.exists("lm.ini"));
        const TickResult r = f.monitor->tick(at(12, 0, 11), true);
        QCOMPARE(r.splits, QList<Track> {Track::Phone});
        // The line of the old Segment is built under the new table: band 1 is now 30 s at 0,40.
        QCOMPARE(f.lines("lm.tlf"), QList<QByteArray> {"20240611 120000 120011 30 0,4 0,75 (ALLE)"});
        f.tick(at(12, 0, 20), false);
        QCOMPARE(f.lines("lm.tlf").last(), QByteArray("20240611 120011 120020 120 0,11 0,75 (ALLE)"));
    }

    // The setup dialog closes during a Session: the alarms keep the Session's schedule (the
    // first interval from its start, then every repeat interval). The next is the first of it
    // after the reload, with the settings as reloaded; a time already past gives no alarm.
    void alarmAfterReload_data()
    {
        QTest::addColumn<QByteArray>("before"); // the [ALARM] section at the Session start
        QTest::addColumn<QByteArray>("after");  // and as reloaded
        QTest::addColumn<int>("reloadMinute");
        QTest::addColumn<QList<int>>("alarmMinutes");
        const QByteArray first60 = "Varsel-1=1\r\nLengde-1=60\r\nVarsel-2=0\r\nLengde-2=30\r\n";
        const QByteArray repeat30 = "Varsel-1=1\r\nLengde-1=60\r\nVarsel-2=1\r\nLengde-2=30\r\n";
        QTest::newRow("before the first") << first60 << first60 << 50 << QList<int> {60};
        QTest::newRow("before the first, repeating") << repeat30 << repeat30 << 50 << QList<int> {60, 90, 120};
        QTest::newRow("between repeats") << repeat30 << repeat30 << 70 << QList<int> {60, 90, 120};
        QTest::newRow("after the only alarm") << first60 << first60 << 70 << QList<int> {60};
        QTest::newRow("first moved into the past") << first60 << QByteArray("Varsel-1=1\r\nLengde-1=30\r\n") << 50
                                                   << QList<int> {};
        QTest::newRow("first moved into the past, repeating")
            << first60 << QByteArray("Varsel-1=1\r\nLengde-1=30\r\nVarsel-2=1\r\nLengde-2=20\r\n") << 50
            << QList<int> {70, 90, 110, 130};
        QTest::newRow("first moved later") << repeat30 << QByteArray("Varsel-1=1\r\nLengde-1=70\r\nVarsel-2=1\r\nLengde-2=30\r\n")
                                           << 50 << QList<int> {70, 100, 130};
        QTest::newRow("first switched off") << repeat30 << QByteArray("Varsel-1=0\r\nLengde-1=60\r\n") << 50 << QList<int> {};
    }
    void alarmAfterReload()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(int, reloadMinute);
        QFETCH(QList<int>, alarmMinutes);
        const QByteArray box = "Visuell=0\r\n";
        Fixture f(0, 0, false, ("\r\n[ALARM]\r\n" + before + box).constData());
        QList<int> fired;
        for (int t = 0; t <= 135 * 60; ++t) {
            const QDateTime now = at(12, 0, 0).addSecs(t);
            if (t == reloadMinute * 60) {
                f.write("lm.ini", iniText(0, 0, false, ("\r\n[ALARM]\r\n" + after + box).constData()));
                (void)f.monitor->reloadSettings(now);
            }
            const TickResult r = f.monitor->tick(now, true);
            if (r.alarm.fired) {
                QCOMPARE(t % 60, 0);
                fired.append(t / 60);
                f.monitor->alarmDone(); // no box: the next may be armed at once
            }
        }
        QCOMPARE(fired, alarmMinutes);
    }

    // A reload while an alarm's box is up arms nothing: no second alarm stacks on the box, and
    // the box's close arms the next one.
    void reloadWhileTheAlarmBoxIsUp()
    {
        const char *alarm = "\r\n[ALARM]\r\nVarsel-1=1\r\nLengde-1=1\r\nVarsel-2=1\r\nLengde-2=1\r\nVisuell=1\r\n";
        Fixture f(0, 0, false, alarm);
        QList<int> fired;
        for (int t = 0; t <= 200; ++t) {
            const QDateTime now = at(12, 0, 0).addSecs(t);
            if (t == 90)
                (void)f.monitor->reloadSettings(now);
            if (t == 160)
                f.monitor->alarmDone(); // the box of the first alarm closes
            if (f.monitor->tick(now, true).alarm.fired)
                fired.append(t);
        }
        QCOMPARE(fired, (QList<int> {60, 160}));
    }

    void internetSwitchedDuringSession()
    {
        Fixture f(0, 0, false);
        f.run(at(12, 0, 0), at(12, 0, 5), true);
        f.write("lm.ini", iniText(0, 0, true));
        (void)f.monitor->reloadSettings(at(12, 0, 5)); // the ticks after it show what it changed
        f.run(at(12, 0, 6), at(12, 0, 10), true);
        QVERIFY(f.monitor->netOpen());
        f.write("lm.ini", iniText(0, 0, false));
        (void)f.monitor->reloadSettings(at(12, 0, 10)); // the ticks after it show what it changed
        f.tick(at(12, 0, 11), true);
        // Switched off: the internet Segment is committed at once rather than left behind.
        QCOMPARE(f.lines("lm.isp"), QList<QByteArray> {"20240611 120006 120011 60 0,25 0 300 (ALLE)"});
        QVERIFY(!f.monitor->netOpen());
        f.tick(at(12, 0, 15), false);
        QCOMPARE(f.lines("lm.tlf"), QList<QByteArray> {"20240611 120000 120015 60 0,22 0,75 (ALLE)"});
        QCOMPARE(f.lines("lm.isp").size(), 1);
    }

    void userField_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("no users, Norwegian") << QByteArray("1") << false << QString("BRUKER1") << QByteArray("(ALLE)");
        QTest::newRow("no users, Swedish") << QByteArray("2") << false << QString() << QByteArray("(ALLA)");
        QTest::newRow("no users, Danish") << QByteArray("3") << false << QString() << QByteArray("(ALLE)");
        QTest::newRow("guest") << QByteArray("1") << true << QString("(GJEST)") << QByteArray("(GJEST)");
        QTest::newRow("user") << QByteArray("2") << true << QString("BRUKER2") << QByteArray("BRUKER2");
        QTest::newRow("empty entry") << QByteArray("2") << true << QString() << QByteArray("(ALLA)");
    }
    void userField()
    {
        QFETCH(QByteArray, language);
        QFETCH(bool, offered);
        QFETCH(QString, selected);
        QFETCH(QByteArray, field);
        const QByteArray extra = "\r\n[LAND]\r\nValg=" + language + "\r\n";
        Fixture f(0, 0, false, extra.constData());
        UserChoice choice {offered, selected};
        f.monitor->setUserSource([&choice] { return choice; });
        f.tick(at(12, 0, 0), true);
        f.tick(at(12, 0, 5), false);
        QCOMPARE(f.lines("lm.tlf"), QList<QByteArray> {"20240611 120000 120005 60 0,22 0,75 " + field});
    }

    void userChosenLaterAppliesToLinesBuiltLater()
    {
        Fixture f(0, 0, false);
        UserChoice choice {true, QStringLiteral("(GJEST)")};
        f.monitor->setUserSource([&choice] { return choice; });
        f.tick(at(12, 0, 0), true);
        f.monitor->flush(at(12, 0, 30));
        QVERIFY(f.lines("lm.txx").value(0).endsWith(" (GJEST)"));
        choice.selected = QStringLiteral("BRUKER1");
        f.tick(at(12, 0, 40), false);
        QVERIFY(f.lines("lm.tlf").value(0).endsWith(" BRUKER1"));
    }

    void closeWhileOnlineWritesRecords()
    {
        Fixture f(10, -30);
        f.run(at(12, 0, 0), at(12, 0, 40), true);
        f.monitor->flush(at(12, 0, 30));
        const CloseReport r = f.monitor->close(at(12, 0, 41));
        QVERIFY(r.unwritten.isEmpty());
        QVERIFY(!f.monitor->online());
        QCOMPARE(f.lines("lm.tlf"), QList<QByteArray> {"20240611 115950 120041 60 0,22 0,75 (ALLE)"});
        QCOMPARE(f.lines("lm.isp"), QList<QByteArray> {"20240611 120030 120041 60 0,25 0 300 (ALLE)"});
        QVERIFY(!f.exists("lm.txx") && !f.exists("lm.ixx"));
    }

    void closeWhileIdleWritesNothing()
    {
        Fixture f;
        f.run(at(12, 0, 0), at(12, 0, 3), false);
        const CloseReport r = f.monitor->close(at(12, 0, 4));
        QVERIFY(r.unwritten.isEmpty());
        QVERIFY(!f.exists("lm.tlf") && !f.exists("lm.isp"));
    }

    void closeWithUnwritableLogLeavesLineInPendingFile()
    {
        Fixture f(0, 0, false);
        f.run(at(12, 0, 0), at(12, 0, 10), true);
        const QString log = f.file("lm.tlf");
        setWriteFaultHook([log](const QString &path) {
            return path.startsWith(log) ? QStringLiteral("read-only") : QString();
        });
        const CloseReport r = f.monitor->close(at(12, 0, 11));
        QVERIFY(r.unwritten.isEmpty());
        QCOMPARE(f.lines("lm.txx"), QList<QByteArray> {"20240611 120000 120011 60 0,22 0,75 (ALLE)"});
        setWriteFaultHook({});
        Monitor next(f.path());
        std::ignore = next.startUp(); // the logs tell what it merged
        QCOMPARE(f.lines("lm.tlf"), QList<QByteArray> {"20240611 120000 120011 60 0,22 0,75 (ALLE)"});
    }

    void noTitlesMeansNeverOnlineIsTheProbesJob()
    {
        // The Monitor trusts its probe: a connected answer starts a Session even with a tariff
        // that covers no band, and the line is written with zeros.
        Fixture f(0, 0, false);
        QByteArray ini = iniText(0, 0, false);
        ini.replace("Tid1=0800/1659/60/0,22/1/1/1", "Tid1=");
        ini.replace("Tid2=1700/0800/120/0,11/1/1/1", "Tid2=");
        f.write("lm.ini", ini);
        f.tick(at(12, 0, 0), true);
        QCOMPARE(f.monitor->phoneTrack().band, 0);
        f.tick(at(12, 0, 9), false);
        QCOMPARE(f.lines("lm.tlf"), QList<QByteArray> {"20240611 120000 120009 0 0 0 (ALLE)"});
    }
};

QTEST_GUILESS_MAIN(TestMonitor)
#include "test_monitor.moc"
