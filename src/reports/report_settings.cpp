/*
 * Reads the reports' settings from `lm.ini` in the data directory and writes back only the
 * summary's periods. ReportBandsOf picks the telephone group's or the provider's band strings by
 * the measure's track and parses them; LoadReportBands rereads the whole file on every call.
 */
#include "reports/report_settings.h"

#include "storage/data_dir.h"
#include "storage/settings_file.h"
#include "storage/settings_schema.h"

namespace linjemon {

ReportSettings ReadReportSettings(const QString &dataDir)
{
    using namespace lmini;
    SettingsFile ini;
    ini.IniOpen(SettingsPath(dataDir));
    ReportSettings s;
    s.language = readInt(ini, Setting::Language, nullptr);
    s.phoneGroup = read(ini, Setting::ReportsPhoneGroup);
    s.provider = read(ini, Setting::ActiveProvider);
    // The telephone bands are read under the tariff group's name.
    for (int n = 0; n < kBandCount; ++n)
        s.phoneBands[n] = read(ini, {Setting::Band, s.phoneGroup, n + 1});
    // With no provider the internet band strings stay empty, so every internet band parses as not
    // in use.
    if (!s.provider.isEmpty())
        for (int n = 0; n < kBandCount; ++n)
            s.providerBands[n] = read(ini, {Setting::Band, s.provider, n + 1});
    for (int i = 0; i < kPeriodCount; ++i)
        s.periods[i] = read(ini, kPeriods[i]);
    return s;
}

WriteResult StorePeriods(const QString &dataDir, const std::array<QString, 6> &periods)
{
    SettingsFile ini;
    ini.IniOpen(SettingsPath(dataDir));
    for (int i = 0; i < lmini::kPeriodCount; ++i)
        lmini::write(ini, lmini::kPeriods[i], periods[i]);
    // The caller gets the result of closing the file, which ends the single opening for all six
    // writes.
    return ini.IniClose();
}

ReportBands ReportBandsOf(const ReportSettings &settings, Measure measure)
{
    const Track track = MeasureTrack(measure);
    return ParseReportBands(track == Track::Net ? settings.providerBands : settings.phoneBands, track);
}

ReportBands LoadReportBands(const QString &dataDir, Measure measure)
{
    return ReportBandsOf(ReadReportSettings(dataDir), measure);
}

} // namespace linjemon
