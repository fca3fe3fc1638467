#pragma once
// The schema of the Settings file `lm.ini`: the name of every section and key, the defaults,
// and the typed reads and writes of every setting on a SettingsFile. No other file names a
// section or key of `lm.ini`.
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
//   LAND         Valg                          1 Norwegian, 2 Swedish, 3 Danish
//   PERIODE      Fratid, Tiltid, Frapris, Tilpris, Fraisp, Tilisp
//   BUDSJETT     Tid, Telefon, Internett       the month's budgets: hours, amounts
//   TILKOBLING   see the end of this file
//
// The kinds of value:
//   text     as stored; a missing key reads as the empty text unless a default is named.
//   flag     "1" is on, anything else off; written "1" or "0".
//   integer  a missing key reads as the default; a text that is no whole number (the empty
//            text included) reads as the default too, and is noted as a SettingProblem.
//   choice   the code 1..n of the radio button whose number the text is, 0 when it names
//            none; a missing key reads as a default text; a choice of 0 writes nothing.
//
// The Monitor, the reports and the setup dialog do not read every setting alike. Where they
// differ, the schema has a function (or a named default) for each, and the comment says who
// reads it so.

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
    QString stored;   // the text as stored
    int used = 0;     // the default read instead
    QString name() const { return section + QLatin1Char('/') + key; } // "ALARM/Beep"
};
using SettingProblems = QList<SettingProblem>;

