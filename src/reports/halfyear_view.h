#pragma once
// The half-year table: the six months of one half of a year against the four time bands.

#include "reports/period_table.h"

namespace linjemon {

struct HalfYearFigures : TableFigures {
    int half = 1;
};

// The half a date lies in: 2 from July, else 1.
int HalfOf(const QDate &date);

// Fills half `half` (1 or 2) of the year of `request.date`, with the bands read from `lm.ini` now.
HalfYearFigures ComputeHalfYear(const ViewRequest &request, int half);
HalfYearFigures ComputeHalfYear(const ViewRequest &request, int half, const ReportBands &bands,
                                const PeriodRecords &records);
PeriodRecords SelectHalfYearRecords(const ViewRequest &request, int half);

// The half-year graph's y upper limit: at least 10 before rounding up, for every measure.
qint64 HalfYearGraphYMax(const TableFigures &table);

// "Forrige år" (-1) and "Neste år" (+1): the same day and month a year away; a 29 February
// that does not exist there becomes 28 February. The half stays.
QDate StepHalfYear(const QDate &date, int direction);

} // namespace linjemon
