<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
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
        <translation>Linjemon är gratis. Har du frågor, förslag eller hittat ett fel, så skicka ett e-brev, så svarar vi så snart vi kan.</translation>
    </message>
    <message>
        <source>Remember to give the version number and the tariff group you use.</source>
        <translation>Ange gärna versionsnumret och vilken taxegrupp du använder.</translation>
    </message>
    <message>
        <source>Back  </source>
        <translation>Tilbake  </translation>
    </message>
    <message>
        <source>Linjemon - Version 3.0</source>
        <translation>Linjemon - Version 3.0</translation>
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
        <translation>Version 3.0, 17 september 1996</translation>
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
        <translation>Starta Linjemon när jag loggar in</translation>
    </message>
    <message>
        <source>Starting at login could not be changed:
%1</source>
        <translation>Start vid inloggning kunde inte ändras:
%1</translation>
    </message>
</context>
<context>
    <name>Budget</name>
    <message>
        <source>&amp;Budget</source>
        <translation>&amp;Budget</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Budget for %1</source>
        <translation>Budget för %1</translation>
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
        <translation>Internet</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Använt</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>At month end</source>
        <translation>Vid månadens slut</translation>
    </message>
    <message>
        <source>Runs out</source>
        <translation>Tar slut</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timmar</translation>
    </message>
    <message>
        <source>kr</source>
        <translation>kr</translation>
    </message>
    <message>
        <source>(no budget)</source>
        <translation>(ingen budget)</translation>
    </message>
    <message>
        <source>lasts the month</source>
        <translation>räcker månaden ut</translation>
    </message>
    <message>
        <source>Used is the month&apos;s figures for all users, as in the summary. At month end assumes the same use per day as so far.</source>
        <translation>Använt är månadens siffror för alla användare, som i sammandraget. Vid månadens slut räknas med samma förbrukning per dag som hittills.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>The budget must be a number from 0,01 to 1000000000, for example 12 or 7,5.</source>
        <translation>Budgeten måste vara ett tal från 0,01 till 1000000000, till exempel 12 eller 7,5.</translation>
    </message>
    <message>
        <source>The budget has been changed. Do you want to save the changes?</source>
        <translation>Budgeten är ändrad. Vill du spara ändringarna?</translation>
    </message>
    <message>
        <source>Linjemon - budget</source>
        <translation>Linjemon - budget</translation>
    </message>
    <message>
        <source>%1: %2 % of the month&apos;s budget has been used (%3 of %4).</source>
        <translation>%1: %2 % av månadens budget är använd (%3 av %4).</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Jämför</translation>
    </message>
    <message>
        <source>What would it have cost?  %1 - %2</source>
        <translation>Vad hade det kostat?  %1 - %2</translation>
    </message>
    <message>
        <source>As recorded</source>
        <translation>Som registrerat</translation>
    </message>
    <message>
        <source>(active)</source>
        <translation>(aktiv)</translation>
    </message>
    <message>
        <source>Tariff</source>
        <translation>Taxa</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Leverantör</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Skillnad</translation>
    </message>
    <message>
        <source>Phone: tariff groups</source>
        <translation>Telefon: taxegrupper</translation>
    </message>
    <message>
        <source>Internet: providers</source>
        <translation>Internet: leverantörer</translation>
    </message>
    <message>
        <source>Each session is priced again as if the tariff group or provider had been active, split at its time bands. Difference is against what was paid.</source>
        <translation>Varje session är prissatt på nytt som om taxegruppen eller leverantören hade varit aktiv, delad vid dess tidszoner. Skillnad är mot det som betalades.</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Denna månad</translation>
    </message>
    <message>
        <source>The whole year</source>
        <translation>Hela året</translation>
    </message>
    <message>
        <source>The summary&apos;s period</source>
        <translation>Sammandragets period</translation>
    </message>
    <message>
        <source>No period is chosen for phone cost in the summary.</source>
        <translation>Ingen period är vald för telefonkostnad i sammandraget.</translation>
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
        <translation>Håller räkning på tiden och kostnaderna på nätet</translation>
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
        <translation>&amp;Nej</translation>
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
        <translation>&amp;Öppna</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Leta i:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Filnamn:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Filformat:</translation>
    </message>
