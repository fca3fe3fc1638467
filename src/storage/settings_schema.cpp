#include "storage/settings_schema.h"

#include <algorithm>

#include "storage/number_text.h"

namespace linjemon::lmini {

// --- names ----------------------------------------------------------------------------------

namespace section {
QString Oppstart() { return QStringLiteral("OPPSTART"); }
QString Takster() { return QStringLiteral("TAKSTER"); }
QString Leverandor() { return QStringLiteral("LEVERANDOR"); }
QString Tele() { return QStringLiteral("TELE"); }
QString Internet() { return QStringLiteral("INTERNET"); }
QString Alarm() { return QStringLiteral("ALARM"); }
QString Brukere() { return QStringLiteral("BRUKERE"); }
QString Forsinkelse() { return QStringLiteral("FORSINKELSE"); }
QString Land() { return QStringLiteral("LAND"); }
QString Periode() { return QStringLiteral("PERIODE"); }
QString Budsjett() { return QStringLiteral("BUDSJETT"); }
QStringList Own()
{
    return {Oppstart(), Takster(), Leverandor(), Tele(), Internet(),
            Alarm(), Brukere(), Forsinkelse(), Land(), Periode(), Budsjett(), Tilkobling()};
}
} // namespace section

namespace key {
QString Alt(int n) { return QStringLiteral("Alt%1").arg(n); }
QString Aktiv() { return QStringLiteral("Aktiv"); }
QString Betaler() { return QStringLiteral("Betaler"); }
QString Start() { return QStringLiteral("Start"); }
QString Fritot() { return QStringLiteral("Fritot"); }
QString Tid(int n) { return QStringLiteral("Tid%1").arg(n); }
QString Varsel1() { return QStringLiteral("Varsel-1"); }
QString Lengde1() { return QStringLiteral("Lengde-1"); }
QString Varsel2() { return QStringLiteral("Varsel-2"); }
QString Lengde2() { return QStringLiteral("Lengde-2"); }
QString Lydvalg() { return QStringLiteral("Lydvalg"); }
QString Beep() { return QStringLiteral("Beep"); }
QString Wav() { return QStringLiteral("Wav"); }
QString WavFilCaption() { return QStringLiteral("WavFilCaption"); }
QString WavFil() { return QStringLiteral("WavFil"); }
QString Visuell() { return QStringLiteral("Visuell"); }
QString VisuellLengde() { return QStringLiteral("VisuellLengde"); }
QString Login() { return QStringLiteral("Login"); }
QString Antall() { return QStringLiteral("Antall"); }
QString Bruker(int n) { return QString::number(n); }
QString Telefon() { return QStringLiteral("Telefon"); }
QString Internet() { return QStringLiteral("Internet"); }
QString Valg() { return QStringLiteral("Valg"); }
QString Periode(int i)
{
    static const char *const names[kPeriodCount] = {"Fratid", "Tiltid", "Frapris", "Tilpris", "Fraisp", "Tilisp"};
    return i >= 0 && i < kPeriodCount ? QString::fromLatin1(names[i]) : QString();
}
} // namespace key

QString DefaultPhoneGroup() { return QStringLiteral("Kommunetakst"); }

// --- the kinds of value ---------------------------------------------------------------------

namespace {

QString text(const SettingsFile &ini, const QString &section, const QString &key, const QString &def = QString())
{
    return ini.IniReadString(section, key, def);
}

// "0" when missing or empty.
QString textOrZero(const SettingsFile &ini, const QString &section, const QString &key)
{
    const QString v = text(ini, section, key, QStringLiteral("0"));
    return v.isEmpty() ? QStringLiteral("0") : v;
}

bool flag(const SettingsFile &ini, const QString &section, const QString &key)
{
    return text(ini, section, key) == u"1";
}

QString flagText(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

int integer(const SettingsFile &ini, const QString &section, const QString &key, int def, SettingProblems *problems)
{
    const QString v = text(ini, section, key, QString::number(def));
    if (const auto n = WholeNumber(v))
        return *n;
    if (problems)
        problems->append(SettingProblem{section, key, v, def});
    return def;
}

// The code 1..count whose number the text (its first character when `firstOnly`) is, or 0.
int choice(const SettingsFile &ini, const QString &section, const QString &key, const QString &def, int count,
           bool firstOnly = false)
{
    const QString stored = text(ini, section, key, def);
    const QString v = firstOnly ? stored.left(1) : stored;
    for (int c = 1; c <= count; ++c)
        if (v == QString::number(c))
            return c;
    return 0;
}

void writeChoice(SettingsFile &ini, const QString &section, const QString &key, int code)
{
    if (code != 0)
        ini.IniWriteString(section, key, QString::number(code));
}

QString listSection(TariffList list)
{
    return list == TariffList::PhoneGroups ? section::Takster() : section::Leverandor();
}

QString activeSection(TariffList list)
{
    return list == TariffList::PhoneGroups ? section::Tele() : section::Internet();
}

} // namespace

// --- OPPSTART -------------------------------------------------------------------------------

QString ReadTitle(const SettingsFile &ini, int n) { return text(ini, section::Oppstart(), key::Alt(n)); }
void WriteTitle(SettingsFile &ini, int n, const QString &title)
{
    ini.IniWriteString(section::Oppstart(), key::Alt(n), title);
}

// --- tariff lists and the active tariffs ----------------------------------------------------

QStringList ReadTariffNames(const SettingsFile &ini, TariffList list)
{
    QStringList names;
    ini.IniReadSection(listSection(list), names);
    return names;
}

void AddTariffName(SettingsFile &ini, TariffList list, const QString &name)
{
    ini.IniWriteString(listSection(list), name, QString());
}

void RemoveTariff(SettingsFile &ini, TariffList list, const QString &name)
{
    const QString listName = listSection(list);
    ini.IniEraseSection(name);
    QStringList names = ReadTariffNames(ini, list);
    ini.IniEraseSection(listName);
    names.removeAll(name);
    // The list is made anew at the end of the file, where each further key goes in front of the
    // section's last line: the last name goes in first, so that the others keep their order.
    if (!names.isEmpty()) {
        ini.IniWriteString(listName, names.constLast(), QString());
        for (qsizetype i = 0; i + 1 < names.size(); ++i)
            ini.IniWriteString(listName, names[i], QString());
    }
}

QString ReadActiveTariff(const SettingsFile &ini, TariffList list)
{
    return text(ini, activeSection(list), key::Aktiv());
}

QString ReadActivePhoneGroupOrDefault(const SettingsFile &ini)
{
    return text(ini, section::Tele(), key::Aktiv(), DefaultPhoneGroup());
}

void WriteActiveTariff(SettingsFile &ini, TariffList list, const QString &name)
{
    ini.IniWriteString(activeSection(list), key::Aktiv(), name);
}

// --- a tariff's own section -----------------------------------------------------------------

QString ReadStartCost(const SettingsFile &ini, const QString &tariff) { return textOrZero(ini, tariff, key::Start()); }
QString ReadFreeMinutes(const SettingsFile &ini, const QString &provider)
{
    return textOrZero(ini, provider, key::Fritot());
}
QString ReadStartCostField(const SettingsFile &ini, const QString &tariff)
{
    return text(ini, tariff, key::Start(), QStringLiteral("0"));
}
QString ReadFreeMinutesField(const SettingsFile &ini, const QString &provider)
{
    return text(ini, provider, key::Fritot(), QStringLiteral("0"));
}
void WriteStartCost(SettingsFile &ini, const QString &tariff, const QString &cost)
{
    ini.IniWriteString(tariff, key::Start(), cost);
}
void WriteFreeMinutes(SettingsFile &ini, const QString &provider, const QString &minutes)
{
    ini.IniWriteString(provider, key::Fritot(), minutes);
}

std::array<QString, kBandCount> ReadBands(const SettingsFile &ini, const QString &tariff)
{
    std::array<QString, kBandCount> bands;
    for (int n = 0; n < kBandCount; ++n)
        bands[n] = text(ini, tariff, key::Tid(n + 1));
    return bands;
}

void WriteBand(SettingsFile &ini, const QString &tariff, int n, const QString &band)
{
    ini.IniWriteString(tariff, key::Tid(n), band);
}

// --- INTERNET/Betaler -----------------------------------------------------------------------

bool ReadInternetPaid(const SettingsFile &ini) { return flag(ini, section::Internet(), key::Betaler()); }
int ReadPayerChoice(const SettingsFile &ini)
{
    return choice(ini, section::Internet(), key::Betaler(), QStringLiteral("2"), 2);
}
void WritePayerChoice(SettingsFile &ini, int code) { writeChoice(ini, section::Internet(), key::Betaler(), code); }

// --- ALARM ----------------------------------------------------------------------------------

bool ReadFirstAlarm(const SettingsFile &ini) { return flag(ini, section::Alarm(), key::Varsel1()); }
bool ReadRepeatAlarm(const SettingsFile &ini) { return flag(ini, section::Alarm(), key::Varsel2()); }
bool ReadAlarmBox(const SettingsFile &ini) { return flag(ini, section::Alarm(), key::Visuell()); }
void WriteFirstAlarm(SettingsFile &ini, bool on) { ini.IniWriteString(section::Alarm(), key::Varsel1(), flagText(on)); }
void WriteRepeatAlarm(SettingsFile &ini, bool on) { ini.IniWriteString(section::Alarm(), key::Varsel2(), flagText(on)); }
void WriteAlarmBox(SettingsFile &ini, bool on) { ini.IniWriteString(section::Alarm(), key::Visuell(), flagText(on)); }

int ReadFirstMinutes(const SettingsFile &ini, SettingProblems *problems, int def)
{
    return integer(ini, section::Alarm(), key::Lengde1(), def, problems);
}
int ReadRepeatMinutes(const SettingsFile &ini, SettingProblems *problems, int def)
{
    return integer(ini, section::Alarm(), key::Lengde2(), def, problems);
}
int ReadBoxSeconds(const SettingsFile &ini, SettingProblems *problems, int def)
{
    return integer(ini, section::Alarm(), key::VisuellLengde(), def, problems);
}
int ReadBeepCount(const SettingsFile &ini, SettingProblems *problems, int def)
{
    return integer(ini, section::Alarm(), key::Beep(), def, problems);
}
int ReadWavCount(const SettingsFile &ini, SettingProblems *problems, int def)
{
    return integer(ini, section::Alarm(), key::Wav(), def, problems);
}
void WriteFirstMinutes(SettingsFile &ini, int minutes)
{
    ini.IniWriteString(section::Alarm(), key::Lengde1(), QString::number(minutes));
}
void WriteRepeatMinutes(SettingsFile &ini, int minutes)
{
    ini.IniWriteString(section::Alarm(), key::Lengde2(), QString::number(minutes));
}
void WriteBoxSeconds(SettingsFile &ini, int seconds)
{
    ini.IniWriteString(section::Alarm(), key::VisuellLengde(), QString::number(seconds));
}
void WriteBeepCount(SettingsFile &ini, int count)
{
    ini.IniWriteString(section::Alarm(), key::Beep(), QString::number(count));
}
void WriteWavCount(SettingsFile &ini, int count)
{
    ini.IniWriteString(section::Alarm(), key::Wav(), QString::number(count));
}

int ReadSoundNumber(const SettingsFile &ini, SettingProblems *problems)
{
    return integer(ini, section::Alarm(), key::Lydvalg(), kDefaultSoundNumber, problems);
}
int ReadSoundChoice(const SettingsFile &ini)
{
    return choice(ini, section::Alarm(), key::Lydvalg(), QStringLiteral("1"), 3, true);
}
void WriteSoundChoice(SettingsFile &ini, int code) { writeChoice(ini, section::Alarm(), key::Lydvalg(), code); }

QString ReadWavFile(const SettingsFile &ini) { return text(ini, section::Alarm(), key::WavFil()); }
void WriteWavFile(SettingsFile &ini, const QString &path) { ini.IniWriteString(section::Alarm(), key::WavFil(), path); }
QString ReadWavCaption(const SettingsFile &ini, const QString &whenMissing)
{
    return text(ini, section::Alarm(), key::WavFilCaption(), whenMissing);
}
void WriteWavCaption(SettingsFile &ini, const QString &caption)
{
    ini.IniWriteString(section::Alarm(), key::WavFilCaption(), caption);
}

// --- BRUKERE --------------------------------------------------------------------------------

bool ReadLoginRequired(const SettingsFile &ini) { return text(ini, section::Brukere(), key::Login()) == u"2"; }
int ReadLoginChoice(const SettingsFile &ini)
{
    return choice(ini, section::Brukere(), key::Login(), QStringLiteral("1"), 2);
}

QStringList ReadUsers(const SettingsFile &ini, SettingProblems *problems)
{
    QStringList users;
    // A count beyond the lines of the section names users the file cannot hold: it stops there.
    QStringList keys;
    ini.IniReadSection(section::Brukere(), keys);
    const int count = int(std::min<qsizetype>(integer(ini, section::Brukere(), key::Antall(), kDefaultUserCount, problems),
                                              keys.size()));
    for (int i = 1; i <= count; ++i)
        users.append(text(ini, section::Brukere(), key::Bruker(i)));
    return users;
}

void WriteUsers(SettingsFile &ini, int loginChoice, const QStringList &users)
{
    const QString s = section::Brukere();
    ini.IniEraseSection(s);
    ini.IniWriteString(s, key::Login(), loginChoice == 1 ? QStringLiteral("1") : QStringLiteral("2"));
    ini.IniWriteString(s, key::Antall(), QString::number(users.size()));
    for (int i = 0; i < users.size(); ++i)
        ini.IniWriteString(s, key::Bruker(i + 1), users[i]);
}

// --- FORSINKELSE ----------------------------------------------------------------------------

int ReadPhoneDelay(const SettingsFile &ini, SettingProblems *problems, int def)
{
    return integer(ini, section::Forsinkelse(), key::Telefon(), def, problems);
}
int ReadNetDelay(const SettingsFile &ini, SettingProblems *problems, int def)
{
    return integer(ini, section::Forsinkelse(), key::Internet(), def, problems);
}
void WritePhoneDelay(SettingsFile &ini, int seconds)
{
    ini.IniWriteString(section::Forsinkelse(), key::Telefon(), QString::number(seconds));
}
void WriteNetDelay(SettingsFile &ini, int seconds)
{
    ini.IniWriteString(section::Forsinkelse(), key::Internet(), QString::number(seconds));
}

// --- LAND -----------------------------------------------------------------------------------

int ReadLanguage(const SettingsFile &ini, SettingProblems *problems)
{
    return integer(ini, section::Land(), key::Valg(), kDefaultLanguage, problems);
}
int ReadLanguageChoice(const SettingsFile &ini)
{
    return choice(ini, section::Land(), key::Valg(), QStringLiteral("1"), 3);
}
void WriteLanguageChoice(SettingsFile &ini, int code) { writeChoice(ini, section::Land(), key::Valg(), code); }

// --- PERIODE --------------------------------------------------------------------------------

std::array<QString, kPeriodCount> ReadPeriods(const SettingsFile &ini)
{
    std::array<QString, kPeriodCount> periods;
    for (int i = 0; i < kPeriodCount; ++i) {
        const QString v = text(ini, section::Periode(), key::Periode(i));
        periods[i] = v.startsWith(u'(') ? QString() : v;
    }
    return periods;
}

void WritePeriods(SettingsFile &ini, const std::array<QString, kPeriodCount> &periods)
{
    for (int i = 0; i < kPeriodCount; ++i)
        ini.IniWriteString(section::Periode(), key::Periode(i), periods[i]);
}

// --- BUDSJETT -------------------------------------------------------------------------------

QString BudgetKeyName(BudgetKey which)
{
    switch (which) {
    case BudgetKey::Phone: return QStringLiteral("Telefon");
    case BudgetKey::Internet: return QStringLiteral("Internett");
    case BudgetKey::Time: break;
    }
    return QStringLiteral("Tid");
}

QString ReadBudget(const SettingsFile &ini, BudgetKey which)
{
    return text(ini, section::Budsjett(), BudgetKeyName(which)).trimmed();
}

void WriteBudget(SettingsFile &ini, BudgetKey which, const QString &value)
{
    ini.IniWriteString(section::Budsjett(), BudgetKeyName(which), value.trimmed());
}

} // namespace linjemon::lmini

// --- TILKOBLING -----------------------------------------------------------------------------

namespace linjemon::lmini {

namespace section {
QString Tilkobling() { return QStringLiteral("TILKOBLING"); }
} // namespace section
namespace key {
QString Grensesnitt(int n) { return QStringLiteral("Grensesnitt%1").arg(n); }
QString Nettverk(int n) { return QStringLiteral("Nettverk%1").arg(n); }
QString Program(int n) { return QStringLiteral("Program%1").arg(n); }
QString Maalt() { return QStringLiteral("Maalt"); }
} // namespace key

namespace {

bool hasKey(const SettingsFile &ini, const QString &sectionName, const QString &keyName)
{
    // No stored value can hold a line break, so this default tells a missing key apart.
    static const QString missing = QStringLiteral("\n");
    return ini.IniReadString(sectionName, keyName, missing) != missing;
}

// The keys to write: those stored already, and the missing ones that hold a value.
QList<std::pair<QString, QString>> onlineKeysToWrite(const SettingsFile &ini, const OnlineSettings &online)
{
    const QString s = section::Tilkobling();
    QList<std::pair<QString, QString>> keys;
    const auto add = [&](const QString &keyName, const QString &value, bool used) {
        if (used || hasKey(ini, s, keyName))
            keys.append({keyName, value});
    };
    for (int i = 0; i < kOnlineNameCount; ++i)
        add(key::Grensesnitt(i + 1), online.interfaces[i], !online.interfaces[i].isEmpty());
    for (int i = 0; i < kOnlineNameCount; ++i)
        add(key::Nettverk(i + 1), online.networks[i], !online.networks[i].isEmpty());
    for (int i = 0; i < kOnlineNameCount; ++i)
        add(key::Program(i + 1), online.programs[i], !online.programs[i].isEmpty());
    add(key::Maalt(), flagText(online.metered), online.metered);
    return keys;
}

} // namespace

OnlineSettings ReadOnlineSettings(const SettingsFile &ini)
{
    const QString s = section::Tilkobling();
    OnlineSettings online;
    for (int i = 0; i < kOnlineNameCount; ++i) {
        online.interfaces[i] = text(ini, s, key::Grensesnitt(i + 1));
        online.networks[i] = text(ini, s, key::Nettverk(i + 1));
        online.programs[i] = text(ini, s, key::Program(i + 1));
    }
    online.metered = flag(ini, s, key::Maalt());
    return online;
}

void WriteOnlineSettings(SettingsFile &ini, const OnlineSettings &online)
{
    const QString s = section::Tilkobling();
    QList<std::pair<QString, QString>> keys = onlineKeysToWrite(ini, online);
    QStringList stored;
    ini.IniReadSection(s, stored);
    // A key new to the file goes in front of the section's last line: in a section made now, the
    // last key goes in first, so that the others come in their order before it.
    if (stored.isEmpty() && !keys.isEmpty())
        keys.prepend(keys.takeLast());
    for (const auto &[keyName, value] : keys)
        ini.IniWriteString(s, keyName, value);
}

} // namespace linjemon::lmini
