#pragma once
// The `budget` and `compare` views of `linjemon report`: the monthly budget and the tariff
// comparison as text tables, JSON or CSV.

#include "reports/budget.h"
#include "reports/tariff_compare.h"

#include <QString>

namespace linjemon {

enum class ReportFormat { Text,
                          Json,
                          Csv };

// `{"schema":1,"month":"YYYYMM","time":T,"phone":T,"internet":T}`, each T
// `{"budget":X,"used":X,"percent":X,"projected":X,"runsOut":"YYYYMMDD"}` (null where none).
QString BudgetReport(const BudgetFigures &figures, ReportFormat format, int language);

// `{"schema":1,"first":"YYYYMMDD","last":"YYYYMMDD","phone":[R…],"internet":[R…]}`, the first R
// of a list `{"name":"","recorded":true,"amount":X}`, the others
// `{"name":"…","active":true|false,"amount":X,"difference":X}`.
QString CompareReport(const CompareResult &result, ReportFormat format, int language);

// One run of the `budget` or `compare` view on a data directory (ending in "/").
struct BudgetCompareRequest {
    QString view; // "budget" or "compare"
    QString dataDir;
    QDate date;
    ComparePeriod period = ComparePeriod::Month;
    QByteArray user; // the user field to match (compare only); empty for all users
    ReportFormat format = ReportFormat::Text;
};
// The period option's value: month, year or summary; none for another text.
std::optional<ComparePeriod> ComparePeriodNamed(const QString &name);
// The output of the view; false with `error` set when it cannot be made (no chosen period).
bool BudgetCompareOutput(const BudgetCompareRequest &request, QString &out, QString &error);

} // namespace linjemon
