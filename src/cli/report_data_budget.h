#pragma once
// The data budget's line in `linjemon report budget`, added to the other budgets' report.

#include "cli/report_budget_compare.h"
#include "reports/data_budget.h"

namespace linjemon {

// `report` (BudgetReport's output) with the data budget's line after the others when it is
// shown: a row of the text table and of the CSV, a "data" member of the JSON object (bytes).
QString WithDataBudget(const QString &report, const DataBudget &data, ReportFormat format, int language);

} // namespace linjemon
