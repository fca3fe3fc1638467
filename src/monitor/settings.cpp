/*
 * Reads lm.ini of the data directory into a Settings value, key by key, through the lmini schema
 * readers. Each whole-number key that holds no number is collected in a SettingProblems list, and
 * those entries become the text lines of the LoadReport. Once everything is read, the file is
 * written back only when it could be read. PeekOnlineSettings opens the same file but reads only
 * the [TILKOBLING] names and never closes it for writing.
 */
#include "monitor/settings.h"

#include "storage/data_dir.h"
#include "storage/settings_file.h"
#include "storage/settings_schema.h"

namespace linjemon {

LoadReport LoadSettings(const QString &dataDir, Settings &s)
{
    using namespace lmini;
    LoadReport report;
    SettingsFile ini;
    ini.IniOpen(SettingsPath(dataDir));
    SettingProblems problems;

    // The keys are numbered from 1 while the array starts at 0, so entry i comes from key i + 1.
    for (int i = 0; i < kTitleCount; ++i)
        s.titles[i] = read(ini, {Setting::Title, i + 1});

    // The telephone tariff is always read, from the group that ActivePhoneGroup names.
    ReadTariff(ini, Track::Phone, read(ini, Setting::ActivePhoneGroup), s.phone);
    s.internetOn = readFlag(ini, Setting::InternetPaid);
    // While the internet track is off, `s.provider` keeps whatever it held before this load.
    if (s.internetOn)
        ReadTariff(ini, Track::Net, read(ini, Setting::ActiveProvider), s.provider);

    // Cleared first, so a Login value other than 2 leaves an empty list; the Recorder then offers
    // no user choice.
    s.users.clear();
    if (readChoice(ini, Setting::Login) == 2) // only "2" asks the user to log in
        s.users = ReadUsers(ini, &problems);

    s.phoneDelay = readInt(ini, Setting::PhoneDelay, &problems);
    s.netDelay = readInt(ini, Setting::NetDelay, &problems);

    s.alarm.firstOn = readFlag(ini, Setting::FirstAlarm);
    s.alarm.repeatOn = readFlag(ini, Setting::RepeatAlarm);
    s.alarm.boxOn = readFlag(ini, Setting::AlarmBox);
    s.alarm.firstMinutes = readInt(ini, Setting::FirstMinutes, &problems);
    s.alarm.repeatMinutes = readInt(ini, Setting::RepeatMinutes, &problems);
    s.alarm.boxSeconds = readInt(ini, Setting::BoxSeconds, &problems);
    s.alarm.wavFile = read(ini, Setting::WavFile);
    s.alarm.soundChoice = readInt(ini, Setting::SoundNumber, &problems);
    // Only choices 2 and 3 read a count; any other choice leaves `soundCount` as it was.
    if (s.alarm.soundChoice == 2)
        s.alarm.soundCount = readInt(ini, Setting::BeepCount, &problems);
    else if (s.alarm.soundChoice == 3)
        s.alarm.soundCount = readInt(ini, Setting::WavCount, &problems);

    s.language = readInt(ini, Setting::Language, &problems);
    for (int i = 0; i < kPeriodCount; ++i)
        s.periods[i] = read(ini, kPeriods[i]);
    s.online = ReadOnlineSettings(ini);

    // Each problem becomes one line, for example `FORSINKELSE/Telefon: "abc" is not a whole
    // number; 0 is used`.
    for (const SettingProblem &p : problems)
        report.problems.append(QStringLiteral("%1/%2: \"%3\" is not a whole number; %4 is used")
                                   .arg(p.section, p.key, p.stored)
                                   .arg(p.used));
    // A file that exists but cannot be read gives the defaults for this run and is left as it
    // is (saving would write the defaults over it).
    if (!ini.unreadable().isEmpty())
        report.problems.append(ini.unreadable() + QStringLiteral("; the defaults are used and the file is left as it is"));
    else
        report.saved = ini.IniClose();
    return report;
}

OnlineSettings PeekOnlineSettings(const QString &dataDir)
{
    SettingsFile ini;
    ini.IniOpen(SettingsPath(dataDir));
    return lmini::ReadOnlineSettings(ini);
}

} // namespace linjemon
