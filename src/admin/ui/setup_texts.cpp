// The language texts of the setup dialog.

#include "texts/messages.h"
#include "admin/setup_model.h"
#include "admin/ui/online_tab.h"
#include "admin/ui/setup_dialog.h"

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
    // Each of the three fields may be null; for a given language code, a null entry makes the
    // setter leave the control's current text alone.
    const char16_t *no;
    const char16_t *sv;
    const char16_t *da;
    // Code 2 picks Swedish and code 3 Danish; any other value, including 1, falls back to
    // Norwegian. For example, in(2) on {u"Søk", u"Sök", u"Søg"} gives u"Sök".
    const char16_t *in(int code) const { return code == 2 ? sv : code == 3 ? da : no; }
};

// The text of `t` in the language `code`.
auto textIn(int code)
{
    // The returned lambda captures the code once, so each apply function builds it a single time
    // and then passes only the three texts at each use.
    return [code](const Texts &t) { return QString::fromUtf16(t.in(code)); };
}

// Sets a control's text in the language `code`, unless that language leaves it as it is.
auto setterIn(int code)
{
    // The generic lambda takes any control that has setText, such as labels, buttons, check boxes
    // and radio buttons. It cannot be used for group boxes or tab titles, which have no setText.
    return [code](auto *control, const Texts &t) {
        if (t.in(code))
            control->setText(QString::fromUtf16(t.in(code)));
    };
}

void setHeader(QHeaderView *header, int section, const QString &text)
{
    // The text is written through the header's model rather than to the view itself, so the
    // model's horizontal header data for that column is what changes.
    header->model()->setHeaderData(section, Qt::Horizontal, text);
}

} // namespace

