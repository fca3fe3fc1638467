// The language texts of the setup dialog.

#include "texts/messages.h"
#include "admin/setup_model.h"
#include "gui/setup/online_tab.h"
#include "gui/setup/setup_dialog.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace linjemon {

namespace {

// The text `source` of `context` in the language `code`. The sources are marked with
// QT_TRANSLATE_NOOP where they are given, for lupdate.
auto textIn(int code)
{
    // Returns a translator bound to `code`; each call looks up `source` in the "Setup" context.
    return [code](const char *source) { return In(code).translate("Setup", source); };
}

// Sets a control's text in the language `code`.
auto setterIn(int code)
{
    // A generic lambda, so it works for any control that has setText.
    return [code](auto *control, const char *source) {
        control->setText(In(code).translate("Setup", source));
    };
}

// Sets the caption through the header's model in horizontal orientation; the section must exist in
// that model.
void setHeader(QHeaderView *header, int section, const QString &text)
{
    header->model()->setHeaderData(section, Qt::Horizontal, text);
}

} // namespace

namespace {

// The title, the buttons, the tabs and the Oppstart tab.
void applyFrameTexts(int code, SetupDialogUi &u)
{
    const auto text = textIn(code);
    const auto set = setterIn(code);
    set(u.frame.heading, QT_TRANSLATE_NOOP("Setup", "Linjemon setup"));
    set(u.frame.saveButton, QT_TRANSLATE_NOOP("Setup", "Save setup"));
    // Tabs are found by their page, not by a fixed index, so the texts follow the pages wherever
    // they stand.
    u.frame.tabs->setTabText(u.frame.tabs->indexOf(u.start.page), text(QT_TRANSLATE_NOOP("Setup", "Startup")));
    u.frame.tabs->setTabText(u.frame.tabs->indexOf(u.provider.page),
                             text(QT_TRANSLATE_NOOP("Setup", "Internet payment")));
    u.frame.tabs->setTabText(u.frame.tabs->indexOf(u.users.page), text(QT_TRANSLATE_NOOP("Setup", "Users")));
    u.frame.tabs->setTabText(u.frame.tabs->indexOf(u.delay.page),
                             text(QT_TRANSLATE_NOOP("Setup", "Delay")));
    set(u.start.heading, QT_TRANSLATE_NOOP("Setup", "Which programs keep you online?"));
    for (const TitleRowControls &row : u.start.titles)
        set(row.pickButton, QT_TRANSLATE_NOOP("Setup", "Find"));
    // Translated once and numbered per row: with "Title", n = 0 gives "Title 1:".
    const QString titleWord = text(QT_TRANSLATE_NOOP("Setup", "Title"));
    for (int n = 0; n < 4; ++n)
        u.start.titles[n].label->setText(QStringLiteral("%1 %2:").arg(titleWord).arg(n + 1));
    u.start.autostartBox->setText(AutostartBoxText(code));
    u.frame.tabs->setTabText(u.frame.tabs->indexOf(u.phone.page), text(QT_TRANSLATE_NOOP("Setup", "Phone")));
    set(u.phone.heading, QT_TRANSLATE_NOOP("Setup", "Phone costs and tariff zones"));
}

// The header bars over the band grids.
void applyGridHeaders(int code, SetupDialogUi &u)
{
    const auto text = textIn(code);
    // Shared by both grids. The internet header has an extra free-use section at 2, which moves
    // the days to 3.
    const QString tidsrom = text(QT_TRANSLATE_NOOP("Setup", "Time span"));
    const QString grunnlag = text(QT_TRANSLATE_NOOP("Setup", "Charging basis"));
    const QString dagene = text(QT_TRANSLATE_NOOP("Setup", "Applies on the days"));
    setHeader(u.phone.header, 0, tidsrom);
    setHeader(u.phone.header, 1, grunnlag);
    setHeader(u.phone.header, 2, dagene);
    setHeader(u.provider.header, 0, tidsrom);
    setHeader(u.provider.header, 1, grunnlag);
    setHeader(u.provider.header, 2, text(QT_TRANSLATE_NOOP("Setup", "Free use a month")));
    setHeader(u.provider.header, 3, dagene);
    const QString fra = text(QT_TRANSLATE_NOOP("Setup", "From"));
    const QString til = text(QT_TRANSLATE_NOOP("Setup", "To"));
    const QString sekund = text(QT_TRANSLATE_NOOP("Setup", "Seconds"));
    const QString pris = text(QT_TRANSLATE_NOOP("Setup", "Price in kroner"));
    const QString hverdager = text(QT_TRANSLATE_NOOP("Setup", "Weekdays"));
    const QString lordag = text(QT_TRANSLATE_NOOP("Setup", "Saturday"));
    const QString sondag = text(QT_TRANSLATE_NOOP("Setup", "Sunday"));
    // `s` numbers the columns: 0 to 6 for the phone grid, 0 to 7 for the internet grid, whose
    // "minutes" column is 4.
    int s = 0;
    for (const QString &t : {fra, til, sekund, pris, hverdager, lordag, sondag})
        setHeader(u.phone.columns, s++, t);
    s = 0;
    for (const QString &t : {fra, til, sekund, pris, text(QT_TRANSLATE_NOOP("Setup", "minutes")),
                             hverdager, lordag, sondag})
        setHeader(u.provider.columns, s++, t);
}

// The controls of the Telefon, Betaling and Alarm tabs.
void applyTariffAndAlarmTexts(int code, SetupDialogUi &u)
{
    const auto text = textIn(code);
    const auto set = setterIn(code);
    for (QPushButton *b : {u.phone.deleteButton, u.provider.deleteButton})
        set(b, QT_TRANSLATE_NOOP("Setup", "Delete entry"));
    // A context of its own lets the phone's start-cost label be translated apart from the internet
    // one, although both have the same source text.
    u.phone.startCostLabel->setText(In(code).translate("SetupPhone", "Start cost in kroner:"));
    set(u.provider.freeMinutesLabel, QT_TRANSLATE_NOOP("Setup", "Free use in minutes a month:"));
    set(u.provider.startCostLabel, QT_TRANSLATE_NOOP("Setup", "Start cost in kroner:"));
    set(u.provider.heading, QT_TRANSLATE_NOOP("Setup", "Do you pay for the internet?"));
    set(u.alarm.heading, QT_TRANSLATE_NOOP("Setup", "Information while online"));
    set(u.alarm.first, QT_TRANSLATE_NOOP("Setup", "First alert after"));
    set(u.alarm.firstMinutesLabel, QT_TRANSLATE_NOOP("Setup", "minutes"));
    set(u.alarm.repeat, QT_TRANSLATE_NOOP("Setup", "then an alert every"));
    // Its own context, as with the phone start cost, so this "minutes" can differ from the first
    // alarm's.
    u.alarm.repeatMinutesLabel->setText(In(code).translate("SetupRepeat", "minutes"));
    u.alarm.soundBox->setTitle(text(QT_TRANSLATE_NOOP("Setup", "Sound alert")));
    set(u.alarm.soundTestButton, QT_TRANSLATE_NOOP("Setup", "Test sound"));
    set(u.alarm.noSound, QT_TRANSLATE_NOOP("Setup", "No sound alert"));
    set(u.alarm.wavPlaysLabel, QT_TRANSLATE_NOOP("Setup", "times"));
    // The same prompt that loading shows when a sound file is dropped.
    u.alarm.wavFileButton->setText(WavPrompt(code));
    // Stored as text, not on a control, for use as the WAV file dialog's title.
    u.alarm.wavDialogTitle = text(QT_TRANSLATE_NOOP("Setup", "Choose a sound file for the alarm"));
    u.alarm.windowBox->setTitle(text(QT_TRANSLATE_NOOP("Setup", "Visual alert")));
    set(u.alarm.window, QT_TRANSLATE_NOOP("Setup", "Alert with a 'Box'"));
}

// The Brukere, Forsinkelse and Språk tabs.
void applyUserDelayLanguageTexts(int code, SetupDialogUi &u)
{
    const auto set = setterIn(code);
    set(u.users.heading, QT_TRANSLATE_NOOP("Setup", "Do several people use the internet from your computer?"));
    set(u.users.noLogin, QT_TRANSLATE_NOOP("Setup", "No login at start"));
    set(u.users.login, QT_TRANSLATE_NOOP("Setup", "Log in at start"));
    set(u.users.listLabel, QT_TRANSLATE_NOOP("Setup", "Users:"));
    set(u.users.addButton, QT_TRANSLATE_NOOP("Setup", "New user"));
    set(u.users.renameButton, QT_TRANSLATE_NOOP("Setup", "Rename user"));
    set(u.users.deleteButton, QT_TRANSLATE_NOOP("Setup", "Delete user"));
    set(u.delay.heading, QT_TRANSLATE_NOOP("Setup", "Delay while connecting"));
    set(u.language.heading, QT_TRANSLATE_NOOP("Setup", "Which language do you want Linjemon to use?"));
    set(u.language.norwegian, QT_TRANSLATE_NOOP("Setup", "Norwegian"));
    set(u.language.swedish, QT_TRANSLATE_NOOP("Setup", "Swedish"));
    set(u.language.danish, QT_TRANSLATE_NOOP("Setup", "Danish"));
    set(u.language.english, QT_TRANSLATE_NOOP("Setup", "English"));
    u.frame.tabs->setTabText(u.frame.tabs->indexOf(u.language.page), In(code).translate("Setup", "Language"));
    u.language.translators->setText(TranslatorsText(code));
    u.delay.phoneBox->setTitle(In(code).translate("Setup", "Phone costs"));
    u.delay.netBox->setTitle(In(code).translate("Setup", "Internet costs"));
    set(u.provider.paysNo, QT_TRANSLATE_NOOP("Setup", "No"));
    set(u.provider.paysYes, QT_TRANSLATE_NOOP("Setup", "Yes"));
    u.frame.tabs->setTabText(u.frame.tabs->indexOf(u.alarm.page), In(code).translate("Setup", "Alarm"));
    // The dialog's cancel button says "Avbryt" in every Nordic language, as designed.
    u.frame.cancelButton->setText(CancelText(code));
}

// The long explanations: one label per language, each in its own words as designed; a
// language without labels of its own (English) takes the first ones.
void applyExplanations(int code, SetupDialogUi &u)
{
    // Codes 1 to 3 give index 0 to 2; any other code, such as English 4, uses index 0.
    const int own = code >= 1 && code <= 3 ? code - 1 : 0;
    for (int i = 0; i < 3; ++i) {
        // With code 4, label 0 is filled in English (code 4) and labels 1 and 2 in Swedish and
        // Danish (codes 2 and 3).
        const Words words = In(i == own ? code : i + 1);
        u.start.note[i]->setText(words.translate("Setup", "In the fields below, give the title of the program or programs that start when you go online. If you are not sure of the title, press the 'Find' button for a list of the programs running on your computer."));
        u.users.note[i]->setText(words.translate("Setup", "NB! If you are the only one who uses this computer for the internet, leave this empty. If you register one or more names, you will be asked for your name each time you go online."));
        // One sentence split over two labels; it continues in the noteEnd text below.
        u.delay.note[i]->setText(words.translate("Setup", "Here you give the delay from Linjemon starting until the costs actually begin to run. If, for example, you pay for your internet connection and it takes 30 seconds from the line opening until you are logged in with "));
        u.delay.noteEnd[i]->setText(words.translate("Setup", "your internet provider, you may choose -30 sec for \"Internet costs\" below. For the phone's ticks it may be the other way round: Linjemon probably waits a few seconds before it starts, so add those as plus seconds to \"Phone costs\" below."));
    }
}

// The explanations of the language `code` shown, the others hidden, and each two-part one
// laid out as one paragraph.
void showExplanations(int code, SetupDialogUi &u)
{
    // Only the index chosen as in applyExplanations stays visible; every other language's labels
    // and user panel are hidden.
    for (int i = 0; i < 3; ++i)
        for (QWidget *w : {static_cast<QWidget *>(u.start.note[i]), u.users.notePanel[i],
                           static_cast<QWidget *>(u.delay.note[i]), static_cast<QWidget *>(u.delay.noteEnd[i])})
            w->setVisible(i == (code >= 1 && code <= 3 ? code - 1 : 0));

    // The second label of each pair goes on right under the first, as one paragraph.
    for (auto [first, second] : {std::pair {u.delay.note[0], u.delay.noteEnd[0]}, std::pair {u.delay.note[1], u.delay.noteEnd[1]},
                                 std::pair {u.delay.note[2], u.delay.noteEnd[2]}}) {
        // The first label is sized to its text at its current width, and the second is placed
        // directly under it with the same x and width.
        const int h = first->heightForWidth(first->width());
        first->resize(first->width(), h);
        second->setGeometry(first->x(), first->y() + h, first->width(), second->heightForWidth(first->width()));
    }
}

} // namespace