</context>
<context>
    <name>EditData</name>
    <message>
        <source>The files could not be saved (%1). No file has been changed.</source>
        <translation>Filerna kunde inte sparas (%1). Inga filer har ändrats.</translation>
    </message>
    <message>
        <source>The files could not be saved (%1).</source>
        <translation>Filerna kunde inte sparas (%1).</translation>
    </message>
    <message>
        <source>These files could not be restored: %1</source>
        <translation>Dessa filer kunde inte återställas: %1</translation>
    </message>
    <message>
        <source>Line %1 of the data file cannot be converted:
%2

Nothing has been changed.</source>
        <translation>Rad %1 i datafilen kan inte konverteras:
%2

Ingenting har ändrats.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Filen %1 kan inte läsas.</translation>
    </message>
    <message>
        <source>The old data file %1 could not be deleted.</source>
        <translation>Den gamla datafilen %1 kunde inte raderas.</translation>
    </message>
    <message>
        <source>Edit data</source>
        <translation>Ändra data</translation>
    </message>
    <message>
        <source>Reset data</source>
        <translation>Nollställ data</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>All data of this user</source>
        <translation>Alla data för denna användare</translation>
    </message>
    <message>
        <source>From the first day to:</source>
        <translation>Från första dag till:</translation>
    </message>
    <message>
        <source>(choose date)</source>
        <translation>(välj datum)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Från</translation>
    </message>
    <message>
        <source>to the last day</source>
        <translation>till sista dag</translation>
    </message>
    <message>
        <source>to</source>
        <translation>till</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nollställ</translation>
    </message>
    <message>
        <source>Convert a data file from version 2.0</source>
        <translation>Konvertera datafil från version 2.0</translation>
    </message>
    <message>
        <source>Tariff group</source>
        <translation>Taxegrupp</translation>
    </message>
    <message>
        <source>Settings for call time 1 (usually daytime):</source>
        <translation>Inställning för ring-tidpunkt 1 (vanligtvis dag):</translation>
    </message>
    <message>
        <source>Tick length:</source>
        <translation>Markeringslängd:</translation>
    </message>
    <message>
        <source>Settings for call time 2 (usually evening/weekend):</source>
        <translation>Inställning för ring-tidpunkt 2 (vanligtvis kväll/helg):</translation>
    </message>
    <message>
        <source>Convert data file from version 2.0</source>
        <translation>Konvertera datafil från version 2.0</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>If you have used the previous version of Linjemon (version 2.0), you can convert its data file to the new format by clicking the button below.</source>
        <translation>Om du har använt föregående version av Linjemon (version 2.0), så kan du konvertera datafilen till det nya formatet genom att klicka på knappen nedan.</translation>
    </message>
    <message>
        <source>You must also give the tariff group you used in the previous version.</source>
        <translation>Du får också uppge vilken taxegrupp du använde i föregående version</translation>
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
        <translation>Dagar på året</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Dagar i månaden</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You are online. Do you want to quit anyway?</source>
        <translation>Du är uppkopplad på nätet, vill du ändå avsluta?</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Bekräfta!</translation>
    </message>
    <message>
        <source>Show first half-year</source>
        <translation>Visa första halvår</translation>
    </message>
    <message>
        <source>Show second half-year</source>
        <translation>Visa andra halvår</translation>
    </message>
    <message>
        <source>Total time online</source>
        <translation>Sammanlagd tidsförbrukning</translation>
    </message>
    <message>
        <source>Total phone cost</source>
        <translation>Sammanlagd telefonkostnad</translation>
    </message>
    <message>
        <source>Total internet cost</source>
        <translation>Sammanlagd internetkostnad</translation>
    </message>
    <message>
        <source>The name &quot;(ALL)&quot; cannot be used! It is used for totals.</source>
        <translation>Namnet &quot;(ALLA)&quot; kan inte användas! Det används för totalberäkningar.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Felmeddelande</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this tariff group?</source>
        <translation>Är du säker på att du vill radera denna taxegrupp?</translation>
    </message>
    <message>
        <source>New tariff group</source>
        <translation>Ny taxegrupp</translation>
    </message>
    <message>
        <source>Name (e.g. &quot;Local rate&quot;):</source>
        <translation>Namn (t ex &quot;Närsamtal&quot;):</translation>
    </message>
    <message>
        <source>New internet provider</source>
        <translation>Ny internetleverantör</translation>
    </message>
    <message>
        <source>Name (e.g. &quot;HomeNet&quot;):</source>
        <translation>Namn (t ex &quot;Tele2&quot;):</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this internet provider?</source>
        <translation>Är du säker på att du vill radera denna Internetleverantör?</translation>
    </message>
    <message>
        <source>Rename user</source>
        <translation>Ändra användare</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Är du säker på att du vill radera denna användare?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the setup without saving?</source>
        <translation>Är du säker på att du vill avbryta inställningar utan att spara?</translation>
    </message>
    <message>
        <source>You have entered one or more invalid times. The fields concerned are marked in red.</source>
        <translation>Du har angivit ogiltiga klockslag. Aktuella fält är markerade med röd text.</translation>
    </message>
    <message>
        <source>You have entered one or more invalid numbers in the seconds/price fields. The fields concerned are marked in red.</source>
        <translation>Du har angivit ogiltiga tal i sekund/prisfälten. Aktuella fält är markerade med röd text.</translation>
    </message>
    <message>
        <source>New user</source>
        <translation>Ny användare</translation>
    </message>
    <message>
        <source>Error in the rates/prices. You cannot use a comma!</source>
        <translation>Fel i taxor/priser. Du kan inte använda kommatecken!</translation>
    </message>
    <message>
        <source>Are you sure you want to convert this file?</source>
        <translation>Är du säker på att du vill konvertera denna fil?</translation>
    </message>
    <message>
        <source>Conversion finished. The old data file is now called LM.OLD</source>
        <translation>Konverteringen är färdig. Den gamla datafilen heter nu LM.OLD</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>(choose date)</source>
        <translation>(välj datum)</translation>
    </message>
    <message>
        <source>You must choose a date first!</source>
        <translation>Du måste välja datum först!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the data?</source>
        <translation>Är du säker på att du vill radera informationen?</translation>
    </message>
    <message>
        <source>The data has been removed. Remember that all deleted data is kept in the files LM.TBK and LM.IBK</source>
        <translation>Informationen är nu borttagen. Observera att all raderad data läggs i filerna LM.TBK och LM.IBK</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>timma</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timmar</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minut</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuter</translation>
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
        <translation>Välj datum</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Användare:</translation>
    </message>
    <message>
        <source>You have now been online for</source>
        <translation>Du har nu varit påloggad i</translation>
    </message>
    <message>
        <source>Linjemon 3.0 - keeps account of your time online</source>
        <translation>Linjemon 3.0 - håller räkning på tiden på nätet</translation>
    </message>
    <message>
        <source>Reading the data file...</source>
        <translation>Läser datafilen...</translation>
    </message>
