#pragma once
// The week table: the seven days of one week (Monday to Sunday) against the four time bands.

#include "reports/period_table.h"

namespace linjemon {

// Fills the week holding `request.date` from the log of the request's measure, with the bands
// read from `lm.ini` now.
TableFigures ComputeWeek(const ViewRequest &request);
// The same with the bands and the week's records given.
TableFigures ComputeWeek(const ViewRequest &request, const ReportBands &bands, const PeriodRecords &records);

// The week's records as ComputeWeek reads them.
PeriodRecords SelectWeekRecords(const ViewRequest &request);

// The week graph's y upper limit: at least 60 seconds or 10 kroner before rounding up.
qint64 WeekGraphYMax(const TableFigures &week);

// "Forrige uke" (-1) and "Neste uke" (+1): the week date moves seven days.
QDate StepWeek(const QDate &date, int direction);

} // namespace linjemon
