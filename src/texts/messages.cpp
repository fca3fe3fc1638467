/*
 * Looks up the program's numbered messages and named texts in a chosen language. Each text is kept
 * in the code as its English source, marked with QT_TRANSLATE_NOOP so that lupdate collects it,
 * and is translated at call time through Words::translate under the same context string. One
 * remembered language code, set by ApplyLanguage, serves Message and MessageOrNorwegian, while the
 * other translated texts take the code as an argument. SortedUserList orders user names by the
 * collation of the language's locale, and reserved entries keep their positions.
 */
#include "texts/messages.h"

#include "texts/language.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace linjemon {

namespace {

// One numbered message. The number is what callers pass (MessageId's values), and source is both
// the English text and the key for its translation under the context Messages.
struct MessageRow {
    int number;
    const char *source; // English; the languages' forms are the translations of "Messages"
};

// The message table: every numbered text of the program.
constexpr MessageRow kMessages[] = {
    {0, QT_TRANSLATE_NOOP("Messages", "You are online. Do you want to quit anyway?")},
    {1, QT_TRANSLATE_NOOP("Messages", "Warning!")},
    {2, QT_TRANSLATE_NOOP("Messages", "Show first half-year")},
    {3, QT_TRANSLATE_NOOP("Messages", "Show second half-year")},
    {4, QT_TRANSLATE_NOOP("Messages", "Total time online")},
    {5, QT_TRANSLATE_NOOP("Messages", "Total phone cost")},
    {6, QT_TRANSLATE_NOOP("Messages", "Total internet cost")},
    {9, QT_TRANSLATE_NOOP("Messages", "The name \"(ALL)\" cannot be used! It is used for totals.")},
    {10, QT_TRANSLATE_NOOP("Messages", "Error")},
    {11, QT_TRANSLATE_NOOP("Messages", "Are you sure you want to delete this tariff group?")},
    {12, QT_TRANSLATE_NOOP("Messages", "New tariff group")},
    {13, QT_TRANSLATE_NOOP("Messages", "Name (e.g. \"Local rate\"):")},
    {14, QT_TRANSLATE_NOOP("Messages", "New internet provider")},
    {15, QT_TRANSLATE_NOOP("Messages", "Name (e.g. \"HomeNet\"):")},
    {16, QT_TRANSLATE_NOOP("Messages", "Are you sure you want to delete this internet provider?")},
    {17, QT_TRANSLATE_NOOP("Messages", "Rename user")},
    {18, QT_TRANSLATE_NOOP("Messages", "Are you sure you want to delete this user?")},
    {19, QT_TRANSLATE_NOOP("Messages", "Are you sure you want to leave the setup without saving?")},
    {20, QT_TRANSLATE_NOOP("Messages", "You have entered one or more invalid times. The fields concerned are marked in red.")},
    {21, QT_TRANSLATE_NOOP("Messages", "You have entered one or more invalid numbers in the seconds/price fields. The fields concerned are marked in red.")},
    {22, QT_TRANSLATE_NOOP("Messages", "New user")},
    {23, QT_TRANSLATE_NOOP("Messages", "Error in the rates/prices. You cannot use a comma!")},
    {24, QT_TRANSLATE_NOOP("Messages", "Are you sure you want to convert this file?")},
    {25, QT_TRANSLATE_NOOP("Messages", "Conversion finished. The old data file is now called LM.OLD")},
    {26, QT_TRANSLATE_NOOP("Messages", "Information")},
    {27, QT_TRANSLATE_NOOP("Messages", "(choose date)")},
    {28, QT_TRANSLATE_NOOP("Messages", "You must choose a date first!")},
    {29, QT_TRANSLATE_NOOP("Messages", "Are you sure you want to delete the data?")},
    {30, QT_TRANSLATE_NOOP("Messages", "The data has been removed. Remember that all deleted data is kept in the files LM.TBK and LM.IBK")},
    {31, QT_TRANSLATE_NOOP("Messages", "hour")},
    {32, QT_TRANSLATE_NOOP("Messages", "hours")},
    {33, QT_TRANSLATE_NOOP("Messages", "minute")},
    {34, QT_TRANSLATE_NOOP("Messages", "minutes")},
    {35, QT_TRANSLATE_NOOP("Messages", "second")},
    {36, QT_TRANSLATE_NOOP("Messages", "seconds")},
    {37, QT_TRANSLATE_NOOP("Messages", "Choose date")},
    {38, QT_TRANSLATE_NOOP("Messages", "User name:")},
    {39, QT_TRANSLATE_NOOP("Messages", "You have now been online for")},
};

// Keeps the applied language in a function-local static so that ApplyLanguage, AppliedLanguage and
// Message share one value. The value 0 stands for "nothing applied yet", and MessageOrNorwegian
// tests for it.
int &currentLanguage()
{
    static int language = 0; // no table applied yet
    return language;
}

} // namespace

