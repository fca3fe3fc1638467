// The count of a Session's bytes from interface counters, and the volume lines the Monitor
// writes with its record lines.
#include "monitor/monitor.h"
#include "storage/text_file.h"
#include "storage/volume_file.h"
#include "support/fake_traffic.h"
#include "support/temp_data_dir.h"

#include <QtTest>

#include <tuple>

using namespace linjemon;
using namespace linjemon::testsupport;

namespace {

using Readings = QList<InterfaceCounters>;

// Builds a reading whose last field is true. The counter rows expect such readings to add to the
// total, while readings from other (false) add nothing even when they grow.
InterfaceCounters counted(const char *name, quint64 rx, quint64 tx) { return {QString::fromLatin1(name), rx, tx, true}; }
InterfaceCounters other(const char *name, quint64 rx, quint64 tx) { return {QString::fromLatin1(name), rx, tx, false}; }

const QDate kDay(2024, 6, 11); // a Tuesday in summer
// Times fall on kDay unless a day is passed; the midnight test passes kDay.addDays(1) for its
// ticks after 00:00.
QDateTime at(int h, int m, int s, QDate day = kDay) { return QDateTime(day, QTime(h, m, s)); }

// The internet track on; the provider's band 2 from 12:31 to midnight, so a Segment splits there.
const QByteArray kIni = "[TELE]\r\nAktiv=Lokal\r\n\r\n[Lokal]\r\nStart=0\r\nTid1=0000/2359/60/0,22/1/1/1\r\n\r\n"
                        "[INTERNET]\r\nBetaler=1\r\nAktiv=Nett\r\n\r\n"
                        "[Nett]\r\nFritot=0\r\nStart=0\r\nTid1=0000/1230/60/0,25/0/1/1/1\r\nTid2=1231/2359/60/0,10/0/1/1/1\r\n";

// dir is declared before monitor, so the Monitor is destroyed before the directory it writes into
// goes away. Members are destroyed in reverse order.
struct Recording {
    TempDataDir dir;
    FakeTraffic traffic;
    std::unique_ptr<Monitor> monitor;
    Recording()
    {
        // lm.ini must be in place before restart(), so that startUp reads the tariff with the
        // internet track and its band change at 12:31.
        dir.write("lm.ini", kIni);
        restart();
    }
    // A new Monitor on the same directory, as after a crash of the last one.
    void restart()
    {
        // The new Monitor is built before the assignment releases the old one. The traffic source
        // is set before startUp, so the start already reads the fake counters.
        monitor = std::make_unique<Monitor>(dir.path());
        monitor->setTrafficSource(traffic.source());
        std::ignore = monitor->startUp(); // what it did is read in the files
    }
    // The tests read what a tick did in the files.
    void tick(const QDateTime &t, bool online) { std::ignore = monitor->tick(t, online); }
    // The volume lines come from lm.vol alone; lines still pending in lm.vxx are checked
    // separately.
    QList<QByteArray> volume() const { return readLines(dir.file("lm.vol")); }
};

} // namespace

