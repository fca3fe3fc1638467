<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>About</name>
    <message>
        <source>Linjemon is made by the Linjemon project: a small program that keeps account of time and money online, made for those who share one computer and one telephone line.

Praise, criticism and bug reports are gratefully received.</source>
        <translation>Linjemon lages av Linjemon-prosjektet: et lite program som holder regning med tid og penger på nettet, laget for dem som deler én maskin og én telefonlinje.

Ros, ris og feilmeldinger tas imot med takk.</translation>
    </message>
    <message>
        <source>Linjemon is free. If you have questions or suggestions, or have found a bug, send an e-mail and we will answer as soon as we can.</source>
        <translation>Linjemon er gratis. Har du spørsmål, forslag eller funnet en feil, så send en e-post, så svarer vi så snart vi kan.</translation>
    </message>
    <message>
        <source>Remember to give the version number and the tariff group you use.</source>
        <translation>Husk å oppgi versjonsnummeret og hvilken takstgruppe du bruker.</translation>
    </message>
    <message>
        <source>Back  </source>
        <translation>Tilbake  </translation>
    </message>
    <message>
        <source>Linjemon - Version 3.0</source>
        <translation>Linjemon - Versjon 3.0</translation>
    </message>
    <message>
        <source>..and the Author is</source>
        <translation>..and the Author is</translation>
    </message>
    <message>
        <source>Free support:</source>
        <translation>Fri support:</translation>
    </message>
    <message>
        <source>The Linjemon project</source>
        <translation>Linjemon-prosjektet</translation>
    </message>
    <message>
        <source>Version 3.0, 17 September 1996</source>
        <translation>Versjon 3.0, 17 september 1996</translation>
    </message>
    <message>
        <source>About Linjemon</source>
        <translation>Om Linjemon</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Start Linjemon when I log in</source>
        <translation>Start Linjemon når jeg logger inn</translation>
    </message>
    <message>
        <source>Starting at login could not be changed:
%1</source>
        <translation>Oppstart ved innlogging kunne ikke endres:
%1</translation>
    </message>
</context>
<context>
    <name>Budget</name>
    <message>
        <source>&amp;Budget</source>
        <translation>&amp;Budsjett</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budsjett</translation>
    </message>
    <message>
        <source>Budget for %1</source>
        <translation>Budsjett for %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internett</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Brukt</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prosent</translation>
    </message>
    <message>
        <source>At month end</source>
        <translation>Ved månedsslutt</translation>
    </message>
    <message>
        <source>Runs out</source>
        <translation>Brukt opp</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timer</translation>
    </message>
    <message>
        <source>kr</source>
        <translation>kr</translation>
    </message>
    <message>
        <source>(no budget)</source>
        <translation>(intet budsjett)</translation>
    </message>
    <message>
        <source>lasts the month</source>
        <translation>holder måneden ut</translation>
    </message>
    <message>
        <source>Used is the month&apos;s figures for all users, as in the summary. At month end assumes the same use per day as so far.</source>
        <translation>Brukt er månedens tall for alle brukere, som i sammendraget. Ved månedsslutt regnes med samme forbruk per dag som hittil.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lagre</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>The budget must be a number from 0,01 to 1000000000, for example 12 or 7,5.</source>
        <translation>Budsjettet må være et tall fra 0,01 til 1000000000, for eksempel 12 eller 7,5.</translation>
    </message>
    <message>
        <source>The budget has been changed. Do you want to save the changes?</source>
        <translation>Budsjettet er endret. Vil du lagre endringene?</translation>
    </message>
    <message>
        <source>Linjemon - budget</source>
        <translation>Linjemon - budsjett</translation>
    </message>
    <message>
        <source>%1: %2 % of the month&apos;s budget has been used (%3 of %4).</source>
        <translation>%1: %2 % av månedens budsjett er brukt (%3 av %4).</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Sammenlign</translation>
    </message>
    <message>
        <source>What would it have cost?  %1 - %2</source>
        <translation>Hva hadde det kostet?  %1 - %2</translation>
    </message>
    <message>
        <source>As recorded</source>
        <translation>Som registrert</translation>
    </message>
    <message>
        <source>(active)</source>
        <translation>(aktiv)</translation>
    </message>
    <message>
        <source>Tariff</source>
        <translation>Takst</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Leverandør</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Beløp</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Forskjell</translation>
    </message>
    <message>
        <source>Phone: tariff groups</source>
        <translation>Telefon: takstgrupper</translation>
    </message>
    <message>
        <source>Internet: providers</source>
        <translation>Internett: leverandører</translation>
    </message>
    <message>
        <source>Each session is priced again as if the tariff group or provider had been active, split at its time bands. Difference is against what was paid.</source>
        <translation>Hver økt er prissatt på nytt som om takstgruppen eller leverandøren hadde vært aktiv, delt ved dens tidssoner. Forskjell er mot det som ble betalt.</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Periode:</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Denne måneden</translation>
    </message>
    <message>
        <source>The whole year</source>
        <translation>Hele året</translation>
    </message>
    <message>
        <source>The summary&apos;s period</source>
        <translation>Sammendragets periode</translation>
    </message>
    <message>
        <source>No period is chosen for phone cost in the summary.</source>
        <translation>Ingen periode er valgt for telefonkostnad i sammendraget.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option --data-dir needs a directory</source>
        <translation>option --data-dir needs a directory</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unknown option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the options cannot be read</source>
        <translation>the options cannot be read</translation>
    </message>
    <message>
        <source>cannot read the data directory &quot;%1&quot;</source>
        <translation>cannot read the data directory &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1; the default settings are used</source>
        <translation>%1; the default settings are used</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>cannot write the output: %1</translation>
    </message>
    <message>
        <source>usage: linjemon export [--from YYYYMMDD] [--to YYYYMMDD] [--user NAME] [--csv | --json]
                       [--data-dir DIR] [--help]