// Accepts exactly the codes that LanguageOfCode knows, so the set of valid codes follows the
// Language list rather than a range written here.
bool IsLanguageCode(int code) { return LanguageOfCode(code).has_value(); }

// Checks the code first, then scans the table in order for the first row with this number and
// translates its source under the context Messages. That context must match the table's
// QT_TRANSLATE_NOOP context, or no translation is found. Numbers without a row, such as 7 and 8,
// fall through to an empty string, as does a rejected code.
QString MessageText(int code, int number)
{
    if (!IsLanguageCode(code))
        return {};
    for (const MessageRow &row : kMessages)
        if (row.number == number)
            return In(code).translate("Messages", row.source);
    return {};
}

// An unknown code leaves the previously applied language in place instead of resetting it.
void ApplyLanguage(int code)
{
    if (IsLanguageCode(code))
        currentLanguage() = code;
}

int AppliedLanguage() { return currentLanguage(); }

// Passes the remembered code to MessageText, so the code is checked again on every call.
QString Message(int number) { return MessageText(currentLanguage(), number); }

// Lists the numbers in table order, so the gaps at 7 and 8 are left out. If the table ever held
// two rows with one number, it would be listed twice, while MessageText would use only the first.
QList<int> MessageNumbers()
{
    QList<int> numbers;
    for (const MessageRow &row : kMessages)
        numbers.append(row.number);
    return numbers;
}

// Translates the English form under the context Users. IsAllUsersName does not call this; it
// compares with fixed spellings, so it does not depend on any language code.
QString AllUsersName(int code)
{
    return In(code).translate("Users", "(ALL)");
}

// The comparisons are exact and case-sensitive, so a lower-case spelling is not treated as the
// all-users name.
bool IsAllUsersName(const QString &name)
{
    // Every language's form: a log written in one is read in another.
    return name == u"(ALLE)" || name == u"(ALLA)" || name == u"(ALL)";
}

// Fixed and untranslated, the same spelling for every language code, so one comparison recognises
// it everywhere.
QString GuestName() { return QStringLiteral("(GJEST)"); }

QString RegisterNewText(int code)
{
    return In(code).translate("Setup", "(Register new)");
}

// Exact, case-sensitive comparison with three fixed spellings, independent of any language code,
// unlike RegisterNewText, which depends on the code it is given.
bool IsRegisterNewText(const QString &text)
{
    return text == u"(Registrer ny)" || text == u"(Registrera ny)" || text == u"(Register new)";
}

QString OpenMenuText(int code)
{
    return In(code).translate("TrayMenu", "&Open");
}

// Uses the context FormButtons, separate from the Dialogs context of DialogWord::Cancel, so the
// two Cancel texts are translated independently.
QString CancelText(int code)
{
    return In(code).translate("FormButtons", "Cancel");
}

QString QuitMenuText(int code)
{
    return In(code).translate("TrayMenu", "&Quit");
}

// Kept under the context Messages although it has no number, so it is reached only through this
// function and never through MessageText.
QString CreditLine(int code)
{
    return In(code).translate("Messages", "Linjemon 3.0 - keeps account of your time online");
}

// Falls back only before any language has been applied. With AppliedLanguage 0, number 10 gives
// MessageText(1, 10), the text for code 1 (Norwegian). Once a language is applied, an empty result
// stays empty, so an unknown number such as 7 is not replaced.
QString MessageOrNorwegian(int number)
{
    const QString text = Message(number);
    return text.isEmpty() && AppliedLanguage() == 0 ? MessageText(1, number) : text;
}

QString ReadingDataFileText(int code)
{
    return In(code).translate("Messages", "Reading the data file...");
}

// Keeps each reserved entry (an all-users spelling or the guest) in its slot and sorts only the
// other names into the remaining slots. Example: {"(GJEST)", "Ola", "(ALLE)", "Anne"} gives
// {"(GJEST)", "Anne", "(ALLE)", "Ola"}.
QStringList SortedUserList(int code, const QStringList &entries)
{
    const auto reserved = [](const QString &entry) { return IsAllUsersName(entry) || entry == GuestName(); };
    QStringList names;
    for (const QString &entry : entries)
        if (!reserved(entry))
            names.append(entry);
    // An unknown code sorts with the Norwegian locale, through LanguageOrNorwegian.
    const QCollator collator(LocaleOf(LanguageOrNorwegian(code)));
    // Names the alphabet holds equal keep an order all the same: that of their characters.
    std::sort(names.begin(), names.end(), [&collator](const QString &a, const QString &b) {
        const int order = collator.compare(a, b);
        // std::sort is not stable, so the fallback a < b (UTF-16 code units) makes names the
        // collator calls equal come out in the same order whatever order they arrived in.
        return order != 0 ? order < 0 : a < b;
    });
    // Refills the non-reserved slots in order. The same predicate chose the names, so next ends at
    // exactly names.size() and never runs past it.
    QStringList shown = entries;
    qsizetype next = 0;
    for (QString &entry : shown)
        if (!reserved(entry))
            entry = names[next++];
    return shown;
}

