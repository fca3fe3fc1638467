<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>About</name>
    <message>
        <source>Linjemon is made by the Linjemon project: a small program that keeps account of time and money online, made for those who share one computer and one telephone line.

Praise, criticism and bug reports are gratefully received.</source>
        <translation>Linjemon is made by the Linjemon project: a small program that keeps account of time and money online, made for those who share one computer and one telephone line.

Praise, criticism and bug reports are gratefully received.</translation>
    </message>
    <message>
        <source>Linjemon is free. If you have questions or suggestions, or have found a bug, send an e-mail and we will answer as soon as we can.</source>
        <translation>Linjemon is free. If you have questions or suggestions, or have found a bug, send an e-mail and we will answer as soon as we can.</translation>
    </message>
    <message>
        <source>Remember to give the version number and the tariff group you use.</source>
        <translation>Remember to give the version number and the tariff group you use.</translation>
    </message>
    <message>
        <source>Back  </source>
        <translation>Back  </translation>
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
        <translation>Free support:</translation>
    </message>
    <message>
        <source>The Linjemon project</source>
        <translation>The Linjemon project</translation>
    </message>
    <message>
        <source>Version 3.0, 17 September 1996</source>
        <translation>Version 3.0, 17 September 1996</translation>
    </message>
    <message>
        <source>About Linjemon</source>
        <translation>About Linjemon</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Start Linjemon when I log in</source>
        <translation>Start Linjemon when I log in</translation>
    </message>
    <message>
        <source>Starting at login could not be changed:
%1</source>
        <translation>Starting at login could not be changed:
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
        <translation>Budget for %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>At month end</source>
        <translation>At month end</translation>
    </message>
    <message>
        <source>Runs out</source>
        <translation>Runs out</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>kr</source>
        <translation>kr</translation>
    </message>
    <message>
        <source>(no budget)</source>
        <translation>(no budget)</translation>
    </message>
    <message>
        <source>lasts the month</source>
        <translation>lasts the month</translation>
    </message>
    <message>
        <source>Used is the month&apos;s figures for all users, as in the summary. At month end assumes the same use per day as so far.</source>
        <translation>Used is the month&apos;s figures for all users, as in the summary. At month end assumes the same use per day as so far.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>The budget must be a number from 0,01 to 1000000000, for example 12 or 7,5.</source>
        <translation>The budget must be a number from 0,01 to 1000000000, for example 12 or 7,5.</translation>
    </message>
    <message>
        <source>The budget has been changed. Do you want to save the changes?</source>
        <translation>The budget has been changed. Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Linjemon - budget</source>
        <translation>Linjemon - budget</translation>
    </message>
    <message>
        <source>%1: %2 % of the month&apos;s budget has been used (%3 of %4).</source>
        <translation>%1: %2 % of the month&apos;s budget has been used (%3 of %4).</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>What would it have cost?  %1 - %2</source>
        <translation>What would it have cost?  %1 - %2</translation>
    </message>
    <message>
        <source>As recorded</source>
        <translation>As recorded</translation>
    </message>
    <message>
        <source>(active)</source>
        <translation>(active)</translation>
    </message>
    <message>
        <source>Tariff</source>
        <translation>Tariff</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Provider</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Phone: tariff groups</source>
        <translation>Phone: tariff groups</translation>
    </message>
    <message>
        <source>Internet: providers</source>
        <translation>Internet: providers</translation>
    </message>
    <message>
        <source>Each session is priced again as if the tariff group or provider had been active, split at its time bands. Difference is against what was paid.</source>
        <translation>Each session is priced again as if the tariff group or provider had been active, split at its time bands. Difference is against what was paid.</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>This month</translation>
    </message>
    <message>
        <source>The whole year</source>
        <translation>The whole year</translation>
    </message>
    <message>
        <source>The summary&apos;s period</source>
        <translation>The summary&apos;s period</translation>
    </message>
    <message>
        <source>No period is chosen for phone cost in the summary.</source>
        <translation>No period is chosen for phone cost in the summary.</translation>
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
        <translation>January</translation>
    </message>
    <message>
        <source>February</source>
        <translation>February</translation>
    </message>
    <message>
        <source>March</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>June</source>
        <translation>June</translation>
    </message>
    <message>
        <source>July</source>
        <translation>July</translation>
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
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Choose date</source>
        <translation>Choose date</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Keeps account of time and cost online</source>
        <translation>Keeps account of time and cost online</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Files of type:</translation>
    </message>