class TestTrafficVolume : public QObject {
    Q_OBJECT
private slots:
    void counterAddsWhatCountedInterfacesMoved_data()
    {
        QTest::addColumn<QList<Readings>>("reads"); // the first begins the Session
        QTest::addColumn<quint64>("rx");
        QTest::addColumn<quint64>("tx");
        // The middle reading adds nothing of its own: rx is 4000 - 1000 = 3000 and tx is 100 - 50
        // = 50.
        QTest::newRow("growth since the first reading") << QList<Readings> {{counted("ppp0", 1000, 50)}, {counted("ppp0", 1500, 80)}, {counted("ppp0", 4000, 100)}} << quint64(3000) << quint64(50);
        // eth0 moves by 895 each way but is not counted, so only ppp0's 10 and 1 remain.
        QTest::newRow("uncounted interfaces add nothing") << QList<Readings> {{counted("ppp0", 0, 0), other("eth0", 5, 5)}, {counted("ppp0", 10, 1), other("eth0", 900, 900)}} << quint64(10) << quint64(1);
        // Before the drop, 1200 - 1000 = 200 is counted. After it, 30 counts from zero and then
        // grows to 50, so rx is 200 + 50 = 250 and tx is 50 + 9 = 59.
        QTest::newRow("a reset counts from zero") << QList<Readings> {{counted("ppp0", 1000, 100)}, {counted("ppp0", 1200, 150)}, {counted("ppp0", 30, 7)}, {counted("ppp0", 50, 9)}} << quint64(250) << quint64(59);
        // The empty readings leave the 500/50 already counted in place.
        QTest::newRow("a vanished interface keeps its count") << QList<Readings> {{counted("ppp0", 100, 10)}, {counted("ppp0", 600, 60)}, {}, {}} << quint64(500) << quint64(50);
        // After the gap, 700 counts from zero: rx is 500 + 700 = 1200 and tx is 50 + 70 = 120.
        QTest::newRow("one that comes back counts from zero") << QList<Readings> {{counted("ppp0", 100, 10)}, {counted("ppp0", 600, 60)}, {}, {counted("ppp0", 700, 70)}} << quint64(1200) << quint64(120);
        // wwan0 does not move. ppp0 is unseen at begin, so its 40/4 counts whole.
        QTest::newRow("one that appears later counts from zero") << QList<Readings> {{counted("wwan0", 5, 5)}, {counted("wwan0", 5, 5), counted("ppp0", 40, 4)}} << quint64(40) << quint64(4);
        // eth0 becomes counted at 260/230. Counting runs from its previous reading of 200/200,
        // giving 60/30, not from the first reading or from zero.
        QTest::newRow("one counted later counts from its last reading") << QList<Readings> {{other("eth0", 100, 100)}, {other("eth0", 200, 200)}, {counted("eth0", 260, 230)}} << quint64(60) << quint64(30);
    }
    void counterAddsWhatCountedInterfacesMoved()
    {
        QFETCH(QList<Readings>, reads);
        QFETCH(quint64, rx);
        QFETCH(quint64, tx);
        VolumeCounter counter;
        // The first reading only sets the baseline; the totals come from the update calls that
        // follow.
        counter.begin(reads.first());
        for (qsizetype i = 1; i < reads.size(); ++i)
            counter.update(reads[i]);
        QCOMPARE(counter.total().rx, rx);
        QCOMPARE(counter.total().tx, tx);
    }

    void countedInterfacesFollowTheSources_data()
    {
        QTest::addColumn<QString>("watched"); // Grensesnitt1
        QTest::addColumn<QString>("network"); // Nettverk1
        QTest::addColumn<bool>("metered");
        QTest::addColumn<QStringList>("expected");
        // Of the present interfaces only ppp0 matches the pattern.
        QTest::newRow("watched interface by pattern") << "ppp*"
                                                      << "" << false << QStringList {"ppp0"};
        QTest::newRow("device of a watched connection") << ""
                                                        << "Mobil" << false << QStringList {"wwan0"};
        QTest::newRow("device of a metered connection") << ""
                                                        << "" << true << QStringList {"wwan0"};
        // Both the pattern and the connection select wwan0, yet it appears in the result once.
        QTest::newRow("both, each once") << "wwan0"
                                         << "Mobil" << false << QStringList {"wwan0"};
        QTest::newRow("nothing named: the default route") << ""
                                                          << "" << false << QStringList {"eth0"};
        QTest::newRow("a watched name not present: the default route") << "usb9"
                                                                       << "" << false << QStringList {"eth0"};
    }
    void countedInterfacesFollowTheSources()
    {
        QFETCH(QString, watched);
        QFETCH(QString, network);
        QFETCH(bool, metered);
        OnlineSettings online;
        online.interfaces[0] = watched;
        online.networks[0] = network;
        online.metered = metered;
        TrafficSources sources;
        sources.present = {"eth0", "ppp0", "wwan0"};
        sources.network = {ActiveConnection {"Mobil", kActivated, true, {"wwan0"}},
                           ActiveConnection {"Kabel", 1, false, {"eth0"}}};
        // gone0 is on the default route but not among the present interfaces, and no row expects
        // it.
        sources.defaultRoute = {"eth0", "gone0"};
        QFETCH(QStringList, expected);
        QCOMPARE(CountedInterfaces(online, sources), expected);
    }

