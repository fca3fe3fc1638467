#pragma once
// What the reports take from the Settings file: the language, the active tariffs' band strings
// and the chosen periods of the summary. The only thing they write back is the chosen periods.

#include "reports/log_reading.h"
#include "storage/text_file.h"

#include <QString>
#include <array>

namespace linjemon {

struct ReportSettings {
    int language = 1;                     // LAND/Valg as stored (1, 2 or 3 when valid)
    QString phoneGroup;                   // TELE/Aktiv, "Kommunetakst" when missing
    QString provider;                     // INTERNET/Aktiv
    std::array<QString, 4> phoneBands;    // Tid1..Tid4 of the tariff group
    std::array<QString, 4> providerBands; // Tid1..Tid4 of the provider
    std::array<QString, 6> periods;       // PERIODE: Fratid, Tiltid, Frapris, Tilpris, Fraisp, Tilisp;
                                          // a stored prompt ("(velg dato)") reads as empty
};

ReportSettings ReadReportSettings(const QString &dataDir);

// Stores the six period texts of the summary in `lm.ini` of `dataDir` as given (a prompt such
// as "(velg dato)" included), in one opening.
WriteResult StorePeriods(const QString &dataDir, const std::array<QString, 6> &periods);

// The bands of the tariff a measure is priced by: the telephone group for time and telephone
// cost, the internet provider for internet cost.
ReportBands ReportBandsOf(const ReportSettings &settings, Measure measure);

// Reads `lm.ini` of `dataDir` again and returns the bands of the measure, as the tables do at
// each computation.
ReportBands LoadReportBands(const QString &dataDir, Measure measure);

} // namespace linjemon