</source>
        <translation>usage: linjemon export [--from YYYYMMDD] [--to YYYYMMDD] [--user NAME] [--csv | --json]
                       [--data-dir DIR] [--help]
</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a date YYYYMMDD</source>
        <translation>%1 &quot;%2&quot; is not a date YYYYMMDD</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>options --csv and --json exclude each other</source>
        <translation>options --csv and --json exclude each other</translation>
    </message>
    <message>
        <source>--from is after --to</source>
        <translation>--from is after --to</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;</source>
        <translation>cannot read &quot;%1&quot;</translation>
    </message>
    <message>
        <source>usage: linjemon report summary|week|halfyear|month|year [--data-dir DIR] [--date YYYYMMDD]
                       [--measure time|phone|internet] [--user NAME] [--half 1|2] [--json]
                       [--csv] [--png FILE] [--help]
       linjemon report budget [--data-dir DIR] [--date YYYYMMDD] [--json|--csv]
       linjemon report compare [--data-dir DIR] [--date YYYYMMDD] [--period month|year|summary]
                       [--user NAME] [--json|--csv]
       linjemon report volume [--data-dir DIR] [--date YYYYMMDD] [--user NAME] [--json|--csv]
</source>
        <translation>usage: linjemon report summary|week|halfyear|month|year [--data-dir DIR] [--date YYYYMMDD]
                       [--measure time|phone|internet] [--user NAME] [--half 1|2] [--json]
                       [--csv] [--png FILE] [--help]
       linjemon report budget [--data-dir DIR] [--date YYYYMMDD] [--json|--csv]
       linjemon report compare [--data-dir DIR] [--date YYYYMMDD] [--period month|year|summary]
                       [--user NAME] [--json|--csv]
       linjemon report volume [--data-dir DIR] [--date YYYYMMDD] [--user NAME] [--json|--csv]
</translation>
    </message>
    <message>
        <source>--png: this program cannot draw pictures (it has no graphics libraries)</source>
        <translation>--png: this program cannot draw pictures (it has no graphics libraries)</translation>
    </message>
    <message>
        <source>--period summary: the summary has no chosen period for the telephone cost</source>
        <translation>--period summary: the summary has no chosen period for the telephone cost</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>cannot read %1</translation>
    </message>
    <message>
        <source>unknown view &quot;%1&quot;</source>
        <translation>unknown view &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--measure &quot;%1&quot; is not time, phone or internet</source>
        <translation>--measure &quot;%1&quot; is not time, phone or internet</translation>
    </message>
    <message>
        <source>--date &quot;%1&quot; is not a date YYYYMMDD</source>
        <translation>--date &quot;%1&quot; is not a date YYYYMMDD</translation>
    </message>
    <message>
        <source>--half &quot;%1&quot; is not 1 or 2</source>
        <translation>--half &quot;%1&quot; is not 1 or 2</translation>
    </message>
    <message>
        <source>option --png needs a file name</source>
        <translation>option --png needs a file name</translation>
    </message>
    <message>
        <source>--period &quot;%1&quot; is not month, year or summary</source>
        <translation>--period &quot;%1&quot; is not month, year or summary</translation>
    </message>
    <message>
        <source>options --measure and --png are not for the %1 view</source>
        <translation>options --measure and --png are not for the %1 view</translation>
    </message>
    <message>
        <source>option --user is not for the budget view: it counts all users</source>
        <translation>option --user is not for the budget view: it counts all users</translation>
    </message>
    <message>
        <source>option --period is only for the compare view</source>
        <translation>option --period is only for the compare view</translation>
    </message>
    <message>
        <source>no view given</source>
        <translation>no view given</translation>
    </message>
    <message>
        <source>option --measure is not for the %1 view</source>
        <translation>option --measure is not for the %1 view</translation>
    </message>
    <message>
        <source>option --half is only for the halfyear view</source>
        <translation>option --half is only for the halfyear view</translation>
    </message>
    <message>
        <source>option --png is not for the %1 view</source>
        <translation>option --png is not for the %1 view</translation>
    </message>
    <message>
        <source>option --csv goes with neither --json nor --png</source>
        <translation>option --csv goes with neither --json nor --png</translation>
    </message>
    <message>
        <source>--date &quot;%1&quot;: its week runs outside the years 0001-9999</source>
        <translation>--date &quot;%1&quot;: its week runs outside the years 0001-9999</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &quot;%1&quot;</source>
        <translation>--autostart takes on or off, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot start at login: %1</source>
        <translation>cannot start at login: %1</translation>
    </message>
    <message>
        <source>cannot stop starting at login: %1</source>
        <translation>cannot stop starting at login: %1</translation>
    </message>
    <message>
        <source>linjemon starts at login: %1</source>
        <translation>linjemon starts at login: %1</translation>
    </message>
    <message>
        <source>linjemon no longer starts at login: %1</source>
        <translation>linjemon no longer starts at login: %1</translation>
    </message>
    <message>
        <source>usage: linjemon [--help | --version]
       linjemon [--show summary|reports|budget|setup]
       linjemon report summary|week|halfyear|month|year [options]
       linjemon export [--from YYYYMMDD] [--to YYYYMMDD] [--user NAME] [--csv | --json]
       linjemon --autostart on|off

