#include "texts/messages.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace linjemon {

namespace {

struct MessageRow {
    int number;
    const char16_t *text[3]; // Norwegian, Swedish, Danish
};

// The message table: every numbered text of the program in its three languages.
constexpr MessageRow kMessages[] = {
    {0, {u"Du er koblet opp mot nettet, ønsker du likevel å avslutte?", u"Du är uppkopplad på nätet, vill du ändå avsluta?", u"Du er stadig online, vil du alligevel afslutte?"}},
    {1, {u"Advarsel!", u"Bekräfta!", u"Advarsel!"}},
    {2, {u"Vis første halvår", u"Visa första halvår", u"Vis første halvår"}},
    {3, {u"Vis andre halvår", u"Visa andra halvår", u"Vis andet halvår"}},
    {4, {u"Samlet tidsforbruk", u"Sammanlagd tidsförbrukning", u"Tidsforbrug ialt"}},
    {5, {u"Samlet telefonkostnad", u"Sammanlagd telefonkostnad", u"Telefonudgift ialt"}},
    {6, {u"Samlet internetkostnad", u"Sammanlagd internetkostnad", u"Internetudgift ialt"}},
    {9, {u"Navnet \"(ALLE)\" kan ikke brukes! Dette brukes for total-beregninger.", u"Namnet \"(ALLA)\" kan inte användas! Det används för totalberäkningar.", u"Navnet \"(ALLE)\" kan ikke bruges! Navnet bruges til total-beregning."}},
    {10, {u"Feilmelding", u"Felmeddelande", u"Fejlmelding"}},
    {11, {u"Helt sikkert slette denne takstgruppen?", u"Är du säker på att du vill radera denna taxegrupp?", u"Vil du virkelig slette denne takstgruppen?"}},
    {12, {u"Ny takstgruppe", u"Ny taxegrupp", u"Ny takstgruppe"}},
    {13, {u"Navn (f.eks \"Kommunetakst\"):", u"Namn (t ex \"Närsamtal\"):", u"Navn (f.eks \"Lokaltakst\"):"}},
    {14, {u"Ny internetleverandør", u"Ny internetleverantör", u"Ny Netudbyder"}},
    {15, {u"Navn (f.eks \"SN Privat\"):", u"Namn (t ex \"Tele2\"):", u"Navn (f.eks \"Cybernet\"):"}},
    {16, {u"Helt sikkert slette denne Internetleverandøren?", u"Är du säker på att du vill radera denna Internetleverantör?", u"Vil du virkelig slette denne Netudbyder?"}},
    {17, {u"Endre bruker", u"Ändra användare", u"Omdøb"}},
    {18, {u"Helt sikkert slette denne brukeren?", u"Är du säker på att du vill radera denna användare?", u"Vil du virkelig slette denne bruger?"}},
    {19, {u"Helt sikkert avbryte oppsettet uten å lagre?", u"Är du säker på att du vill avbryta inställningar utan att spara?", u"Afslutte indstillinger uden at gemme?"}},
    {20, {u"Du har oppgitt ugyldig(e) klokkeslett. Aktuelle felter er merket med rød skrift.", u"Du har angivit ogiltiga klockslag. Aktuella fält är markerade med röd text.", u"Du har indtastet et ugyldigt klokkeslet i feltet markeret rød skrift. "}},
    {21, {u"Du har oppgitt ugyldig(e) tall i sekund/prisfeltene. Aktuelle felter er merket med rød skrift.", u"Du har angivit ogiltiga tal i sekund/prisfälten. Aktuella fält är markerade med röd text.", u"Du har indtastet ugyldige tal i sekund/prisfeltet markeret med rødt."}},
    {22, {u"Ny bruker", u"Ny användare", u"Ny bruger"}},
    {23, {u"Feil i takst/priser. Du kan ikke bruke komma!", u"Fel i taxor/priser. Du kan inte använda kommatecken!", u"Fejl i takst/priser. Du kan ikke bruge komma!"}},
    {24, {u"Helt sikkert konvertere denne filen?", u"Är du säker på att du vill konvertera denna fil?", u"Vi du konvertere denne fil?"}},
    {25, {u"Konvertering ferdig. Gammel datafil heter nå LM.OLD", u"Konverteringen är färdig. Den gamla datafilen heter nu LM.OLD", u"Konvertering afsluttet. Gamle data gemt i LM.OLD"}},
    {26, {u"Informasjon", u"Information", u"Information"}},
    {27, {u"(velg dato)", u"(välj datum)", u"(Vælg dato)"}},
    {28, {u"Du må velge dato først!", u"Du måste välja datum först!", u"Du skal først vælge en dato!"}},
    {29, {u"Er du helt sikker på at du vil slette dataene?", u"Är du säker på att du vill radera informationen?", u"Vil du virkelig slette alle data?"}},
    {30, {u"Dataene er nå fjernet. Husk at alle slettede data legges i filene LM.TBK og LM.IBK", u"Informationen är nu borttagen. Observera att all raderad data läggs i filerna LM.TBK och LM.IBK", u"Alle data er slettet. Gamle data er gemt i filerne LM.TBK og LM.IBK"}},
    {31, {u"time", u"timma", u"time"}},
    {32, {u"timer", u"timmar", u"timer"}},
    {33, {u"minutt", u"minut", u"minut"}},
    {34, {u"minutter", u"minuter", u"minutter"}},
    {35, {u"sekund", u"sekund", u"sekund"}},
    {36, {u"sekunder", u"sekunder", u"sekunder"}},
    {37, {u"Velg dato", u"Välj datum", u"Vælg dato"}},
    {38, {u"Brukernavn:", u"Användare:", u"Brugernavn:"}},
    {39, {u"Du har nå vært logget på i", u"Du har nu varit påloggad i", u"Du har nu været online i "}},
};

int &currentLanguage()
{
    static int language = 0; // no table applied yet
    return language;
}

} // namespace

