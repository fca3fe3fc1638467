// The schema of lm.ini: what each typed read gives for a missing, empty or unusable value, and
// that each typed write lands on the key the file has always used and reads back.
#include "storage/settings_schema.h"
#include "support/temp_data_dir.h"

#include <QtTest>
#include <functional>

using namespace linjemon;
using namespace linjemon::lmini;
using testsupport::TempDataDir;

namespace {

using Reader = std::function<QString(const SettingsFile &, SettingProblems *)>;
using Writer = std::function<void(SettingsFile &, const QString &)>;
// Pairs a typed read with an optional typed write for one setting. Both convert to and from text,
// so one map can drive every row.
struct Accessor {
    // The reader receives a SettingProblems pointer to collect unusable values; readers of
    // settings that never report one ignore it.
    Reader read;
    Writer write; // null: the setting has no writer of its own
};

// Integers become their decimal text, so rows compare plain strings.
QString num(int n) { return QString::number(n); }
// Flags show as "1" or "0".
QString yes(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
// An empty last element shows as a trailing '|', as in "PER|KARI|".
QString joined(const QStringList &list) { return list.join(u'|'); }
template<std::size_t N>
QString joined(const std::array<QString, N> &a) { return joined(QStringList(a.begin(), a.end())); }
// Fills at most N slots from the '|'-separated parts. Extra parts are dropped and missing slots
// stay empty, so "a|b" into six slots leaves four empty strings.
template<std::size_t N>
std::array<QString, N> split(const QString &text)
{
    std::array<QString, N> a;
    const QStringList parts = text.split(u'|');
    for (std::size_t i = 0; i < N && i < std::size_t(parts.size()); ++i)
        a[i] = parts[qsizetype(i)];
    return a;
}

// Reads the period settings in kPeriods order; writePeriods writes them in the same order, so
// joined and split undo each other.
std::array<QString, kPeriodCount> periods(const SettingsFile &ini)
{
    std::array<QString, kPeriodCount> a;
    for (int i = 0; i < kPeriodCount; ++i)
        a[i] = read(ini, kPeriods[i]);
    return a;
}

void writePeriods(SettingsFile &ini, const std::array<QString, kPeriodCount> &a)
{
    for (int i = 0; i < kPeriodCount; ++i)
        write(ini, kPeriods[i], a[i]);
}

// Every typed read and write by a short name; values as text, lists joined with "|".
const QMap<QString, Accessor> &accessors()
{
    // One tariff section name is shared by every tariff accessor, so a write and its read meet in
    // the same section.
    static const QString g = QStringLiteral("Helg");
    // A function-local static is built on the first call and kept for the run. Entries with {} as
    // writer are read-only; several of them read the same key as another entry with a different
    // fallback, such as firstMinutesSetup or startField.
    static const QMap<QString, Accessor> map = {
        {"title2", {[](auto &i, auto *) { return read(i, {Setting::Title, 2}); }, [](auto &i, auto &v) { write(i, {Setting::Title, 2}, v); }}},
        {"groups", {[](auto &i, auto *) { return joined(TariffNames(i, TariffList::PhoneGroups)); }, [](auto &i, auto &v) { AddTariffName(i, TariffList::PhoneGroups, v); }}},
        {"providers", {[](auto &i, auto *) { return joined(TariffNames(i, TariffList::Providers)); }, [](auto &i, auto &v) { AddTariffName(i, TariffList::Providers, v); }}},
        {"activeGroup", {[](auto &i, auto *) { return read(i, ActiveTariff(TariffList::PhoneGroups)); }, [](auto &i, auto &v) { write(i, ActiveTariff(TariffList::PhoneGroups), v); }}},
        {"activeGroupOrDefault", {[](auto &i, auto *) { return read(i, Setting::ReportsPhoneGroup); }, {}}},
        {"activeProvider", {[](auto &i, auto *) { return read(i, ActiveTariff(TariffList::Providers)); }, [](auto &i, auto &v) { write(i, ActiveTariff(TariffList::Providers), v); }}},
        {"start", {[](auto &i, auto *) { return read(i, {Setting::StartCost, g}); }, [](auto &i, auto &v) { write(i, {Setting::StartCost, g}, v); }}},
        {"startField", {[](auto &i, auto *) { return read(i, {Setting::StartCostField, g}); }, {}}},
        {"free", {[](auto &i, auto *) { return read(i, {Setting::FreeMinutes, g}); }, [](auto &i, auto &v) { write(i, {Setting::FreeMinutes, g}, v); }}},
        {"freeField", {[](auto &i, auto *) { return read(i, {Setting::FreeMinutesField, g}); }, {}}},
        {"band3", {[](auto &i, auto *) { return read(i, {Setting::Band, g, 3}); }, [](auto &i, auto &v) { write(i, {Setting::Band, g, 3}, v); }}},
        {"internetPaid", {[](auto &i, auto *) { return yes(readFlag(i, Setting::InternetPaid)); }, {}}},
        {"payer", {[](auto &i, auto *) { return num(readChoice(i, Setting::Payer)); }, [](auto &i, auto &v) { writeChoice(i, Setting::Payer, v.toInt()); }}},
        {"firstAlarm", {[](auto &i, auto *) { return yes(readFlag(i, Setting::FirstAlarm)); }, [](auto &i, auto &v) { writeFlag(i, Setting::FirstAlarm, v == u"1"); }}},
        {"repeatAlarm", {[](auto &i, auto *) { return yes(readFlag(i, Setting::RepeatAlarm)); }, [](auto &i, auto &v) { writeFlag(i, Setting::RepeatAlarm, v == u"1"); }}},
        {"box", {[](auto &i, auto *) { return yes(readFlag(i, Setting::AlarmBox)); }, [](auto &i, auto &v) { writeFlag(i, Setting::AlarmBox, v == u"1"); }}},
        {"firstMinutes", {[](auto &i, auto *p) { return num(readInt(i, Setting::FirstMinutes, p)); }, [](auto &i, auto &v) { writeInt(i, Setting::FirstMinutes, v.toInt()); }}},
        {"firstMinutesSetup",
         {[](auto &i, auto *p) { return num(readInt(i, Setting::FirstMinutes, p, kSetupIntegerDefault)); }, {}}},
        {"repeatMinutes", {[](auto &i, auto *p) { return num(readInt(i, Setting::RepeatMinutes, p)); }, [](auto &i, auto &v) { writeInt(i, Setting::RepeatMinutes, v.toInt()); }}},
        {"boxSeconds", {[](auto &i, auto *p) { return num(readInt(i, Setting::BoxSeconds, p)); }, [](auto &i, auto &v) { writeInt(i, Setting::BoxSeconds, v.toInt()); }}},
        {"beep", {[](auto &i, auto *p) { return num(readInt(i, Setting::BeepCount, p)); }, [](auto &i, auto &v) { writeInt(i, Setting::BeepCount, v.toInt()); }}},
        {"wav", {[](auto &i, auto *p) { return num(readInt(i, Setting::WavCount, p)); }, [](auto &i, auto &v) { writeInt(i, Setting::WavCount, v.toInt()); }}},
        {"soundNumber", {[](auto &i, auto *p) { return num(readInt(i, Setting::SoundNumber, p)); }, {}}},
        {"sound", {[](auto &i, auto *) { return num(readChoice(i, Setting::SoundChoice)); }, [](auto &i, auto &v) { writeChoice(i, Setting::SoundChoice, v.toInt()); }}},
        {"wavFile", {[](auto &i, auto *) { return read(i, Setting::WavFile); }, [](auto &i, auto &v) { write(i, Setting::WavFile, v); }}},
        {"wavCaption", {[](auto &i, auto *) { return read(i, Setting::WavCaption, QStringLiteral("<prompt>")); }, [](auto &i, auto &v) { write(i, Setting::WavCaption, v); }}},
        {"loginRequired", {[](auto &i, auto *) { return yes(readChoice(i, Setting::Login) == 2); }, {}}},
        {"login", {[](auto &i, auto *) { return num(readChoice(i, Setting::Login)); }, [](auto &i, auto &v) { WriteUsers(i, v.toInt(), {}); }}},
        {"users", {[](auto &i, auto *p) { return joined(ReadUsers(i, p)); }, [](auto &i, auto &v) { WriteUsers(i, 2, v.split(u'|')); }}},
        {"phoneDelay", {[](auto &i, auto *p) { return num(readInt(i, Setting::PhoneDelay, p)); }, [](auto &i, auto &v) { writeInt(i, Setting::PhoneDelay, v.toInt()); }}},
        {"netDelay", {[](auto &i, auto *p) { return num(readInt(i, Setting::NetDelay, p)); }, [](auto &i, auto &v) { writeInt(i, Setting::NetDelay, v.toInt()); }}},
        {"language", {[](auto &i, auto *p) { return num(readInt(i, Setting::Language, p)); }, {}}},
        {"languageChoice", {[](auto &i, auto *) { return num(readChoice(i, Setting::LanguageChoice)); }, [](auto &i, auto &v) { writeChoice(i, Setting::LanguageChoice, v.toInt()); }}},
        {"periods", {[](auto &i, auto *) { return joined(periods(i)); }, [](auto &i, auto &v) { writePeriods(i, split<kPeriodCount>(v)); }}},
    };
    return map;
}

// Rows are written with "\n". This turns them into CR LF file bytes, and Latin-1 also keeps a
// character such as the ä in one row.
QByteArray lines(const QString &text) { return text.toLatin1().replace("\n", "\r\n"); }

} // namespace

class TestSettingsSchema : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the file text, the accessor name, the expected text and, in order, the
    // section/key names of the problems the read must report.
    void typedRead_data()
    {
        QTest::addColumn<QString>("ini"); // lines joined with "\n"
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("problems");
        const QStringList none;
        // One [ALARM] section shared by several rows: Lengde-1 is not a number, Beep is empty,
        // Lydvalg has trailing text, and Varsel-1 is neither 1 nor 0.
        const QString alarm = QStringLiteral("[ALARM]\nLengde-1=ti\nBeep=\nLydvalg=3x\nVarsel-1=ja\n");
        // A missing integer falls back to 1 and reports nothing.
        QTest::newRow("integer missing") << ""
                                         << "firstMinutes"
                                         << "1" << none;
        QTest::newRow("integer no number") << alarm << "firstMinutes"
                                           << "1" << QStringList {"ALARM/Lengde-1"};
        // An empty integer counts as a problem, unlike a missing key.
        QTest::newRow("integer empty") << alarm << "beep"
                                       << "1" << QStringList {"ALARM/Beep"};
        // The same unusable value with kSetupIntegerDefault falls back to 0 instead of 1, and the
        // problem is still reported.
        QTest::newRow("integer setup default") << alarm << "firstMinutesSetup"
                                               << "0" << QStringList {"ALARM/Lengde-1"};
        QTest::newRow("integer signed") << "[FORSINKELSE]\nTelefon=-20\nInternet=+5\n"
                                        << "phoneDelay"
                                        << "-20" << none;
        // Both delays fall back to 0, while the other integers fall back to 1.
        QTest::newRow("delay missing") << ""
                                       << "netDelay"
                                       << "0" << none;
        QTest::newRow("box seconds missing") << ""
                                             << "boxSeconds"
                                             << "1" << none;
        QTest::newRow("language no number") << "[LAND]\nValg=to\n"
                                            << "language"
                                            << "1" << QStringList {"LAND/Valg"};
        QTest::newRow("language choice English") << "[LAND]\nValg=4\n"
                                                 << "languageChoice"
                                                 << "4" << none;
        // A language choice of 5 is out of range and reads as 0, while a missing key reads as 1.
        QTest::newRow("language choice none") << "[LAND]\nValg=5\n"
                                              << "languageChoice"
                                              << "0" << none;
        QTest::newRow("language choice missing") << ""
                                                 << "languageChoice"
                                                 << "1" << none;
        // Read as an integer, "3x" is unusable, giving 1 and a problem. Read as a choice in the
        // next row, only its first character counts, giving 3 with no problem.
        QTest::newRow("sound as integer") << alarm << "soundNumber"
                                          << "1" << QStringList {"ALARM/Lydvalg"};
        QTest::newRow("sound choice first character") << alarm << "sound"
                                                      << "3" << none;
        // A flag is on only for exactly "1", so "ja" reads as off and reports nothing.
        QTest::newRow("flag only 1") << alarm << "firstAlarm"
                                     << "0" << none;
        // A missing payer reads as 2, while an unusable value reads as 0, meaning no choice.
        QTest::newRow("payer missing") << ""
                                       << "payer"
                                       << "2" << none;
        QTest::newRow("payer none") << "[INTERNET]\nBetaler=ja\n"
                                    << "payer"
                                    << "0" << none;
        QTest::newRow("internet paid missing") << ""
                                               << "internetPaid"
                                               << "0" << none;
        QTest::newRow("login missing") << ""
                                       << "login"
                                       << "1" << none;
        QTest::newRow("login required") << "[BRUKERE]\nLogin=2\n"
                                        << "loginRequired"
                                        << "1" << none;
        // Antall sets how many users there are; numbers with no name give empty entries.
        QTest::newRow("users beyond names") << "[BRUKERE]\nAntall=3\n1=PER\n2=KARI\n"
                                            << "users"
                                            << "PER|KARI|" << none;
        // An unusable Antall gives no users at all and one problem.
        QTest::newRow("users count no number") << "[BRUKERE]\nAntall=x\n1=PER\n"
                                               << "users"
                                               << "" << QStringList {"BRUKERE/Antall"};
        QTest::newRow("active group missing") << ""
                                              << "activeGroup"
                                              << "" << none;
        // The reports' read falls back to "Kommunetakst" when Aktiv is missing, while the plain
        // read above gives "".
        QTest::newRow("reports' group missing") << ""
                                                << "activeGroupOrDefault"
                                                << "Kommunetakst" << none;
        // Read as a value, an empty Start gives "0". The field read gives the raw "" when the key
        // is empty, but "0" when it is missing.
        QTest::newRow("start empty") << "[Helg]\nStart=\nFritot=\n"
                                     << "start"
                                     << "0" << none;
        QTest::newRow("free empty") << "[Helg]\nStart=\nFritot=\n"
                                    << "free"
                                    << "0" << none;
        QTest::newRow("start field empty") << "[Helg]\nStart=\nFritot=\n"
                                           << "startField"
                                           << "" << none;
        QTest::newRow("free field missing") << ""
                                            << "freeField"
                                            << "0" << none;
        // Only Tid1 exists, so Tid3 reads as "" and no problem is reported.
        QTest::newRow("band missing") << "[Helg]\nTid1=0800/1700/60/0,22/1/0/0\n"
                                      << "band3"
                                      << "" << none;
        // A missing caption returns the caller's default, while an empty one returns "".
        QTest::newRow("wav caption missing") << ""
                                             << "wavCaption"
                                             << "<prompt>" << none;
        QTest::newRow("wav caption empty") << "[ALARM]\nWavFilCaption=\n"
                                           << "wavCaption"
                                           << "" << none;
        // TariffNames gives the key names of the list's section in file order and ignores the
        // values.
        QTest::newRow("group names in order") << "[TAKSTER]\nNatt=\nDag=x\n"
                                              << "groups"
                                              << "Natt|Dag" << none;
        // The prompt texts read as empty slots, while the real date keeps its place.
        QTest::newRow("period prompt") << "[PERIODE]\nFratid=(velg dato)\nTiltid=17.09 1996\nTilisp=(välj datum)\n"
                                       << "periods"
                                       << "|17.09 1996||||" << none;
    }