</context>
<context>
    <name>OnlineTab</name>
    <message>
        <source>Connection without a window: network, NetworkManager, program...</source>
        <translation>Anslutning utan fönster: nätverk, NetworkManager, program...</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Anslutning</translation>
    </message>
    <message>
        <source>Signs that the line is up</source>
        <translation>Tecken på att linjen är uppe</translation>
    </message>
    <message>
        <source>Besides the window titles under Startup, Linjemon sees that you are online when one of these exists. Pick from the list or type the name; a * at the end takes in every name that begins that way (ppp*).</source>
        <translation>Utöver fönstertitlarna under Uppstart ser Linjemon att du är ansluten när något av dessa finns. Välj i listan eller skriv namnet; en * sist tar med alla namn som börjar så (ppp*).</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Nätverksgränssnitt</translation>
    </message>
    <message>
        <source>NetworkManager connection</source>
        <translation>NetworkManager-anslutning</translation>
    </message>
    <message>
        <source>Running program</source>
        <translation>Program som körs</translation>
    </message>
    <message>
        <source>Also every metered connection in NetworkManager</source>
        <translation>Även alla anslutningar med datapriser i NetworkManager</translation>
    </message>
    <message>
        <source>Asking …</source>
        <translation>Frågar …</translation>
    </message>
    <message>
        <source>Watched</source>
        <translation>Följs</translation>
    </message>
    <message>
        <source>Not watched: no system bus</source>
        <translation>Följs inte: ingen systembuss</translation>
    </message>
    <message>
        <source>Not watched: NetworkManager is not running</source>
        <translation>Följs inte: NetworkManager körs inte</translation>
    </message>
    <message>
        <source>Not watched: NetworkManager does not answer</source>
        <translation>Följs inte: NetworkManager svarar inte</translation>
    </message>
    <message>
        <source>Not watched: an unknown answer from NetworkManager</source>
        <translation>Följs inte: okänt svar från NetworkManager</translation>
    </message>
    <message>
        <source>Not watched: the list cannot be read</source>
        <translation>Följs inte: listan kan inte läsas</translation>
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
        <translation>Loggfilen kan inte skrivas (%1). Linjemon försöker igen varje sekund; inget går förlorat så länge programmet körs.</translation>
    </message>
    <message>
        <source>The backup of the log file could not be made (%1). The log file itself is untouched.</source>
        <translation>Säkerhetskopian av loggfilen kunde inte göras (%1). Själva loggfilen är orörd.</translation>
    </message>
    <message>
        <source>The log file is written as usual again.</source>
        <translation>Loggfilen skrivs igen som vanligt.</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>Time online</source>
        <translation>Tidsförbrukning</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Genomsnitt</translation>
    </message>
    <message>
        <source>This week:</source>
        <translation>Denna vecka:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Från</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>Monday  </source>
        <translation>Måndag  </translation>
    </message>
    <message>
        <source>Tuesday  </source>
        <translation>Tisdag  </translation>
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
        <translation>Lördag  </translation>
    </message>
    <message>
        <source>Sunday  </source>
        <translation>Söndag  </translation>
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
        <translation>Augusti </translation>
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
        <translation>December </translation>
    </message>
    <message>
        <source>January  </source>
        <translation>Januari  </translation>
    </message>
    <message>
        <source>February  </source>
        <translation>Februari  </translation>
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
        <translation>Maj  </translation>
    </message>
    <message>
        <source>June  </source>
        <translation>Juni  </translation>
    </message>
    <message>
        <source>Summary - %1 %2 %3</source>
        <translation>Sammandrag - %1 %2.%3</translation>
    </message>
    <message>
        <source>Year %1:</source>
        <translation>Hela %1:</translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <source>Choose user</source>
        <translation>Välj användare</translation>
    </message>
    <message>
        <source>Right-click for the zoom menu</source>
        <translation>Högerklick för zoommeny</translation>
    </message>
    <message>
        <source>Normal size</source>
        <translation>Normal förstoring</translation>
    </message>
    <message>
        <source>Zoom to area</source>
        <translation>Zoomområde</translation>
    </message>
    <message>
        <source>Show the data as a table</source>
        <translation>Visa data i tabellform</translation>
    </message>
    <message>
        <source>Show the data as a graph</source>
        <translation>Se data grafiskt</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Vecka</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>År</translation>
    </message>
    <message>
        <source>Trend - Month</source>
        <translation>Diagram - Månad</translation>
    </message>
    <message>
        <source>Trend - Year</source>
        <translation>Diagram - År</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Stäng fönster</translation>
    </message>
    <message>
        <source>Total time online</source>
        <translation>Sammanlagd tidsförbrukning</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Genomsnitt</translation>
    </message>
    <message>
        <source>Drag graph</source>
        <translation>Panorera</translation>
    </message>
    <message>
        <source>Drag and zoom</source>
        <translation>Panorera och zooma</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Denna vecka</translation>
    </message>
    <message>
        <source>Back to the current week</source>
        <translation>Gå tillbaka till nuvarande vecka</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Tidigare vecka</translation>
    </message>
    <message>
        <source>One week back</source>
        <translation>Gå en vecka bakåt</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Nästa vecka</translation>
    </message>
    <message>
        <source>One week forward</source>
        <translation>Gå en vecka framåt</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Detta år</translation>
    </message>
    <message>
        <source>Back to the current year</source>
        <translation>Gå tillbaka till nuvarande år</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Tidigare år</translation>
    </message>
    <message>
        <source>One year back</source>
        <translation>Gå ett år bakåt</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Nästa år</translation>
    </message>
    <message>
        <source>One year forward</source>
        <translation>Gå ett år framåt</translation>
    </message>
    <message>
        <source>Switch between the first and second half of the year</source>
        <translation>Byt mellan förste och andra halvår</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Denna mnd</translation>
    </message>
    <message>
        <source>Back to the current month</source>
        <translation>Gå tillbaka till nuvarande månad</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Tidigare mnd</translation>
    </message>
    <message>
        <source>One month back</source>
        <translation>Gå en månad bakåt</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nästa mnd</translation>
    </message>
    <message>
        <source>One month forward</source>
        <translation>Gå en månad framåt</translation>
    </message>
    <message>
        <source>Updating the tables - one moment .....</source>
        <translation>Uppdaterar tabellerna - ett ögonblick...                    </translation>
    </message>
    <message>
        <source>  Monday      Tuesday   Wednesday  Thursday     Friday     Saturday     Sunday</source>
        <translation>  Måndag      Tisdag     Onsdag    Torsdag     Fredag      Lördag      Söndag</translation>
    </message>
    <message>
        <source>       July            August      September     October     November    December</source>
        <translation>       Juli            Augusti     September     Oktober     November    December</translation>
    </message>
    <message>
        <source>   January        February          March            April              May             June</source>
        <translation>    Januari        Februari          Mars            April              Maj             Juni</translation>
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
        <translation>(Registrera ny)</translation>
    </message>
    <message>
        <source>The settings cannot be saved because lm.ini cannot be read. The file is left unchanged.</source>
        <translation>Inställningarna kan inte sparas eftersom lm.ini inte kan läsas. Filen lämnas orörd.</translation>
    </message>
    <message>
        <source>That name is taken. Choose another name.</source>
        <translation>Namnet finns redan. Välj ett annat namn.</translation>
    </message>
    <message>
        <source>Linjemon uses that name itself; it cannot be chosen.</source>
        <translation>Namnet används av Linjemon själv och kan inte väljas.</translation>
    </message>
    <message>
        <source>The name cannot contain the character &quot;=&quot;.</source>
        <translation>Namnet kan inte innehålla tecknet &quot;=&quot;.</translation>
    </message>
    <message>
        <source>Start cost and free use cannot contain spaces. The fields concerned are marked in red.</source>
        <translation>Kopplingskostnad och fritt bruk får inte innehålla mellanslag. Aktuella fält är markerade med röd text.</translation>
    </message>
    <message>
        <source>These settings in lm.ini were not numbers and have been given their default value:</source>
        <translation>Dessa inställningar i lm.ini var inte tal och har fått standardvärdet:</translation>
    </message>
    <message>
        <source>The sound file cannot be played and has been removed from the setup:</source>
        <translation>Ljudfilen kan inte spelas upp och har tagits bort från inställningarna:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Sök</translation>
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
        <translation>Engelska</translation>
    </message>
    <message>
        <source>Linjemon setup</source>
        <translation>Linjemon - Inställningar</translation>
    </message>
    <message>
        <source>Save setup</source>
        <translation>Spara inställningar</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Uppstart</translation>
    </message>
    <message>
        <source>Internet payment</source>
        <translation>Betalning för internet</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Fördröjning</translation>
    </message>
    <message>
        <source>Which programs keep you online?</source>
        <translation>Vilket program kopplar upp dig på nätet?</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Phone costs and tariff zones</source>
        <translation>Telefonkostnader och taxezoner</translation>
    </message>
    <message>
        <source>Time span</source>
        <translation>Tidsomfång</translation>
    </message>
    <message>
        <source>Charging basis</source>
        <translation>Betalningsunderlag</translation>
    </message>
    <message>
        <source>Applies on the days</source>
        <translation>Gäller för dagarna</translation>
    </message>
    <message>
        <source>Free use a month</source>
        <translation>Fritt bruk/mnd</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Från</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Antal sekunder</translation>
    </message>
    <message>
        <source>Price in kroner</source>
        <translation>Pris i kronor</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Vardagar</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Lördag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Söndag</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>antal minuter</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Radera post</translation>
    </message>
    <message>
        <source>Free use in minutes a month:</source>
        <translation>Fritt bruk i minuter/mnd:</translation>
    </message>
    <message>
        <source>Start cost in kroner:</source>
        <translation>Kopplingskostnad i kronor:</translation>
    </message>
    <message>
        <source>Do you pay for the internet?</source>
        <translation>Betalar du för internet?</translation>
    </message>
    <message>
        <source>Information while online</source>
        <translation>Inställningar för alarm</translation>
    </message>
    <message>
        <source>First alert after</source>
        <translation>Första varsling efter</translation>
    </message>
    <message>
        <source>then an alert every</source>
        <translation>sen varsling var</translation>
    </message>
    <message>
        <source>Sound alert</source>
        <translation>Ljudvarsling</translation>
    </message>
    <message>
        <source>Test sound</source>
        <translation>Ljudtest</translation>
    </message>
    <message>
        <source>No sound alert</source>
        <translation>Ingen ljudvarsling</translation>
    </message>
    <message>
        <source>times</source>
        <translation>gånger</translation>
    </message>
    <message>
        <source>Choose a sound file for the alarm</source>
        <translation>Välj ljudfil till alarm</translation>
    </message>
    <message>
        <source>Visual alert</source>
        <translation>Visuell varsling</translation>
    </message>
    <message>
        <source>Alert with a &apos;Box&apos;</source>
        <translation>Varsla med &apos;Box&apos;</translation>
    </message>
    <message>
        <source>Do several people use the internet from your computer?</source>
        <translation>Är det flera som använder internet från din dator?</translation>
    </message>
    <message>
        <source>No login at start</source>
        <translation>Ingen inlogging vid uppstart</translation>
    </message>
    <message>
        <source>Log in at start</source>
        <translation>Använd inlogging vid uppstart</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>New user</source>
        <translation>Ny användare</translation>
    </message>
    <message>
        <source>Rename user</source>
        <translation>Ändra användare</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Radera användare</translation>
    </message>
    <message>
        <source>Delay while connecting</source>
        <translation>Tidsavvikelse under uppkoppling</translation>
    </message>
    <message>
        <source>Which language do you want Linjemon to use?</source>
        <translation>Vilket språk vill du att Linjemon skall använda?</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norska</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>In the fields below, give the title of the program or programs that start when you go online. If you are not sure of the title, press the &apos;Find&apos; button for a list of the programs running on your computer.</source>
        <translation>I fälten nedan anger du titeln på det eller de program som startar när du kopplar upp dig på nätet. Om du inte är säker på titeln, så kan du trycka på &apos;Sök&apos;-knappen för att få en översikt över aktiva program på din dator.</translation>
    </message>
    <message>
        <source>NB! If you are the only one who uses this computer for the internet, leave this empty. If you register one or more names, you will be asked for your name each time you go online.</source>
        <translation>OBS! Om det bara är du som använder datorn till internet så bör du inte fylla i någonting här. Om du registrerar ett eller flera namn, så kommer du att tillfrågas om namn varje gång du loggar in på nätet.</translation>
    </message>
    <message>
        <source>Here you give the delay from Linjemon starting until the costs actually begin to run. If, for example, you pay for your internet connection and it takes 30 seconds from the line opening until you are logged in with </source>
        <translation>Här registrerar du tidsavvikelsen från att Linjemon startar, tills de faktiska  kostnaderna börjar att löpa. Om du  t ex får betala för din internetanslutning, och det tar 30 sekunder från att linjen är öppen tills du är inloggad hos</translation>
    </message>
    <message>
        <source>your internet provider, you may choose -30 sec for &quot;Internet costs&quot; below. For the phone&apos;s ticks it may be the other way round: Linjemon probably waits a few seconds before it starts, so add those as plus seconds to &quot;Phone costs&quot; below.</source>
        <translation>internetleverantören - då kan du välja -30 sek på &apos;Internetkostnader&apos; nedan. För teletaxorna gäller kanske det motsatta - Linjemon dröjer säkert några sekunder innan det startar, då lägger du till dem som plussekunder på &apos;Telefonkostnader&apos;.</translation>
    </message>
    <message>
        <source>Swedish translation: the Linjemon project
