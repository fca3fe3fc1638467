#pragma once
// The message table: the numbered texts that message boxes, small dialogs and composed texts
// use, in every language (texts/language.h), and the reserved names.

#include "texts/language.h"

#include <QList>
#include <QString>

namespace linjemon {

bool IsLanguageCode(int code);

// The texts of the message table by name; the number is the table's key.
enum class MessageId {
    QuitWhileOnline = 0,
    Warning = 1,
    ShowFirstHalf = 2,
    ShowSecondHalf = 3,
    TotalTime = 4,
    TotalPhoneCost = 5,
    TotalInternetCost = 6,
    AllUsersNameReserved = 9,
    Error = 10,
    DeleteTariffGroup = 11,
    NewTariffGroup = 12,
    TariffGroupName = 13,
    NewProvider = 14,
    ProviderName = 15,
    DeleteProvider = 16,
    RenameUser = 17,
    DeleteUser = 18,
    LeaveSetupUnsaved = 19,
    InvalidTimes = 20,
    InvalidNumbers = 21,
    NewUser = 22,
    CommaInRates = 23,
    ConvertFile = 24,
    ConversionDone = 25,
    Information = 26,
    ChooseDateEntry = 27,
    ChooseDateFirst = 28,
    DeleteData = 29,
    DataDeleted = 30,
    Hour = 31,
    Hours = 32,
    Minute = 33,
    Minutes = 34,
    Second = 35,
    Seconds = 36,
    ChooseDate = 37,
    UserNameLabel = 38,
    OnlineFor = 39,
};

// Text `number` (0..39; 7 and 8 are unassigned) in the language `code`; empty for an unknown
// number or code.
QString MessageText(int code, int number);
inline QString MessageText(int code, MessageId id) { return MessageText(code, int(id)); }

// Makes `code` the language of `Message`. A code other than 1, 2 or 3 changes nothing.
void ApplyLanguage(int code);
int AppliedLanguage(); // 0 before the first valid ApplyLanguage

// Text `number` in the language last applied; empty before any language was applied.
QString Message(int number);
inline QString Message(MessageId id) { return Message(int(id)); }

// The numbers that have a text, in table order.
QList<int> MessageNumbers();

// "(ALLE)" for Norwegian and Danish, "(ALLA)" for Swedish: all users; never a user's name.
QString AllUsersName(int code);
bool IsAllUsersName(const QString &name);

// "(GJEST)", the guest, offered first at every connection with users.
QString GuestName();

// The last entry of the tariff-group and provider lists: "(Registrer ny)" / "(Registrera ny)".
QString RegisterNewText(int code);
bool IsRegisterNewText(const QString &text);

// The caption of the tray menu entry that opens the summary: "&Åpne", "&Öppna", "&Åbne".
QString OpenMenuText(int code);
// The caption of the dialogs' own cancel buttons ("Avbryt" in every Nordic language).
QString CancelText(int code);
// The tray menu's last item, which ends the program.
QString QuitMenuText(int code);

// The credit line of the footer panels, in the language `code` (Norwegian otherwise).
QString CreditLine(int code);

// Message `number` of the language last applied, or the Norwegian one before any.
QString MessageOrNorwegian(int number);
inline QString MessageOrNorwegian(MessageId id) { return MessageOrNorwegian(int(id)); }

// The text of the window shown while a data file is read: "Leser datafilen...".
QString ReadingDataFileText(int code);

// The entries of a user list as a window shows them: the names in the alphabet of language
// `code` (Norwegian for a code other than 2 or 3: Æ Ø Å after Z; Swedish: Å Ä Ö), while the
// all-users entries and the guest keep their places.
QStringList SortedUserList(int code, const QStringList &entries);

// The words of the standard dialogs (message boxes, the file dialog), in language `code`; a code
// other than 2 or 3 gives the Norwegian. The buttons carry their mnemonic ("&Ja").
enum class DialogWord { Yes,
                        No,
                        Ok,
                        Cancel,
                        Open,
                        LookIn,
                        FileName,
                        FileType };
QString DialogWordText(int code, DialogWord word);

// Start at login, on the setup dialog's Oppstart tab: the check box, and the message when the
// autostart entry cannot be written or removed ("%1" stands for the reason).
QString AutostartBoxText(int code);
QString AutostartFailedText(int code);

// --- the monthly budget and the tariff comparison ---------------------------------------------

// The words of the budget window, its warnings and the comparison, in language `code` (a code
// other than 2 or 3 gives the Norwegian).
enum class BudgetWord {
    MenuItem,    // the tray menu entry: "&Budsjett"
    WindowTitle, // "Budsjett"
    Headline,    // "Budsjett for %1" (the month)
    Time,        // the track names
    Phone,
    Internet,
    Budget, // the column titles
    Used,
    Percent,
    Projected,
    RunsOut,
    TimeUnit,   // the budget field's unit: "timer"
    AmountUnit, // "kr"
    NoBudget,   // shown where a track has no budget
    Lasts,      // where the budget lasts the month
    Note,       // what the window's figures are
    Save,
    Close,
    BadNumber,       // a budget field that holds no number
    AskSave,         // closing with budgets edited and not saved
    WarningTitle,    // the tray message's title
    WarningText,     // "%1: %2 % av månedens budsjett er brukt (%3 av %4)."
    CompareTab,      // the reports window's tab: "Sammenlign"
    CompareHeadline, // "Hva hadde det kostet? %1 - %2"
    Recorded,        // "Som registrert"
    Active,          // "(aktiv)"
    Tariff,          // column titles of the comparison (Provider heads the internet list's first)
    Provider,
    Amount,
    Difference,
    PhoneTariffs, // the two lists' titles
    Providers,
    CompareNote, // how the comparison prices
    Period,      // the comparison's period choice: "Periode:"
    PeriodMonth,
    PeriodYear,
    PeriodSummary, // the summary's chosen telephone-cost period
    NoPeriod,      // the summary has no chosen period
};
QString BudgetWordText(int code, BudgetWord word);

// The setup cannot be saved because `lm.ini` exists but cannot be read; the file is left as
// it is. Followed by the reason in a message box.
QString SettingsUnreadableText(int code);

} // namespace linjemon

namespace linjemon {

// The texts of the setup dialog's page of the signs of being online besides the window titles.
enum class OnlineText {
    Button,     // the button under the titles that opens the page
    Tab,        // the page's caption
    Heading,    // the bold line at its top
    Note,       // what the tab is for and how a name is written
    Interfaces, // the group of network interfaces
    Networks,   // the group of NetworkManager connections
    Programs,   // the group of running programs
    Metered,    // the switch that takes every metered connection
    // The state of a source, beside its fields:
    StateAsking,     // its answer is awaited
    StateWatched,    // it can be watched
    StateNoBus,      // there is no system bus
    StateNoService,  // NetworkManager is not on the bus
    StateNoAnswer,   // NetworkManager does not answer
    StateWrongShape, // NetworkManager answers in a form not understood
    StateUnreadable  // the system's list cannot be read
};
QString OnlineTabText(int code, OnlineText text);

} // namespace linjemon