</context>
<context>
    <name>EditData</name>
    <message>
        <source>The files could not be saved (%1). No file has been changed.</source>
        <translation>The files could not be saved (%1). No file has been changed.</translation>
    </message>
    <message>
        <source>The files could not be saved (%1).</source>
        <translation>The files could not be saved (%1).</translation>
    </message>
    <message>
        <source>These files could not be restored: %1</source>
        <translation>These files could not be restored: %1</translation>
    </message>
    <message>
        <source>Line %1 of the data file cannot be converted:
%2

Nothing has been changed.</source>
        <translation>Line %1 of the data file cannot be converted:
%2

Nothing has been changed.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <source>The old data file %1 could not be deleted.</source>
        <translation>The old data file %1 could not be deleted.</translation>
    </message>
    <message>
        <source>Edit data</source>
        <translation>Edit data</translation>
    </message>
    <message>
        <source>Reset data</source>
        <translation>Reset data</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>All data of this user</source>
        <translation>All data of this user</translation>
    </message>
    <message>
        <source>From the first day to:</source>
        <translation>From the first day to:</translation>
    </message>
    <message>
        <source>(choose date)</source>
        <translation>(choose date)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>to the last day</source>
        <translation>to the last day</translation>
    </message>
    <message>
        <source>to</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Convert a data file from version 2.0</source>
        <translation>Convert a data file from version 2.0</translation>
    </message>
    <message>
        <source>Tariff group</source>
        <translation>Tariff group</translation>
    </message>
    <message>
        <source>Settings for call time 1 (usually daytime):</source>
        <translation>Settings for call time 1 (usually daytime):</translation>
    </message>
    <message>
        <source>Tick length:</source>
        <translation>Tick length:</translation>
    </message>
    <message>
        <source>Settings for call time 2 (usually evening/weekend):</source>
        <translation>Settings for call time 2 (usually evening/weekend):</translation>
    </message>
    <message>
        <source>Convert data file from version 2.0</source>
        <translation>Convert data file from version 2.0</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>If you have used the previous version of Linjemon (version 2.0), you can convert its data file to the new format by clicking the button below.</source>
        <translation>If you have used the previous version of Linjemon (version 2.0), you can convert its data file to the new format by clicking the button below.</translation>
    </message>
    <message>
        <source>You must also give the tariff group you used in the previous version.</source>
        <translation>You must also give the tariff group you used in the previous version.</translation>
    </message>
    <message>
        <source>Linjemon 2.0 data file  (tlf.log)</source>
        <translation>Linjemon 2.0 data file  (tlf.log)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Local rate</source>
        <translation>Local rate</translation>
    </message>
    <message>
        <source>Regional rate</source>
        <translation>Regional rate</translation>
    </message>
    <message>
        <source>Long-distance rate</source>
        <translation>Long-distance rate</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Price:</translation>
    </message>