namespace lmini {

// --- names ----------------------------------------------------------------------------------

namespace section {
QString Oppstart();
QString Takster();
QString Leverandor();
QString Tele();
QString Internet();
QString Alarm();
QString Brukere();
QString Forsinkelse();
QString Land();
QString Periode();
QString Budsjett();
// Every section of the program's own, in the order above (TILKOBLING last); a tariff's section
// has its name.
QStringList Own();
} // namespace section

namespace key {
QString Alt(int n);            // OPPSTART, n = 1..4
QString Aktiv();               // TELE, INTERNET
QString Betaler();             // INTERNET
QString Start();               // <group>, <provider>
QString Fritot();              // <provider>
QString Tid(int n);            // <group>, <provider>, n = 1..4
QString Varsel1();             // ALARM: Varsel-1
QString Lengde1();             // ALARM: Lengde-1
QString Varsel2();             // ALARM: Varsel-2
QString Lengde2();             // ALARM: Lengde-2
QString Lydvalg();             // ALARM
QString Beep();                // ALARM
QString Wav();                 // ALARM
QString WavFilCaption();       // ALARM
QString WavFil();              // ALARM
QString Visuell();             // ALARM
QString VisuellLengde();       // ALARM
QString Login();               // BRUKERE
QString Antall();              // BRUKERE
QString Bruker(int n);         // BRUKERE: "1".."Antall"
QString Telefon();             // FORSINKELSE
QString Internet();            // FORSINKELSE
QString Valg();                // LAND
QString Periode(int i);        // PERIODE, i = 0..5: Fratid, Tiltid, Frapris, Tilpris, Fraisp, Tilisp
} // namespace key

// --- defaults -------------------------------------------------------------------------------

constexpr int kTitleCount = 4;
constexpr int kBandCount = 4;
constexpr int kPeriodCount = 6;

// The integer defaults as the Monitor and the reports read them.
constexpr int kDefaultAlarmMinutes = 1;  // Lengde-1, Lengde-2
constexpr int kDefaultBoxSeconds = 1;    // VisuellLengde
constexpr int kDefaultSoundNumber = 1;   // Lydvalg
constexpr int kDefaultSoundCount = 1;    // Beep, Wav
constexpr int kDefaultUserCount = 0;     // Antall
constexpr int kDefaultDelay = 0;         // Telefon, Internet
constexpr int kDefaultLanguage = 1;      // Valg
// The setup dialog reads 0 for every integer setting that is missing or holds no number (its
// control then fits the value to its range).
constexpr int kSetupIntegerDefault = 0;

// The tariff group the reports price by when TELE/Aktiv is missing.
QString DefaultPhoneGroup(); // "Kommunetakst"

// --- OPPSTART -------------------------------------------------------------------------------

QString ReadTitle(const SettingsFile &ini, int n); // n = 1..4
void WriteTitle(SettingsFile &ini, int n, const QString &title);

// --- tariff lists and the active tariffs ----------------------------------------------------

enum class TariffList {
    PhoneGroups, // TAKSTER, active one in TELE/Aktiv
    Providers    // LEVERANDOR, active one in INTERNET/Aktiv
};

// The key names of the list section, in file order.
QStringList ReadTariffNames(const SettingsFile &ini, TariffList list);
// Adds `name=` to the list section (an existing key keeps its place).
void AddTariffName(SettingsFile &ini, TariffList list, const QString &name);
// Erases the tariff's own section, then takes its name out of the list section: the list is
// made anew at the end of the file with the other names in their order.
void RemoveTariff(SettingsFile &ini, TariffList list, const QString &name);

// The active tariff group or provider; the empty text when missing (the Monitor, the setup
// dialog, the reports' provider).
QString ReadActiveTariff(const SettingsFile &ini, TariffList list);
// The active tariff group as the reports read it: DefaultPhoneGroup() when missing.
QString ReadActivePhoneGroupOrDefault(const SettingsFile &ini);
void WriteActiveTariff(SettingsFile &ini, TariffList list, const QString &name);

// --- a tariff's own section -----------------------------------------------------------------

// Start cost and free minutes as the Monitor reads them: "0" when missing or empty.
QString ReadStartCost(const SettingsFile &ini, const QString &tariff);
QString ReadFreeMinutes(const SettingsFile &ini, const QString &provider);
// The same as the setup dialog's fields show them: "0" when missing, the empty text stays.
QString ReadStartCostField(const SettingsFile &ini, const QString &tariff);
QString ReadFreeMinutesField(const SettingsFile &ini, const QString &provider);
void WriteStartCost(SettingsFile &ini, const QString &tariff, const QString &cost);
void WriteFreeMinutes(SettingsFile &ini, const QString &provider, const QString &minutes);

// The band strings Tid1..Tid4 (index 0..3); the empty text when missing.
std::array<QString, kBandCount> ReadBands(const SettingsFile &ini, const QString &tariff);
void WriteBand(SettingsFile &ini, const QString &tariff, int n, const QString &band); // n = 1..4

// --- INTERNET/Betaler -----------------------------------------------------------------------

// The Monitor: the internet track is priced when Betaler is "1".
bool ReadInternetPaid(const SettingsFile &ini);
// The setup dialog: 1 yes, 2 no, 0 neither; "2" when missing.
int ReadPayerChoice(const SettingsFile &ini);
void WritePayerChoice(SettingsFile &ini, int choice);

// --- ALARM ----------------------------------------------------------------------------------

bool ReadFirstAlarm(const SettingsFile &ini);   // Varsel-1
bool ReadRepeatAlarm(const SettingsFile &ini);  // Varsel-2
bool ReadAlarmBox(const SettingsFile &ini);     // Visuell
void WriteFirstAlarm(SettingsFile &ini, bool on);
void WriteRepeatAlarm(SettingsFile &ini, bool on);
void WriteAlarmBox(SettingsFile &ini, bool on);

// `problems` may be null. The setup dialog passes kSetupIntegerDefault as `def`.
int ReadFirstMinutes(const SettingsFile &ini, SettingProblems *problems, int def = kDefaultAlarmMinutes);
int ReadRepeatMinutes(const SettingsFile &ini, SettingProblems *problems, int def = kDefaultAlarmMinutes);
int ReadBoxSeconds(const SettingsFile &ini, SettingProblems *problems, int def = kDefaultBoxSeconds);
int ReadBeepCount(const SettingsFile &ini, SettingProblems *problems, int def = kDefaultSoundCount);
int ReadWavCount(const SettingsFile &ini, SettingProblems *problems, int def = kDefaultSoundCount);
void WriteFirstMinutes(SettingsFile &ini, int minutes);
void WriteRepeatMinutes(SettingsFile &ini, int minutes);
void WriteBoxSeconds(SettingsFile &ini, int seconds);
void WriteBeepCount(SettingsFile &ini, int count);
void WriteWavCount(SettingsFile &ini, int count);

// Lydvalg (1 none, 2 beep, 3 WAV). The Monitor reads it as an integer (default 1); the setup
// dialog as a choice of its first character ("1" when missing; "3x" is 3).
int ReadSoundNumber(const SettingsFile &ini, SettingProblems *problems);
int ReadSoundChoice(const SettingsFile &ini);
void WriteSoundChoice(SettingsFile &ini, int choice);

QString ReadWavFile(const SettingsFile &ini);
void WriteWavFile(SettingsFile &ini, const QString &path);
// The caption stored for the WAV button; `whenMissing` when there is none.
QString ReadWavCaption(const SettingsFile &ini, const QString &whenMissing);
void WriteWavCaption(SettingsFile &ini, const QString &caption);

// --- BRUKERE --------------------------------------------------------------------------------

// The Monitor: users log in when Login is "2".
bool ReadLoginRequired(const SettingsFile &ini);
// The setup dialog: 1 none, 2 login, 0 neither; "1" when missing.
int ReadLoginChoice(const SettingsFile &ini);
// Keys 1..Antall (Antall an integer, default 0); a missing name reads as the empty text. Antall
// counts no further than the lines of the section.
QStringList ReadUsers(const SettingsFile &ini, SettingProblems *problems);
// Erases the section and writes it afresh: Login ("1" for choice 1, else "2"), Antall, 1..n.
void WriteUsers(SettingsFile &ini, int loginChoice, const QStringList &users);

// --- FORSINKELSE ----------------------------------------------------------------------------

int ReadPhoneDelay(const SettingsFile &ini, SettingProblems *problems, int def = kDefaultDelay);
int ReadNetDelay(const SettingsFile &ini, SettingProblems *problems, int def = kDefaultDelay);
void WritePhoneDelay(SettingsFile &ini, int seconds);
void WriteNetDelay(SettingsFile &ini, int seconds);

// --- LAND -----------------------------------------------------------------------------------

// The Monitor (problems noted) and the reports (problems null): an integer, default 1.
int ReadLanguage(const SettingsFile &ini, SettingProblems *problems);
// The setup dialog: 1..3, 0 for none of them; "1" when missing.
int ReadLanguageChoice(const SettingsFile &ini);
void WriteLanguageChoice(SettingsFile &ini, int choice);

// --- PERIODE --------------------------------------------------------------------------------

// The six dates in key order. A stored prompt (a text starting with "(", as "(velg dato)")
// reads as the empty text.
std::array<QString, kPeriodCount> ReadPeriods(const SettingsFile &ini);
// Writes the six texts as given, prompts included.
void WritePeriods(SettingsFile &ini, const std::array<QString, kPeriodCount> &periods);

// --- BUDSJETT -------------------------------------------------------------------------------

// The three budgets of a month: time online (Tid, hours), telephone cost (Telefon) and
// internet cost (Internett), amounts in kroner. Each is text as stored: whole or with a
// decimal comma; an empty or missing key is no budget.
enum class BudgetKey { Time, Phone, Internet };
QString ReadBudget(const SettingsFile &ini, BudgetKey which);
// An empty text is stored as "Key=": no budget.
void WriteBudget(SettingsFile &ini, BudgetKey which, const QString &text);
// The key's name in the section: "Tid", "Telefon", "Internett".
QString BudgetKeyName(BudgetKey which);

} // namespace lmini
} // namespace linjemon