Danish translation: the Linjemon project</source>
        <translation>Svensk språkdrakt: Linjemon-prosjektet
Dansk sprogdragt: Linjemon-projektet</translation>
    </message>
    <message>
        <source>Choose WAV file</source>
        <translation>Välj WAV-fil</translation>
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
        <translation>Kopplingskostnad i kronor:</translation>
    </message>
</context>
<context>
    <name>SetupRepeat</name>
    <message>
        <source>minutes</source>
        <translation>minut</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>The period could not be saved in lm.ini (%1). It applies until the window is closed.</source>
        <translation>Perioden kunde inte sparas i lm.ini (%1). Den gäller tills fönstret stängs.</translation>
    </message>
    <message>
        <source>Time online</source>
        <translation>Tidsförbrukning</translation>
    </message>
    <message>
        <source>This week:</source>
        <translation>Denna vecka:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Från</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>Sponsor this program, I need a new PC!</source>
        <translation>Bli sponsor av programmet, jag behöver en ny PC!</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Stäng fönster</translation>
    </message>
    <message>
        <source>Edit data</source>
        <translation>Ändra data</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Inställningar</translation>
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
        <translation>Linjemon</translation>
    </message>
    <message>
        <source>Connection detected....</source>
        <translation>Uppkoppling registrerad</translation>
    </message>
    <message>
        <source>Choose user:</source>
        <translation>Välj användare:</translation>
    </message>
    <message>
        <source>Active programs</source>
        <translation>Aktiva program</translation>
    </message>
    <message>
        <source>Double-click the title you want to use</source>
        <translation>Dubbelklicka på den titel du vill använda</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Linjemon - keeps an eye on time and cost online</source>
        <translation>Linjemon - håller koll på tid och kostnad på nätet</translation>
    </message>
    <message>
        <source>Below are all the programs running on your computer right now. Remember that you must be online to find the right title! Look for programs with a text such as your provider&apos;s name or, for example, the name of your modem.</source>
        <translation>Nedan ser du alla program som är aktiva just nu. Observera att du måste vara uppkoblad på nätet om du skall kunna hitta den rätta titeln. Leta efter program med text som &apos;Internet&apos; och  &apos;Modem&apos;</translation>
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
        <translation>&amp;Öppna</translation>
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
        <translation>(ALLA)</translation>
    </message>
</context>
<context>
    <name>Volume</name>
    <message>
        <source>Linjemon - online %1</source>
        <translation>Linjemon - uppkopplad %1</translation>
    </message>
    <message>
        <source>Received %1, sent %2</source>
        <translation>Mottaget %1, skickat %2</translation>
    </message>
    <message>
        <source>Data volume - %1</source>
        <translation>Datavolym - %1</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Mottaget</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Skickat</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
</context>
</TS>