</context>
<context>
    <name>FormButtons</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Graphs</name>
    <message>
        <source>Days of the year</source>
        <translation>Days of the year</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Days of the month</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You are online. Do you want to quit anyway?</source>
        <translation>You are online. Do you want to quit anyway?</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Show first half-year</source>
        <translation>Show first half-year</translation>
    </message>
    <message>
        <source>Show second half-year</source>
        <translation>Show second half-year</translation>
    </message>
    <message>
        <source>Total time online</source>
        <translation>Total time online</translation>
    </message>
    <message>
        <source>Total phone cost</source>
        <translation>Total phone cost</translation>
    </message>
    <message>
        <source>Total internet cost</source>
        <translation>Total internet cost</translation>
    </message>
    <message>
        <source>The name &quot;(ALL)&quot; cannot be used! It is used for totals.</source>
        <translation>The name &quot;(ALL)&quot; cannot be used! It is used for totals.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this tariff group?</source>
        <translation>Are you sure you want to delete this tariff group?</translation>
    </message>
    <message>
        <source>New tariff group</source>
        <translation>New tariff group</translation>
    </message>
    <message>
        <source>Name (e.g. &quot;Local rate&quot;):</source>
        <translation>Name (e.g. &quot;Local rate&quot;):</translation>
    </message>
    <message>
        <source>New internet provider</source>
        <translation>New internet provider</translation>
    </message>
    <message>
        <source>Name (e.g. &quot;HomeNet&quot;):</source>
        <translation>Name (e.g. &quot;HomeNet&quot;):</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this internet provider?</source>
        <translation>Are you sure you want to delete this internet provider?</translation>
    </message>
    <message>
        <source>Rename user</source>
        <translation>Rename user</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Are you sure you want to delete this user?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the setup without saving?</source>
        <translation>Are you sure you want to leave the setup without saving?</translation>
    </message>
    <message>
        <source>You have entered one or more invalid times. The fields concerned are marked in red.</source>
        <translation>You have entered one or more invalid times. The fields concerned are marked in red.</translation>
    </message>
    <message>
        <source>You have entered one or more invalid numbers in the seconds/price fields. The fields concerned are marked in red.</source>
        <translation>You have entered one or more invalid numbers in the seconds/price fields. The fields concerned are marked in red.</translation>
    </message>
    <message>
        <source>New user</source>
        <translation>New user</translation>
    </message>
    <message>
        <source>Error in the rates/prices. You cannot use a comma!</source>
        <translation>Error in the rates/prices. You cannot use a comma!</translation>
    </message>
    <message>
        <source>Are you sure you want to convert this file?</source>
        <translation>Are you sure you want to convert this file?</translation>
    </message>
    <message>
        <source>Conversion finished. The old data file is now called LM.OLD</source>
        <translation>Conversion finished. The old data file is now called LM.OLD</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>(choose date)</source>
        <translation>(choose date)</translation>
    </message>
    <message>
        <source>You must choose a date first!</source>
        <translation>You must choose a date first!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the data?</source>
        <translation>Are you sure you want to delete the data?</translation>
    </message>
    <message>
        <source>The data has been removed. Remember that all deleted data is kept in the files LM.TBK and LM.IBK</source>
        <translation>The data has been removed. Remember that all deleted data is kept in the files LM.TBK and LM.IBK</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>second</source>
        <translation>second</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Choose date</source>
        <translation>Choose date</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>You have now been online for</source>
        <translation>You have now been online for</translation>
    </message>
    <message>
        <source>Linjemon 3.0 - keeps account of your time online</source>
        <translation>Linjemon 3.0 - keeps account of your time online</translation>
    </message>
    <message>
        <source>Reading the data file...</source>
        <translation>Reading the data file...</translation>
    </message>
