#pragma once
// The views of `linjemon report` written out: one writer a format (text tables, JSON, CSV), each
// over the figures that reports/ computes for the windows.

#include "reports/budget.h"
#include "reports/data_budget.h"
#include "reports/period_table.h"
#include "reports/summary_figures.h"
#include "reports/tariff_compare.h"
#include "reports/trend_view.h"
#include "reports/volume_figures.h"

#include <QDate>
#include <QString>
#include <array>

namespace linjemon {

// What a view's output says besides its figures.
struct ReportContext {
    QDate date;                     // the day the view is computed for
    QString userName;               // the user as given; empty for all users
    int language = 1;               // the language of lm.ini
    std::array<QString, 6> periods; // the chosen-period texts of lm.ini
};

class ReportWriter {
public:
    virtual ~ReportWriter() = default;
    virtual QString summary(const SummaryResult &figures, const ReportContext &context) const = 0;
    // The week table (`half` 0) or the half-year table of half 1 or 2.
    virtual QString table(const TableFigures &figures, int half, const ReportContext &context) const = 0;
    virtual QString trend(const TrendFigures &figures, const ReportContext &context) const = 0;
    // The monthly budgets, and the data budget's line after them where it is shown.
    virtual QString budget(const BudgetFigures &figures, const DataBudget &data, const ReportContext &context) const = 0;
    virtual QString compare(const CompareResult &result, const ReportContext &context) const = 0;
    virtual QString volume(const VolumeFigures &figures, const ReportContext &context) const = 0;
};

// Aligned tables a person reads in a terminal (report_text.cpp).
const ReportWriter &TextReportWriter();
// One JSON object, `"schema":1` first, the keys in their documented order (report_json.cpp).
const ReportWriter &JsonReportWriter();
// CSV for spreadsheets (report_csv.cpp).
const ReportWriter &CsvReportWriter();

} // namespace linjemon
