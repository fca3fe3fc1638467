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

// One text in the three languages; a null entry leaves the control as it is in that language.
struct Texts {
    const char16_t *no;
    const char16_t *sv;
    const char16_t *da;
    const char16_t *in(int code) const { return code == 2 ? sv : code == 3 ? da
                                                                           : no; }
};

// The text of `t` in the language `code`.
auto textIn(int code)
{
    return [code](const Texts &t) { return QString::fromUtf16(t.in(code)); };
}

// Sets a control's text in the language `code`, unless that language leaves it as it is.
auto setterIn(int code)
{
    return [code](auto *control, const Texts &t) {
        if (t.in(code))
            control->setText(QString::fromUtf16(t.in(code)));
    };
}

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
    set(u.frame.heading, {u"Oppsett av Linjemon", u"Linjemon - Inställningar", u"Linjemon indstillinger"});
    set(u.frame.saveButton, {u"Lagre oppsett", u"Spara inställningar", u"Gem indstillinger"});
    u.frame.tabs->setTabText(u.frame.tabs->indexOf(u.start.page), text({u"Oppstart", u"Uppstart", u"Opstart"}));
    u.frame.tabs->setTabText(u.frame.tabs->indexOf(u.provider.page),
                             text({u"Betaling for internet", u"Betalning för internet", u"Betaling for internet"}));
    u.frame.tabs->setTabText(u.frame.tabs->indexOf(u.users.page), text({u"Brukere", u"Användare", u"Brugere"}));
    u.frame.tabs->setTabText(u.frame.tabs->indexOf(u.delay.page),
                             text({u"Forsinkelse", u"Fördröjning", u"Forsinkelse"}));
    set(u.start.heading, {u"Hvilke program holder deg på nett?", u"Vilket program kopplar upp dig på nätet?", u"Hvilket program kobler dig på nettet?"});
    for (const TitleRowControls &row : u.start.titles)
        set(row.pickButton, {u"Søk", u"Sök", u"Søg"});
    const QString titleWord = text({u"Tittel", u"Titel", u"Program"});
    for (int n = 0; n < 4; ++n)
        u.start.titles[n].label->setText(QStringLiteral("%1 %2:").arg(titleWord).arg(n + 1));
    u.start.autostartBox->setText(AutostartBoxText(code));
    set(u.phone.heading, {u"Telefonkostnader og takstsoner", u"Telefonkostnader och taxezoner", u"Telefonpriser og takstområder"});
}

// The header bars over the band grids.
void applyGridHeaders(int code, SetupDialogUi &u)
{
    const auto text = textIn(code);
    const QString tidsrom = text({u"Tidsrom", u"Tidsomfång", u"Tidsrum"});
    const QString grunnlag = text({u"Betalingsgrunnlag", u"Betalningsunderlag", u"Betalingsgrundlag"});
    const QString dagene = text({u"Gjelder for dagene", u"Gäller för dagarna", u"Gælder for dagene"});
    setHeader(u.phone.header, 0, tidsrom);
    setHeader(u.phone.header, 1, grunnlag);
    setHeader(u.phone.header, 2, dagene);
    setHeader(u.provider.header, 0, tidsrom);
    setHeader(u.provider.header, 1, grunnlag);
    setHeader(u.provider.header, 2, text({u"Fri bruk pr mnd", u"Fritt bruk/mnd", u"Fri brug pr mnd"}));
    setHeader(u.provider.header, 3, dagene);
    const QString fra = text({u"Fra", u"Från", u"Fra"});
    const QString til = text({u"Til", u"Till", u"Til"});
    const QString sekund = text({u"Antall sekund", u"Antal sekunder", u"Antal sekunder"});
    const QString pris = text({u"Pris i kroner", u"Pris i kronor", u"Pris i kroner"});
    const QString hverdager = text({u"Hverdager", u"Vardagar", u"Hverdage"});
    const QString lordag = text({u"Lørdag", u"Lördag", u"Lørdag"});
    const QString sondag = text({u"Søndag", u"Söndag", u"Søndag"});
    int s = 0;
    for (const QString &t : {fra, til, sekund, pris, hverdager, lordag, sondag})
        setHeader(u.phone.columns, s++, t);
    s = 0;
    for (const QString &t : {fra, til, sekund, pris, text({u"antall minutter", u"antal minuter", u"antal minutter"}),
                             hverdager, lordag, sondag})
        setHeader(u.provider.columns, s++, t);
}