</context>
<context>
    <name>OnlineTab</name>
    <message>
        <source>Connection without a window: network, NetworkManager, program...</source>
        <translation>Connection without a window: network, NetworkManager, program...</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Signs that the line is up</source>
        <translation>Signs that the line is up</translation>
    </message>
    <message>
        <source>Besides the window titles under Startup, Linjemon sees that you are online when one of these exists. Pick from the list or type the name; a * at the end takes in every name that begins that way (ppp*).</source>
        <translation>Besides the window titles under Startup, Linjemon sees that you are online when one of these exists. Pick from the list or type the name; a * at the end takes in every name that begins that way (ppp*).</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Network interface</translation>
    </message>
    <message>
        <source>NetworkManager connection</source>
        <translation>NetworkManager connection</translation>
    </message>
    <message>
        <source>Running program</source>
        <translation>Running program</translation>
    </message>
    <message>
        <source>Also every metered connection in NetworkManager</source>
        <translation>Also every metered connection in NetworkManager</translation>
    </message>
    <message>
        <source>Asking …</source>
        <translation>Asking …</translation>
    </message>
    <message>
        <source>Watched</source>
        <translation>Watched</translation>
    </message>
    <message>
        <source>Not watched: no system bus</source>
        <translation>Not watched: no system bus</translation>
    </message>
    <message>
        <source>Not watched: NetworkManager is not running</source>
        <translation>Not watched: NetworkManager is not running</translation>
    </message>
    <message>
        <source>Not watched: NetworkManager does not answer</source>
        <translation>Not watched: NetworkManager does not answer</translation>
    </message>
    <message>
        <source>Not watched: an unknown answer from NetworkManager</source>
        <translation>Not watched: an unknown answer from NetworkManager</translation>
    </message>
    <message>
        <source>Not watched: the list cannot be read</source>
        <translation>Not watched: the list cannot be read</translation>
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
        <translation>The log file cannot be written (%1). Linjemon tries again every second; nothing is lost as long as the program runs.</translation>
    </message>
    <message>
        <source>The backup of the log file could not be made (%1). The log file itself is untouched.</source>
        <translation>The backup of the log file could not be made (%1). The log file itself is untouched.</translation>
    </message>
    <message>
        <source>The log file is written as usual again.</source>
        <translation>The log file is written as usual again.</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>Time online</source>
        <translation>Time online</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>This week:</source>
        <translation>This week:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Monday  </source>
        <translation>Monday  </translation>
    </message>
    <message>
        <source>Tuesday  </source>
        <translation>Tuesday  </translation>
    </message>
    <message>
        <source>Wednesday  </source>
        <translation>Wednesday  </translation>
    </message>
    <message>
        <source>Thursday  </source>
        <translation>Thursday  </translation>
    </message>
    <message>
        <source>Friday  </source>
        <translation>Friday  </translation>
    </message>
    <message>
        <source>Saturday  </source>
        <translation>Saturday  </translation>
    </message>
    <message>
        <source>Sunday  </source>
        <translation>Sunday  </translation>
    </message>
    <message>
        <source>Phone cost</source>
        <translation>Phone cost</translation>
    </message>
    <message>
        <source>Internet cost</source>
        <translation>Internet cost</translation>
    </message>
    <message>
        <source>Today:</source>
        <translation>Today:</translation>
    </message>
    <message>
        <source>July </source>
        <translation>July </translation>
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
        <translation>October </translation>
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
        <translation>January  </translation>
    </message>
    <message>
        <source>February  </source>
        <translation>February  </translation>
    </message>
    <message>
        <source>March  </source>
        <translation>March  </translation>
    </message>
    <message>
        <source>April  </source>
        <translation>April  </translation>
    </message>
    <message>
        <source>May  </source>
        <translation>May  </translation>
    </message>
    <message>
        <source>June  </source>
        <translation>June  </translation>
    </message>
    <message>
        <source>Summary - %1 %2 %3</source>
        <translation>Summary - %1 %2 %3</translation>
    </message>
    <message>
        <source>Year %1:</source>
        <translation>Year %1:</translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <source>Choose user</source>
        <translation>Choose user</translation>
    </message>
    <message>
        <source>Right-click for the zoom menu</source>
        <translation>Right-click for the zoom menu</translation>
    </message>
    <message>
        <source>Normal size</source>
        <translation>Normal size</translation>
    </message>
    <message>
        <source>Zoom to area</source>
        <translation>Zoom to area</translation>
    </message>
    <message>
        <source>Show the data as a table</source>
        <translation>Show the data as a table</translation>
    </message>
    <message>
        <source>Show the data as a graph</source>
        <translation>Show the data as a graph</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Trend - Month</source>
        <translation>Trend - Month</translation>
    </message>
    <message>
        <source>Trend - Year</source>
        <translation>Trend - Year</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Total time online</source>
        <translation>Total time online</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Drag graph</source>
        <translation>Drag graph</translation>
    </message>
    <message>
        <source>Drag and zoom</source>
        <translation>Drag and zoom</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>Back to the current week</source>
        <translation>Back to the current week</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Previous week</translation>
    </message>
    <message>
        <source>One week back</source>
        <translation>One week back</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Next week</translation>
    </message>
    <message>
        <source>One week forward</source>
        <translation>One week forward</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>This year</translation>
    </message>
    <message>
        <source>Back to the current year</source>
        <translation>Back to the current year</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Previous year</translation>
    </message>
    <message>
        <source>One year back</source>
        <translation>One year back</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Next year</translation>
    </message>
    <message>
        <source>One year forward</source>
        <translation>One year forward</translation>
    </message>
    <message>
        <source>Switch between the first and second half of the year</source>
        <translation>Switch between the first and second half of the year</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>This month</translation>
    </message>
    <message>
        <source>Back to the current month</source>
        <translation>Back to the current month</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>One month back</source>
        <translation>One month back</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>One month forward</source>
        <translation>One month forward</translation>
    </message>
    <message>
        <source>Updating the tables - one moment .....</source>
        <translation>Updating the tables - one moment .....</translation>
    </message>
    <message>
        <source>  Monday      Tuesday   Wednesday  Thursday     Friday     Saturday     Sunday</source>
        <translation>  Monday      Tuesday   Wednesday  Thursday     Friday     Saturday     Sunday</translation>
    </message>
    <message>
        <source>       July            August      September     October     November    December</source>
        <translation>       July            August      September     October     November    December</translation>
    </message>
    <message>
        <source>   January        February          March            April              May             June</source>
        <translation>   January        February          March            April              May             June</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Reports</translation>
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
        <translation>(Register new)</translation>
    </message>
    <message>
        <source>The settings cannot be saved because lm.ini cannot be read. The file is left unchanged.</source>
        <translation>The settings cannot be saved because lm.ini cannot be read. The file is left unchanged.</translation>
    </message>
    <message>
        <source>That name is taken. Choose another name.</source>
        <translation>That name is taken. Choose another name.</translation>
    </message>
    <message>
        <source>Linjemon uses that name itself; it cannot be chosen.</source>
        <translation>Linjemon uses that name itself; it cannot be chosen.</translation>
    </message>
    <message>
        <source>The name cannot contain the character &quot;=&quot;.</source>
        <translation>The name cannot contain the character &quot;=&quot;.</translation>
    </message>
    <message>
        <source>Start cost and free use cannot contain spaces. The fields concerned are marked in red.</source>
        <translation>Start cost and free use cannot contain spaces. The fields concerned are marked in red.</translation>
    </message>
    <message>
        <source>These settings in lm.ini were not numbers and have been given their default value:</source>
        <translation>These settings in lm.ini were not numbers and have been given their default value:</translation>
    </message>
    <message>
        <source>The sound file cannot be played and has been removed from the setup:</source>
        <translation>The sound file cannot be played and has been removed from the setup:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Phone costs</source>
        <translation>Phone costs</translation>
    </message>
    <message>
        <source>Internet costs</source>
        <translation>Internet costs</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danish</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Linjemon setup</source>
        <translation>Linjemon setup</translation>
    </message>
    <message>
        <source>Save setup</source>
        <translation>Save setup</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Startup</translation>
    </message>
    <message>
        <source>Internet payment</source>
        <translation>Internet payment</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Which programs keep you online?</source>
        <translation>Which programs keep you online?</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Phone costs and tariff zones</source>
        <translation>Phone costs and tariff zones</translation>
    </message>
    <message>
        <source>Time span</source>
        <translation>Time span</translation>
    </message>
    <message>
        <source>Charging basis</source>
        <translation>Charging basis</translation>
    </message>
    <message>
        <source>Applies on the days</source>
        <translation>Applies on the days</translation>
    </message>
    <message>
        <source>Free use a month</source>
        <translation>Free use a month</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Price in kroner</source>
        <translation>Price in kroner</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Weekdays</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Delete entry</translation>
    </message>
    <message>
        <source>Free use in minutes a month:</source>
        <translation>Free use in minutes a month:</translation>
    </message>
    <message>
        <source>Start cost in kroner:</source>
        <translation>Start cost in kroner:</translation>
    </message>
    <message>
        <source>Do you pay for the internet?</source>
        <translation>Do you pay for the internet?</translation>
    </message>
    <message>
        <source>Information while online</source>
        <translation>Information while online</translation>
    </message>
    <message>
        <source>First alert after</source>
        <translation>First alert after</translation>
    </message>
    <message>
        <source>then an alert every</source>
        <translation>then an alert every</translation>
    </message>
    <message>
        <source>Sound alert</source>
        <translation>Sound alert</translation>
    </message>
    <message>
        <source>Test sound</source>
        <translation>Test sound</translation>
    </message>
    <message>
        <source>No sound alert</source>
        <translation>No sound alert</translation>
    </message>
    <message>
        <source>times</source>
        <translation>times</translation>
    </message>
    <message>
        <source>Choose a sound file for the alarm</source>
        <translation>Choose a sound file for the alarm</translation>
    </message>
    <message>
        <source>Visual alert</source>
        <translation>Visual alert</translation>
    </message>
    <message>
        <source>Alert with a &apos;Box&apos;</source>
        <translation>Alert with a &apos;Box&apos;</translation>
    </message>
    <message>
        <source>Do several people use the internet from your computer?</source>
        <translation>Do several people use the internet from your computer?</translation>
    </message>
    <message>
        <source>No login at start</source>
        <translation>No login at start</translation>
    </message>
    <message>
        <source>Log in at start</source>
        <translation>Log in at start</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>Users:</translation>
    </message>
    <message>
        <source>New user</source>
        <translation>New user</translation>
    </message>
    <message>
        <source>Rename user</source>
        <translation>Rename user</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Delete user</translation>
    </message>
    <message>
        <source>Delay while connecting</source>
        <translation>Delay while connecting</translation>
    </message>
    <message>
        <source>Which language do you want Linjemon to use?</source>
        <translation>Which language do you want Linjemon to use?</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norwegian</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Swedish</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>In the fields below, give the title of the program or programs that start when you go online. If you are not sure of the title, press the &apos;Find&apos; button for a list of the programs running on your computer.</source>
        <translation>In the fields below, give the title of the program or programs that start when you go online. If you are not sure of the title, press the &apos;Find&apos; button for a list of the programs running on your computer.</translation>
    </message>
    <message>
        <source>NB! If you are the only one who uses this computer for the internet, leave this empty. If you register one or more names, you will be asked for your name each time you go online.</source>
        <translation>NB! If you are the only one who uses this computer for the internet, leave this empty. If you register one or more names, you will be asked for your name each time you go online.</translation>
    </message>
    <message>
        <source>Here you give the delay from Linjemon starting until the costs actually begin to run. If, for example, you pay for your internet connection and it takes 30 seconds from the line opening until you are logged in with </source>
        <translation>Here you give the delay from Linjemon starting until the costs actually begin to run. If, for example, you pay for your internet connection and it takes 30 seconds from the line opening until you are logged in with </translation>
    </message>
    <message>
        <source>your internet provider, you may choose -30 sec for &quot;Internet costs&quot; below. For the phone&apos;s ticks it may be the other way round: Linjemon probably waits a few seconds before it starts, so add those as plus seconds to &quot;Phone costs&quot; below.</source>
        <translation>your internet provider, you may choose -30 sec for &quot;Internet costs&quot; below. For the phone&apos;s ticks it may be the other way round: Linjemon probably waits a few seconds before it starts, so add those as plus seconds to &quot;Phone costs&quot; below.</translation>
    </message>
    <message>
        <source>Swedish translation: the Linjemon project