QString TranslatorsText(int code)
{
    return In(code).translate("Setup", "Swedish translation: the Linjemon project\nDanish translation: the Linjemon project");
}

// The language is applied first so that every lookup after it uses it. The explanations get their
// texts before showExplanations sizes the labels from them.
void ApplySetupUiTexts(int code, SetupDialogUi &u)
{
    ApplyLanguage(code);
    applyFrameTexts(code, u);
    applyGridHeaders(code, u);
    applyTariffAndAlarmTexts(code, u);
    applyUserDelayLanguageTexts(code, u);
    applyExplanations(code, u);
    showExplanations(code, u);

    u.frame.creditLine->setText(CreditLine(code));
    u.start.onlineDialog->applyTexts(code);
    u.start.onlineButton->setText(OnlineTabText(code, OnlineText::Button));

    // The register-new entry at the end of both lists follows the language.
    for (QComboBox *combo : {u.phone.groups, u.provider.providers}) {
        // Guards an empty combo. Only an entry recognised as the register-new text is renamed, so
        // the user's own names are never touched.
        const int last = combo->count() - 1;
        if (last >= 0 && IsRegisterNewText(combo->itemText(last)))
            combo->setItemText(last, RegisterNewText(code));
    }
}

void SetupDialog::applyTexts(int code)
{
    ApplySetupUiTexts(code, m_ui);
    // Asks for a repaint so the new texts are drawn.
    update();
}

void ApplySetupTexts(int code, SetupDialog *form)
{
    // An unknown language code or a null form is ignored.
    if (!IsLanguageCode(code) || !form)
        return;
    form->applyTexts(code);
}

} // namespace linjemon