// --- TILKOBLING -----------------------------------------------------------------------------
//
//   TILKOBLING   Grensesnitt1..4, Nettverk1..4, Program1..4, Maalt
//
// The ways besides the window titles to see that the line is up: network interfaces,
// NetworkManager connections (by id) and running programs, up to four names each; a name
// ending in "*" matches by prefix. Maalt (a flag) adds every active connection NetworkManager
// marks as metered. An empty or missing key is not used.

namespace linjemon {

struct OnlineSettings {
    std::array<QString, 4> interfaces;   // Grensesnitt1..4
    std::array<QString, 4> networks;     // Nettverk1..4
    std::array<QString, 4> programs;     // Program1..4
    bool metered = false;                // Maalt
    bool operator==(const OnlineSettings &) const = default;
};

namespace lmini {
namespace section {
QString Tilkobling();
} // namespace section
namespace key {
QString Grensesnitt(int n);    // TILKOBLING, n = 1..4
QString Nettverk(int n);       // TILKOBLING, n = 1..4
QString Program(int n);        // TILKOBLING, n = 1..4
QString Maalt();               // TILKOBLING
} // namespace key

constexpr int kOnlineNameCount = 4;

OnlineSettings ReadOnlineSettings(const SettingsFile &ini);
// Writes a key that is stored already in its place, and a missing one only when it holds a
// name (or Maalt is on): a file without the section stays without it until a name is chosen.
// A section made here holds its keys in the order Grensesnitt, Nettverk, Program, Maalt.
void WriteOnlineSettings(SettingsFile &ini, const OnlineSettings &online);
} // namespace lmini
} // namespace linjemon