bool IsLanguageCode(int code) { return code >= 1 && code <= 3; }

QString InLanguage(int code, QStringView no, QStringView sv, QStringView da)
{
    return (code == 2 ? sv : code == 3 ? da
                                       : no)
        .toString();
}

QString MessageText(int code, int number)
{
    if (!IsLanguageCode(code))
        return {};
    for (const MessageRow &row : kMessages)
        if (row.number == number)
            return QString::fromUtf16(row.text[code - 1]);
    return {};
}

void ApplyLanguage(int code)
{
    if (IsLanguageCode(code))
        currentLanguage() = code;
}

int AppliedLanguage() { return currentLanguage(); }

QString Message(int number) { return MessageText(currentLanguage(), number); }

QList<int> MessageNumbers()
{
    QList<int> numbers;
    for (const MessageRow &row : kMessages)
        numbers.append(row.number);
    return numbers;
}

QString AllUsersName(int code)
{
    return code == 2 ? QStringLiteral("(ALLA)") : QStringLiteral("(ALLE)");
}

bool IsAllUsersName(const QString &name)
{
    return name == u"(ALLE)" || name == u"(ALLA)";
}

QString GuestName() { return QStringLiteral("(GJEST)"); }

QString RegisterNewText(int code)
{
    return code == 2 ? QStringLiteral("(Registrera ny)") : QStringLiteral("(Registrer ny)");
}

bool IsRegisterNewText(const QString &text)
{
    return text == u"(Registrer ny)" || text == u"(Registrera ny)";
}

QString OpenMenuText(int code)
{
    return InLanguage(code, u"&Åpne", u"&Öppna", u"&Åbne");
}

QString CreditLine(int code)
{
    return InLanguage(code, u"Linjemon 3.0 - holder regnskap med tiden på nett",
                      u"Linjemon 3.0 - håller räkning på tiden på nätet",
                      u"Linjemon 3.0 - holder regnskab med tiden på nettet");
}

QString MessageOrNorwegian(int number)
{
    const QString text = Message(number);
    return text.isEmpty() && AppliedLanguage() == 0 ? MessageText(1, number) : text;
}

QString ReadingDataFileText(int code)
{
    return InLanguage(code, u"Leser datafilen...", u"Läser datafilen...", u"Læser datafilen...");
}