Without arguments Linjemon runs in the notification area of an X11 or Wayland desktop; with
no display at all it runs headless and records what lm.ini [TILKOBLING] names to watch or,
when it names nothing, while an interface of the default route is up. A second start on the
same data directory shows the running program&apos;s summary, or the window --show names, and exits.
`linjemon report VIEW` prints a view without a display; `linjemon report --help` names its options.
`linjemon export` prints the records of both logs; `--autostart on|off` starts Linjemon at login or not.
</source>
        <translation>usage: linjemon [--help | --version]
       linjemon [--show summary|reports|budget|setup]
       linjemon report summary|week|halfyear|month|year [options]
       linjemon export [--from YYYYMMDD] [--to YYYYMMDD] [--user NAME] [--csv | --json]
       linjemon --autostart on|off

Without arguments Linjemon runs in the notification area of an X11 or Wayland desktop; with
no display at all it runs headless and records what lm.ini [TILKOBLING] names to watch or,
when it names nothing, while an interface of the default route is up. A second start on the
same data directory shows the running program&apos;s summary, or the window --show names, and exits.
`linjemon report VIEW` prints a view without a display; `linjemon report --help` names its options.
`linjemon export` prints the records of both logs; `--autostart on|off` starts Linjemon at login or not.
</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unknown command &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--show takes summary, reports, budget or setup, not &quot;%1&quot;</source>
        <translation>--show takes summary, reports, budget or setup, not &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Desember</translation>
    </message>
    <message>
        <source>Choose date</source>
        <translation>Velg dato</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Keeps account of time and cost online</source>
        <translation>Holder regnskap med tiden og kostnadene på nett</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nei</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Åpne</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Søk i:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Filnavn:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Filtype:</translation>
    </message>
</context>
<context>
    <name>EditData</name>
    <message>
        <source>The files could not be saved (%1). No file has been changed.</source>
        <translation>Filene kunne ikke lagres (%1). Ingen filer er endret.</translation>
    </message>
    <message>
        <source>The files could not be saved (%1).</source>
        <translation>Filene kunne ikke lagres (%1).</translation>
    </message>
    <message>
        <source>These files could not be restored: %1</source>
        <translation>Disse filene kunne ikke settes tilbake: %1</translation>
    </message>
    <message>
        <source>Line %1 of the data file cannot be converted:
%2

Nothing has been changed.</source>
        <translation>Linje %1 i datafilen kan ikke konverteres:
%2

Ingenting er endret.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Filen %1 kan ikke leses.</translation>
    </message>
    <message>
        <source>The old data file %1 could not be deleted.</source>
        <translation>Den gamle datafilen %1 kunne ikke slettes.</translation>
    </message>
    <message>
        <source>Edit data</source>
        <translation>Endre data</translation>
    </message>
    <message>
        <source>Reset data</source>
        <translation>Nullstill data</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Bruker:</translation>
    </message>
    <message>
        <source>All data of this user</source>
        <translation>Alle data for denne brukeren</translation>
    </message>
    <message>
        <source>From the first day to:</source>
        <translation>Fra første dag til:</translation>
    </message>
    <message>
        <source>(choose date)</source>
        <translation>(velg dato)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>to the last day</source>
        <translation>til siste dag</translation>
    </message>
    <message>
        <source>to</source>
        <translation>til</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nullstill</translation>
    </message>
    <message>
        <source>Convert a data file from version 2.0</source>
        <translation>Konvertere datafil fra versjon 2.0</translation>
    </message>
    <message>
        <source>Tariff group</source>
        <translation>Takstgruppe</translation>
    </message>
    <message>
        <source>Settings for call time 1 (usually daytime):</source>
        <translation>Oppsett for ringetidspunkt 1 (vanligvis dagtid):</translation>
    </message>
    <message>
        <source>Tick length:</source>
        <translation>Tellerskrittlengde:</translation>
    </message>
    <message>
        <source>Settings for call time 2 (usually evening/weekend):</source>
        <translation>Oppsett for ringetidspunkt 2 (vanligvis kveld/helg):</translation>
    </message>
    <message>
        <source>Convert data file from version 2.0</source>
        <translation>Konverter datafil fra versjon 2.0</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ferdig</translation>
    </message>
    <message>
        <source>If you have used the previous version of Linjemon (version 2.0), you can convert its data file to the new format by clicking the button below.</source>
        <translation>Hvis du har brukt forrige versjon av Linjemon (versjon 2.0), så kan du konvertere datafilen til det nye formatet ved å klikke på knappen under.         </translation>
    </message>
    <message>
        <source>You must also give the tariff group you used in the previous version.</source>
        <translation>Du må også oppgi hvilken takstgruppe du brukte i den forrige versjonen.</translation>
    </message>
    <message>
        <source>Linjemon 2.0 data file  (tlf.log)</source>
        <translation>Linjemon 2.0 - datafil  (tlf.log)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Local rate</source>
        <translation>Kommunetakst</translation>
    </message>
    <message>
        <source>Regional rate</source>
        <translation>Nærtakst</translation>
    </message>
    <message>
        <source>Long-distance rate</source>
        <translation>Fjerntakst</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Pris:</translation>
    </message>
