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

    for (int i = 0; i < kTitleCount; ++i)
        s.titles[i] = ReadTitle(ini, i + 1);

    ReadTariff(ini, Track::Phone, ReadActiveTariff(ini, TariffList::PhoneGroups), s.phone);
    s.internetOn = ReadInternetPaid(ini);
    if (s.internetOn)
        ReadTariff(ini, Track::Net, ReadActiveTariff(ini, TariffList::Providers), s.provider);

    s.users.clear();
    if (ReadLoginRequired(ini))
        s.users = ReadUsers(ini, &problems);

    s.phoneDelay = ReadPhoneDelay(ini, &problems);
    s.netDelay = ReadNetDelay(ini, &problems);

    s.alarm.firstOn = ReadFirstAlarm(ini);
    s.alarm.repeatOn = ReadRepeatAlarm(ini);
    s.alarm.boxOn = ReadAlarmBox(ini);
    s.alarm.firstMinutes = ReadFirstMinutes(ini, &problems);
    s.alarm.repeatMinutes = ReadRepeatMinutes(ini, &problems);
    s.alarm.boxSeconds = ReadBoxSeconds(ini, &problems);
    s.alarm.wavFile = ReadWavFile(ini);
    s.alarm.soundChoice = ReadSoundNumber(ini, &problems);
    if (s.alarm.soundChoice == 2)
        s.alarm.soundCount = ReadBeepCount(ini, &problems);
    else if (s.alarm.soundChoice == 3)
        s.alarm.soundCount = ReadWavCount(ini, &problems);

    s.language = ReadLanguage(ini, &problems);
    s.periods = ReadPeriods(ini);
    s.online = ReadOnlineSettings(ini);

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