// The controls of the Telefon, Betaling and Alarm tabs.
void applyTariffAndAlarmTexts(int code, SetupDialogUi &u)
{
    const auto text = textIn(code);
    const auto set = setterIn(code);
    for (QPushButton *b : {u.phone.deleteButton, u.provider.deleteButton})
        set(b, {u"Slett post", u"Radera post", u"Slet post"});
    set(u.phone.startCostLabel, {u"Oppstartkostnad i kroner:", u"Kopplingskostnad i kronor:", u"Opkaldsafgift i kroner:"});
    set(u.provider.freeMinutesLabel, {u"Fri bruk i minutter pr mnd:", u"Fritt bruk i minuter/mnd:", u"Fri brug (minutter pr mnd):"});
    set(u.provider.startCostLabel, {u"Oppstartkostnad i kroner:", u"Kopplingskostnad i kronor:", u"Oppstartkostnad i kroner:"});
    set(u.provider.heading, {u"Betaler du for internet?", u"Betalar du för internet?", u"Betaler du for internet?"});
    set(u.alarm.heading, {u"Informasjon underveis", u"Inställningar för alarm", u"Online information"});
    set(u.alarm.first, {u"Første varsling etter", u"Första varsling efter", u"Advarsel efter "});
    set(u.alarm.firstMinutesLabel, {u"minutt", u"minuter", u"minutter"});
    set(u.alarm.repeat, {u"så varsling for hvert", u"sen varsling var", u"derefter advarsel for hver"});
    set(u.alarm.repeatMinutesLabel, {u"minutt", u"minut", u"minutter"});
    u.alarm.soundBox->setTitle(text({u"Lydvarsling", u"Ljudvarsling", u"Lydadvarsel"}));
    set(u.alarm.soundTestButton, {u"Lydtest", u"Ljudtest", u"Lydtest"});
    set(u.alarm.noSound, {u"Ingen lydvarsling", u"Ingen ljudvarsling", u"Ingen lydadvarsel"});
    set(u.alarm.wavPlaysLabel, {u"ganger", u"gånger", u"gange"});
    u.alarm.wavFileButton->setText(WavPrompt(code));
    u.alarm.wavDialogTitle = text({u"Velg lydfil til alarm", u"Välj ljudfil till alarm", u"Vælg lydfil til advarsel"});
    u.alarm.windowBox->setTitle(text({u"Visuell varsel", u"Visuell varsling", u"Visuel advarsel"}));
    set(u.alarm.window, {u"Varsle med 'Boks'", u"Varsla med 'Box'", u"Advarsel med 'Vindue'"});
}

// The Brukere, Forsinkelse and Språk tabs.
void applyUserDelayLanguageTexts(int code, SetupDialogUi &u)
{
    const auto set = setterIn(code);
    set(u.users.heading, {u"Er det flere som bruker internet fra din maskin?", u"Är det flera som använder internet från din dator?", u"Er der flere Internetbrugere på din computer?"});
    set(u.users.noLogin, {u"Ingen login ved oppstart", u"Ingen inlogging vid uppstart", u"Ingen login ved opstart"});
    set(u.users.login, {u"Bruk login ved oppstart", u"Använd inlogging vid uppstart", u"Brug login ved opstart"});
    set(u.users.listLabel, {u"Brukere:", u"Användare", u"Brugere:"});
    set(u.users.addButton, {u"Ny bruker", u"Ny användare", u"Ny bruger"});
    set(u.users.renameButton, {u"Endre bruker", u"Ändra användare", u"Omdøb"});
    set(u.users.deleteButton, {u"Slett bruker", u"Radera användare", u"Slet bruger"});
    set(u.delay.heading, {u"Avvik under oppkobling", u"Tidsavvikelse under uppkoppling", u"Afvigelser ved tilkobling"});
    set(u.language.heading, {u"Hvilket språk ønsker du at Linjemon skal bruke?", u"Vilket språk vill du att Linjemon skall använda?", u"Hvilket sprog skal Linjemon bruge?"});
    set(u.language.norwegian, {u"Norsk", u"Norska", u"Norsk"});
    set(u.language.swedish, {u"Svensk", u"Svenska", u"Svensk"});
    set(u.language.danish, {nullptr, nullptr, u"Dansk"});
    set(u.provider.paysNo, {u"Nei", u"Nej", u"Nej"});
}

