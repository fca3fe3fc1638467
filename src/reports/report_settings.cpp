#include "reports/report_settings.h"

#include "storage/data_dir.h"
#include "storage/settings_file.h"
#include "storage/number_text.h"

namespace linjemon {

ReportSettings ReadReportSettings(const QString &dataDir)
{
    SettingsFile ini;
    ini.IniOpen(SettingsPath(dataDir));
    ReportSettings s;
    s.language = WholeNumber(ini.IniReadString(QStringLiteral("LAND"), QStringLiteral("Valg"), QStringLiteral("1")))
                     .value_or(1);
    s.phoneGroup = ini.IniReadString(QStringLiteral("TELE"), QStringLiteral("Aktiv"), QStringLiteral("Kommunetakst"));
    s.provider = ini.IniReadString(QStringLiteral("INTERNET"), QStringLiteral("Aktiv"), QString());
    for (int n = 0; n < 4; ++n) {
        const QString key = QStringLiteral("Tid%1").arg(n + 1);
        s.phoneBands[n] = ini.IniReadString(s.phoneGroup, key, QString());
        s.providerBands[n] = s.provider.isEmpty() ? QString() : ini.IniReadString(s.provider, key, QString());
    }
    static const char *const keys[6] = {"Fratid", "Tiltid", "Frapris", "Tilpris", "Fraisp", "Tilisp"};
    for (int i = 0; i < 6; ++i) {
        const QString v = ini.IniReadString(QStringLiteral("PERIODE"), QString::fromLatin1(keys[i]), QString());
        s.periods[i] = v.startsWith(u'(') ? QString() : v;
    }
    return s;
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