    void typedRead()
    {
        QFETCH(QString, ini);
        QFETCH(QString, setting);
        // The const map's operator[] would return an Accessor with an empty read, and calling that
        // throws. Checking first makes a misspelt row fail with its name.
        QVERIFY2(accessors().contains(setting), qPrintable(setting));
        SettingsFile file;
        // The file is loaded in memory only, so no disk is involved.
        file.IniLoad(lines(ini));
        SettingProblems found;
        QTEST(accessors()[setting].read(file, &found), "value");
        QStringList names;
        for (const SettingProblem &p : found)
            names.append(p.name());
        QTEST(names, "problems");
    }

    // Each row gives the text written, the exact line the saved file must then hold, and what a
    // fresh read returns.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("line"); // the line the file holds afterwards
        QTest::addColumn<QString>("readBack");
        QTest::newRow("title") << "title2"
                               << "Modem"
                               << "Alt2=Modem"
                               << "Modem";
        QTest::newRow("group list") << "groups"
                                    << "Natt"
                                    << "Natt="
                                    << "Natt";
        QTest::newRow("provider list") << "providers"
                                       << "SN Privat"
                                       << "SN Privat="
                                       << "SN Privat";
        QTest::newRow("active group") << "activeGroup"
                                      << "Helg"
                                      << "Aktiv=Helg"
                                      << "Helg";
        QTest::newRow("active provider") << "activeProvider"
                                         << "SN"
                                         << "Aktiv=SN"
                                         << "SN";
        QTest::newRow("start cost") << "start"
                                    << "0,45"
                                    << "Start=0,45"
                                    << "0,45";
        QTest::newRow("free minutes") << "free"
                                      << "300"
                                      << "Fritot=300"
                                      << "300";
        QTest::newRow("band") << "band3"
                              << "1700/0800/120/0,22/1/1/1"
                              << "Tid3=1700/0800/120/0,22/1/1/1"
                              << "1700/0800/120/0,22/1/1/1";
        QTest::newRow("payer") << "payer"
                               << "1"
                               << "Betaler=1"
                               << "1";
        QTest::newRow("first alarm") << "firstAlarm"
                                     << "1"
                                     << "Varsel-1=1"
                                     << "1";
        QTest::newRow("repeat alarm off") << "repeatAlarm"
                                          << "0"
                                          << "Varsel-2=0"
                                          << "0";
        QTest::newRow("box") << "box"
                             << "1"
                             << "Visuell=1"
                             << "1";
        QTest::newRow("first minutes") << "firstMinutes"
                                       << "60"
                                       << "Lengde-1=60"
                                       << "60";
        QTest::newRow("repeat minutes") << "repeatMinutes"
                                        << "15"
                                        << "Lengde-2=15"
                                        << "15";
        QTest::newRow("box seconds") << "boxSeconds"
                                     << "7"
                                     << "VisuellLengde=7"
                                     << "7";
        QTest::newRow("beep") << "beep"
                              << "5"
                              << "Beep=5"
                              << "5";
        QTest::newRow("wav") << "wav"
                             << "3"
                             << "Wav=3"
                             << "3";
        QTest::newRow("sound") << "sound"
                               << "2"
                               << "Lydvalg=2"
                               << "2";
        QTest::newRow("wav file") << "wavFile"
                                  << "/lyd/pip.wav"
                                  << "WavFil=/lyd/pip.wav"
                                  << "/lyd/pip.wav";
        QTest::newRow("wav caption") << "wavCaption"
                                     << "pip.wav"
                                     << "WavFilCaption=pip.wav"
                                     << "pip.wav";
        QTest::newRow("login none") << "login"
                                    << "1"
                                    << "Login=1"
                                    << "1";
        // Any login value other than 1 is written as 2, so writing 0 gives Login=2.
        QTest::newRow("login other writes 2") << "login"
                                              << "0"
                                              << "Login=2"
                                              << "2";
        // Names are written under numbered keys with login 2; the checked line is the second
        // name's.
        QTest::newRow("users") << "users"
                               << "OLA|KARI"
                               << "2=KARI"
                               << "OLA|KARI";
        QTest::newRow("phone delay") << "phoneDelay"
                                     << "-30"
                                     << "Telefon=-30"
                                     << "-30";
        QTest::newRow("net delay") << "netDelay"
                                   << "60"
                                   << "Internet=60"
                                   << "60";
        QTest::newRow("language") << "languageChoice"
                                  << "3"
                                  << "Valg=3"
                                  << "3";
        // The prompt text is saved as given but reads back as an empty slot.
        QTest::newRow("periods, prompt kept in the file") << "periods"
                                                          << "01.01 1995|31.12 1995|(velg dato)|||"
                                                          << "Frapris=(velg dato)"
                                                          << "01.01 1995|31.12 1995||||";
    }

    // The write goes through IniOpen/IniClose in its own scope, and a new SettingsFile reads the
    // saved file afterwards.
    void roundTrip()
    {
        QFETCH(QString, setting);
        QFETCH(QString, written);
        QFETCH(QString, line);
        // The row also needs a writer, since read-only entries hold an empty std::function.
        QVERIFY2(accessors().contains(setting) && accessors()[setting].write, qPrintable(setting));
        TempDataDir dir;
        const QString path = dir.file(QStringLiteral("lm.ini"));
        {
            SettingsFile ini;
            ini.IniOpen(path);
            accessors()[setting].write(ini, written);
            QVERIFY(ini.IniClose().ok);
        }
        // The CR LF on both sides makes the match a whole line rather than part of a longer one.
        // The saved bytes serve as the failure message.
        QVERIFY2(dir.read(QStringLiteral("lm.ini")).contains("\r\n" + line.toLatin1() + "\r\n"),
                 dir.read(QStringLiteral("lm.ini")).constData());
        SettingsFile ini;
        ini.IniOpen(path);
        SettingProblems found;
        QTEST(accessors()[setting].read(ini, &found), "readBack");
        // A value read back must raise no problem.
        QVERIFY(found.isEmpty());
    }

    // A choice of 0 leaves the key as it was.
    void noChoiceWritesNothing_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::newRow("payer") << "payer";
        QTest::newRow("sound") << "sound";
        QTest::newRow("language") << "languageChoice";
    }

    // Writing a choice of 0 to a file without those keys must leave lines() unchanged, adding
    // neither a section nor a key.
    void noChoiceWritesNothing()
    {
        QFETCH(QString, setting);
        SettingsFile ini;
        ini.IniLoad(lines(QStringLiteral("[X]\nY=1\n")));
        accessors()[setting].write(ini, QStringLiteral("0"));
        // lines() lists the lines without their line ends.
        QCOMPARE(ini.lines(), (QStringList {"[X]", "Y=1"}));
    }
};

QTEST_GUILESS_MAIN(TestSettingsSchema)
#include "test_settings_schema.moc"