// Each enumerator returns from inside the switch. The final empty return is reached only for a
// value outside DialogWord, such as one made by a cast.
QString DialogWordText(int code, DialogWord word)
{
    switch (word) {
    case DialogWord::Yes:
        return In(code).translate("Dialogs", "&Yes");
    case DialogWord::No:
        return In(code).translate("Dialogs", "&No");
    case DialogWord::Ok:
        return In(code).translate("Dialogs", "OK");
    case DialogWord::Cancel:
        return In(code).translate("Dialogs", "Cancel");
    case DialogWord::Open:
        return In(code).translate("Dialogs", "&Open");
    case DialogWord::LookIn:
        return In(code).translate("Dialogs", "Look in:");
    case DialogWord::FileName:
        return In(code).translate("Dialogs", "File name:");
    case DialogWord::FileType:
        return In(code).translate("Dialogs", "Files of type:");
    }
    return {};
}

QString AutostartBoxText(int code)
{
    return In(code).translate("Autostart", "Start Linjemon when I log in");
}

// Returns the text with %1 still in it; the caller substitutes the reason with arg.
QString AutostartFailedText(int code)
{
    return In(code).translate("Autostart", "Starting at login could not be changed:\n%1");
}

// --- the monthly budget and the tariff comparison ---------------------------------------------

namespace {

// Pairs a BudgetWord with its English source. The Budget context used here must match the one
// BudgetWordText translates with.
struct BudgetSource {
    BudgetWord word;
    const char *source; // English; the languages' forms are the translations of "Budget"
};

// Each BudgetWord has exactly one row. The order of rows does not matter, because BudgetWordText
// searches by word.
const BudgetSource kBudgetWords[] = {
    {BudgetWord::MenuItem, QT_TRANSLATE_NOOP("Budget", "&Budget")},
    {BudgetWord::WindowTitle, QT_TRANSLATE_NOOP("Budget", "Budget")},
    {BudgetWord::Headline, QT_TRANSLATE_NOOP("Budget", "Budget for %1")},
    {BudgetWord::Time, QT_TRANSLATE_NOOP("Budget", "Time")},
    {BudgetWord::Phone, QT_TRANSLATE_NOOP("Budget", "Phone")},
    {BudgetWord::Internet, QT_TRANSLATE_NOOP("Budget", "Internet")},
    {BudgetWord::Budget, QT_TRANSLATE_NOOP("Budget", "Budget")},
    {BudgetWord::Used, QT_TRANSLATE_NOOP("Budget", "Used")},
    {BudgetWord::Percent, QT_TRANSLATE_NOOP("Budget", "Percent")},
    {BudgetWord::Projected, QT_TRANSLATE_NOOP("Budget", "At month end")},
    {BudgetWord::RunsOut, QT_TRANSLATE_NOOP("Budget", "Runs out")},
    {BudgetWord::TimeUnit, QT_TRANSLATE_NOOP("Budget", "hours")},
    {BudgetWord::AmountUnit, QT_TRANSLATE_NOOP("Budget", "kr")},
    {BudgetWord::NoBudget, QT_TRANSLATE_NOOP("Budget", "(no budget)")},
    {BudgetWord::Lasts, QT_TRANSLATE_NOOP("Budget", "lasts the month")},
    {BudgetWord::Note, QT_TRANSLATE_NOOP("Budget", "Used is the month's figures for all users, as in the summary. At month end assumes the same use per day as so far.")},
    {BudgetWord::Save, QT_TRANSLATE_NOOP("Budget", "&Save")},
    {BudgetWord::Close, QT_TRANSLATE_NOOP("Budget", "&Close")},
    {BudgetWord::BadNumber, QT_TRANSLATE_NOOP("Budget", "The budget must be a number from 0,01 to 1000000000, for example 12 or 7,5.")},
    {BudgetWord::AskSave, QT_TRANSLATE_NOOP("Budget", "The budget has been changed. Do you want to save the changes?")},
    {BudgetWord::WarningTitle, QT_TRANSLATE_NOOP("Budget", "Linjemon - budget")},
    {BudgetWord::WarningText, QT_TRANSLATE_NOOP("Budget", "%1: %2 % of the month's budget has been used (%3 of %4).")},
    {BudgetWord::CompareTab, QT_TRANSLATE_NOOP("Budget", "Compare")},
    {BudgetWord::CompareHeadline, QT_TRANSLATE_NOOP("Budget", "What would it have cost?  %1 - %2")},
    {BudgetWord::Recorded, QT_TRANSLATE_NOOP("Budget", "As recorded")},
    {BudgetWord::Active, QT_TRANSLATE_NOOP("Budget", "(active)")},
    {BudgetWord::Tariff, QT_TRANSLATE_NOOP("Budget", "Tariff")},
    {BudgetWord::Provider, QT_TRANSLATE_NOOP("Budget", "Provider")},
    {BudgetWord::Amount, QT_TRANSLATE_NOOP("Budget", "Amount")},
    {BudgetWord::Difference, QT_TRANSLATE_NOOP("Budget", "Difference")},
    {BudgetWord::PhoneTariffs, QT_TRANSLATE_NOOP("Budget", "Phone: tariff groups")},
    {BudgetWord::Providers, QT_TRANSLATE_NOOP("Budget", "Internet: providers")},
    {BudgetWord::CompareNote, QT_TRANSLATE_NOOP("Budget", "Each session is priced again as if the tariff group or provider had been active, split at its time bands. Difference is against what was paid.")},
    {BudgetWord::Period, QT_TRANSLATE_NOOP("Budget", "Period:")},
    {BudgetWord::PeriodMonth, QT_TRANSLATE_NOOP("Budget", "This month")},
    {BudgetWord::PeriodYear, QT_TRANSLATE_NOOP("Budget", "The whole year")},
    {BudgetWord::PeriodSummary, QT_TRANSLATE_NOOP("Budget", "The summary's period")},
    {BudgetWord::NoPeriod, QT_TRANSLATE_NOOP("Budget", "No period is chosen for phone cost in the summary.")},
};

} // namespace