</context>
<context>
    <name>FormButtons</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>Graphs</name>
    <message>
        <source>Days of the year</source>
        <translation>Dager i året</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Dager i måneden</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You are online. Do you want to quit anyway?</source>
        <translation>Du er koblet opp mot nettet, ønsker du likevel å avslutte?</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Advarsel!</translation>
    </message>
    <message>
        <source>Show first half-year</source>
        <translation>Vis første halvår</translation>
    </message>
    <message>
        <source>Show second half-year</source>
        <translation>Vis andre halvår</translation>
    </message>
    <message>
        <source>Total time online</source>
        <translation>Samlet tidsforbruk</translation>
    </message>
    <message>
        <source>Total phone cost</source>
        <translation>Samlet telefonkostnad</translation>
    </message>
    <message>
        <source>Total internet cost</source>
        <translation>Samlet internetkostnad</translation>
    </message>
    <message>
        <source>The name &quot;(ALL)&quot; cannot be used! It is used for totals.</source>
        <translation>Navnet &quot;(ALLE)&quot; kan ikke brukes! Dette brukes for total-beregninger.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feilmelding</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this tariff group?</source>
        <translation>Helt sikkert slette denne takstgruppen?</translation>
    </message>
    <message>
        <source>New tariff group</source>
        <translation>Ny takstgruppe</translation>
    </message>
    <message>
        <source>Name (e.g. &quot;Local rate&quot;):</source>
        <translation>Navn (f.eks &quot;Kommunetakst&quot;):</translation>
    </message>
    <message>
        <source>New internet provider</source>
        <translation>Ny internetleverandør</translation>
    </message>
    <message>
        <source>Name (e.g. &quot;HomeNet&quot;):</source>
        <translation>Navn (f.eks &quot;SN Privat&quot;):</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this internet provider?</source>
        <translation>Helt sikkert slette denne Internetleverandøren?</translation>
    </message>
    <message>
        <source>Rename user</source>
        <translation>Endre bruker</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Helt sikkert slette denne brukeren?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the setup without saving?</source>
        <translation>Helt sikkert avbryte oppsettet uten å lagre?</translation>
    </message>
    <message>
        <source>You have entered one or more invalid times. The fields concerned are marked in red.</source>
        <translation>Du har oppgitt ugyldig(e) klokkeslett. Aktuelle felter er merket med rød skrift.</translation>
    </message>
    <message>
        <source>You have entered one or more invalid numbers in the seconds/price fields. The fields concerned are marked in red.</source>
        <translation>Du har oppgitt ugyldig(e) tall i sekund/prisfeltene. Aktuelle felter er merket med rød skrift.</translation>
    </message>
    <message>
        <source>New user</source>
        <translation>Ny bruker</translation>
    </message>
    <message>
        <source>Error in the rates/prices. You cannot use a comma!</source>
        <translation>Feil i takst/priser. Du kan ikke bruke komma!</translation>
    </message>
    <message>
        <source>Are you sure you want to convert this file?</source>
        <translation>Helt sikkert konvertere denne filen?</translation>
    </message>
    <message>
        <source>Conversion finished. The old data file is now called LM.OLD</source>
        <translation>Konvertering ferdig. Gammel datafil heter nå LM.OLD</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informasjon</translation>
    </message>
    <message>
        <source>(choose date)</source>
        <translation>(velg dato)</translation>
    </message>
    <message>
        <source>You must choose a date first!</source>
        <translation>Du må velge dato først!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the data?</source>
        <translation>Er du helt sikker på at du vil slette dataene?</translation>
    </message>
    <message>
        <source>The data has been removed. Remember that all deleted data is kept in the files LM.TBK and LM.IBK</source>
        <translation>Dataene er nå fjernet. Husk at alle slettede data legges i filene LM.TBK og LM.IBK</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>time</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timer</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minutt</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutter</translation>
    </message>
    <message>
        <source>second</source>
        <translation>sekund</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>Choose date</source>
        <translation>Velg dato</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Brukernavn:</translation>
    </message>
    <message>
        <source>You have now been online for</source>
        <translation>Du har nå vært logget på i</translation>
    </message>
    <message>
        <source>Linjemon 3.0 - keeps account of your time online</source>
        <translation>Linjemon 3.0 - holder regnskap med tiden på nett</translation>
    </message>
    <message>
        <source>Reading the data file...</source>
        <translation>Leser datafilen...</translation>
    </message>
