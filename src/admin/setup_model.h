#pragma once
// What the setup dialog reads from and writes to `lm.ini` (the tariff rows are stored by the
// band writers): every control's value, as plain values that the dialog copies into its
// controls and back, read and written through the schema (storage/settings_schema.h). Also the
// user-list and new-name rules, the WAV button caption, and the texts of the dialog's own notices.

#include "storage/settings_file.h"
#include "storage/settings_schema.h"
#include "storage/text_file.h"
#include "tariff/bands.h"

#include <QString>
#include <QStringList>
#include <array>

namespace linjemon {

// Upper case for the user names: a..z and the five letters æ ø å ä ö; every other character
// stays as it is.
QString UpperNordic(const QString &text);

// The WAV button's prompt: "Velg WAV-fil", "Välj WAV-fil", "Vælg WAV-fil" (Norwegian for an
// unknown code).
QString WavPrompt(int code);

// The caption the WAV button shows for the stored `WavFilCaption`: a file name stays; the
// empty text or any language's prompt becomes the prompt of `code`.
QString WavButtonCaption(const QString &stored, int code);

// The last path component of a file name, after the last "/" or "\".
QString FileNamePart(const QString &path);

// The delay label under a track bar: "-30 sek", "0 sek", "60 sek".
QString DelayText(int seconds);

// The index of the first entry equal to `name` without regard to letter case, or -1.
int FindIgnoringCase(const QStringList &entries, const QString &name);

// Every value of the dialog that maps to a key. Radio-button groups hold the code of the
// button to check (1, 2, 3), or 0 when the stored value names none of them: the buttons then
// stay as they are. Numbers are as read, not yet fitted to a control's range.
struct SetupValues {
    std::array<QString, 4> titles; // OPPSTART/Alt1..Alt4
    QStringList phoneGroups;       // key names of TAKSTER, file order
    QString phoneActive;           // TELE/Aktiv
    QStringList providers;         // key names of LEVERANDOR
    QString providerActive;        // INTERNET/Aktiv
    int payer = 0;                 // INTERNET/Betaler: 1 betJa, 2 betNei
    bool firstAlarm = false;       // ALARM/Varsel-1
    int firstMinutes = 0;          // ALARM/Lengde-1
    bool repeatAlarm = false;      // ALARM/Varsel-2
    int repeatMinutes = 0;         // ALARM/Lengde-2
    int sound = 0;                 // ALARM/Lydvalg: 1 none, 2 beep, 3 WAV
    int beepCount = 0;             // ALARM/Beep
    int wavCount = 0;              // ALARM/Wav
    QString wavCaption;            // ALARM/WavFilCaption, as the button shows it
    QString wavFile;               // ALARM/WavFil
    bool box = false;              // ALARM/Visuell
    int boxSeconds = 0;            // ALARM/VisuellLengde
    int login = 0;                 // BRUKERE/Login: 1 brukIngen, 2 brukLogin
    QStringList users;             // BRUKERE/Antall and 1..Antall
    int phoneDelay = 0;            // FORSINKELSE/Telefon
    int netDelay = 0;              // FORSINKELSE/Internet
    int language = 0;              // LAND/Valg
    OnlineSettings online;         // TILKOBLING
};

// Reads every key of the dialog. An integer key that holds no whole number takes its default
// (0) and is named in `problems` ("ALARM/Beep"), so that the dialog can say so once.
// `code` is the current language, for the WAV button's caption.
SetupValues ReadSetupValues(const SettingsFile &ini, int code, QStringList *problems = nullptr);

// Writes the keys of the save in their order: OPPSTART, INTERNET/Betaler, ALARM, BRUKERE
// (erased and written afresh), FORSINKELSE, LAND, then TELE/Aktiv and INTERNET/Aktiv, then
// TILKOBLING (see WriteOnlineSettings: its keys keep their places). A radio
// group whose code is 0 writes nothing. The tariff lists are not written here.
void WriteSetupValues(SettingsFile &ini, const SetupValues &values);

// What the dialog loads from `lm.ini` of `dataDir` in one opening: the values, the integer keys
// that held no number (as ReadSetupValues names them), and the outcome of saving the tidied file.
struct [[nodiscard]] SetupRead {
    SetupValues values;
    QStringList problems;
    WriteResult tidied;
};
SetupRead ReadSetupFile(const QString &dataDir, int code);

// The rows of the telephone group `group` and the internet provider `provider` as the dialog's
// fields show them, read from `lm.ini` of `dataDir` in one opening. A start cost or free-minutes
// value that is missing reads as "0"; one stored empty stays empty. `tidied` is the outcome of
// saving the tidied file.
struct [[nodiscard]] TariffRows {
    QString phoneStart;                 // <group>/Start
    std::array<PhoneBandRow, 4> phone;  // <group>/Tid1..Tid4
    QString freeMinutes;                // <provider>/Fritot
    QString providerStart;              // <provider>/Start
    std::array<ProviderBandRow, 4> net; // <provider>/Tid1..Tid4
    WriteResult tidied;
};
TariffRows ReadTariffRows(const QString &dataDir, const QString &group, const QString &provider);

// The save: WriteSetupValues on `lm.ini` of `dataDir`, in one opening. An `lm.ini` that exists
// but cannot be read is not saved over: the save fails and the file stays as it is.
WriteResult SaveSetupValues(const QString &dataDir, const SetupValues &values);

// Why `lm.ini` of `dataDir` exists but cannot be read (naming it); empty when it can be read
// or does not exist. The setup is not saved over such a file.
QString SettingsUnreadable(const QString &dataDir);

// The two kinds of tariff list the dialog keeps.
enum class TariffKind { Phone,
                        Provider };

// Removes the group or provider `name` from `lm.ini` of `dataDir` in one opening: its section
// is erased, its key leaves the list section (the other names keep their order), and the
// list's `Aktiv` becomes `newActive`.
WriteResult DeleteTariffEntry(const QString &dataDir, TariffKind kind, const QString &name,
                              const QString &newActive);

// Why a name typed for a new group or provider is refused.
enum class NameProblem {
    None,
    Exists,      // a group or provider of that name exists already (letter case aside)
    Reserved,    // the name of one of the program's own sections, or the register-new entry
    BadCharacter // holds "=", which would cut the name in the list section
};

// Groups and providers share the section namespace of the file, and section headers also match
// in upper case, so a new name must differ from every existing one without regard to case.
NameProblem CheckNewTariffName(const QString &name, const QStringList &phoneGroups,
                               const QStringList &providers);

// True when the text holds a blank: a start cost or free-minutes value with one would not go
// into a record line as typed.
bool HasBlank(const QString &text);

// The user list. A name counts as present when an entry equals it under `UpperNordic`.
bool HasUser(const QStringList &users, const QString &name);
// Appends `name` unless it is present; true when it was added.
bool AddUser(QStringList &users, const QString &name);
// Renames entry `index`: the old entry leaves its place; when the new name is present among
// the others, the old name goes back at the end instead. True when the new name was taken.
bool RenameUser(QStringList &users, int index, const QString &newName);

// Texts of the dialog's own notices, in the three languages.
enum class SetupNotice {
    NameExists,
    NameReserved,
    NameBadCharacter,
    BlankInCost,  // a start cost or free-minutes value holds a blank
    LoadProblems, // some stored values could not be used; followed by their list
    WavUnplayable // the stored WAV file cannot be played; followed by its name
};
QString SetupNoticeText(int code, SetupNotice notice);

// Whether a file looks like a playable WAV file: it can be read and starts with a RIFF/WAVE
// header. An empty `why` means it can be played; otherwise it says what is wrong.
QString WavFileProblem(const QString &path);

} // namespace linjemon
