/*
 * Maps each Setting to one row of a table that gives its section, its key pattern, its kind, a
 * text default and a number, and reads and writes settings through a SettingsFile by that row. A
 * SettingKey turns a row into a concrete section and key: a row without a section uses the key's
 * tariff name, and "%1" in a key takes the key's number. The typed read and write functions assert
 * the row's kind and apply its rules to the stored text; several rows share one stored key and
 * read it as different kinds. Higher-level functions keep the tariff name lists, the users section
 * and the connection section, rebuilding sections so that their keys keep their order.
 */
#include "storage/settings_schema.h"

#include <algorithm>

#include "storage/number_text.h"

namespace linjemon::lmini {

namespace {

using K = SettingKind;
using S = Setting;

// The sections named in more than one row.
constexpr const char *kAlarm = "ALARM";
constexpr const char *kBrukere = "BRUKERE";
constexpr const char *kPeriode = "PERIODE";
constexpr const char *kBudsjett = "BUDSJETT";
constexpr const char *kTilkobling = "TILKOBLING";
// A null section makes SettingKey::section use the key's tariff name, and keeps the row out of
// OwnSections.
constexpr const char *kTariff = nullptr; // the tariff's own section

// Columns are the setting, its section, its key, its kind, the text used when the key is missing,
// and a number. The number is the default value for Integer rows and the count of valid codes for
// Choice and FirstChoice rows. Rows that share a section and key read the same stored text
// differently: Betaler is a flag that is true only for "1", and also a choice of 1 or 2 that is 2
// when missing.
constexpr SettingInfo kTable[] = {
    {S::Title, "OPPSTART", "Alt%1", K::Text, "", 0},
    {S::ActivePhoneGroup, "TELE", "Aktiv", K::Text, "", 0},
    {S::ReportsPhoneGroup, "TELE", "Aktiv", K::Text, "Kommunetakst", 0},
    {S::ActiveProvider, "INTERNET", "Aktiv", K::Text, "", 0},
    {S::InternetPaid, "INTERNET", "Betaler", K::Flag, "", 0},
    {S::Payer, "INTERNET", "Betaler", K::Choice, "2", 2},
    {S::StartCost, kTariff, "Start", K::TextOrZero, "", 0},
    {S::StartCostField, kTariff, "Start", K::Text, "0", 0},
    {S::FreeMinutes, kTariff, "Fritot", K::TextOrZero, "", 0},
    {S::FreeMinutesField, kTariff, "Fritot", K::Text, "0", 0},
    {S::Band, kTariff, "Tid%1", K::Text, "", 0},
    {S::FirstAlarm, kAlarm, "Varsel-1", K::Flag, "", 0},
    {S::FirstMinutes, kAlarm, "Lengde-1", K::Integer, "", 1},
    {S::RepeatAlarm, kAlarm, "Varsel-2", K::Flag, "", 0},
    {S::RepeatMinutes, kAlarm, "Lengde-2", K::Integer, "", 1},
    {S::SoundNumber, kAlarm, "Lydvalg", K::Integer, "", 1},
    {S::SoundChoice, kAlarm, "Lydvalg", K::FirstChoice, "1", 3},
    {S::BeepCount, kAlarm, "Beep", K::Integer, "", 1},
    {S::WavCount, kAlarm, "Wav", K::Integer, "", 1},
    {S::WavCaption, kAlarm, "WavFilCaption", K::Text, "", 0},
    {S::WavFile, kAlarm, "WavFil", K::Text, "", 0},
    {S::AlarmBox, kAlarm, "Visuell", K::Flag, "", 0},
    {S::BoxSeconds, kAlarm, "VisuellLengde", K::Integer, "", 1},
    {S::Login, kBrukere, "Login", K::Choice, "1", 2},
    {S::UserCount, kBrukere, "Antall", K::Integer, "", 0},
    {S::User, kBrukere, "%1", K::Text, "", 0},
    {S::PhoneDelay, "FORSINKELSE", "Telefon", K::Integer, "", 0},
    {S::NetDelay, "FORSINKELSE", "Internet", K::Integer, "", 0},
    {S::Language, "LAND", "Valg", K::Integer, "", 1},
    {S::LanguageChoice, "LAND", "Valg", K::Choice, "1", 4},
    {S::PhoneTimeFrom, kPeriode, "Fratid", K::Date, "", 0},
    {S::PhoneTimeTo, kPeriode, "Tiltid", K::Date, "", 0},
    {S::PhoneCostFrom, kPeriode, "Frapris", K::Date, "", 0},
    {S::PhoneCostTo, kPeriode, "Tilpris", K::Date, "", 0},
    {S::NetCostFrom, kPeriode, "Fraisp", K::Date, "", 0},
    {S::NetCostTo, kPeriode, "Tilisp", K::Date, "", 0},
    {S::BudgetTime, kBudsjett, "Tid", K::Trimmed, "", 0},
    {S::BudgetPhone, kBudsjett, "Telefon", K::Trimmed, "", 0},
    {S::BudgetInternet, kBudsjett, "Internett", K::Trimmed, "", 0},
    {S::OnlineInterface, kTilkobling, "Grensesnitt%1", K::Text, "", 0},
    {S::OnlineNetwork, kTilkobling, "Nettverk%1", K::Text, "", 0},
    {S::OnlineProgram, kTilkobling, "Program%1", K::Text, "", 0},
    {S::Metered, kTilkobling, "Maalt", K::Flag, "", 0},
    {S::BudgetData, kBudsjett, "Data", K::Trimmed, "", 0},
};

constexpr bool tableInEnumOrder()
{
    for (std::size_t i = 0; i < std::size(kTable); ++i)
        if (kTable[i].setting != Setting(i))
            return false;
    return true;
}
// Info indexes the table by the enum's value, so a row out of place would stop the build here
// rather than hand back another setting's row.
static_assert(tableInEnumOrder(), "one row for every Setting, in the enum's order");

constexpr const char *kTakster = "TAKSTER";
constexpr const char *kLeverandor = "LEVERANDOR";

QString stored(const SettingsFile &ini, const SettingKey &k, const QString &def)
{
    return ini.IniReadString(k.section(), k.key(), def);
}

// A single code for the whole process, which is 1 until SetDesktopLanguage sets it.
int &desktopLanguage()
{
    static int code = 1;
    return code;
}

bool isLanguage(Setting s) { return s == S::Language || s == S::LanguageChoice; }

// A missing LAND/Valg is the desktop's language; every other default is the table's.
QString tableDefault(const SettingInfo &info)
{
    return isLanguage(info.setting) ? QString::number(desktopLanguage()) : QString::fromLatin1(info.def);
}
// Only readInt's default goes through here. readChoice takes the row's number as its count of
// codes, so LanguageChoice still accepts 1 to 4.
int tableNumber(const SettingInfo &info) { return isLanguage(info.setting) ? desktopLanguage() : info.number; }

QString listSection(TariffList list)
{
    return QString::fromLatin1(list == TariffList::PhoneGroups ? kTakster : kLeverandor);
}

} // namespace

const SettingInfo &Info(Setting s) { return kTable[std::size_t(s)]; }

QString SettingKey::section() const
{
    const char *name = Info(setting).section;
    return name ? QString::fromLatin1(name) : tariff;
}

QString SettingKey::key() const
{
    const QString name = QString::fromLatin1(Info(setting).key);
    // Only keys holding "%1" take the number: {User, 3} gives "3", and {OnlineInterface, 2} gives
    // "Grensesnitt2".
    return name.contains(QLatin1String("%1")) ? name.arg(n) : name;
}

QStringList OwnSections()
{
    // The two list sections come first, then each section the table names, once, in table order.
    // Tariff sections are not among them.
    QStringList names {listSection(TariffList::PhoneGroups), listSection(TariffList::Providers)};
    for (const SettingInfo &info : kTable)
        if (info.section && !names.contains(QLatin1String(info.section)))
            names.append(QString::fromLatin1(info.section));
    return names;
}

// --- reads ----------------------------------------------------------------------------------

QString read(const SettingsFile &ini, const SettingKey &k) { return read(ini, k, tableDefault(Info(k.setting))); }

QString read(const SettingsFile &ini, const SettingKey &k, const QString &whenMissing)
{
    const SettingKind kind = Info(k.setting).kind;
    Q_ASSERT(kind == K::Text || kind == K::TextOrZero || kind == K::Trimmed || kind == K::Date);
    // The kind's rule applies to the default too: a missing TextOrZero key with an empty default
    // reads as "0".
    const QString v = stored(ini, k, whenMissing);
    switch (kind) {
    case K::TextOrZero: return v.isEmpty() ? QStringLiteral("0") : v;
    case K::Trimmed: return v.trimmed();
    // A Date value that starts with "(" reads as empty.
    case K::Date: return v.startsWith(u'(') ? QString() : v;
    default: return v;
    }
}

bool readFlag(const SettingsFile &ini, const SettingKey &k)
{
    Q_ASSERT(Info(k.setting).kind == K::Flag);
    // Only exactly "1" is true; a missing key, "0", " 1" and "2" are all false.
    return stored(ini, k, QString()) == u"1";
}

int readInt(const SettingsFile &ini, const SettingKey &k, SettingProblems *problems)
{
    return readInt(ini, k, problems, tableNumber(Info(k.setting)));
}

int readInt(const SettingsFile &ini, const SettingKey &k, SettingProblems *problems, int def)
{
    Q_ASSERT(Info(k.setting).kind == K::Integer);
    // The default goes in as text, so a missing key parses back to def and is not reported. Only a
    // stored text that is not a whole number is reported, together with the default that replaced
    // it.
    const QString v = stored(ini, k, QString::number(def));
    if (const auto n = WholeNumber(v))
        return *n;
    if (problems)
        problems->append(SettingProblem {k.section(), k.key(), v, def});
    return def;
}

int readChoice(const SettingsFile &ini, const SettingKey &k)
{
    const SettingInfo &info = Info(k.setting);
    Q_ASSERT(info.kind == K::Choice || info.kind == K::FirstChoice);
    const QString text = stored(ini, k, tableDefault(info));
    // A FirstChoice row looks at the first character only, so "2x" reads as 2. A Choice row needs
    // the whole text, so "02" gives 0, as does any value outside 1 to the row's number.
    const QString v = info.kind == K::FirstChoice ? text.left(1) : text;
    for (int c = 1; c <= info.number; ++c)
        if (v == QString::number(c))
            return c;
    return 0;
}

void SetDesktopLanguage(int code) { desktopLanguage() = code; }
int DesktopLanguage() { return desktopLanguage(); }

// --- writes ---------------------------------------------------------------------------------

void write(SettingsFile &ini, const SettingKey &k, const QString &value)
{
    const SettingKind kind = Info(k.setting).kind;
    Q_ASSERT(kind == K::Text || kind == K::TextOrZero || kind == K::Trimmed || kind == K::Date);
    ini.IniWriteString(k.section(), k.key(), kind == K::Trimmed ? value.trimmed() : value);
}

void writeFlag(SettingsFile &ini, const SettingKey &k, bool on)
{
    Q_ASSERT(Info(k.setting).kind == K::Flag);
    ini.IniWriteString(k.section(), k.key(), on ? QStringLiteral("1") : QStringLiteral("0"));
}

void writeInt(SettingsFile &ini, const SettingKey &k, int value)
{
    Q_ASSERT(Info(k.setting).kind == K::Integer);
    ini.IniWriteString(k.section(), k.key(), QString::number(value));
}

void writeChoice(SettingsFile &ini, const SettingKey &k, int code)
{
    Q_ASSERT(Info(k.setting).kind == K::Choice || Info(k.setting).kind == K::FirstChoice);
    // A code of 0, which is what readChoice gives for an unmatched value, writes nothing and
    // leaves the stored text as it is.
    if (code != 0)
        ini.IniWriteString(k.section(), k.key(), QString::number(code));
}

// --- tariff lists ---------------------------------------------------------------------------

Setting ActiveTariff(TariffList list)
{
    return list == TariffList::PhoneGroups ? Setting::ActivePhoneGroup : Setting::ActiveProvider;
}

QStringList TariffNames(const SettingsFile &ini, TariffList list)
{
    QStringList names;
    ini.IniReadSection(listSection(list), names);
    return names;
}

void AddTariffName(SettingsFile &ini, TariffList list, const QString &name)
{
    // A name is a key with an empty value. Adding a name that is already there only rewrites its
    // line.
    ini.IniWriteString(listSection(list), name, QString());
}

void RemoveTariff(SettingsFile &ini, TariffList list, const QString &name)
{
    const QString listName = listSection(list);
    // Erasing removes only the last block of a section name. The names are read from every block
    // of the list before the list is erased, and every copy of the removed name is dropped.
    ini.IniEraseSection(name);
    QStringList names = TariffNames(ini, list);
    ini.IniEraseSection(listName);
    names.removeAll(name);
    // The list is made anew at the end of the file, where each further key goes in front of the
    // section's last line: the last name goes in first, so that the others keep their order.
    if (!names.isEmpty()) {
        // For the names a, b, c: c creates the section, then a and b each go in front of c, which
        // gives a, b, c.
        ini.IniWriteString(listName, names.constLast(), QString());
        for (qsizetype i = 0; i + 1 < names.size(); ++i)
            ini.IniWriteString(listName, names[i], QString());
    }
}

// --- BRUKERE --------------------------------------------------------------------------------

QStringList ReadUsers(const SettingsFile &ini, SettingProblems *problems)
{
    QStringList users;
    // A count beyond the lines of the section names users the file cannot hold: it stops there.
    QStringList keys;
    ini.IniReadSection(QString::fromLatin1(kBrukere), keys);
    // The cap counts every line of the section, Login and Antall included: with Antall=9 and five
    // lines, users 1 to 5 are read. A negative count reads none.
    const int count = int(std::min<qsizetype>(readInt(ini, Setting::UserCount, problems), keys.size()));
    for (int i = 1; i <= count; ++i)
        users.append(read(ini, {Setting::User, i}));
    return users;
}

void WriteUsers(SettingsFile &ini, int loginChoice, const QStringList &users)
{
    // Once the section has been erased and made anew at the end of the file, each key after Login
    // goes in front of the last line, so the section runs Antall, the users in order, then Login.
    ini.IniEraseSection(QString::fromLatin1(kBrukere));
    // Any login code other than 1 is stored as 2.
    writeChoice(ini, Setting::Login, loginChoice == 1 ? 1 : 2);
    writeInt(ini, Setting::UserCount, int(users.size()));
    for (int i = 0; i < users.size(); ++i)
        write(ini, {Setting::User, i + 1}, users[i]);
}

// --- TILKOBLING -----------------------------------------------------------------------------

namespace {

bool hasKey(const SettingsFile &ini, const SettingKey &k)
{
    // No stored value can hold a line break, so this default tells a missing key apart.
    static const QString missing = QStringLiteral("\n");
    return stored(ini, k, missing) != missing;
}

// The keys to write: those stored already, and the missing ones that hold a value.
QList<std::pair<QString, QString>> onlineKeysToWrite(const SettingsFile &ini, const OnlineSettings &online)
{
    QList<std::pair<QString, QString>> keys;
    const auto add = [&](const SettingKey &k, const QString &value, bool used) {
        // A slot that is empty now is still written when the file has its key, so a cleared name
        // overwrites the old one. An empty slot with no key adds nothing.
        if (used || hasKey(ini, k))
            keys.append({k.key(), value});
    };
    const auto addNames = [&](Setting s, const std::array<QString, kOnlineNameCount> &names) {
        for (int i = 0; i < kOnlineNameCount; ++i)
            add({s, i + 1}, names[i], !names[i].isEmpty());
    };
    addNames(Setting::OnlineInterface, online.interfaces);
    addNames(Setting::OnlineNetwork, online.networks);
    addNames(Setting::OnlineProgram, online.programs);
    // Metered off is written as "0" only where the key is already stored.
    add(Setting::Metered, online.metered ? QStringLiteral("1") : QStringLiteral("0"), online.metered);
    return keys;
}

} // namespace

OnlineSettings ReadOnlineSettings(const SettingsFile &ini)
{
    OnlineSettings online;
    for (int i = 0; i < kOnlineNameCount; ++i) {
        // Missing keys read as empty text, which is the rows' default.
        online.interfaces[i] = read(ini, {Setting::OnlineInterface, i + 1});
        online.networks[i] = read(ini, {Setting::OnlineNetwork, i + 1});
        online.programs[i] = read(ini, {Setting::OnlineProgram, i + 1});
    }
    online.metered = readFlag(ini, Setting::Metered);
    return online;
}

void WriteOnlineSettings(SettingsFile &ini, const OnlineSettings &online)
{
    const QString s = QString::fromLatin1(kTilkobling);
    QList<std::pair<QString, QString>> keys = onlineKeysToWrite(ini, online);
    QStringList storedKeys;
    ini.IniReadSection(s, storedKeys);
    // A key new to the file goes in front of the section's last line: in a section made now, the
    // last key goes in first, so that the others come in their order before it.
    if (storedKeys.isEmpty() && !keys.isEmpty())
        keys.prepend(keys.takeLast());
    // With keys A, B, C in a new section, this writes C, A, B, which the insertion rule leaves in
    // the file as A, B, C.
    for (const auto &[keyName, value] : keys)
        ini.IniWriteString(s, keyName, value);
}

} // namespace linjemon::lmini
