// The Settings-file engine: matching, inserting, erasing, tidying, and LoadSettings.
#include "storage/data_dir.h"
#include "monitor/settings.h"
#include "storage/settings_file.h"
#include "support/temp_data_dir.h"

#include <QtTest>

using namespace linjemon;
using testsupport::crlf;
using testsupport::TempDataDir;

// Tests SettingsFile reading, in-memory loading and tidying, writing and erasing through an
// IniOpen/IniClose cycle in a temporary directory, and LoadSettings filling a Settings from
// lm.ini.
class TestSettingsFile : public QObject {
    Q_OBJECT

    // Runs one write cycle on `before` and returns the saved bytes.
    static QByteArray cycle(const QByteArray &before, const std::function<void(SettingsFile &)> &change)
    {
        // Each cycle gets its own TempDataDir, so no two rows share a file.
        TempDataDir dir;
        dir.write(QStringLiteral("lm.ini"), before);
        SettingsFile ini;
        // A write needs IniOpen, then the changes, then IniClose. The file is read back only after
        // IniClose, since that call does the save.
        ini.IniOpen(dir.file(QStringLiteral("lm.ini")));
        change(ini);
        const WriteResult r = ini.IniClose();
        // A failed save only warns. The bytes left on disk are still returned, so a failure shows
        // up as a mismatch in the caller's comparison.
        if (!r.ok)
            qWarning() << r.error;
        return dir.read(QStringLiteral("lm.ini"));
    }

private slots:
    // NthField counts fields from 1. Asking past the last field returns the last field again, and
    // an empty text gives an empty field for any n.
    void nthField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first") << "0800/1700/60" << 1 << "0800";
        QTest::newRow("middle") << "0800/1700/60" << 2 << "1700";
        QTest::newRow("last") << "0800/1700/60" << 3 << "60";
        QTest::newRow("past the end repeats the last") << "0800/1700/60" << 7 << "60";
        QTest::newRow("empty text") << "" << 3 << "";
        QTest::newRow("empty middle field") << "a//c" << 2 << "";
        // A trailing separator makes an empty last field, and that empty field is what repeats for
        // every later n, such as 5.
        QTest::newRow("trailing separator gives an empty field") << "a/b/" << 3 << "";
        QTest::newRow("trailing separator, further on") << "a/b/" << 5 << "";
        QTest::newRow("no separator") << "abc" << 4 << "abc";
    }
    void nthField()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, expected);
        QCOMPARE(NthField(text, n, QLatin1Char('/')), expected);
        // The byte version used for record lines splits the same way.
        const QByteArray bytes = text.toLatin1().replace('/', ' ');
        QCOMPARE(NthField(QByteArrayView(bytes), n, ' ').toByteArray(), expected.toLatin1());
    }

    // Rows fix the reading rules. A request matches an upper-case header whatever the request's
    // own case, while keys match only with the same letter case and only as the whole text before
    // '='.
    void reading_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // No empty line separates the two headers, and only an empty line ends a section, so
        // Valg=2 is found under both headers.
        const QByteArray runOn = crlf({"[ALARM]", "[LAND]", "Valg=2"});
        QTest::newRow("header without an empty line does not end the section") << runOn << "ALARM"
                                                                               << "Valg"
                                                                               << "2";
        QTest::newRow("the second header finds it as well") << runOn << "LAND"
                                                            << "Valg"
                                                            << "2";
        // A request for ALARM does not find a header written as [alarm], so the default comes
        // back.
        QTest::newRow("lower-case header is another section") << crlf({"[alarm]", "Beep=3"}) << "ALARM"
                                                              << "Beep"
                                                              << "def";
        QTest::newRow("upper-case header matches a mixed-case request") << crlf({"[ALARM]", "Beep=3"}) << "Alarm"
                                                                        << "Beep"
                                                                        << "3";
        QTest::newRow("key letter case matters") << crlf({"[LAND]", "valg=2"}) << "LAND"
                                                 << "Valg"
                                                 << "def";
        // A key with nothing after '=' returns "" and not the default, so an empty value and a
        // missing key can be told apart.
        QTest::newRow("empty value is not the default") << crlf({"[X]", "Start="}) << "X"
                                                        << "Start"
                                                        << "";
        // The value is everything after the first '=', with its spaces and any further '=' kept.
        QTest::newRow("value keeps = and spaces") << crlf({"[X]", "K= a=b "}) << "X"
                                                  << "K"
                                                  << " a=b ";
        // The empty line closes [X], so a key after it belongs to no section asked for here.
        QTest::newRow("empty line ends the section") << crlf({"[X]", "", "K=1"}) << "X"
                                                     << "K"
                                                     << "def";
        QTest::newRow("key prefix is not the key") << crlf({"[X]", "Alt10=z"}) << "X"
                                                   << "Alt1"
                                                   << "def";
        // When a key repeats, the first occurrence is the one returned.
        QTest::newRow("first match wins") << crlf({"[X]", "K=1", "K=2"}) << "X"
                                          << "K"
                                          << "1";
        QTest::newRow("LF-only file") << QByteArray("[X]\nK=1\n") << "X"
                                      << "K"
                                      << "1";
        QTest::newRow("CR-only file") << QByteArray("[X]\rK=1\r") << "X"
                                      << "K"
                                      << "1";
        // File bytes are decoded as Windows-1252, so the single byte before "SE" comes back as the
        // character in the expected value.
        QTest::newRow("Windows-1252 value") << QByteArray("[BRUKERE]\r\n1=\xC5SE\r\n") << "BRUKERE"
                                            << "1" << QString::fromUtf8("ÅSE");
    }
    void reading()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        TempDataDir dir;
        dir.write(QStringLiteral("lm.ini"), file);
        SettingsFile ini;
        ini.IniOpen(dir.file(QStringLiteral("lm.ini")));
        // "def" is passed as the default, so it comes back whenever the key is not found.
        QCOMPARE(ini.IniReadString(section, key, QStringLiteral("def")), expected);
    }

    // Loading and tidying in memory: every kind of line end is read, lines come back with CR LF,
    // runs of empty lines shrink to one, and every Windows-1252 byte survives.
    void loadAndTidy_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("tidied");
        QTest::newRow("empty file") << QByteArray() << QByteArray();
        QTest::newRow("CR LF") << QByteArray("[A]\r\nK=1\r\n") << QByteArray("[A]\r\nK=1\r\n");
        QTest::newRow("LF") << QByteArray("[A]\nK=1\n") << QByteArray("[A]\r\nK=1\r\n");
        QTest::newRow("lone CR") << QByteArray("[A]\rK=1\r") << QByteArray("[A]\r\nK=1\r\n");
        QTest::newRow("no final line end") << QByteArray("[A]\r\nK=1") << QByteArray("[A]\r\nK=1\r\n");
        // A CR followed by CR LF counts as two line ends, so an empty line appears between the two
        // lines; LF followed by CR counts the same way.
        QTest::newRow("CR before CR LF") << QByteArray("[A]\r\r\nK=1") << QByteArray("[A]\r\n\r\nK=1\r\n");
        QTest::newRow("LF CR") << QByteArray("[A]\n\rK=1") << QByteArray("[A]\r\n\r\nK=1\r\n");
        // Five line ends sit between the two headers, and they shrink to a single empty line.
        QTest::newRow("run of empty lines") << QByteArray("[A]\r\n\r\n\n\r\r\n[B]\r\n")
                                            << QByteArray("[A]\r\n\r\n[B]\r\n");
        // A file made only of empty lines tidies to one empty line.
        QTest::newRow("only line ends") << QByteArray("\r\n\r\n\r\n") << QByteArray("\r\n");
        // Every byte from 0x80 through 0xFF is included, to show that none of them is dropped or
        // replaced on load or save.
        QByteArray high;
        for (int c = 0x80; c <= 0xFF; ++c)
            high.append(char(c));
        QTest::newRow("bytes 0x80-0xFF") << QByteArray("V=" + high + "\r\n") << QByteArray("V=" + high + "\r\n");
        // The length is passed explicitly because the literal holds a NUL, which would otherwise
        // end the QByteArray.
        QTest::newRow("NUL byte") << QByteArray("V=a\0b\r\n", 7) << QByteArray("V=a\0b\r\n", 7);
    }
    void loadAndTidy()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, tidied);
        SettingsFile ini;
        ini.IniLoad(file);
        QCOMPARE(ini.IniTidied(), tidied);
        // The tidied text is what IniClose saves.
        TempDataDir dir;
        dir.write(QStringLiteral("lm.ini"), file);
        SettingsFile onDisk;
        onDisk.IniOpen(dir.file(QStringLiteral("lm.ini")));
        QVERIFY(onDisk.IniClose().ok);
        QCOMPARE(dir.read(QStringLiteral("lm.ini")), tidied);
    }

    // A written value is encoded as Windows-1252; characters it lacks become '?'.
    void tidiedEncoding()
    {
        SettingsFile ini;
        ini.IniLoad("[A]\r\nK=1\r\n");
        ini.IniWriteString(QStringLiteral("A"), QStringLiteral("K"),
                           QString::fromUtf8("\u20AC\u0160\u00E6\u00F8\u00E5 \u4E2D\u0101"));
        QCOMPARE(ini.IniTidied(), QByteArray("[A]\r\nK=\x80\x8A\xE6\xF8\xE5 ??\r\n"));
    }

    // Each row fixes where IniWriteString puts a key. An existing key is replaced in place. A new
    // key goes before the section's closing empty line, and a missing section is appended after
    // one empty line.
    void writing_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("replace a key")
            << crlf({"[A]", "K=1", "", "[B]", "L=2"}) << "A"
            << "K"
            << crlf({"[A]", "K=v", "", "[B]", "L=2"});
        QTest::newRow("new key goes before the closing empty line")
            << crlf({"[A]", "K=1", "", "[B]", "L=2"}) << "A"
            << "N"
            << crlf({"[A]", "K=1", "N=v", "", "[B]", "L=2"});
        // With no closing empty line to stand before, the new key goes in front of the section's
        // last line, so N lands between K and M.
        QTest::newRow("section at the end without empty line: in front of its last line")
            << crlf({"[A]", "K=1", "M=3"}) << "A"
            << "N"
            << crlf({"[A]", "K=1", "N=v", "M=3"});
        // When the header is the file's last line, the new key goes directly after it.
        QTest::newRow("header as last line: after it")
            << crlf({"[B]", "L=2", "", "[A]"}) << "A"
            << "N"
            << crlf({"[B]", "L=2", "", "[A]", "N=v"});
        QTest::newRow("missing section goes to the end after one empty line")
            << crlf({"[B]", "L=2"}) << "A"
            << "N"
            << crlf({"[B]", "L=2", "", "[A]", "N=v"});
        // In an empty file the new section starts on the first line, with no empty line before it.
        QTest::newRow("empty file gets no leading empty line")
            << QByteArray() << "A"
            << "N" << crlf({"[A]", "N=v"});
        // When the same header appears twice, the new key goes into the last [A].
        QTest::newRow("several headers: the last counts")
            << crlf({"[A]", "K=1", "", "[A]", "M=2", "", "[B]"}) << "A"
            << "N"
            << crlf({"[A]", "K=1", "", "[A]", "M=2", "N=v", "", "[B]"});
        // Tidying covers the whole file on every save, so the run of empty lines shrinks even
        // though only [B] was written.
        QTest::newRow("three empty lines shrink to one")
            << crlf({"[A]", "K=1", "", "", "", "[B]", "L=2"}) << "B"
            << "L"
            << crlf({"[A]", "K=1", "", "[B]", "L=v"});
        // Only runs of empty lines shrink, so one leading empty line is kept.
        QTest::newRow("an empty first line stays")
            << crlf({"", "[A]", "K=1"}) << "A"
            << "K" << crlf({"", "[A]", "K=v"});
        QTest::newRow("line ends become CR LF")
            << QByteArray("[A]\nK=1") << "A"
            << "K" << crlf({"[A]", "K=v"});
    }
    void writing()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QByteArray, after);
        // Every row writes the value "v", so the expected bytes show only where the key lands.
        QCOMPARE(cycle(before, [&](SettingsFile &ini) { ini.IniWriteString(section, key, QStringLiteral("v")); }), after);
    }

    // Erasing removes the header, its lines and the section's closing empty line. A section at the
    // end is removed to the end of the file, a header that is the file's last line is kept, and a
    // missing section changes nothing.
    void eraseSection_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("middle section with its empty line")
            << crlf({"[A]", "K=1", "", "[G]", "Start=0", "", "[B]"}) << crlf({"[A]", "K=1", "", "[B]"});
        // The empty line before [G] stays, so the file ends with an empty line.
        QTest::newRow("last section to the end")
            << crlf({"[A]", "K=1", "", "[G]", "Start=0", "Tid1="}) << crlf({"[A]", "K=1", ""});
        QTest::newRow("a header that is the last line stays")
            << crlf({"[A]", "K=1", "", "[G]"}) << crlf({"[A]", "K=1", "", "[G]"});
        QTest::newRow("missing section: nothing")
            << crlf({"[A]", "K=1"}) << crlf({"[A]", "K=1"});
    }
    void eraseSection()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QCOMPARE(cycle(before, [](SettingsFile &ini) { ini.IniEraseSection(QStringLiteral("G")); }), after);
    }

    // IniReadSection appends key names in file order and keeps what the list already held. A line
    // without '=' gives an empty name, and reading stops at the empty line, so Y of [X] is not
    // included.
    void readSection()
    {
        TempDataDir dir;
        dir.write(QStringLiteral("lm.ini"), crlf({"[TAKSTER]", "Kommunetakst=", "Fjern=x", "noequals", "", "[X]", "Y="}));
        SettingsFile ini;
        ini.IniOpen(dir.file(QStringLiteral("lm.ini")));
        QStringList names {QStringLiteral("kept")};
        ini.IniReadSection(QStringLiteral("TAKSTER"), names);
        QCOMPARE(names, (QStringList {"kept", "Kommunetakst", "Fjern", ""}));
    }

    // A missing file reads as empty, so the default comes back. IniClose still creates the file,
    // even though nothing was written.
    void readingAloneCreatesAMissingFile()
    {
        TempDataDir dir;
        SettingsFile ini;
        ini.IniOpen(dir.file(QStringLiteral("lm.ini")));
        QCOMPARE(ini.IniReadString(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("d")), QStringLiteral("d"));
        QVERIFY(ini.IniClose().ok);
        QVERIFY(dir.exists(QStringLiteral("lm.ini")));
        QCOMPARE(dir.read(QStringLiteral("lm.ini")), QByteArray());
    }

    // The fault hook makes the save fail with the given text. IniClose must report that text,
    // leave the old bytes in place, and leave no other file in the directory.
    void failedSaveKeepsTheFile()
    {
        TempDataDir dir;
        const QByteArray before = crlf({"[A]", "K=1"});
        dir.write(QStringLiteral("lm.ini"), before);
        SettingsFile ini;
        ini.IniOpen(dir.file(QStringLiteral("lm.ini")));
        ini.IniWriteString(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("2"));
        setWriteFaultHook([](const QString &) { return QStringLiteral("disk full"); });
        const WriteResult r = ini.IniClose();
        // The hook is cleared before any QVERIFY can return early, so a failing check cannot leave
        // it set for later tests.
        setWriteFaultHook({});
        QVERIFY(!r.ok);
        QVERIFY(r.error.contains(QStringLiteral("disk full")));
        QCOMPARE(dir.read(QStringLiteral("lm.ini")), before);
        QCOMPARE(dir.entries(), QStringList {QStringLiteral("lm.ini")});
    }

    // One file with every section LoadSettings reads. The checks below show how each value is
    // turned into a Settings field.
    void loadSettings()
    {
        TempDataDir dir;
        dir.write(QStringLiteral("lm.ini"),
                  crlf({"[OPPSTART]", "Alt1=Oppringt nettverk", "Alt3=Modem", "",
                        "[TELE]", "Aktiv=Kommunetakst", "",
                        "[Kommunetakst]", "Start=", "Tid1=0800/1700/60/0,22/1/0/0", "Tid2=////", "",
                        "[INTERNET]", "Betaler=1", "Aktiv=SN", "",
                        "[SN]", "Fritot=300", "Start=0,50", "Tid1=0000/2400/30/0,1/0/1/1/1", "",
                        "[BRUKERE]", "Login=2", "Antall=3", "1=PER", "2=KARI", "",
                        "[FORSINKELSE]", "Telefon=10", "Internet=-30", "",
                        "[ALARM]", "Varsel-1=1", "Lengde-1=60", "Varsel-2=0", "Lydvalg=2", "Beep=3", "",
                        "[LAND]", "Valg=2", "",
                        "[PERIODE]", "Fratid=17.09 1996", "Tiltid=(velg dato)"}));
        Settings s;
        const LoadReport report = LoadSettings(dir.path(), s);
        QVERIFY(report.problems.isEmpty());
        // report.saved is checked, so LoadSettings also writes the file back and that save must
        // succeed.
        QVERIFY(report.saved.ok);
        QCOMPARE(s.titles[0], QStringLiteral("Oppringt nettverk"));
        // titles start at index 0 for Alt1, so the missing Alt2 leaves titles[1] empty.
        QCOMPARE(s.titles[1], QString());
        QCOMPARE(s.titles[2], QStringLiteral("Modem"));
        QCOMPARE(s.phone.name, QStringLiteral("Kommunetakst"));
        QCOMPARE(s.phone.startCost, QStringLiteral("0")); // "Start=" becomes "0"
        QVERIFY(s.phone.bands[0].inUse);
        QCOMPARE(s.phone.bands[0].tick, 60);
        QCOMPARE(s.phone.bands[0].price, 0.22);
        // "Tid2=////" has every field empty, and it loads as a band that is not in use.
        QVERIFY(!s.phone.bands[1].inUse);
        // Betaler=1 here turns the internet track on; the next test, which has no [INTERNET]
        // section, loads with it off.
        QVERIFY(s.internetOn);
        QCOMPARE(s.provider.freeMinutes, QStringLiteral("300"));
        QCOMPARE(s.provider.startCost, QStringLiteral("0,50"));
        QVERIFY(s.provider.bands[0].inUse && s.provider.bands[0].saturday);
        QCOMPARE(s.users, (QStringList {"PER", "KARI", ""})); // Antall beyond the names gives empty ones
        QCOMPARE(s.phoneDelay, 10);
        QCOMPARE(s.netDelay, -30);
        // Varsel-1=1 sets firstOn, Varsel-2=0 clears repeatOn, and with no Visuell key boxOn stays
        // off.
        QVERIFY(s.alarm.firstOn && !s.alarm.repeatOn && !s.alarm.boxOn);
        QCOMPARE(s.alarm.firstMinutes, 60);
        // Lengde-2 is missing, so repeatMinutes takes the integer default of 1.
        QCOMPARE(s.alarm.repeatMinutes, 1);
        QCOMPARE(s.alarm.soundChoice, 2);
        QCOMPARE(s.alarm.soundCount, 3);
        QCOMPARE(s.language, 2);
        QCOMPARE(s.periods[TimeFrom], QStringLiteral("17.09 1996"));
        QCOMPARE(s.periods[TimeTo], QString()); // the prompt loads as empty
    }

    // Missing keys take their defaults silently, while unusable values also add a problem each.
    void loadSettingsDefaultsAndBadNumbers()
    {
        TempDataDir dir;
        dir.write(QStringLiteral("lm.ini"),
                  crlf({"[BRUKERE]", "Login=1", "Antall=2", "1=PER", "", "[LAND]", "Valg=to", "",
                        "[ALARM]", "Lengde-1=", "Lydvalg=3", "Wav=x"}));
        Settings s;
        s.provider.freeMinutes = QStringLiteral("77"); // stays while the internet track is off
        const LoadReport report = LoadSettings(dir.path(), s);
        QVERIFY(s.users.isEmpty()); // Login "1": names stay in the file, none are loaded
        // Valg=to is not a number, so the language falls back to 1 and one problem is added.
        QCOMPARE(s.language, 1);
        // An empty Lengde-1 also falls back to 1 and counts as a problem.
        QCOMPARE(s.alarm.firstMinutes, 1);
        QCOMPARE(s.alarm.soundChoice, 3);
        // Beep is missing, so soundCount is 1 with no problem.
        QCOMPARE(s.alarm.soundCount, 1);
        QVERIFY(!s.internetOn);
        QCOMPARE(s.provider.freeMinutes, QStringLiteral("77"));
        // No phone tariff is present, yet the start cost still loads as "0".
        QCOMPARE(s.phone.startCost, QStringLiteral("0"));
        QCOMPARE(report.problems.size(), 3); // Valg, Lengde-1, Wav
        // The saved file still holds the names that were not loaded.
        QVERIFY(dir.read(QStringLiteral("lm.ini")).contains("1=PER"));
    }

    // SnapshotSettings copies lm.ini aside, and RestoreSettingsSnapshot brings back its exact
    // bytes even after a value changed and a section was added. DeleteSettingsSnapshot then
    // removes the copy, temp.ini.
    void snapshotRestoresEveryWrite()
    {
        TempDataDir dir;
        const QByteArray original = crlf({"[LAND]", "Valg=1"});
        dir.write(QStringLiteral("lm.ini"), original);
        QVERIFY(SnapshotSettings(dir.path()).ok);
        SettingsFile ini;
        // SettingsPath names the same lm.ini that dir.read checks afterwards.
        ini.IniOpen(SettingsPath(dir.path()));
        ini.IniWriteString(QStringLiteral("LAND"), QStringLiteral("Valg"), QStringLiteral("3"));
        ini.IniWriteString(QStringLiteral("NY"), QStringLiteral("K"), QStringLiteral("x"));
        QVERIFY(ini.IniClose().ok);
        QVERIFY(RestoreSettingsSnapshot(dir.path()).ok);
        QCOMPARE(dir.read(QStringLiteral("lm.ini")), original);
        QVERIFY(DeleteSettingsSnapshot(dir.path()));
        QVERIFY(!dir.exists(QStringLiteral("temp.ini")));
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "test_settings_file.moc"
