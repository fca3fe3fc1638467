// The signs of being online besides the window titles: name matching, each source's rule, and
// the [TILKOBLING] settings as the Monitor loads them.

#include "monitor/online_sources.h"
#include "monitor/settings.h"
#include "support/temp_data_dir.h"

#include <QTest>

using namespace linjemon;
using linjemon::testsupport::crlf;
using linjemon::testsupport::TempDataDir;

using Names = std::array<QString, 4>;
// Registering the four-slot array with Qt's meta-type system lets QTest carry it as a data column
// in the interface and network tables.
Q_DECLARE_METATYPE(Names)

class TestOnlineSources : public QObject {
    Q_OBJECT

private slots:
    // Rows pin down the pattern rule: comparison is exact and case-sensitive, blanks included, and
    // only a trailing star widens it to a prefix match.
    void nameMatches_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        QTest::newRow("equal") << "ppp0"
                               << "ppp0" << true;
        QTest::newRow("longer name, no star") << "ppp"
                                              << "ppp0" << false;
        QTest::newRow("shorter name") << "ppp0"
                                      << "ppp" << false;
        QTest::newRow("letter case counts") << "PPP0"
                                            << "ppp0" << false;
        QTest::newRow("prefix") << "ppp*"
                                << "ppp12" << true;
        QTest::newRow("prefix matches the bare stem") << "wwan*"
                                                      << "wwan" << true;
        QTest::newRow("prefix elsewhere") << "ppp*"
                                          << "xppp0" << false;
        // A star anywhere but at the end is an ordinary character, so "p*p0" matches only the
        // literal text "p*p0".
        QTest::newRow("star inside is a letter") << "p*p0"
                                                 << "pxp0" << false;
        QTest::newRow("star inside, equal") << "p*p0"
                                            << "p*p0" << true;
        // A lone star is a prefix match with an empty stem, so it accepts any name.
        QTest::newRow("star alone takes all") << "*"
                                              << "eth0" << true;
        // An empty pattern matches nothing, not even an empty name, so unset slots in the settings
        // can never match.
        QTest::newRow("empty pattern") << ""
                                       << "" << false;
        QTest::newRow("empty pattern, a name") << ""
                                               << "eth0" << false;
        QTest::newRow("blanks count") << "Mobilt bredband"
                                      << "Mobilt bredband" << true;
        QTest::newRow("not a blank more") << "Mobilt bredband"
                                          << "Mobilt bredband " << false;
    }
    void nameMatches()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, name);
        QFETCH(bool, matches);
        // Each row from the table above runs through this single comparison.
        QCOMPARE(NameMatches(pattern, name), matches);
    }

    // Rows cover the Linux limit of 15 characters on a process's comm. A longer pattern may match
    // a comm equal to its first 15 characters, but only when neither the executable nor the
    // command line names a different program.
    void programMatches_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("comm");
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("matches");
        QTest::newRow("comm") << "pppd"
                              << "pppd"
                              << "" << "" << true;
        QTest::newRow("exe of a renamed process") << "python3.11"
                                                  << "dialer"
                                                  << "python3.11" << "" << true;
        QTest::newRow("comm of a script") << "dialer"
                                          << "dialer"
                                          << "python3.11" << "" << true;
        QTest::newRow("prefix on exe") << "python3*"
                                       << "dialer"
                                       << "python3.11" << "" << true;
        QTest::newRow("neither") << "pppd"
                                 << "bash"
                                 << "bash" << "" << false;
        // "ModemManagerHelper" cut to 15 characters is "ModemManagerHel", so this comm counts as
        // the watched program.
        QTest::newRow("long name, comm cut to 15") << "ModemManagerHelper"
                                                   << "ModemManagerHel"
                                                   << "" << "" << true;
        QTest::newRow("long prefix, comm cut") << "ModemManagerHelper*"
                                               << "ModemManagerHel"
                                               << "" << "" << true;
        QTest::newRow("long name, other comm") << "ModemManagerHelper"
                                               << "ModemManagerXyz"
                                               << "" << "" << false;
        // The cut applies only to a comm of exactly 15 characters. A 14-character comm is compared
        // in full and fails.
        QTest::newRow("comm of 14 is not cut") << "ModemManagerHelper"
                                               << "ModemManagerHe"
                                               << "" << "" << false;
        // A pattern of exactly 15 characters is never treated as cut off, so the comm must equal
        // it in full.
        QTest::newRow("name of 15 needs all") << "ModemManagerHe1"
                                              << "ModemManagerHel"
                                              << "" << "" << false;
        // Another program with the same 15 first characters is not the one watched.
        QTest::newRow("long name, another executable") << "lmh2-long-name-dialer"
                                                       << "lmh2-long-name-"
                                                       << "lmh2-long-name-OTHER"
                                                       << "lmh2-long-name-OTHER" << false;
        // With no executable known, the command line decides, and here it names another program.
        QTest::newRow("long name, another command, no executable") << "lmh2-long-name-dialer"
                                                                   << "lmh2-long-name-"
                                                                   << ""
                                                                   << "lmh2-long-name-OTHER" << false;
        QTest::newRow("long name by its executable") << "lmh2-long-name-dialer"
                                                     << "lmh2-long-name-"
                                                     << "lmh2-long-name-dialer"
                                                     << "lmh2-long-name-dialer" << true;
        QTest::newRow("long name by its command, no executable") << "lmh2-long-name-dialer"
                                                                 << "lmh2-long-name-"
                                                                 << ""
                                                                 << "lmh2-long-name-dialer" << true;
        // A script run by an interpreter has bash as its executable, so the match comes from the
        // command line.
        QTest::newRow("long script under its interpreter") << "lmh2-long-name-script"
                                                           << "lmh2-long-name-"
                                                           << "bash"
                                                           << "lmh2-long-name-script" << true;
        // The prefix "lmh2-long-name-d*" could fit the cut comm, but the executable rules it out.
        QTest::newRow("long prefix, another executable") << "lmh2-long-name-d*"
                                                         << "lmh2-long-name-"
                                                         << "lmh2-long-name-OTHER"
                                                         << "lmh2-long-name-OTHER" << false;
        QTest::newRow("empty pattern") << ""
                                       << "pppd"
                                       << "" << "" << false;
    }
    void programMatches()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, comm);
        QFETCH(QString, exe);
        QFETCH(QString, command);
        QFETCH(bool, matches);
        // The three columns are passed as ProcessNames in the order comm, executable, command.
        QCOMPARE(ProgramMatches(pattern, ProcessNames {comm, exe, command}), matches);
    }

    // Only the entry matched by the patterns decides. It must be up and running and not loopback,
    // and with no pattern set nothing counts.
    void interfaceOnline_data()
    {
        QTest::addColumn<Names>("patterns");
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("loopback");
        QTest::addColumn<bool>("online");
        // The pattern sits in the second slot with the first left empty, so empty slots are
        // skipped and any slot may hold a name.
        const Names ppp {QString(), QStringLiteral("ppp*")};
        QTest::newRow("up with carrier") << ppp << true << true << false << true;
        QTest::newRow("up, no carrier") << ppp << true << false << false << false;
        QTest::newRow("down") << ppp << false << false << false << false;
        QTest::newRow("carrier but down") << ppp << false << true << false << false;
        QTest::newRow("loopback never") << ppp << true << true << true << false;
        // With every slot empty the result is false even though the list holds an up, running
        // eth0.
        QTest::newRow("no name chosen") << Names {} << true << true << false << false;
    }
    void interfaceOnline()
    {
        QFETCH(Names, patterns);
        QFETCH(bool, up);
        QFETCH(bool, running);
        QFETCH(bool, loopback);
        QFETCH(bool, online);
        // eth0 is up and running but not matched by "ppp*", so each row's result rests on the ppp0
        // entry alone.
        const QList<InterfaceState> list {{QStringLiteral("eth0"), true, true, false},
                                          {QStringLiteral("ppp0"), up, running, loopback}};
        QCOMPARE(InterfaceOnline(patterns, list), online);
    }

    // A connection counts when its id matches a pattern or, with the switch on, when it is
    // metered. In both cases it must also be in the state the rows call activated.
    void networkOnline_data()
    {
        QTest::addColumn<Names>("patterns");
        QTest::addColumn<bool>("meteredSwitch");
        QTest::addColumn<uint>("state");
        QTest::addColumn<uint>("metered");
        QTest::addColumn<bool>("online");
        const Names mobile {QStringLiteral("Mobilt bredband")};
        // Metered values are cast to uint because the state and metered columns are declared as
        // uint.
        const uint yes = uint(Metered::Yes), guessYes = uint(Metered::GuessYes), no = uint(Metered::No);
        QTest::newRow("activated") << mobile << false << 2u << no << true;
        QTest::newRow("activating") << mobile << false << 1u << no << false;
        QTest::newRow("deactivating") << mobile << false << 3u << no << false;
        // "Hjemme" without a star does not match the id "Hjemme-lan", and the switch is off, so
        // nothing counts.
        QTest::newRow("other id, metered, switch off") << Names {QStringLiteral("Hjemme")} << false << 2u << yes
                                                       << false;
        QTest::newRow("other id, metered, switch on") << Names {} << true << 2u << yes << true;
        // Through IsMetered, GuessYes counts as metered just like Yes, while GuessNo and Unknown
        // in the next rows do not.
        QTest::newRow("guess-yes counts") << Names {} << true << 2u << guessYes << true;
        QTest::newRow("guess-no does not") << Names {} << true << 2u << uint(Metered::GuessNo) << false;
        QTest::newRow("unknown does not") << Names {} << true << 2u << uint(Metered::Unknown) << false;
        // Being metered is not enough: a connection still in the activating state does not count.
        QTest::newRow("metered, not yet activated") << Names {} << true << 1u << yes << false;
        QTest::newRow("prefix on the id") << Names {QStringLiteral("Mobilt*")} << false << 2u << no << true;
    }
    void networkOnline()
    {
        QFETCH(Names, patterns);
        QFETCH(bool, meteredSwitch);
        QFETCH(uint, state);
        QFETCH(uint, metered);
        QFETCH(bool, online);
        // The first connection is activated and not metered, so it only matters when a pattern
        // names it. The second carries each row's state and metered values.
        const QList<ActiveConnection> active {{QStringLiteral("Hjemme-lan"), 2, false, {}},
                                              {QStringLiteral("Mobilt bredband"), state, IsMetered(metered), {}}};
        QCOMPARE(NetworkOnline(patterns, meteredSwitch, active), online);
    }

    // [TILKOBLING] as LoadSettings reads it, and whether the program has a source besides titles.
    void loadedSettings_data()
    {
        // Each numbered key lands one below its number: Grensesnitt2 in interfaces[1], Nettverk1
        // in networks[0], Program4 in programs[3].
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QString>("interface2");
        QTest::addColumn<QString>("network1");
        QTest::addColumn<QString>("program4");
        QTest::addColumn<bool>("metered");
        QTest::addColumn<bool>("nonTitle");
        // Without the section, every slot stays empty and the switch stays off, so titles are the
        // only source.
        QTest::newRow("no section") << QByteArray() << ""
                                    << ""
                                    << "" << false << false;
        QTest::newRow("all keys") << crlf({"[TILKOBLING]", "Grensesnitt2=wwan0", "Nettverk1=Mobilt bredband",
                                           "Program4=pppd", "Maalt=1"})
                                  << "wwan0"
                                  << "Mobilt bredband"
                                  << "pppd" << true << true;
        // The metered switch alone counts as a source besides titles, even with no names set.
        QTest::newRow("only the switch") << crlf({"[TILKOBLING]", "Maalt=1"}) << ""
                                         << ""
                                         << "" << true << true;
        // Only the value "1" turns the switch on. Other text such as "ja" leaves it off.
        QTest::newRow("switch other than 1") << crlf({"[TILKOBLING]", "Maalt=ja"}) << ""
                                             << ""
                                             << "" << false << false;
        // Keys given with empty values leave their slots empty, and Maalt=0 keeps the switch off,
        // so no source besides titles is found.
        QTest::newRow("empty keys are not used") << crlf({"[TILKOBLING]", "Grensesnitt2=", "Program4=", "Maalt=0"})
                                                 << ""
                                                 << ""
                                                 << "" << false << false;
        // Section headers are case-sensitive, so a lower-case header is not read as [TILKOBLING].
        QTest::newRow("lower-case header is another section")
            << crlf({"[tilkobling]", "Program4=pppd"}) << ""
            << ""
            << "" << false << false;
    }
    void loadedSettings()
    {
        QFETCH(QByteArray, section);
        QFETCH(QString, interface2);
        QFETCH(QString, network1);
        QFETCH(QString, program4);
        QFETCH(bool, metered);
        QFETCH(bool, nonTitle);
        TempDataDir dir;
        dir.write(QStringLiteral("lm.ini"), crlf({"[OPPSTART]", "Alt1=Oppringt nettverk", ""}) + section);
        Settings s;
        const LoadReport report = LoadSettings(dir.path(), s);
        // The loaded values are checked only once the report shows success.
        QVERIFY(report.saved.ok);
        QCOMPARE(s.online.interfaces[1], interface2);
        QCOMPARE(s.online.networks[0], network1);
        QCOMPARE(s.online.programs[3], program4);
        QCOMPARE(s.online.metered, metered);
        QCOMPARE(HasNonTitleSource(s.online), nonTitle);
        // PeekOnlineSettings reads from the directory alone and must give the same online settings
        // as the full load.
        QCOMPARE(PeekOnlineSettings(dir.path()), s.online);
        QCOMPARE(s.titles[0], QStringLiteral("Oppringt nettverk"));
    }
};

// The tests build no application object, since the functions under test need neither an event loop
// nor widgets.
QTEST_APPLESS_MAIN(TestOnlineSources)
#include "test_online_sources.moc"