</context>
<context>
    <name>OnlineTab</name>
    <message>
        <source>Connection without a window: network, NetworkManager, program...</source>
        <translation>Tilkobling uten vindu: nettverk, NetworkManager, program...</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Tilkobling</translation>
    </message>
    <message>
        <source>Signs that the line is up</source>
        <translation>Tegn på at linjen er oppe</translation>
    </message>
    <message>
        <source>Besides the window titles under Startup, Linjemon sees that you are online when one of these exists. Pick from the list or type the name; a * at the end takes in every name that begins that way (ppp*).</source>
        <translation>Utenom vindustitlene under Oppstart ser Linjemon at du er tilkoblet når ett av disse finnes. Velg i listen eller skriv navnet; en * til slutt tar med alle navn som begynner slik (ppp*).</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Nettverksgrensesnitt</translation>
    </message>
    <message>
        <source>NetworkManager connection</source>
        <translation>NetworkManager-tilkobling</translation>
    </message>
    <message>
        <source>Running program</source>
        <translation>Program som kjører</translation>
    </message>
    <message>
        <source>Also every metered connection in NetworkManager</source>
        <translation>Også alle forbruksmålte tilkoblinger i NetworkManager</translation>
    </message>
    <message>
        <source>Asking …</source>
        <translation>Spør …</translation>
    </message>
    <message>
        <source>Watched</source>
        <translation>Følges</translation>
    </message>
    <message>
        <source>Not watched: no system bus</source>
        <translation>Følges ikke: ingen systembuss</translation>
    </message>
    <message>
        <source>Not watched: NetworkManager is not running</source>
        <translation>Følges ikke: NetworkManager kjører ikke</translation>
    </message>
    <message>
        <source>Not watched: NetworkManager does not answer</source>
        <translation>Følges ikke: NetworkManager svarer ikke</translation>
    </message>
    <message>
        <source>Not watched: an unknown answer from NetworkManager</source>
        <translation>Følges ikke: ukjent svar fra NetworkManager</translation>
    </message>
    <message>
        <source>Not watched: the list cannot be read</source>
        <translation>Følges ikke: listen kan ikke leses</translation>
    </message>