Danish translation: the Linjemon project</source>
        <translation>Swedish translation: the Linjemon project
Danish translation: the Linjemon project</translation>
    </message>
    <message>
        <source>Choose WAV file</source>
        <translation>Choose WAV file</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>Start cost in kroner:</translation>
    </message>
</context>
<context>
    <name>SetupRepeat</name>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>The period could not be saved in lm.ini (%1). It applies until the window is closed.</source>
        <translation>The period could not be saved in lm.ini (%1). It applies until the window is closed.</translation>
    </message>
    <message>
        <source>Time online</source>
        <translation>Time online</translation>
    </message>
    <message>
        <source>This week:</source>
        <translation>This week:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Sponsor this program, I need a new PC!</source>
        <translation>Sponsor this program, I need a new PC!</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Edit data</source>
        <translation>Edit data</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>About..</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Linjemon - Starting</source>
        <translation>Linjemon - Starting</translation>
    </message>
    <message>
        <source>Connection detected....</source>
        <translation>Connection detected....</translation>
    </message>
    <message>
        <source>Choose user:</source>
        <translation>Choose user:</translation>
    </message>
    <message>
        <source>Active programs</source>
        <translation>Active programs</translation>
    </message>
    <message>
        <source>Double-click the title you want to use</source>
        <translation>Double-click the title you want to use</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Linjemon - keeps an eye on time and cost online</source>
        <translation>Linjemon - keeps an eye on time and cost online</translation>
    </message>
    <message>
        <source>Below are all the programs running on your computer right now. Remember that you must be online to find the right title! Look for programs with a text such as your provider&apos;s name or, for example, the name of your modem.</source>
        <translation>Below are all the programs running on your computer right now. Remember that you must be online to find the right title! Look for programs with a text such as your provider&apos;s name or, for example, the name of your modem.</translation>
    </message>
    <message>
        <source>Find title</source>
        <translation>Find title</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <source>(ALL)</source>
        <translation>(ALL)</translation>
    </message>
</context>
<context>
    <name>Volume</name>
    <message>
        <source>Linjemon - online %1</source>
        <translation>Linjemon - online %1</translation>
    </message>
    <message>
        <source>Received %1, sent %2</source>
        <translation>Received %1, sent %2</translation>
    </message>
    <message>
        <source>Data volume - %1</source>
        <translation>Data volume - %1</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
</TS>
