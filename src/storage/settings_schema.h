#pragma once
// The schema of the Settings file `lm.ini`: one enum names every setting, one table gives its
// section, key, kind of value and default, and a handful of generic reads and writes go through
// that table. No other file names a section or key of `lm.ini`.
//
//   OPPSTART     Alt1..Alt4                    the watched window titles
//   TAKSTER      <group>=                      the telephone tariff groups, in file order
//   LEVERANDOR   <provider>=                   the internet providers, in file order
//   TELE         Aktiv                         the active tariff group
//   INTERNET     Betaler, Aktiv                internet paid for ("1" yes, "2" no); the active provider
//   <group>      Start, Tid1..Tid4             start cost and band strings of a tariff group
//   <provider>   Fritot, Start, Tid1..Tid4     free minutes, start cost and band strings
//   ALARM        Varsel-1, Lengde-1, Varsel-2, Lengde-2, Lydvalg, Beep, Wav, WavFilCaption,
//                WavFil, Visuell, VisuellLengde
//   BRUKERE      Login ("1" none, "2" login), Antall, 1..Antall
//   FORSINKELSE  Telefon, Internet             seconds
//   LAND         Valg                          1 Norwegian, 2 Swedish, 3 Danish, 4 English; when
//                                              missing, the desktop's language (SetDesktopLanguage)
//   PERIODE      Fratid, Tiltid, Frapris, Tilpris, Fraisp, Tilisp
//   BUDSJETT     Tid, Telefon, Internett, Data the month's budgets: hours, amounts, GB
//   TILKOBLING   Grensesnitt1..4, Nettverk1..4, Program1..4, Maalt
//
// The kinds of value (SettingKind):
//   Text        as stored; a missing key reads as the table's default (mostly the empty text).
//   TextOrZero  as Text, and "0" when missing or empty.
//   Trimmed     as Text with the spaces around it taken off, read and written.
//   Date        as Text, but a stored prompt (a text starting with "(", as "(velg dato)") reads
//               as the empty text; written as given, prompts included.
//   Flag        "1" is on, anything else off; written "1" or "0".
//   Integer     a missing key reads as the default; a text that is no whole number (the empty
//               text included) reads as the default too, and is noted as a SettingProblem.
//   Choice      the code 1..n of the radio button whose number the text is, 0 when it names
//               none; a missing key reads as the default text; a choice of 0 writes nothing.
//   FirstChoice as Choice, of the text's first character ("3x" is 3).
//
// The Monitor, the reports and the setup dialog do not read every setting alike. Where they
// differ, a key has one Setting for each way it is read, and the table's comment says who reads
// it so. The setup dialog reads every Integer with the default kSetupIntegerDefault.

#include "storage/settings_file.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace linjemon {

// An integer setting that held no whole number and was read as its default.
struct SettingProblem {
    QString section;
    QString key;
    QString stored;                                                   // the text as stored
    int used = 0;                                                     // the default read instead
    QString name() const { return section + QLatin1Char('/') + key; } // "ALARM/Beep"
};
using SettingProblems = QList<SettingProblem>;

// The ways besides the window titles to see that the line is up (TILKOBLING): network
// interfaces, NetworkManager connections (by id) and running programs, up to four names each; a
// name ending in "*" matches by prefix. Maalt (a flag) adds every active connection
// NetworkManager marks as metered. An empty or missing key is not used.
struct OnlineSettings {
    std::array<QString, 4> interfaces; // Grensesnitt1..4
    std::array<QString, 4> networks;   // Nettverk1..4
    std::array<QString, 4> programs;   // Program1..4
    bool metered = false;              // Maalt
    bool operator==(const OnlineSettings &) const = default;
};