</context>
<context>
    <name>Programs</name>
    <message>
        <source>no display; Linjemon runs headless on %1 and, as lm.ini [TILKOBLING] names nothing to watch, records while an interface of the default route is up</source>
        <translation>no display; Linjemon runs headless on %1 and, as lm.ini [TILKOBLING] names nothing to watch, records while an interface of the default route is up</translation>
    </message>
    <message>
        <source>no display; Linjemon runs headless on %1 and records what lm.ini [TILKOBLING] watches</source>
        <translation>no display; Linjemon runs headless on %1 and records what lm.ini [TILKOBLING] watches</translation>
    </message>
    <message>
        <source>removed %1, left by an interrupted write, from %2</source>
        <translation>removed %1, left by an interrupted write, from %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two folder names, one of which holds the records</extracomment>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>%1 record(s) kept in %2 while %3 could not be written are now in the logs</source>
        <translation>%1 record(s) kept in %2 while %3 could not be written are now in the logs</translation>
    </message>
    <message>
        <source>another Linjemon (process %1 on %2) has locked %3, which this one could not lock at its start; both record there</source>
        <translation>another Linjemon (process %1 on %2) has locked %3, which this one could not lock at its start; both record there</translation>
    </message>
    <message>
        <source>%1; Linjemon records without the lock</source>
        <translation>%1; Linjemon records without the lock</translation>
    </message>
    <message>
        <source>created the data directory %1, named by Hovedsti in %2</source>
        <translation>created the data directory %1, named by Hovedsti in %2</translation>
    </message>
    <message>
        <source>already running on %1 (process %2)</source>
        <translation>already running on %1 (process %2)</translation>
    </message>
    <message>
        <source>already running on %1</source>
        <translation>already running on %1</translation>
    </message>
    <message>
        <source>it could not be asked to show its %1 window: %2</source>
        <translation>it could not be asked to show its %1 window: %2</translation>
    </message>
    <message>
        <source>lm.lock cannot be made</source>
        <translation>lm.lock cannot be made</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2); Linjemon records and writes the logs as soon as it can</source>
        <translation>%1 cannot be written (%2); Linjemon records and writes the logs as soon as it can</translation>
    </message>
    <message>
        <source>a system tray is there now; the icon is shown</source>
        <translation>a system tray is there now; the icon is shown</translation>
    </message>
    <message>
        <source>no system tray is available; Linjemon records without an icon</source>
        <translation>no system tray is available; Linjemon records without an icon</translation>
    </message>
    <message>
        <source>Wayland display without X11; the window titles are not watched, only the interfaces, connections and programs of lm.ini [TILKOBLING]</source>
        <translation>Wayland display without X11; the window titles are not watched, only the interfaces, connections and programs of lm.ini [TILKOBLING]</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>The log file cannot be written (%1). Linjemon tries again every second; nothing is lost as long as the program runs.</source>
        <translation>Loggfilen kan ikke skrives (%1). Linjemon prøver igjen hvert sekund; ingenting går tapt så lenge programmet kjører.</translation>
    </message>
    <message>
        <source>The backup of the log file could not be made (%1). The log file itself is untouched.</source>
        <translation>Sikkerhetskopien av loggfilen kunne ikke lages (%1). Selve loggfilen er urørt.</translation>
    </message>
    <message>
        <source>The log file is written as usual again.</source>
        <translation>Loggfilen skrives igjen som normalt.</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>Time online</source>
        <translation>Tidsforbruk</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gjennomsnitt</translation>
    </message>
    <message>
        <source>This week:</source>
        <translation>Denne uken:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Periode:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Monday  </source>
        <translation>Mandag  </translation>
    </message>
    <message>
        <source>Tuesday  </source>
        <translation>Tirsdag  </translation>
    </message>
    <message>
        <source>Wednesday  </source>
        <translation>Onsdag  </translation>
    </message>
    <message>
        <source>Thursday  </source>
        <translation>Torsdag  </translation>
    </message>
    <message>
        <source>Friday  </source>
        <translation>Fredag  </translation>
    </message>
    <message>
        <source>Saturday  </source>
        <translation>Lørdag  </translation>
    </message>
    <message>
        <source>Sunday  </source>
        <translation>Søndag  </translation>
    </message>
    <message>
        <source>Phone cost</source>
        <translation>Telefonkostnad</translation>
    </message>
    <message>
        <source>Internet cost</source>
        <translation>Internetkostnad</translation>
    </message>
    <message>
        <source>Today:</source>
        <translation>I dag:</translation>
    </message>
    <message>
        <source>July </source>
        <translation>Juli </translation>
    </message>
    <message>
        <source>August </source>
        <translation>August </translation>
    </message>
    <message>
        <source>September </source>
        <translation>September </translation>
    </message>
    <message>
        <source>October </source>
        <translation>Oktober </translation>
    </message>
    <message>
        <source>November </source>
        <translation>November </translation>
    </message>
    <message>
        <source>December </source>
        <translation>Desember </translation>
    </message>
    <message>
        <source>January  </source>
        <translation>Januar  </translation>
    </message>
    <message>
        <source>February  </source>
        <translation>Februar  </translation>
    </message>
    <message>
        <source>March  </source>
        <translation>Mars  </translation>
    </message>
    <message>
        <source>April  </source>
        <translation>April  </translation>
    </message>
    <message>
        <source>May  </source>
        <translation>Mai  </translation>
    </message>
    <message>
        <source>June  </source>
        <translation>Juni  </translation>
    </message>
    <message>
        <source>Summary - %1 %2 %3</source>
        <translation>Sammendrag - %1 %2.%3</translation>
    </message>
    <message>
        <source>Year %1:</source>
        <translation>Hele %1:</translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <source>Choose user</source>
        <translation>Velg bruker</translation>
    </message>
    <message>
        <source>Right-click for the zoom menu</source>
        <translation>Høyreklikk for zoom-meny</translation>
    </message>
    <message>
        <source>Normal size</source>
        <translation>Normal størrelse</translation>
    </message>
    <message>
        <source>Zoom to area</source>
        <translation>Zoom område</translation>
    </message>
    <message>
        <source>Show the data as a table</source>
        <translation>Se data i tabellform</translation>
    </message>
    <message>
        <source>Show the data as a graph</source>
        <translation>Se data grafisk</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Uke</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>År</translation>
    </message>
    <message>
        <source>Trend - Month</source>
        <translation>Trendgrafikk - Måned</translation>
    </message>
    <message>
        <source>Trend - Year</source>
        <translation>Trendgrafikk - År</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Lukk vindu</translation>
    </message>
    <message>
        <source>Total time online</source>
        <translation>Samlet tidsforbruk</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gjennomsnitt</translation>
    </message>
    <message>
        <source>Drag graph</source>
        <translation>Dra grafikk</translation>
    </message>
    <message>
        <source>Drag and zoom</source>
        <translation>Dra og zoom</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Denne uke</translation>
    </message>
    <message>
        <source>Back to the current week</source>
        <translation>Gå tilbake til inneværende uke</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Forrige uke</translation>
    </message>
    <message>
        <source>One week back</source>
        <translation>Gå en uke tilbake</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Neste uke</translation>
    </message>
    <message>
        <source>One week forward</source>
        <translation>Gå en uke frem</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dette år</translation>
    </message>
    <message>
        <source>Back to the current year</source>
        <translation>Gå tilbake til inneværende år</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Forrige år</translation>
    </message>
    <message>
        <source>One year back</source>
        <translation>Gå ett år tilbake</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Neste år</translation>
    </message>
    <message>
        <source>One year forward</source>
        <translation>Gå ett år frem</translation>
    </message>
    <message>
        <source>Switch between the first and second half of the year</source>
        <translation>Bytt mellom første og andre halvår</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Denne mnd</translation>
    </message>
    <message>
        <source>Back to the current month</source>
        <translation>Gå tilbake til inneværende måned</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Forrige mnd</translation>
    </message>
    <message>
        <source>One month back</source>
        <translation>Gå en måned tilbake</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Neste mnd</translation>
    </message>
    <message>
        <source>One month forward</source>
        <translation>Gå en måned frem</translation>
    </message>
    <message>
        <source>Updating the tables - one moment .....</source>
        <translation>Oppdaterer tabellene - et øyeblikk .....                    </translation>
    </message>
    <message>
        <source>  Monday      Tuesday   Wednesday  Thursday     Friday     Saturday     Sunday</source>
        <translation>  Mandag      Tirsdag     Onsdag    Torsdag     Fredag      Lørdag      Søndag</translation>
    </message>
    <message>
        <source>       July            August      September     October     November    December</source>
        <translation>       Juli            August      September     Oktober     November    Desember</translation>
    </message>
    <message>
        <source>   January        February          March            April              May             June</source>
        <translation>    Januar         Februar           Mars            April              Mai             Juni</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapportering</translation>
    </message>