// The long explanations: one label per language.
void applyExplanations(SetupDialogUi &u)
{
    u.start.note[0]->setText(QStringLiteral(
        "I feltene under angir du tittelen på det eller de programmene som starter når du kobler deg opp på "
        "nettet. Hvis du ikke er sikker på hva tittelen er, så kan du trykke på 'Søk'-knappen for å få en "
        "oversikt over aktive program på maskinen din."));
    u.start.note[1]->setText(QStringLiteral(
        "I fälten nedan anger du titeln på det eller de program som startar när du kopplar upp dig på nätet. "
        "Om du inte är säker på titeln, så kan du trycka på 'Sök'-knappen för att få en översikt över aktiva "
        "program på din dator."));
    u.start.note[2]->setText(QStringLiteral(
        "I felterne herunder angives navnet på det eller de programmer der starter når du tilkobler dig til "
        "Nettet. Hvis du er i tvivl om navnet, kan du trykke på 'Søg'-knappen for at få en oversigt over "
        "aktive programmer på computeren."));
    u.users.note[0]->setText(QStringLiteral(
        "NB! Hvis det bare er du som bruker maskinen til internet, så bør du ikke fylle inn noe her. Hvis du "
        "registrerer ett eller flere navn, så vil du bli spurt om navn hver gang du logger deg på nettet."));
    u.users.note[1]->setText(QStringLiteral(
        "OBS! Om det bara är du som använder datorn till internet så bör du inte fylla i någonting här. Om "
        "du registrerar ett eller flera namn, så kommer du att tillfrågas om namn varje gång du loggar in på "
        "nätet."));
    u.users.note[2]->setText(QStringLiteral(
        "NB! Hvis det der kun er en bruger af Internet, bør du ikke udfylde noget her. Er der registreret et "
        "eller flere navne vil du blive spurgt om navn hver gang du logger på nettet."));
    u.delay.note[0]->setText(QStringLiteral(
        "Her registrerer du avviket fra Linjemon starter, til de faktiske kostnadene begynner å løpe. Hvis du "
        "f.eks må betale for internet-oppkoblingen din, og det tar 30 sekunder fra linje er åpen til du er "
        "logget på hos "));
    u.delay.noteEnd[0]->setText(QStringLiteral(
        "internetleverandøren - da kan du velge -30 sek på \"Internetkostnader\" under. For tellerskrittene er "
        "det kanskje motsatt - Linjemon venter sikkert noen sekunder før det starter, da legger du til de som "
        "pluss-sekunder på \"Telefonkostnader\" under."));
    u.delay.note[1]->setText(QStringLiteral(
        "Här registrerar du tidsavvikelsen från att Linjemon startar, tills de faktiska  kostnaderna börjar "
        "att löpa. Om du  t ex får betala för din internetanslutning, och det tar 30 sekunder från att linjen "
        "är öppen tills du är inloggad hos"));
    u.delay.noteEnd[1]->setText(QStringLiteral(
        "internetleverantören - då kan du välja -30 sek på 'Internetkostnader' nedan. För teletaxorna gäller "
        "kanske det motsatta - Linjemon dröjer säkert några sekunder innan det startar, då lägger du till dem "
        "som plussekunder på 'Telefonkostnader'."));
    u.delay.note[2]->setText(QStringLiteral(
        "Her registrere du afvigelser fra Linjemon starter, til du egentlig begynder at betale. Hvis du f.eks. "
        "betaler for Internetforbindelsen og det tager 30 sekunder fra forbindelsens start til du er logget "
        "på hos Internetudbyderen,"));
    u.delay.noteEnd[2]->setText(QStringLiteral(
        "kan du vælge -30 sek på \"Internetudgift\" herunder. For telefonudgifterne kan det være modsat, hvis "
        "Linjemon venter et par sekunder før det starter. Du må da lægge nogle plus-sekunder til "
        "\"Telefonudgifter\" nedenfor. "));
}

// The explanations of the language `code` shown, the others hidden, and each two-part one
// laid out as one paragraph.
void showExplanations(int code, SetupDialogUi &u)
{
    for (int i = 0; i < 3; ++i)
        for (QWidget *w : {static_cast<QWidget *>(u.start.note[i]), u.users.notePanel[i],
                           static_cast<QWidget *>(u.delay.note[i]), static_cast<QWidget *>(u.delay.noteEnd[i])})
            w->setVisible(code == i + 1);

    // The second label of each pair goes on right under the first, as one paragraph.
    for (auto [first, second] : {std::pair {u.delay.note[0], u.delay.noteEnd[0]}, std::pair {u.delay.note[1], u.delay.noteEnd[1]},
                                 std::pair {u.delay.note[2], u.delay.noteEnd[2]}}) {
        const int h = first->heightForWidth(first->width());
        first->resize(first->width(), h);
        second->setGeometry(first->x(), first->y() + h, first->width(), second->heightForWidth(first->width()));
    }
}

} // namespace

void ApplySetupUiTexts(int code, SetupDialogUi &u)
{
    ApplyLanguage(code);
    applyFrameTexts(code, u);
    applyGridHeaders(code, u);
    applyTariffAndAlarmTexts(code, u);
    applyUserDelayLanguageTexts(code, u);
    applyExplanations(u);
    showExplanations(code, u);

    u.frame.creditLine->setText(CreditLine(code));
    u.start.onlineDialog->applyTexts(code);
    u.start.onlineButton->setText(OnlineTabText(code, OnlineText::Button));

    // The register-new entry at the end of both lists follows the language.
    for (QComboBox *combo : {u.phone.groups, u.provider.providers}) {
        const int last = combo->count() - 1;
        if (last >= 0 && IsRegisterNewText(combo->itemText(last)))
            combo->setItemText(last, RegisterNewText(code));
    }
}

void SetupDialog::applyTexts(int code)
{
    ApplySetupUiTexts(code, m_ui);
    update();
}

void ApplySetupTexts(int code, SetupDialog *form)
{
    if (!IsLanguageCode(code) || !form)
        return;
    form->applyTexts(code);
}

} // namespace linjemon
