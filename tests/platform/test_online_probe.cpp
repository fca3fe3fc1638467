// The online probe over its sources: which sources are asked, the process scan of a /proc laid
// out in a folder, and what the setup dialog is offered to pick from.

#include "platform/net_interfaces.h"
#include "platform/network_manager.h"
#include "platform/online_probe.h"
#include "platform/process_list.h"
#include "support/fake_platform.h"
#include "support/temp_data_dir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

using namespace linjemon;
using linjemon::testsupport::TempDataDir;

namespace {

class FakeInterfaces : public InterfaceList {
public:
    QList<InterfaceState> list;
    int calls = 0;
    QList<InterfaceState> interfaces() override
    {
        ++calls;
        return list;
    }
};

class FakeNetworkManager : public NetworkManagerWatch {
public:
    QList<ActiveConnection> active;
    QStringList profiles;
    int calls = 0;
    QList<ActiveConnection> activeConnections() override
    {
        ++calls;
        return active;
    }
    std::function<qint64()> lostFor; // since the kept answer's source went away
    qint64 lostForMs() override { return lostFor ? lostFor() : 0; }
    void listConnectionIds(QObject *, std::function<void(const QStringList &, SourceState)> done) override
    {
        done(profiles, SourceState::Watched);
    }
};

class FakeProcesses : public ProcessList {
public:
    QList<ProcessNames> list;
    int calls = 0;
    bool anyRuns(const std::array<QString, 4> &patterns) override
    {
        ++calls;
        return std::any_of(list.begin(), list.end(), [&](const ProcessNames &p) { return AnyProgramMatches(patterns, p); });
    }
    QList<ProcessNames> processes() override { return list; }
};

// A folder laid out as /proc: numeric folders with `comm`, an `exe` link, a `cmdline` and a `stat`.
void addProcess(const TempDataDir &root, const QString &pid, const QByteArray &comm, const QString &exeTarget,
                const QByteArray &cmdline = {}, const QByteArray &stat = {})
{
    QDir(root.path()).mkpath(pid);
    QFile f(root.file(pid + QStringLiteral("/comm")));
    if (f.open(QIODevice::WriteOnly))
        f.write(comm + '\n');
    QFile c(root.file(pid + QStringLiteral("/cmdline")));
    if (!cmdline.isNull() && c.open(QIODevice::WriteOnly))
        c.write(cmdline);
    QFile s(root.file(pid + QStringLiteral("/stat")));
    if (!stat.isEmpty() && s.open(QIODevice::WriteOnly))
        s.write(stat);
    if (!exeTarget.isEmpty())
        QFile::link(exeTarget, root.file(pid + QStringLiteral("/exe")));
}

} // namespace