</context>
<context>
    <name>Service</name>
    <message>
        <source>there is no system bus</source>
        <translation>there is no system bus</translation>
    </message>
    <message>
        <source>NetworkManager is not on the system bus</source>
        <translation>NetworkManager is not on the system bus</translation>
    </message>
    <message>
        <source>NetworkManager does not answer</source>
        <translation>NetworkManager does not answer</translation>
    </message>
    <message>
        <source>NetworkManager answers in a form Linjemon does not understand</source>
        <translation>NetworkManager answers in a form Linjemon does not understand</translation>
    </message>
    <message>
        <source>NetworkManager can be watched again</source>
        <translation>NetworkManager can be watched again</translation>
    </message>
    <message>
        <source>the NetworkManager connections of lm.ini [TILKOBLING] cannot be watched: %1; looking again</source>
        <translation>the NetworkManager connections of lm.ini [TILKOBLING] cannot be watched: %1; looking again</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>(Register new)</source>
        <translation>(Registrer ny)</translation>
    </message>
    <message>
        <source>The settings cannot be saved because lm.ini cannot be read. The file is left unchanged.</source>
        <translation>Innstillingene kan ikke lagres fordi lm.ini ikke kan leses. Filen blir ikke endret.</translation>
    </message>
    <message>
        <source>That name is taken. Choose another name.</source>
        <translation>Navnet finnes allerede. Velg et annet navn.</translation>
    </message>
    <message>
        <source>Linjemon uses that name itself; it cannot be chosen.</source>
        <translation>Navnet brukes av Linjemon selv og kan ikke velges.</translation>
    </message>
    <message>
        <source>The name cannot contain the character &quot;=&quot;.</source>
        <translation>Navnet kan ikke inneholde tegnet &quot;=&quot;.</translation>
    </message>
    <message>
        <source>Start cost and free use cannot contain spaces. The fields concerned are marked in red.</source>
        <translation>Oppstartkostnad og fri bruk kan ikke inneholde mellomrom. Aktuelle felter er merket med rød skrift.</translation>
    </message>
    <message>
        <source>These settings in lm.ini were not numbers and have been given their default value:</source>
        <translation>Disse innstillingene i lm.ini var ikke tall og har fått standardverdien:</translation>
    </message>
    <message>
        <source>The sound file cannot be played and has been removed from the setup:</source>
        <translation>Lydfilen kan ikke spilles av og er tatt bort fra oppsettet:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>Phone costs</source>
        <translation>Telefonkostnader</translation>
    </message>
    <message>
        <source>Internet costs</source>
        <translation>Internetkostnader</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dansk</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engelsk</translation>
    </message>
    <message>
        <source>Linjemon setup</source>
        <translation>Oppsett av Linjemon</translation>
    </message>
    <message>
        <source>Save setup</source>
        <translation>Lagre oppsett</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Oppstart</translation>
    </message>
    <message>
        <source>Internet payment</source>
        <translation>Betaling for internet</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Brukere</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Forsinkelse</translation>
    </message>
    <message>
        <source>Which programs keep you online?</source>
        <translation>Hvilke program holder deg på nett?</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tittel</translation>
    </message>
    <message>
        <source>Phone costs and tariff zones</source>
        <translation>Telefonkostnader og takstsoner</translation>
    </message>
    <message>
        <source>Time span</source>
        <translation>Tidsrom</translation>
    </message>
    <message>
        <source>Charging basis</source>
        <translation>Betalingsgrunnlag</translation>
    </message>
    <message>
        <source>Applies on the days</source>
        <translation>Gjelder for dagene</translation>
    </message>
    <message>
        <source>Free use a month</source>
        <translation>Fri bruk pr mnd</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Antall sekund</translation>
    </message>
    <message>
        <source>Price in kroner</source>
        <translation>Pris i kroner</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Hverdager</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Lørdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Søndag</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>antall minutter</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Slett post</translation>
    </message>
    <message>
        <source>Free use in minutes a month:</source>
        <translation>Fri bruk i minutter pr mnd:</translation>
    </message>
    <message>
        <source>Start cost in kroner:</source>
        <translation>Oppstartkostnad i kroner:</translation>
    </message>
    <message>
        <source>Do you pay for the internet?</source>
        <translation>Betaler du for internet?</translation>
    </message>
    <message>
        <source>Information while online</source>
        <translation>Informasjon underveis</translation>
    </message>
    <message>
        <source>First alert after</source>
        <translation>Første varsling etter</translation>
    </message>
    <message>
        <source>then an alert every</source>
        <translation>så varsling for hvert</translation>
    </message>
    <message>
        <source>Sound alert</source>
        <translation>Lydvarsling</translation>
    </message>
    <message>
        <source>Test sound</source>
        <translation>Lydtest</translation>
    </message>
    <message>
        <source>No sound alert</source>
        <translation>Ingen lydvarsling</translation>
    </message>
    <message>
        <source>times</source>
        <translation>ganger</translation>
    </message>
    <message>
        <source>Choose a sound file for the alarm</source>
        <translation>Velg lydfil til alarm</translation>
    </message>
    <message>
        <source>Visual alert</source>
        <translation>Visuell varsel</translation>
    </message>
    <message>
        <source>Alert with a &apos;Box&apos;</source>
        <translation>Varsle med &apos;Boks&apos;</translation>
    </message>
    <message>
        <source>Do several people use the internet from your computer?</source>
        <translation>Er det flere som bruker internet fra din maskin?</translation>
    </message>
    <message>
        <source>No login at start</source>
        <translation>Ingen login ved oppstart</translation>
    </message>
    <message>
        <source>Log in at start</source>
        <translation>Bruk login ved oppstart</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>Brukere:</translation>
    </message>
    <message>
        <source>New user</source>
        <translation>Ny bruker</translation>
    </message>
    <message>
        <source>Rename user</source>
        <translation>Endre bruker</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Slett bruker</translation>
    </message>
    <message>
        <source>Delay while connecting</source>
        <translation>Avvik under oppkobling</translation>
    </message>
    <message>
        <source>Which language do you want Linjemon to use?</source>
        <translation>Hvilket språk ønsker du at Linjemon skal bruke?</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norsk</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svensk</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>In the fields below, give the title of the program or programs that start when you go online. If you are not sure of the title, press the &apos;Find&apos; button for a list of the programs running on your computer.</source>
        <translation>I feltene under angir du tittelen på det eller de programmene som starter når du kobler deg opp på nettet. Hvis du ikke er sikker på hva tittelen er, så kan du trykke på &apos;Søk&apos;-knappen for å få en oversikt over aktive program på maskinen din.</translation>
    </message>
    <message>
        <source>NB! If you are the only one who uses this computer for the internet, leave this empty. If you register one or more names, you will be asked for your name each time you go online.</source>
        <translation>NB! Hvis det bare er du som bruker maskinen til internet, så bør du ikke fylle inn noe her. Hvis du registrerer ett eller flere navn, så vil du bli spurt om navn hver gang du logger deg på nettet.</translation>
    </message>
    <message>
        <source>Here you give the delay from Linjemon starting until the costs actually begin to run. If, for example, you pay for your internet connection and it takes 30 seconds from the line opening until you are logged in with </source>
        <translation>Her registrerer du avviket fra Linjemon starter, til de faktiske kostnadene begynner å løpe. Hvis du f.eks må betale for internet-oppkoblingen din, og det tar 30 sekunder fra linje er åpen til du er logget på hos </translation>
    </message>
    <message>
        <source>your internet provider, you may choose -30 sec for &quot;Internet costs&quot; below. For the phone&apos;s ticks it may be the other way round: Linjemon probably waits a few seconds before it starts, so add those as plus seconds to &quot;Phone costs&quot; below.</source>
        <translation>internetleverandøren - da kan du velge -30 sek på &quot;Internetkostnader&quot; under. For tellerskrittene er det kanskje motsatt - Linjemon venter sikkert noen sekunder før det starter, da legger du til de som pluss-sekunder på &quot;Telefonkostnader&quot; under.</translation>
    </message>
    <message>
        <source>Swedish translation: the Linjemon project