QStringList SortedUserList(int code, const QStringList &entries)
{
    const auto reserved = [](const QString &entry) { return IsAllUsersName(entry) || entry == GuestName(); };
    QStringList names;
    for (const QString &entry : entries)
        if (!reserved(entry))
            names.append(entry);
    const QCollator collator(QLocale(InLanguage(code, u"nb_NO", u"sv_SE", u"da_DK")));
    // Names the alphabet holds equal keep an order all the same: that of their characters.
    std::sort(names.begin(), names.end(), [&collator](const QString &a, const QString &b) {
        const int order = collator.compare(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    QStringList shown = entries;
    qsizetype next = 0;
    for (QString &entry : shown)
        if (!reserved(entry))
            entry = names[next++];
    return shown;
}

QString DialogWordText(int code, DialogWord word)
{
    switch (word) {
    case DialogWord::Yes:
        return QStringLiteral("&Ja");
    case DialogWord::No:
        return InLanguage(code, u"&Nei", u"&Nej", u"&Nej");
    case DialogWord::Ok:
        return QStringLiteral("OK");
    case DialogWord::Cancel:
        return InLanguage(code, u"Avbryt", u"Avbryt", u"Annuller");
    case DialogWord::Open:
        return InLanguage(code, u"&Åpne", u"&Öppna", u"&Åbn");
    case DialogWord::LookIn:
        return InLanguage(code, u"Søk i:", u"Leta i:", u"Søg i:");
    case DialogWord::FileName:
        return InLanguage(code, u"Filnavn:", u"Filnamn:", u"Filnavn:");
    case DialogWord::FileType:
        return InLanguage(code, u"Filtype:", u"Filformat:", u"Filtype:");
    }
    return {};
}

QString AutostartBoxText(int code)
{
    return InLanguage(code, u"Start Linjemon når jeg logger inn", u"Starta Linjemon när jag loggar in",
                      u"Start Linjemon, når jeg logger ind");
}

QString AutostartFailedText(int code)
{
    return InLanguage(code, u"Oppstart ved innlogging kunne ikke endres:\n%1",
                      u"Start vid inloggning kunde inte ändras:\n%1", u"Start ved logind kunne ikke ændres:\n%1");
}

// --- the monthly budget and the tariff comparison ---------------------------------------------

namespace {

struct ThreeForms {
    BudgetWord word;
    const char16_t *no, *sv, *da;
};

const ThreeForms kBudgetWords[] = {
    {BudgetWord::MenuItem, u"&Budsjett", u"&Budget", u"&Budget"},
    {BudgetWord::WindowTitle, u"Budsjett", u"Budget", u"Budget"},
    {BudgetWord::Headline, u"Budsjett for %1", u"Budget för %1", u"Budget for %1"},
    {BudgetWord::Time, u"Tid", u"Tid", u"Tid"},
    {BudgetWord::Phone, u"Telefon", u"Telefon", u"Telefon"},
    {BudgetWord::Internet, u"Internett", u"Internet", u"Internet"},
    {BudgetWord::Budget, u"Budsjett", u"Budget", u"Budget"},
    {BudgetWord::Used, u"Brukt", u"Använt", u"Brugt"},
    {BudgetWord::Percent, u"Prosent", u"Procent", u"Procent"},
    {BudgetWord::Projected, u"Ved månedsslutt", u"Vid månadens slut", u"Ved månedens udgang"},
    {BudgetWord::RunsOut, u"Brukt opp", u"Tar slut", u"Opbrugt"},
    {BudgetWord::TimeUnit, u"timer", u"timmar", u"timer"},
    {BudgetWord::AmountUnit, u"kr", u"kr", u"kr"},
    {BudgetWord::NoBudget, u"(intet budsjett)", u"(ingen budget)", u"(intet budget)"},
    {BudgetWord::Lasts, u"holder måneden ut", u"räcker månaden ut", u"holder måneden ud"},
    {BudgetWord::Note,
     u"Brukt er månedens tall for alle brukere, som i sammendraget. Ved månedsslutt regnes med "
     u"samme forbruk per dag som hittil.",
     u"Använt är månadens siffror för alla användare, som i sammandraget. Vid månadens slut räknas "
     u"med samma förbrukning per dag som hittills.",
     u"Brugt er månedens tal for alle brugere, som i sammendraget. Ved månedens udgang regnes med "
     u"samme forbrug pr. dag som hidtil."},
    {BudgetWord::Save, u"&Lagre", u"&Spara", u"&Gem"},
    {BudgetWord::Close, u"&Lukk", u"S&täng", u"&Luk"},
    {BudgetWord::BadNumber, u"Budsjettet må være et tall fra 0,01 til 1000000000, for eksempel 12 eller 7,5.",
     u"Budgeten måste vara ett tal från 0,01 till 1000000000, till exempel 12 eller 7,5.",
     u"Budgettet skal være et tal fra 0,01 til 1000000000, for eksempel 12 eller 7,5."},
    {BudgetWord::WarningTitle, u"Linjemon - budsjett", u"Linjemon - budget", u"Linjemon - budget"},
    {BudgetWord::WarningText, u"%1: %2 % av månedens budsjett er brukt (%3 av %4).",
     u"%1: %2 % av månadens budget är använd (%3 av %4).",
     u"%1: %2 % af månedens budget er brugt (%3 af %4)."},
    {BudgetWord::CompareTab, u"Sammenlign", u"Jämför", u"Sammenlign"},
    {BudgetWord::CompareHeadline, u"Hva hadde det kostet?  %1 - %2", u"Vad hade det kostat?  %1 - %2",
     u"Hvad havde det kostet?  %1 - %2"},
    {BudgetWord::Recorded, u"Som registrert", u"Som registrerat", u"Som registreret"},
    {BudgetWord::Active, u"(aktiv)", u"(aktiv)", u"(aktiv)"},
    {BudgetWord::Tariff, u"Takst", u"Taxa", u"Takst"},
    {BudgetWord::Amount, u"Beløp", u"Belopp", u"Beløb"},
    {BudgetWord::Difference, u"Forskjell", u"Skillnad", u"Forskel"},
    {BudgetWord::PhoneTariffs, u"Telefon: takstgrupper", u"Telefon: taxegrupper", u"Telefon: takstgrupper"},
    {BudgetWord::Providers, u"Internett: leverandører", u"Internet: leverantörer", u"Internet: udbydere"},
    {BudgetWord::CompareNote,
     u"Hver økt er prissatt på nytt som om takstgruppen eller leverandøren hadde vært aktiv, "
     u"delt ved dens tidssoner. Forskjell er mot det som ble betalt.",
     u"Varje session är prissatt på nytt som om taxegruppen eller leverantören hade varit aktiv, "
     u"delad vid dess tidszoner. Skillnad är mot det som betalades.",
     u"Hver session er prissat på ny, som om takstgruppen eller udbyderen havde været aktiv, "
     u"delt ved dens tidszoner. Forskel er i forhold til det, der blev betalt."},
    {BudgetWord::Period, u"Periode:", u"Period:", u"Periode:"},
    {BudgetWord::PeriodMonth, u"Denne måneden", u"Denna månad", u"Denne måned"},
    {BudgetWord::PeriodYear, u"Hele året", u"Hela året", u"Hele året"},
    {BudgetWord::PeriodSummary, u"Sammendragets periode", u"Sammandragets period", u"Sammendragets periode"},
    {BudgetWord::NoPeriod, u"Ingen periode er valgt for telefonkostnad i sammendraget.",
     u"Ingen period är vald för telefonkostnad i sammandraget.",
     u"Der er ikke valgt nogen periode for telefonudgift i sammendraget."},
};

} // namespace

QString BudgetWordText(int code, BudgetWord word)
{
    for (const ThreeForms &f : kBudgetWords)
        if (f.word == word)
            return InLanguage(code, f.no, f.sv, f.da);
    return {};
}

QString SettingsUnreadableText(int code)
{
    return InLanguage(code, u"Innstillingene kan ikke lagres fordi lm.ini ikke kan leses. Filen blir ikke endret.",
                      u"Inställningarna kan inte sparas eftersom lm.ini inte kan läsas. Filen lämnas orörd.",
                      u"Indstillingerne kan ikke gemmes, fordi lm.ini ikke kan læses. Filen forbliver uændret.");
}

} // namespace linjemon

namespace linjemon {

QString OnlineTabText(int code, OnlineText text)
{
    switch (text) {
    case OnlineText::Button:
        return InLanguage(code, u"Tilkobling uten vindu: nettverk, NetworkManager, program...",
                          u"Anslutning utan fönster: nätverk, NetworkManager, program...",
                          u"Forbindelse uden vindue: netværk, NetworkManager, program...");
    case OnlineText::Tab:
        return InLanguage(code, u"Tilkobling", u"Anslutning", u"Forbindelse");
    case OnlineText::Heading:
        return InLanguage(code, u"Tegn på at linjen er oppe", u"Tecken på att linjen är uppe",
                          u"Tegn på at linjen er oppe");
    case OnlineText::Note:
        return InLanguage(
            code,
            u"Utenom vindustitlene under Oppstart ser Linjemon at du er tilkoblet når ett av disse finnes. "
            u"Velg i listen eller skriv navnet; en * til slutt tar med alle navn som begynner slik (ppp*).",
            u"Utöver fönstertitlarna under Uppstart ser Linjemon att du är ansluten när något av dessa finns. "
            u"Välj i listan eller skriv namnet; en * sist tar med alla namn som börjar så (ppp*).",
            u"Ud over vinduestitlerne under Opstart ser Linjemon, at du er forbundet, når et af disse findes. "
            u"Vælg i listen, eller skriv navnet; en * til sidst tager alle navne med, der begynder sådan (ppp*).");
    case OnlineText::Interfaces:
        return InLanguage(code, u"Nettverksgrensesnitt", u"Nätverksgränssnitt", u"Netværksgrænseflade");
    case OnlineText::Networks:
        return InLanguage(code, u"NetworkManager-tilkobling", u"NetworkManager-anslutning",
                          u"NetworkManager-forbindelse");
    case OnlineText::Programs:
        return InLanguage(code, u"Program som kjører", u"Program som körs", u"Program, der kører");
    case OnlineText::Metered:
        return InLanguage(code, u"Også alle forbruksmålte tilkoblinger i NetworkManager",
                          u"Även alla anslutningar med datapriser i NetworkManager",
                          u"Også alle forbrugsafregnede forbindelser i NetworkManager");
    }
    return {};
}

} // namespace linjemon
