// The setup dialog's key mapping, user list and name rules, without any window.

#include "texts/messages.h"
#include "admin/setup_model.h"
#include "monitor/settings.h"
#include "storage/data_dir.h"
#include "storage/settings_file.h"
#include "support/temp_data_dir.h"

#include <QTest>

using namespace linjemon;
using linjemon::testsupport::crlf;
using linjemon::testsupport::TempDataDir;

// Each private slot is one test case. A slot ending in _data fills a row table, and the slot of
// the same name without the suffix runs once for each row, fetching the columns by the names given
// to addColumn.
class TestSetupModel : public QObject {
    Q_OBJECT

private:
    // Opens the directory's settings file through the same engine the program uses and hands it to
    // ReadSetupValues with a language code (1 unless given) and, when not null, a list that
    // collects the keys that could not be read. The SettingsFile is local and never closed here,
    // so nothing is written back.
    static SetupValues read(const TempDataDir &dir, int code = 1, QStringList *problems = nullptr)
    {
        SettingsFile ini;
        ini.IniOpen(SettingsPath(dir.path()));
        return ReadSetupValues(ini, code, problems);
    }

private slots:
    // UpperNordic raises ASCII letters and æ ø å ä ö to upper case, but é and ü keep their case,
    // as "JOSé MüLLER 42" shows. Digits and text already in upper case pass through unchanged.
    void upperNordic_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("ascii") << "ola nordmann"
                               << "OLA NORDMANN";
        QTest::newRow("norwegian") << "bjørn æsir åse"
                                   << "BJØRN ÆSIR ÅSE";
        QTest::newRow("swedish") << "märta öberg"
                                 << "MÄRTA ÖBERG";
        QTest::newRow("others stay") << "josé müller 42"
                                     << "JOSé MüLLER 42";
        QTest::newRow("upper stays") << "KARI"
                                     << "KARI";
    }
    void upperNordic()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(UpperNordic(in), out);
    }

    // A stored caption that is empty or is one of the language prompts becomes the prompt for the
    // given code (1 Velg, 2 Välj, 3 Vælg, as the rows show). Any other text, such as a file name,
    // is kept as stored.
    void wavButtonCaption_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("caption");
        QTest::newRow("empty no") << "" << 1 << "Velg WAV-fil";
        QTest::newRow("empty sv") << "" << 2 << "Välj WAV-fil";
        QTest::newRow("swedish prompt read in danish") << "Välj WAV-fil" << 3 << "Vælg WAV-fil";
        QTest::newRow("danish prompt read in norwegian") << "Vælg WAV-fil" << 1 << "Velg WAV-fil";
        QTest::newRow("file name stays") << "PIP.WAV" << 2 << "PIP.WAV";
    }
    void wavButtonCaption()
    {
        QFETCH(QString, stored);
        QFETCH(int, code);
        QFETCH(QString, caption);
        QCOMPARE(WavButtonCaption(stored, code), caption);
    }

    // FileNamePart takes the text after the last backslash or slash, so Windows and Unix paths
    // both work and a bare name comes back whole. DelayText keeps the sign and appends " sek",
    // even for zero.
    void smallTexts()
    {
        QCOMPARE(FileNamePart(QStringLiteral("C:\\LYD\\PIP.WAV")), QStringLiteral("PIP.WAV"));
        QCOMPARE(FileNamePart(QStringLiteral("/home/kari/lyd/pip.wav")), QStringLiteral("pip.wav"));
        QCOMPARE(FileNamePart(QStringLiteral("pip.wav")), QStringLiteral("pip.wav"));
        QCOMPARE(DelayText(-60), QStringLiteral("-60 sek"));
        QCOMPARE(DelayText(0), QStringLiteral("0 sek"));
        QCOMPARE(DelayText(30), QStringLiteral("30 sek"));
    }

    // A directory with no lm.ini, read with code 2, gives no problems and the dialog defaults.
    // Payer is 2, sound and login are 1, zero minutes and beeps, and the WAV prompt is the Swedish
    // one from the code. Language still reads 1.
    void freshFileReadsTheDialogDefaults()
    {
        TempDataDir dir;
        QStringList problems;
        const SetupValues v = read(dir, 2, &problems);
        QVERIFY(problems.isEmpty());
        QCOMPARE(v.payer, 2);
        QCOMPARE(v.sound, 1);
        QCOMPARE(v.login, 1);
        QCOMPARE(v.language, 1);
        QCOMPARE(v.firstMinutes, 0);
        QCOMPARE(v.beepCount, 0);
        QCOMPARE(v.wavCaption, QStringLiteral("Välj WAV-fil"));
        QVERIFY(v.phoneGroups.isEmpty());
        QVERIFY(v.users.isEmpty());
        QVERIFY(v.titles[0].isEmpty());
    }

    // Each row gives a file and the four radio values read from it, where 0 means no button is
    // chosen.
    void radioValues_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("payer");
        QTest::addColumn<int>("sound");
        QTest::addColumn<int>("login");
        QTest::addColumn<int>("language");
        QTest::newRow("all set") << crlf({"[INTERNET]", "Betaler=1", "", "[ALARM]", "Lydvalg=3", "", "[BRUKERE]",
                                          "Login=2", "", "[LAND]", "Valg=3"})
                                 << 1 << 3 << 2 << 3;
        // Only the first character of the sound choice counts.
        QTest::newRow("first character") << crlf({"[ALARM]", "Lydvalg=2 beep"}) << 2 << 2 << 1 << 1;
        // A value that names no button leaves the buttons as they are.
        QTest::newRow("unknown values") << crlf({"[INTERNET]", "Betaler=ja", "", "[ALARM]", "Lydvalg=x", "",
                                                 "[BRUKERE]", "Login=0", "", "[LAND]", "Valg=5"})
                                        << 0 << 0 << 0 << 0;
    }
    // QTEST compares each read value with the row's column of the same name.
    void radioValues()
    {
        QFETCH(QByteArray, file);
        TempDataDir dir;
        dir.write(QStringLiteral("lm.ini"), file);
        const SetupValues v = read(dir);
        QTEST(v.payer, "payer");
        QTEST(v.sound, "sound");
        QTEST(v.login, "login");
        QTEST(v.language, "language");
    }

    // A key that holds no number takes 0 and is named; the keys after it are still read.
    void integerKeysWithoutNumberAreNamedAndSkipped()
    {
        // "ti" holds no number, so Lengde-1 becomes 0 while Lengde-2 is still read as 15. The
        // empty Beep also counts as a problem, and "3.5" is no integer, so netDelay is 0. "-20" is
        // read with its sign.
        TempDataDir dir;
        dir.write(QStringLiteral("lm.ini"), crlf({"[ALARM]", "Lengde-1=ti", "Lengde-2=15", "Beep=", "", "[BRUKERE]", "Login=2", "Antall=2", "1=OLA", "2=KARI", "", "[FORSINKELSE]", "Telefon=-20", "Internet=3.5", "", "[LAND]", "Valg=2"}));
        QStringList problems;
        const SetupValues v = read(dir, 1, &problems);
        // Problems are named as SECTION/key in the order the keys are read, ALARM before
        // FORSINKELSE.
        QCOMPARE(problems, (QStringList {"ALARM/Lengde-1", "ALARM/Beep", "FORSINKELSE/Internet"}));
        QCOMPARE(v.firstMinutes, 0);
        QCOMPARE(v.repeatMinutes, 15);
        QCOMPARE(v.users, (QStringList {"OLA", "KARI"}));
        QCOMPARE(v.phoneDelay, -20);
        QCOMPARE(v.netDelay, 0);
        QCOMPARE(v.language, 2);
    }

    // Starts from a file with [BRUKERE], [INTERNET] and [PERIODE], writes a full set of values and
    // compares the exact bytes. Keys of existing sections change in place: INTERNET keeps Aktiv
    // first and gains Betaler. [PERIODE] is untouched. The old [BRUKERE], with its third user C,
    // is gone from the top and made anew after [ALARM].
    void writeOrderOnAFileWithOtherSections()
    {
        TempDataDir dir;
        dir.write(QStringLiteral("lm.ini"),
                  crlf({"[BRUKERE]", "Login=1", "Antall=3", "1=A", "2=B", "3=C", "", "[INTERNET]", "Aktiv=Gammel",
                        "", "[PERIODE]", "Fratid=17.09 1996"}));
        SetupValues v;
        v.titles = {QStringLiteral("Oppringt nettverk"), QString(), QStringLiteral("Modem"), QString()};
        v.payer = 1;
        v.firstAlarm = true;
        v.firstMinutes = 60;
        v.repeatMinutes = 30;
        v.sound = 2;
        v.beepCount = 5;
        v.wavCount = 3;
        v.wavCaption = QStringLiteral("pip.wav");
        v.wavFile = QStringLiteral("/lyd/pip.wav");
        v.box = true;
        v.boxSeconds = 7;
        v.login = 2;
        v.users = {QStringLiteral("OLA"), QStringLiteral("KARI")};
        v.phoneDelay = 10;
        v.netDelay = -60;
        v.language = 2;
        v.phoneActive = QStringLiteral("Kommunetakst");
        v.providerActive = QStringLiteral("SN Privat");
        // The file is opened directly, so WriteSetupValues only changes the engine's contents.
        // IniClose writes the file, and its ok result is checked before the bytes are compared.
        SettingsFile ini;
        ini.IniOpen(SettingsPath(dir.path()));
        WriteSetupValues(ini, v);
        QVERIFY(ini.IniClose().ok);
        QCOMPARE(dir.read(QStringLiteral("lm.ini")),
                 crlf({"[INTERNET]", "Aktiv=SN Privat", "Betaler=1", "", "[PERIODE]", "Fratid=17.09 1996", "",
                       // A section made at the end of the file takes each further key in front of
                       // its last line: that is the engine's rule, so the first key written ends last.
                       "[OPPSTART]", "Alt2=", "Alt3=Modem", "Alt4=", "Alt1=Oppringt nettverk", "", "[ALARM]",
                       "Lengde-1=60", "Varsel-2=0", "Lengde-2=30", "Lydvalg=2", "Beep=5", "Wav=3",
                       "WavFilCaption=pip.wav", "WavFil=/lyd/pip.wav", "Visuell=1", "VisuellLengde=7",
                       "Varsel-1=1", "", "[BRUKERE]", "Antall=2", "1=OLA", "2=KARI", "Login=2", "",
                       "[FORSINKELSE]", "Internet=-60", "Telefon=10", "", "[LAND]", "Valg=2", "", "[TELE]",
                       "Aktiv=Kommunetakst"}));

        // What was written reads back the same.
        const SetupValues back = read(dir);
        // Only a few fields are read back, among them the negative delay and a WAV caption that is
        // a file name rather than a prompt.
        QCOMPARE(back.titles, v.titles);
        QCOMPARE(back.users, v.users);
        QCOMPARE(back.netDelay, -60);
        QCOMPARE(back.wavCaption, v.wavCaption);
        QCOMPARE(back.boxSeconds, 7);
    }

    // With payer, sound and language left at 0, no key is written for those groups. The "-"
    // default coming back shows each key is absent, while Login=1 is present. Everything is read
    // from the open SettingsFile without closing it.
    void radioGroupWithoutChoiceWritesNothing()
    {
        TempDataDir dir;
        SetupValues v;
        v.login = 1;
        SettingsFile ini;
        ini.IniOpen(SettingsPath(dir.path()));
        WriteSetupValues(ini, v);
        QVERIFY(ini.IniReadString(QStringLiteral("INTERNET"), QStringLiteral("Betaler"), QStringLiteral("-")) == u"-");
        QVERIFY(ini.IniReadString(QStringLiteral("ALARM"), QStringLiteral("Lydvalg"), QStringLiteral("-")) == u"-");
        QVERIFY(ini.IniReadString(QStringLiteral("LAND"), QStringLiteral("Valg"), QStringLiteral("-")) == u"-");
        QCOMPARE(ini.IniReadString(QStringLiteral("BRUKERE"), QStringLiteral("Login"), QString()), QStringLiteral("1"));
    }

    // Deleting removes the name's section and its line in the list section ([TAKSTER] for phones,
    // [LEVERANDOR] for providers) and sets Aktiv in [TELE] or [INTERNET] to newActive. The
    // expected bytes show the changed sections written again at the end. For example, deleting A
    // moves [TAKSTER] to the end with B= and C=. Deleting the only provider P drops [LEVERANDOR]
    // whole and puts [INTERNET] last.
    void deleteTariffEntry_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("newActive");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("first group") << int(TariffKind::Phone) << "A"
                                     << "B"
                                     << crlf({"[TELE]", "Aktiv=B", "", "[B]", "Start=2", "", "[C]", "Start=3", "",
                                              "[LEVERANDOR]", "P=", "", "[INTERNET]", "Aktiv=P", "", "[P]",
                                              "Fritot=0", "", "[TAKSTER]", "B=", "C="});
        QTest::newRow("middle group") << int(TariffKind::Phone) << "B"
                                      << "A"
                                      << crlf({"[TELE]", "Aktiv=A", "", "[A]", "Start=1", "", "[C]", "Start=3", "",
                                               "[LEVERANDOR]", "P=", "", "[INTERNET]", "Aktiv=P", "", "[P]",
                                               "Fritot=0", "", "[TAKSTER]", "A=", "C="});
        QTest::newRow("only provider") << int(TariffKind::Provider) << "P"
                                       << "(Registrer ny)"
                                       << crlf({"[TAKSTER]", "A=", "B=", "C=", "", "[TELE]", "Aktiv=B", "", "[A]",
                                                "Start=1", "", "[B]", "Start=2", "", "[C]", "Start=3", "",
                                                "[INTERNET]", "Aktiv=(Registrer ny)", ""});
    }
    // Every row starts from the same file, and the whole file is compared byte for byte, so the
    // placement of sections is checked too.
    void deleteTariffEntry()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, newActive);
        TempDataDir dir;
        dir.write(QStringLiteral("lm.ini"),
                  crlf({"[TAKSTER]", "A=", "B=", "C=", "", "[TELE]", "Aktiv=B", "", "[A]", "Start=1", "", "[B]",
                        "Start=2", "", "[C]", "Start=3", "", "[LEVERANDOR]", "P=", "", "[INTERNET]", "Aktiv=P", "",
                        "[P]", "Fritot=0"}));
        QVERIFY(DeleteTariffEntry(dir.path(), TariffKind(kind), name, newActive).ok);
        QTEST(dir.read(QStringLiteral("lm.ini")), "expected");
    }

    // Names are checked against the phone groups Kommunetakst and BÆRUM and the provider SN
    // Privat. A match ignores case, Nordic letters included, so bærum finds BÆRUM, and provider
    // names clash as well. Section names such as Alarm and periode, and the Swedish register-new
    // entry, are reserved. An '=' is a bad character.
    void newTariffName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("problem");
        QTest::newRow("new") << "Helg" << int(NameProblem::None);
        QTest::newRow("same group") << "Kommunetakst" << int(NameProblem::Exists);
        QTest::newRow("group in other case") << "KOMMUNETAKST" << int(NameProblem::Exists);
        QTest::newRow("nordic case") << "bærum" << int(NameProblem::Exists);
        QTest::newRow("provider name") << "sn privat" << int(NameProblem::Exists);
        QTest::newRow("own section") << "Alarm" << int(NameProblem::Reserved);
        QTest::newRow("period section") << "periode" << int(NameProblem::Reserved);
        QTest::newRow("register new") << "(Registrera ny)" << int(NameProblem::Reserved);
        QTest::newRow("equals sign") << "Dag=natt" << int(NameProblem::BadCharacter);
    }
    void newTariffName()
    {
        QFETCH(QString, name);
        QTEST(int(CheckNewTariffName(name, {QStringLiteral("Kommunetakst"), QStringLiteral("BÆRUM")},
                                     {QStringLiteral("SN Privat")})),
              "problem");
    }

    // "ola" and the lower-case æ ø å ä ö names match existing users, so false is returned and the
    // list is unchanged. "JOSé" is added because é is not raised and so differs from "JOSÉ". A new
    // name is appended exactly as given.
    void addUser_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("added");
        QTest::newRow("new") << "PER" << true;
        QTest::newRow("same") << "OLA" << false;
        QTest::newRow("lower case") << "ola" << false;
        QTest::newRow("æ ø å") << "bjørn ærlig-åsen" << false;
        QTest::newRow("ä ö") << "märta öst" << false;
        QTest::newRow("other accent is another name") << "JOSé" << true;
    }
    void addUser()
    {
        QFETCH(QString, name);
        QFETCH(bool, added);
        QStringList users = {QStringLiteral("OLA"), QStringLiteral("BJØRN ÆRLIG-ÅSEN"), QStringLiteral("MÄRTA ÖST"),
                             QStringLiteral("JOSÉ")};
        const QStringList before = users;
        QCOMPARE(AddUser(users, name), added);
        QCOMPARE(users, added ? before + QStringList {name} : before);
    }

    // The new name goes last and the renamed entry leaves its place: renaming OLA to PER gives
    // KARI, ÅSE, PER. If the name matches another user ignoring case, that user stays and the old
    // name moves last instead, so OLA to "kari" gives KARI, ÅSE, OLA. Renaming to one's own name
    // in another case stores the new spelling.
    void renameUser_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("new name goes last") << 0 << "PER" << QStringList {"KARI", "ÅSE", "PER"};
        QTest::newRow("onto another moves the old last") << 0 << "kari" << QStringList {"KARI", "ÅSE", "OLA"};
        QTest::newRow("nordic letters") << 1 << "åse" << QStringList {"OLA", "ÅSE", "KARI"};
        QTest::newRow("own name in other case") << 2 << "åse" << QStringList {"OLA", "KARI", "åse"};
    }
    void renameUser()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QStringList users = {QStringLiteral("OLA"), QStringLiteral("KARI"), QStringLiteral("ÅSE")};
        RenameUser(users, index, name);
        QTEST(users, "after");
    }

    // A space or tab anywhere counts, trailing ones included. An empty string has none.
    void blanks()
    {
        QVERIFY(HasBlank(QStringLiteral("1 50")));
        QVERIFY(HasBlank(QStringLiteral("0,45 ")));
        QVERIFY(HasBlank(QStringLiteral("1\t5")));
        QVERIFY(!HasBlank(QStringLiteral("0,45")));
        QVERIFY(!HasBlank(QString()));
    }

    // The accepted file is built from "RIFF", a four-byte size field, "WAVEfmt " and 32 zero
    // bytes. A plain text file and a missing file both give a non-empty problem text.
    void wavFileProblem()
    {
        TempDataDir dir;
        QByteArray wav("RIFF");
        wav += QByteArray("\x24\x00\x00\x00", 4) + "WAVEfmt ";
        dir.write(QStringLiteral("pip.wav"), wav + QByteArray(32, '\0'));
        dir.write(QStringLiteral("tekst.wav"), "not a sound at all");
        QVERIFY(WavFileProblem(dir.file(QStringLiteral("pip.wav"))).isEmpty());
        QVERIFY(!WavFileProblem(dir.file(QStringLiteral("tekst.wav"))).isEmpty());
        QVERIFY(!WavFileProblem(dir.file(QStringLiteral("borte.wav"))).isEmpty());
    }

    // Each of the six notices must have text for codes 1 to 3. The last check makes sure Norwegian
    // and Swedish give different texts for one notice.
    void noticeTextsExistInEveryLanguage()
    {
        for (int code : {1, 2, 3})
            for (SetupNotice n : {SetupNotice::NameExists, SetupNotice::NameReserved, SetupNotice::NameBadCharacter,
                                  SetupNotice::BlankInCost, SetupNotice::LoadProblems, SetupNotice::WavUnplayable})
                QVERIFY(!SetupNoticeText(code, n).isEmpty());
        QVERIFY(SetupNoticeText(1, SetupNotice::NameExists) != SetupNoticeText(2, SetupNotice::NameExists));
    }
};

// The test class is declared in this .cpp, so its moc output must be included here.
// QTEST_GUILESS_MAIN runs the tests without creating any widgets.
QTEST_GUILESS_MAIN(TestSetupModel)
#include "test_setup_model.moc"