class TestOnlineProbe : public QObject {
    Q_OBJECT

private slots:
    // Which sources one round asks: a source without names is not asked, and the first source
    // that says yes ends the round. Columns: what is set, what is up, the answer and the sources
    // asked (w windows, n NetworkManager, i interfaces, p processes).
    void asksOnlyWhatIsSet_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("up");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("asked");
        QTest::newRow("nothing set") << ""
                                     << "wnip" << false << "";
        QTest::newRow("titles only, up") << "w"
                                         << "w" << true << "w";
        QTest::newRow("titles only, down") << "w"
                                           << "nip" << false << "w";
        QTest::newRow("all set, titles up") << "wnip"
                                            << "w" << true << "w";
        QTest::newRow("all set, only a program") << "wnip"
                                                 << "p" << true << "wnip";
        QTest::newRow("all set, interface") << "wnip"
                                            << "i" << true << "wni";
        QTest::newRow("all set, none up") << "wnip"
                                          << "" << false << "wnip";
        QTest::newRow("metered switch alone asks NetworkManager") << "m"
                                                                  << "m" << true << "n";
    }
    void asksOnlyWhatIsSet()
    {
        QFETCH(QString, set);
        QFETCH(QString, up);
        QFETCH(bool, connected);
        QFETCH(QString, asked);
        FakeWindowSystem windows;
        FakeInterfaces interfaces;
        FakeNetworkManager nm;
        FakeProcesses processes;
        windows.setTitles({up.contains(u'w') ? QStringLiteral("Oppringt nettverk") : QStringLiteral("Annet")});
        interfaces.list = {{QStringLiteral("ppp0"), up.contains(u'i'), true, false}};
        nm.active = {{up.contains(u'n') ? QStringLiteral("Mobil") : QStringLiteral("Hjemme"), kActivated,
                      up.contains(u'm')}};
        processes.list = {{up.contains(u'p') ? QStringLiteral("pppd") : QStringLiteral("bash"), QString()}};

        std::array<QString, 4> titles;
        OnlineSettings online;
        if (set.contains(u'w'))
            titles[2] = QStringLiteral("Oppringt nettverk");
        if (set.contains(u'n'))
            online.networks[3] = QStringLiteral("Mobil");
        if (set.contains(u'i'))
            online.interfaces[0] = QStringLiteral("ppp*");
        if (set.contains(u'p'))
            online.programs[1] = QStringLiteral("pppd");
        online.metered = set.contains(u'm');

        OnlineProbe probe(OnlineSourceSet {&windows, &interfaces, &nm, &processes});
        QCOMPARE(probe.isConnected(titles, online), connected);
        QString calls;
        for (auto [letter, n] : {std::pair {'w', windows.calls}, {'n', nm.calls}, {'i', interfaces.calls}, {'p', processes.calls}})
            if (n > 0)
                calls += QLatin1Char(letter);
        QCOMPARE(calls, asked);
    }

    // Without a display, settings that name nothing besides titles watch the interfaces of the
    // default route instead; a source that is named wins.
    void defaultRouteStandsInForNothingNamed_data()
    {
        QTest::addColumn<QString>("named");     // an interface lm.ini names; empty: none
        QTest::addColumn<QStringList>("route"); // the interfaces of the default route
        QTest::addColumn<bool>("up");           // whether ppp0 is up
        QTest::addColumn<bool>("connected");
        QTest::newRow("route up") << "" << QStringList {"ppp0"} << true << true;
        QTest::newRow("route down") << "" << QStringList {"ppp0"} << false << false;
        QTest::newRow("no default route") << "" << QStringList {} << true << false;
        QTest::newRow("a named interface wins") << "eth9" << QStringList {"ppp0"} << true << false;
    }
    void defaultRouteStandsInForNothingNamed()
    {
        QFETCH(QString, named);
        QFETCH(QStringList, route);
        QFETCH(bool, up);
        FakeInterfaces interfaces;
        interfaces.list = {{QStringLiteral("ppp0"), up, true, false}};
        OnlineProbe probe(OnlineSourceSet {nullptr, &interfaces, nullptr, nullptr});
        probe.setFallbackInterfaces([route] { return route; });
        OnlineSettings online;
        online.interfaces[0] = named;
        QTEST(probe.isConnected({QStringLiteral("Oppringt nettverk")}, online), "connected");
    }

    // The scan of a /proc laid out in a folder: the comm name, the executable's file name, and
    // what is not a process.
    void procScan_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("runs");
        QTest::newRow("comm") << "pppd" << true;
        QTest::newRow("executable's file name") << "python3.11" << true;
        QTest::newRow("a deleted executable") << "wvdial" << true;
        QTest::newRow("prefix") << "modem*" << true;
        QTest::newRow("not a process folder") << "self" << false;
        QTest::newRow("nothing of that name") << "ssh" << false;
        QTest::newRow("a long name: another with the same 15 first") << "lmh2-long-name-dialer" << false;
        QTest::newRow("a long name by the name started under") << "lmh2-long-name-OTHER" << true;
        QTest::newRow("a long script under its interpreter") << "lmh2-long-name-script" << true;
    }
    void procScan()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, runs);
        TempDataDir root;
        addProcess(root, QStringLiteral("1"), "systemd", QStringLiteral("/usr/lib/systemd/systemd"));
        addProcess(root, QStringLiteral("412"), "pppd", QString());
        addProcess(root, QStringLiteral("977"), "dialer", QStringLiteral("/usr/bin/python3.11"));
        addProcess(root, QStringLiteral("978"), "dial", QStringLiteral("/usr/bin/wvdial (deleted)"));
        addProcess(root, QStringLiteral("979"), "modemwatch", QString());
        addProcess(root, QStringLiteral("980"), "lmh2-long-name-", QString(), QByteArray("lmh2-long-name-OTHER\0-v\0", 24));
        addProcess(root, QStringLiteral("981"), "lmh2-long-name-", QString(),
                   QByteArray("/bin/sh\0/home/per/lmh2-long-name-script\0", 40));
        addProcess(root, QStringLiteral("self"), "self", QString());
        ProcFsProcessList list(root.path());
        QCOMPARE(list.anyRuns({QString(), pattern}), runs);
        // A second scan answers the same from what it kept of the executables.
        QCOMPARE(list.anyRuns({QString(), pattern}), runs);
    }

    // A process that starts another program under its own number is seen anew: at once while
    // it is young (a fork and exec), within a round of rereads when it is old.
    void procScanFollowsANewProgram_data()
    {
        QTest::addColumn<int>("scansBefore");
        QTest::addColumn<int>("scansToSee");
        QTest::newRow("young") << 1 << 1;
        QTest::newRow("old") << ProcFsProcessList::kYoungScans + 2 << ProcFsProcessList::kRoundScans;
    }
    void procScanFollowsANewProgram()
    {
        QFETCH(int, scansBefore);
        QFETCH(int, scansToSee);
        TempDataDir root;
        for (int pid = 100; pid < 140; ++pid)
            addProcess(root, QString::number(pid), "bash", QStringLiteral("/usr/bin/bash"));
        ProcFsProcessList list(root.path());
        for (int i = 0; i < scansBefore; ++i)
            QVERIFY(!list.anyRuns({QStringLiteral("pppd")}));
        QDir(root.file(QStringLiteral("117"))).removeRecursively();
        addProcess(root, QStringLiteral("117"), "pppd", QStringLiteral("/usr/sbin/pppd"));
        int scans = 1;
        while (!list.anyRuns({QStringLiteral("pppd")}) && scans < 100)
            ++scans;
        QVERIFY2(scans <= scansToSee, qPrintable(QString::number(scans)));
        // A process that ends is gone from the next scan.
        QDir(root.file(QStringLiteral("117"))).removeRecursively();
        QVERIFY(!list.anyRuns({QStringLiteral("pppd")}));
    }

    // The program list offers what runs a program: a kernel thread (the PF_KTHREAD bit in the
    // flags of its stat) is none, whether or not its executable's link may be read.
    void programListLeavesOutKernelThreads_data()
    {
        QTest::addColumn<QByteArray>("stat");
        QTest::addColumn<bool>("listed");
        QTest::newRow("kernel thread") << QByteArray("88 (kauditd) S 2 0 0 0 -1 2129984 0 0 0\n") << false;
        QTest::newRow("kernel thread, spaces in its name")
            << QByteArray("91 (k a) (x) S 2 0 0 0 -1 2097216 0 0 0\n") << false;
        QTest::newRow("program") << QByteArray("88 (kauditd) S 1 88 88 0 -1 4194560 0 0 0\n") << true;
        QTest::newRow("no stat to read") << QByteArray() << true;
        QTest::newRow("stat cut short") << QByteArray("88 (kauditd) S 2 0") << true;
    }
    void programListLeavesOutKernelThreads()
    {
        QFETCH(QByteArray, stat);
        QFETCH(bool, listed);
        TempDataDir root;
        addProcess(root, QStringLiteral("1"), "systemd", QStringLiteral("/usr/lib/systemd/systemd"),
                   {}, "1 (systemd) S 0 1 1 0 -1 4194560 0 0 0\n");
        addProcess(root, QStringLiteral("88"), "kauditd", QString(), {}, stat);
        ProcFsProcessList list(root.path());
        OnlineCandidates c;
        ListOnlineCandidates(OnlineSourceSet {nullptr, nullptr, nullptr, &list}, this,
                             [&c](const OnlineCandidates &present) { c = present; });
        QCOMPARE(c.programs, listed ? QStringList({"kauditd", "systemd"}) : QStringList({"systemd"}));
    }

    // NetworkManager's kept answer ends: the rounds since its source went away are told, so
    // that the Session ends at the first of them.
    void roundsSinceTheSourceWentAway_data()
    {
        QTest::addColumn<int>("before"); // rounds up before the source went away
        QTest::addColumn<int>("after");  // rounds still up on the kept answer
        QTest::addColumn<bool>("lost");  // the ended answer came after the source went away
        QTest::addColumn<int>("told");
        QTest::newRow("went away during the grace period") << 3 << 4 << true << 4;
        QTest::newRow("went away just before the end") << 3 << 0 << true << 0;
        QTest::newRow("a plain end") << 3 << 4 << false << 0;
    }
    void roundsSinceTheSourceWentAway()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(bool, lost);
        QFETCH(int, told);
        FakeNetworkManager nm;
        OnlineProbe probe(OnlineSourceSet {nullptr, nullptr, &nm, nullptr});
        OnlineSettings watch;
        watch.networks[0] = QStringLiteral("Hjemme");
        nm.active = {{QStringLiteral("Hjemme"), kActivated, false}};
        for (int i = 0; i < before; ++i)
            QVERIFY(probe.isConnected({}, watch));
        QElapsedTimer wentAway;
        wentAway.start();
        while (wentAway.elapsed() < 2) {
        } // the monotonic clock tells the rounds apart by the millisecond
        for (int i = 0; i < after; ++i)
            QVERIFY(probe.isConnected({}, watch));
        nm.active.clear();
        if (lost)
            nm.lostFor = [&wentAway] { return wentAway.elapsed() - 1; };
        QVERIFY(!probe.isConnected({}, watch));
        QCOMPARE(probe.downRounds(), told);
        QVERIFY(!probe.isConnected({}, watch));
        QCOMPARE(probe.downRounds(), 0); // told once
    }

    void candidates()
    {
        FakeInterfaces interfaces;
        FakeNetworkManager nm;
        FakeProcesses processes;
        interfaces.list = {{QStringLiteral("lo"), true, true, true}, {QStringLiteral("wwan0"), false, false, false}, {QStringLiteral("eth0"), true, true, false}};
        nm.profiles = {QStringLiteral("Mobilt bredband"), QStringLiteral("Hjemme")};
        nm.active = {{QStringLiteral("Hjemme"), kActivated, false}, {QStringLiteral("VPN"), kActivated, false}};
        processes.list = {{QStringLiteral("kworker/0:1"), QString()},
                          {QStringLiteral("bash"), QStringLiteral("bash")},
                          {QStringLiteral("pppd"), QString()},
                          {QStringLiteral("bash"), QStringLiteral("bash")},
                          {QStringLiteral("NetworkManagerD"), QStringLiteral("NetworkManagerDispatcher")}};
        OnlineCandidates c;
        ListOnlineCandidates(OnlineSourceSet {nullptr, &interfaces, &nm, &processes}, this,
                             [&c](const OnlineCandidates &present) { c = present; });
        QCOMPARE(c.networkState, SourceState::Watched);
        QCOMPARE(c.interfaces, QStringList({"eth0", "wwan0"}));
        QCOMPARE(c.networks, QStringList({"Hjemme", "Mobilt bredband", "VPN"}));
        QCOMPARE(c.programs, QStringList({"bash", "NetworkManagerDispatcher", "pppd"}));
    }
};

QTEST_MAIN(TestOnlineProbe)
#include "test_online_probe.moc"