namespace lmini {

constexpr int kTitleCount = 4;
constexpr int kBandCount = 4;
constexpr int kPeriodCount = 6;
constexpr int kOnlineNameCount = 4;
// The setup dialog reads 0 for every integer setting that is missing or holds no number (its
// control then fits the value to its range).
constexpr int kSetupIntegerDefault = 0;

// Every setting; the table in settings_schema.cpp holds one row for each, in this order.
enum class Setting {
    Title,             // OPPSTART/Alt<n>, n = 1..4
    ActivePhoneGroup,  // TELE/Aktiv: the Monitor, the setup dialog
    ReportsPhoneGroup, // TELE/Aktiv as the reports read it: "Kommunetakst" when missing
    ActiveProvider,    // INTERNET/Aktiv
    InternetPaid,      // INTERNET/Betaler as the Monitor reads it: a flag, priced when "1"
    Payer,             // INTERNET/Betaler in the setup dialog: 1 yes, 2 no; "2" when missing
    StartCost,         // <tariff>/Start as the Monitor reads it: "0" when missing or empty
    StartCostField,    // <tariff>/Start in the setup dialog: "0" when missing, empty kept
    FreeMinutes,       // <provider>/Fritot, as StartCost
    FreeMinutesField,  // <provider>/Fritot, as StartCostField
    Band,              // <tariff>/Tid<n>, n = 1..4
    FirstAlarm,        // ALARM/Varsel-1
    FirstMinutes,      // ALARM/Lengde-1, default 1
    RepeatAlarm,       // ALARM/Varsel-2
    RepeatMinutes,     // ALARM/Lengde-2, default 1
    SoundNumber,       // ALARM/Lydvalg as the Monitor reads it: an integer, default 1
    SoundChoice,       // ALARM/Lydvalg in the setup dialog: 1 none, 2 beep, 3 WAV; "1" when missing
    BeepCount,         // ALARM/Beep, default 1
    WavCount,          // ALARM/Wav, default 1
    WavCaption,        // ALARM/WavFilCaption: the caller names what a missing key reads as
    WavFile,           // ALARM/WavFil
    AlarmBox,          // ALARM/Visuell
    BoxSeconds,        // ALARM/VisuellLengde, default 1
    Login,             // BRUKERE/Login: 1 none, 2 login; "1" when missing (the Monitor asks for 2)
    UserCount,         // BRUKERE/Antall, default 0
    User,              // BRUKERE/<n>, n = 1..Antall
    PhoneDelay,        // FORSINKELSE/Telefon, default 0
    NetDelay,          // FORSINKELSE/Internet, default 0
    Language,          // LAND/Valg as the Monitor and the reports read it: an integer, default the desktop's
    LanguageChoice,    // LAND/Valg in the setup dialog: 1..4; the desktop's language when missing
    PhoneTimeFrom,     // PERIODE/Fratid; the six PERIODE keys follow in order
    PhoneTimeTo,       // PERIODE/Tiltid
    PhoneCostFrom,     // PERIODE/Frapris
    PhoneCostTo,       // PERIODE/Tilpris
    NetCostFrom,       // PERIODE/Fraisp
    NetCostTo,         // PERIODE/Tilisp
    BudgetTime,        // BUDSJETT/Tid: hours; whole or with a decimal comma, empty for none
    BudgetPhone,       // BUDSJETT/Telefon: kroner
    BudgetInternet,    // BUDSJETT/Internett: kroner
    OnlineInterface,   // TILKOBLING/Grensesnitt<n>, n = 1..4
    OnlineNetwork,     // TILKOBLING/Nettverk<n>
    OnlineProgram,     // TILKOBLING/Program<n>
    Metered,           // TILKOBLING/Maalt
    BudgetData,        // BUDSJETT/Data: GB (10^9 bytes) of data volume
};

enum class SettingKind { Text,
                         TextOrZero,
                         Trimmed,
                         Date,
                         Flag,
                         Integer,
                         Choice,
                         FirstChoice };

// One row of the table. `section` is null for a setting in a tariff's own section; a `key`
// holding "%1" is numbered. `def` is the default text of a Text or Choice, `number` the default
// of an Integer or the count of codes of a Choice.
struct SettingInfo {
    Setting setting;
    const char *section;
    const char *key;
    SettingKind kind;
    const char *def;
    int number;
};
const SettingInfo &Info(Setting s);

// Where one setting is stored: the tariff whose section holds it, and the number of a numbered
// key. A plain Setting converts to it.
struct SettingKey {
    SettingKey(Setting s)
        : setting(s)
    { } // NOLINT: a setting names its key
    SettingKey(Setting s, int n)
        : setting(s)
        , n(n)
    { }
    SettingKey(Setting s, const QString &tariff, int n = 0)
        : setting(s)
        , tariff(tariff)
        , n(n)
    { }
    Setting setting;
    QString tariff;
    int n = 0;
    QString section() const;
    QString key() const;
};

// Text, TextOrZero, Trimmed and Date. `whenMissing`, where given, takes the table default's place.
QString read(const SettingsFile &ini, const SettingKey &k);
QString read(const SettingsFile &ini, const SettingKey &k, const QString &whenMissing);
bool readFlag(const SettingsFile &ini, const SettingKey &k);
// `problems` may be null; the setup dialog passes kSetupIntegerDefault as `def`.
int readInt(const SettingsFile &ini, const SettingKey &k, SettingProblems *problems);
int readInt(const SettingsFile &ini, const SettingKey &k, SettingProblems *problems, int def);
int readChoice(const SettingsFile &ini, const SettingKey &k);

// The language code a missing LAND/Valg reads as: what the program's start found the desktop to
// speak (1 Norwegian until it is told), so that a first start speaks the user's language. It is
// written to lm.ini only when the setup dialog saves.
void SetDesktopLanguage(int code);
// The language code SetDesktopLanguage set; 1 (Norwegian) until it is set.
int DesktopLanguage();

void write(SettingsFile &ini, const SettingKey &k, const QString &value);
void writeFlag(SettingsFile &ini, const SettingKey &k, bool on);
void writeInt(SettingsFile &ini, const SettingKey &k, int value);
void writeChoice(SettingsFile &ini, const SettingKey &k, int code);

// The six PERIODE settings in key order, and the three budgets (time, telephone, internet).
constexpr std::array<Setting, kPeriodCount> kPeriods = {Setting::PhoneTimeFrom, Setting::PhoneTimeTo,
                                                        Setting::PhoneCostFrom, Setting::PhoneCostTo,
                                                        Setting::NetCostFrom, Setting::NetCostTo};
constexpr std::array<Setting, 3> kBudgets = {Setting::BudgetTime, Setting::BudgetPhone, Setting::BudgetInternet};

// Every section of the program's own; a tariff's section has its name.
QStringList OwnSections();

// --- what is more than one key --------------------------------------------------------------

enum class TariffList {
    PhoneGroups, // TAKSTER, active one in TELE/Aktiv
    Providers    // LEVERANDOR, active one in INTERNET/Aktiv
};
// The setting of the list's active tariff: ActivePhoneGroup or ActiveProvider.
Setting ActiveTariff(TariffList list);
// The key names of the list section, in file order.
QStringList TariffNames(const SettingsFile &ini, TariffList list);
// Adds `name=` to the list section (an existing key keeps its place).
void AddTariffName(SettingsFile &ini, TariffList list, const QString &name);
// Erases the tariff's own section, then takes its name out of the list section: the list is
// made anew at the end of the file with the other names in their order.
void RemoveTariff(SettingsFile &ini, TariffList list, const QString &name);

// Keys 1..Antall (Antall an integer, default 0); a missing name reads as the empty text. Antall
// counts no further than the lines of the section.
QStringList ReadUsers(const SettingsFile &ini, SettingProblems *problems);
// Erases the section and writes it afresh: Login ("1" for choice 1, else "2"), Antall, 1..n.
void WriteUsers(SettingsFile &ini, int loginChoice, const QStringList &users);

OnlineSettings ReadOnlineSettings(const SettingsFile &ini);
// Writes a key that is stored already in its place, and a missing one only when it holds a
// name (or Maalt is on): a file without the section stays without it until a name is chosen.
// A section made here holds its keys in the order Grensesnitt, Nettverk, Program, Maalt.
void WriteOnlineSettings(SettingsFile &ini, const OnlineSettings &online);

} // namespace lmini
} // namespace linjemon