    void segmentsGetTheirVolume_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QList<QByteArray>>("expected");
        // Counting begins at 500/50 at 12:30:00 and ends at 3500/350, giving one line of 3000/300
        // dated at the start.
        QTest::newRow("Session end") << "end" << QList<QByteArray> {"I 20240611 123000 3000 300 (ALLE)"};
        // The 12:30:59 tick reads 1500/150, so the first Segment gets 1000/100. The Segment from
        // 12:31:00 gets 3500 - 1500 = 2000 and 350 - 150 = 200.
        QTest::newRow("band change splits the volume")
            << "split" << QList<QByteArray> {"I 20240611 123000 1000 100 (ALLE)", "I 20240611 123100 2000 200 (ALLE)"};
        // Only the 1000/100 flushed at 12:30:30 survives; the 90000/9000 read later never reaches
        // a file.
        QTest::newRow("crash after a flush: merged at the next start")
            << "crash" << QList<QByteArray> {"I 20240611 123000 1000 100 (ALLE)"};
        QTest::newRow("program end") << "close" << QList<QByteArray> {"I 20240611 123000 3000 300 (ALLE)"};
    }
    void segmentsGetTheirVolume()
    {
        QFETCH(QString, ending);
        QFETCH(QList<QByteArray>, expected);
        Recording r;
        r.traffic.set("ppp0", 500, 50);
        r.tick(at(12, 30, 0), true);
        r.traffic.set("ppp0", 1500, 150);
        // Both split ticks read 1500/150, so no traffic falls between them and the split lies
        // exactly at the band change.
        if (ending == u"split") {
            r.tick(at(12, 30, 59), true);
            r.tick(at(12, 31, 0), true);
        } else {
            r.tick(at(12, 30, 30), true);
        }
        // The flush writes the open Segment's volume to lm.vxx; the crash case checks that file
        // before restarting.
        std::ignore = r.monitor->flush(at(12, 30, 30));
        if (ending == u"crash") {
            QVERIFY(r.dir.exists("lm.vxx"));
            r.traffic.set("ppp0", 90000, 9000); // counted after the last flush: lost with the crash
            r.restart();
            // The start-up of the new Monitor merges lm.vxx into lm.vol and removes it.
            QVERIFY(!r.dir.exists("lm.vxx"));
            QCOMPARE(r.volume(), expected);
            return;
        }
        r.traffic.set("ppp0", 3500, 350);
        if (ending == u"close")
            (void)r.monitor->close(at(12, 31, 30));
        else
            r.tick(at(12, 31, 30), false);
        QCOMPARE(r.volume(), expected);
        QVERIFY(!r.dir.exists("lm.vxx"));
        // lm.isp is new in this directory, so it holds one record line per Segment, matching the
        // volume lines one for one.
        QCOMPARE(r.dir.read("lm.isp").count("\r\n"), expected.size()); // the record lines as ever
    }

    void sessionOverMidnightSplitsByDate()
    {
        // Each side of midnight is a Segment of its own date (the bands change there).
        Recording r;
        r.traffic.set("ppp0", 0, 0);
        r.tick(at(23, 59, 50), true);
        r.traffic.set("ppp0", 3000, 300);
        r.tick(at(23, 59, 59), true);
        // The midnight tick reads the same 3000/300 as the tick before, so the first date gets
        // 3000/300. The second gets 7000 - 3000 = 4000 and 700 - 300 = 400.
        r.tick(at(0, 0, 0, kDay.addDays(1)), true);
        r.traffic.set("ppp0", 7000, 700);
        r.tick(at(0, 0, 10, kDay.addDays(1)), false);
        QCOMPARE(r.volume(), (QList<QByteArray> {"I 20240611 235950 3000 300 (ALLE)", "I 20240612 000000 4000 400 (ALLE)"}));
    }

    void unwritableVolumeFileIsHeldAndRetried()
    {
        Recording r;
        r.traffic.set("ppp0", 0, 0);
        r.tick(at(12, 0, 0), true);
        r.traffic.set("ppp0", 800, 80);
        setWriteFaultHook([](const QString &path) { return path.endsWith("lm.vol") ? QStringLiteral("disk full") : QString(); });
        // The ending tick cannot write lm.vol, so its line is held in memory and in lm.vxx.
        r.tick(at(12, 0, 5), false);
        QCOMPARE(r.monitor->heldVolumeLines().size(), 1);
        QCOMPARE(readLines(r.dir.file("lm.vxx")), QList<QByteArray> {"I 20240611 120000 800 80 (ALLE)"});
        setWriteFaultHook({});
        // With the fault gone, the next tick writes the held line to lm.vol and removes lm.vxx.
        r.tick(at(12, 0, 6), false);
        QVERIFY(r.monitor->heldVolumeLines().isEmpty());
        QCOMPARE(r.volume(), QList<QByteArray> {"I 20240611 120000 800 80 (ALLE)"});
        QVERIFY(!r.dir.exists("lm.vxx"));
    }

    void withoutCountedInterfaceNothingIsWritten()
    {
        Recording r;
        // eth0 is the only interface and is not counted, so the Session still gets its record line
        // but no volume file is made.
        r.traffic.set("eth0", 0, 0, false);
        r.tick(at(12, 0, 0), true);
        r.traffic.set("eth0", 800, 80, false);
        r.tick(at(12, 0, 5), false);
        QVERIFY(r.dir.exists("lm.isp"));
        QVERIFY(!r.dir.exists("lm.vol") && !r.dir.exists("lm.vxx"));
    }
};

QTEST_GUILESS_MAIN(TestTrafficVolume)
#include "test_traffic_volume.moc"