namespace {

// The title, the buttons, the tabs and the Oppstart tab.
void applyFrameTexts(int code, TForm8 *f)
{
    // text() is used where the string goes somewhere other than a control's setText: tab titles,
    // group box titles, header data or a member string.
    const auto text = textIn(code);
    const auto set = setterIn(code);
    set(f->Panel1, {u"Oppsett av Linjemon", u"Linjemon - Inställningar", u"Linjemon indstillinger"});
    set(f->BitBtn2, {u"Lagre oppsett", u"Spara inställningar", u"Gem indstillinger"});
    // Each tab is found through indexOf of its page widget, so the right tab is titled whatever
    // position it has in the tab control.
    f->PageControl1->setTabText(f->PageControl1->indexOf(f->Tjeneste), text({u"Oppstart", u"Uppstart", u"Opstart"}));
    f->PageControl1->setTabText(f->PageControl1->indexOf(f->Betaling),
                                text({u"Betaling for internet", u"Betalning för internet", u"Betaling for internet"}));
    f->PageControl1->setTabText(f->PageControl1->indexOf(f->Brukere), text({u"Brukere", u"Användare", u"Brugere"}));
    f->PageControl1->setTabText(f->PageControl1->indexOf(f->Forsinkelse),
                                text({u"Forsinkelse", u"Fördröjning", u"Forsinkelse"}));
    set(f->Label1, {u"Hvilke program holder deg på nett?", u"Vilket program kopplar upp dig på nätet?",
                    u"Hvilket program kobler dig på nettet?"});
    // The four search buttons share one text.
    for (QPushButton *b : {f->Button2, f->Button3, f->Button4, f->Button5})
        set(b, {u"Søk", u"Sök", u"Søg"});
    // One word is shared by all four title labels, and only the number differs. With code 3 and n
    // = 2, the label reads "Program 3:".
    const QString titleWord = text({u"Tittel", u"Titel", u"Program"});
    const std::array<QLabel *, 4> tiLab = {f->tiLab1, f->tiLab2, f->tiLab3, f->tiLab4};
    for (int n = 0; n < 4; ++n)
        tiLab[n]->setText(QStringLiteral("%1 %2:").arg(titleWord).arg(n + 1));
    // The autostart check box takes its text from AutostartBoxText rather than from a Texts entry
    // here.
    f->autostartBox->setText(AutostartBoxText(code));
    set(f->Label38, {u"Telefonkostnader og takstsoner", u"Telefonkostnader och taxezoner",
                     u"Telefonpriser og takstområder"});
}

// The header bars over the band grids.
void applyGridHeaders(int code, TForm8 *f)
{
    const auto text = textIn(code);
    // Time span, basis and days recur in both the phone and payment grids, so each is converted
    // once and reused.
    const QString tidsrom = text({u"Tidsrom", u"Tidsomfång", u"Tidsrum"});
    const QString grunnlag = text({u"Betalingsgrunnlag", u"Betalningsunderlag", u"Betalingsgrundlag"});
    const QString dagene = text({u"Gjelder for dagene", u"Gäller för dagarna", u"Gælder for dagene"});
    setHeader(f->tlfHead1, 0, tidsrom);
    setHeader(f->tlfHead1, 1, grunnlag);
    setHeader(f->tlfHead1, 2, dagene);
    // The payment header has one more column than the phone header. Free monthly use sits at
    // section 2, which pushes the days to section 3 (section 2 in tlfHead1).
    setHeader(f->betHead1, 0, tidsrom);
    setHeader(f->betHead1, 1, grunnlag);
    setHeader(f->betHead1, 2, text({u"Fri bruk pr mnd", u"Fritt bruk/mnd", u"Fri brug pr mnd"}));
    setHeader(f->betHead1, 3, dagene);
    const QString fra = text({u"Fra", u"Från", u"Fra"});
    const QString til = text({u"Til", u"Till", u"Til"});
    const QString sekund = text({u"Antall sekund", u"Antal sekunder", u"Antal sekunder"});
    const QString pris = text({u"Pris i kroner", u"Pris i kronor", u"Pris i kroner"});
    const QString hverdager = text({u"Hverdager", u"Vardagar", u"Hverdage"});
    const QString lordag = text({u"Lørdag", u"Lördag", u"Lørdag"});
    const QString sondag = text({u"Søndag", u"Söndag", u"Søndag"});
    // Sections are numbered in list order, so the phone grid gets columns 0 to 6, with the days at
    // 4, 5 and 6.
    int s = 0;
    for (const QString &t : {fra, til, sekund, pris, hverdager, lordag, sondag})
        setHeader(f->tlfHead2, s++, t);
    // The counter restarts for the payment grid. The extra minutes column lands at section 4 and
    // shifts the three day columns to 5, 6 and 7.
    s = 0;
    for (const QString &t : {fra, til, sekund, pris, text({u"antall minutter", u"antal minuter", u"antal minutter"}),
                             hverdager, lordag, sondag})
        setHeader(f->betHead2, s++, t);
}

// The controls of the Telefon, Betaling and Alarm tabs.
void applyTariffAndAlarmTexts(int code, TForm8 *f)
{
    const auto text = textIn(code);
    const auto set = setterIn(code);
    // Both delete buttons, in the phone and payment tabs, get the same text.
    for (QPushButton *b : {f->tlfSlett, f->betSlett})
        set(b, {u"Slett post", u"Radera post", u"Slet post"});
    set(f->tlfStartLabel, {u"Oppstartkostnad i kroner:", u"Kopplingskostnad i kronor:", u"Opkaldsafgift i kroner:"});
    set(f->betLabel1, {u"Fri bruk i minutter pr mnd:", u"Fritt bruk i minuter/mnd:", u"Fri brug (minutter pr mnd):"});
    set(f->betLabel2, {u"Oppstartkostnad i kroner:", u"Kopplingskostnad i kronor:", u"Oppstartkostnad i kroner:"});
    set(f->Label5, {u"Betaler du for internet?", u"Betalar du för internet?", u"Betaler du for internet?"});
    set(f->Label9, {u"Informasjon underveis", u"Inställningar för alarm", u"Online information"});
    set(f->alForst, {u"Første varsling etter", u"Första varsling efter", u"Advarsel efter "});
    set(f->alForstLabel, {u"minutt", u"minuter", u"minutter"});
    set(f->alEtter, {u"så varsling for hvert", u"sen varsling var", u"derefter advarsel for hver"});
    set(f->alEtterLabel, {u"minutt", u"minut", u"minutter"});
    // Lydvarsel is a group box, so its title is set directly instead of through set().
    f->Lydvarsel->setTitle(text({u"Lydvarsling", u"Ljudvarsling", u"Lydadvarsel"}));
    set(f->alLydTest, {u"Lydtest", u"Ljudtest", u"Lydtest"});
    set(f->alLydIngen, {u"Ingen lydvarsling", u"Ingen ljudvarsling", u"Ingen lydadvarsel"});
    set(f->alLydLabel2, {u"ganger", u"gånger", u"gange"});
    // The prompt for choosing a wave file comes from WavPrompt rather than from a Texts entry.
    f->alLydWavVelgfil->setText(WavPrompt(code));
    // This title is stored in a member string rather than on a control, for use when the file-open
    // dialog is later shown.
    f->alLydWavFilopenTitle = text({u"Velg lydfil til alarm", u"Välj ljudfil till alarm", u"Vælg lydfil til advarsel"});
    // GroupBox1 is a group box too, so setTitle is used.
    f->GroupBox1->setTitle(text({u"Visuell varsel", u"Visuell varsling", u"Visuel advarsel"}));
    set(f->alBoks, {u"Varsle med 'Boks'", u"Varsla med 'Box'", u"Advarsel med 'Vindue'"});
}

// The Brukere, Forsinkelse and Språk tabs.
void applyUserDelayLanguageTexts(int code, TForm8 *f)
{
    // This function sets only control texts, so it needs the setter and never builds a plain
    // string.
    const auto set = setterIn(code);
    set(f->Label10, {u"Er det flere som bruker internet fra din maskin?",
                     u"Är det flera som använder internet från din dator?",
                     u"Er der flere Internetbrugere på din computer?"});
    set(f->brukIngen, {u"Ingen login ved oppstart", u"Ingen inlogging vid uppstart", u"Ingen login ved opstart"});
    set(f->brukLogin, {u"Bruk login ved oppstart", u"Använd inlogging vid uppstart", u"Brug login ved opstart"});
    set(f->brukLabel1, {u"Brukere:", u"Användare", u"Brugere:"});
    set(f->brukNy, {u"Ny bruker", u"Ny användare", u"Ny bruger"});
    set(f->brukEndre, {u"Endre bruker", u"Ändra användare", u"Omdøb"});
    set(f->brukSlett, {u"Slett bruker", u"Radera användare", u"Slet bruger"});
    set(f->Label12, {u"Avvik under oppkobling", u"Tidsavvikelse under uppkoppling", u"Afvigelser ved tilkobling"});
    set(f->Label13, {u"Hvilket språk ønsker du at Linjemon skal bruke?",
                     u"Vilket språk vill du att Linjemon skall använda?", u"Hvilket sprog skal Linjemon bruge?"});
    set(f->norsk, {u"Norsk", u"Norska", u"Norsk"});
    set(f->svensk, {u"Svensk", u"Svenska", u"Svensk"});
    set(f->dansk, {nullptr, nullptr, u"Dansk"});
    set(f->betNei, {u"Nei", u"Nej", u"Nej"});
}

// The long explanations: one label per language.
void applyExplanations(TForm8 *f)
{
    // All three languages' explanations are filled in on every call, whatever the code;
    // showExplanations then decides which ones are visible.
    f->Norsk1->setText(QStringLiteral(
        "I feltene under angir du tittelen på det eller de programmene som starter når du kobler deg opp på "
        "nettet. Hvis du ikke er sikker på hva tittelen er, så kan du trykke på 'Søk'-knappen for å få en "
        "oversikt over aktive program på maskinen din."));
    f->Svensk1->setText(QStringLiteral(
        "I fälten nedan anger du titeln på det eller de program som startar när du kopplar upp dig på nätet. "
        "Om du inte är säker på titeln, så kan du trycka på 'Sök'-knappen för att få en översikt över aktiva "
        "program på din dator."));
    f->dansk1->setText(QStringLiteral(
        "I felterne herunder angives navnet på det eller de programmer der starter når du tilkobler dig til "
        "Nettet. Hvis du er i tvivl om navnet, kan du trykke på 'Søg'-knappen for at få en oversigt over "
        "aktive programmer på computeren."));
    // Label23, Label2 and Label4 hold the user-tab notes in Norwegian, Swedish and Danish
    // respectively. They are not among the labels that showExplanations shows or hides.
    f->Label23->setText(QStringLiteral(
        "NB! Hvis det bare er du som bruker maskinen til internet, så bør du ikke fylle inn noe her. Hvis du "
        "registrerer ett eller flere navn, så vil du bli spurt om navn hver gang du logger deg på nettet."));
    f->Label2->setText(QStringLiteral(
        "OBS! Om det bara är du som använder datorn till internet så bör du inte fylla i någonting här. Om "
        "du registrerar ett eller flera namn, så kommer du att tillfrågas om namn varje gång du loggar in på "
        "nätet."));
    f->Label4->setText(QStringLiteral(
        "NB! Hvis det der kun er en bruger af Internet, bør du ikke udfylde noget her. Er der registreret et "
        "eller flere navne vil du blive spurgt om navn hver gang du logger på nettet."));
    // This paragraph is split across Norsk3 and norsk3b, and the sentence continues in the second
    // label. showExplanations stacks the two so that they read as one.
    f->Norsk3->setText(QStringLiteral(
        "Her registrerer du avviket fra Linjemon starter, til de faktiske kostnadene begynner å løpe. Hvis du "
        "f.eks må betale for internet-oppkoblingen din, og det tar 30 sekunder fra linje er åpen til du er "
        "logget på hos "));
    // Continues the sentence that Norsk3 ends mid-way, starting with the provider word.
    f->norsk3b->setText(QStringLiteral(
        "internetleverandøren - da kan du velge -30 sek på \"Internetkostnader\" under. For tellerskrittene er "
        "det kanskje motsatt - Linjemon venter sikkert noen sekunder før det starter, da legger du til de som "
        "pluss-sekunder på \"Telefonkostnader\" under."));
    // First half of the Swedish delay explanation; Svensk3b carries the rest.
    f->Svensk3->setText(QStringLiteral(
        "Här registrerar du tidsavvikelsen från att Linjemon startar, tills de faktiska  kostnaderna börjar "
        "att löpa. Om du  t ex får betala för din internetanslutning, och det tar 30 sekunder från att linjen "
        "är öppen tills du är inloggad hos"));
    f->Svensk3b->setText(QStringLiteral(
        "internetleverantören - då kan du välja -30 sek på 'Internetkostnader' nedan. För teletaxorna gäller "
        "kanske det motsatta - Linjemon dröjer säkert några sekunder innan det startar, då lägger du till dem "
        "som plussekunder på 'Telefonkostnader'."));
    // First half of the Danish delay explanation; Dansk3b carries the rest.
    f->Dansk3->setText(QStringLiteral(
        "Her registrere du afvigelser fra Linjemon starter, til du egentlig begynder at betale. Hvis du f.eks. "
        "betaler for Internetforbindelsen og det tager 30 sekunder fra forbindelsens start til du er logget "
        "på hos Internetudbyderen,"));
    f->Dansk3b->setText(QStringLiteral(
        "kan du vælge -30 sek på \"Internetudgift\" herunder. For telefonudgifterne kan det være modsat, hvis "
        "Linjemon venter et par sekunder før det starter. Du må da lægge nogle plus-sekunder til "
        "\"Telefonudgifter\" nedenfor. "));
}

// The explanations of the language `code` shown, the others hidden, and each two-part one
// laid out as one paragraph.
void showExplanations(int code, TForm8 *f)
{
    // Code 1 shows the four Norwegian labels and hides them for any other code. Together with the
    // next two loops, exactly one language's group is visible for codes 1 to 3.
    for (QWidget *w : {static_cast<QWidget *>(f->Norsk1), static_cast<QWidget *>(f->Norsk2),
                       static_cast<QWidget *>(f->Norsk3), static_cast<QWidget *>(f->norsk3b)})
        w->setVisible(code == 1);
    for (QWidget *w : {static_cast<QWidget *>(f->Svensk1), static_cast<QWidget *>(f->Svensk2),
                       static_cast<QWidget *>(f->Svensk3), static_cast<QWidget *>(f->Svensk3b)})
        w->setVisible(code == 2);
    for (QWidget *w : {static_cast<QWidget *>(f->dansk1), static_cast<QWidget *>(f->Dansk2),
                       static_cast<QWidget *>(f->Dansk3), static_cast<QWidget *>(f->Dansk3b)})
        w->setVisible(code == 3);

    // The second label of each pair goes on right under the first, as one paragraph.
    for (auto [first, second] : {std::pair{f->Norsk3, f->norsk3b}, std::pair{f->Svensk3, f->Svensk3b},
                                 std::pair{f->Dansk3, f->Dansk3b}}) {
        // heightForWidth gives the height the wrapped text needs at the label's current width. The
        // first label is resized to that height before the second is placed, so the second starts
        // where the text really ends.
        const int h = first->heightForWidth(first->width());
        first->resize(first->width(), h);
        // The second label takes the same x and width and starts h pixels lower. For example, if
        // Norsk3 is at y = 40 and needs 52 pixels, norsk3b starts at y = 92 and is sized to its
        // own wrapped height.
        second->setGeometry(first->x(), first->y() + h, first->width(), second->heightForWidth(first->width()));
    }
}

} // namespace