Danish translation: the Linjemon project</source>
        <translation>Svensk språkdrakt: Linjemon-prosjektet
Dansk sprogdragt: Linjemon-projektet</translation>
    </message>
    <message>
        <source>Choose WAV file</source>
        <translation>Velg WAV-fil</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
</context>
<context>
    <name>SetupPhone</name>
    <message>
        <source>Start cost in kroner:</source>
        <translation>Oppstartkostnad i kroner:</translation>
    </message>
</context>
<context>
    <name>SetupRepeat</name>
    <message>
        <source>minutes</source>
        <translation>minutt</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>The period could not be saved in lm.ini (%1). It applies until the window is closed.</source>
        <translation>Perioden kunne ikke lagres i lm.ini (%1). Den gjelder til vinduet lukkes.</translation>
    </message>
    <message>
        <source>Time online</source>
        <translation>Tidsforbruk</translation>
    </message>
    <message>
        <source>This week:</source>
        <translation>Denne uken:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Periode:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Sponsor this program, I need a new PC!</source>
        <translation>Bli sponsor av programmet, jeg trenger ny PC!</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Lukk vindu</translation>
    </message>
    <message>
        <source>Edit data</source>
        <translation>Endre data</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Oppsett</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporter</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>Om Linjemon..</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Linjemon - Starting</source>
        <translation>Linjemon - Oppstart</translation>
    </message>
    <message>
        <source>Connection detected....</source>
        <translation>Oppkopling registrert....</translation>
    </message>
    <message>
        <source>Choose user:</source>
        <translation>Velg bruker:</translation>
    </message>
    <message>
        <source>Active programs</source>
        <translation>Aktive program</translation>
    </message>
    <message>
        <source>Double-click the title you want to use</source>
        <translation>Dobbelklikk på den riktige tittelen som du ønsker å bruke</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Linjemon - keeps an eye on time and cost online</source>
        <translation>Linjemon - holder øye med tid og kostnad på nett</translation>
    </message>
    <message>
        <source>Below are all the programs running on your computer right now. Remember that you must be online to find the right title! Look for programs with a text such as your provider&apos;s name or, for example, the name of your modem.</source>
        <translation>Under ser du alle programmene som er aktiv på din maskin akkurat nå. Husk at du må være oppkoblet mot nettet hvis du ønsker å finne den rette tittelen! Se etter programmer med tekst a&apos;la &apos;Telepost&apos;, &apos;Schibsted Nett&apos; eller f.eks navnet på modemet ditt.</translation>
    </message>
    <message>
        <source>Find title</source>
        <translation>Finn tittel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Åpne</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avslutt</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <source>(ALL)</source>
        <translation>(ALLE)</translation>
    </message>
</context>
<context>
    <name>Volume</name>
    <message>
        <source>Linjemon - online %1</source>
        <translation>Linjemon - på nett %1</translation>
    </message>
    <message>
        <source>Received %1, sent %2</source>
        <translation>Mottatt %1, sendt %2</translation>
    </message>
    <message>
        <source>Data volume - %1</source>
        <translation>Datavolum - %1</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Mottatt</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Sendt</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
</context>
</TS>
