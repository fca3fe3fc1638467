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
    s.language = ReadLanguage(ini, nullptr);
    s.phoneGroup = ReadActivePhoneGroupOrDefault(ini);
    s.provider = ReadActiveTariff(ini, TariffList::Providers);
    s.phoneBands = ReadBands(ini, s.phoneGroup);
    if (!s.provider.isEmpty())
        s.providerBands = ReadBands(ini, s.provider);
    s.periods = ReadPeriods(ini);
    return s;
}

WriteResult StorePeriods(const QString &dataDir, const std::array<QString, 6> &periods)
{
    SettingsFile ini;
    ini.IniOpen(SettingsPath(dataDir));
    lmini::WritePeriods(ini, periods);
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