void ApplySetupTexts(int code, TForm8 *f)
{
    // An unknown language code or a missing dialog changes nothing. Neither ApplyLanguage nor any
    // control is touched.
    if (!IsLanguageCode(code) || !f)
        return;
    // ApplyLanguage is called with the code before any of the dialog's texts are set.
    ApplyLanguage(code);
    applyFrameTexts(code, f);
    applyGridHeaders(code, f);
    applyTariffAndAlarmTexts(code, f);
    applyUserDelayLanguageTexts(code, f);
    // The explanation texts must be set before showExplanations runs, because its layout measures
    // the wrapped height of their current text.
    applyExplanations(f);
    showExplanations(code, f);

    f->Panel3->setText(CreditLine(code));
    // The online tab sets its own texts through its applyTexts, given the same code.
    f->Tilkobling->applyTexts(code);
    f->tilkoblingKnapp->setText(OnlineTabText(code, OnlineText::Button));

    // The register-new entry at the end of both lists follows the language.
    for (QComboBox *combo : {f->tlfNavn, f->betNavn}) {
        // For an empty combo, last is -1 and the combo is skipped. For three items, last is 2.
        const int last = combo->count() - 1;
        // Only an entry that IsRegisterNewText recognises is renamed, so a user's own name at the
        // end of the list is left as it is.
        if (last >= 0 && IsRegisterNewText(combo->itemText(last)))
            combo->setItemText(last, RegisterNewText(code));
    }
    // Requests a repaint so that the changed texts and geometry are shown.
    f->update();
}

} // namespace linjemon