// Linear search for the word's row, then translation under the Budget context. Since every
// enumerator has a row, the empty result only covers a value outside BudgetWord.
QString BudgetWordText(int code, BudgetWord word)
{
    for (const BudgetSource &f : kBudgetWords)
        if (f.word == word)
            return In(code).translate("Budget", f.source);
    return {};
}

QString SettingsUnreadableText(int code)
{
    return In(code).translate("Setup", "The settings cannot be saved because lm.ini cannot be read. The file is left unchanged.");
}

} // namespace linjemon

namespace linjemon {

// As in DialogWordText, each enumerator returns from inside the switch, and the empty return only
// covers a value outside OnlineText.
QString OnlineTabText(int code, OnlineText text)
{
    switch (text) {
    case OnlineText::Button:
        return In(code).translate("OnlineTab", "Connection without a window: network, NetworkManager, program...");
    case OnlineText::Tab:
        return In(code).translate("OnlineTab", "Connection");
    case OnlineText::Heading:
        return In(code).translate("OnlineTab", "Signs that the line is up");
    case OnlineText::Note:
        return In(code).translate("OnlineTab", "Besides the window titles under Startup, Linjemon sees that you are online when one of these exists. Pick from the list or type the name; a * at the end takes in every name that begins that way (ppp*).");
    case OnlineText::Interfaces:
        return In(code).translate("OnlineTab", "Network interface");
    case OnlineText::Networks:
        return In(code).translate("OnlineTab", "NetworkManager connection");
    case OnlineText::Programs:
        return In(code).translate("OnlineTab", "Running program");
    case OnlineText::Metered:
        return In(code).translate("OnlineTab", "Also every metered connection in NetworkManager");
    case OnlineText::StateAsking:
        return In(code).translate("OnlineTab", "Asking …");
    case OnlineText::StateWatched:
        return In(code).translate("OnlineTab", "Watched");
    case OnlineText::StateNoBus:
        return In(code).translate("OnlineTab", "Not watched: no system bus");
    case OnlineText::StateNoService:
        return In(code).translate("OnlineTab", "Not watched: NetworkManager is not running");
    case OnlineText::StateNoAnswer:
        return In(code).translate("OnlineTab", "Not watched: NetworkManager does not answer");
    case OnlineText::StateWrongShape:
        return In(code).translate("OnlineTab", "Not watched: an unknown answer from NetworkManager");
    case OnlineText::StateUnreadable:
        return In(code).translate("OnlineTab", "Not watched: the list cannot be read");
    }
    return {};
}

} // namespace linjemon
