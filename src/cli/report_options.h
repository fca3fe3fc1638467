#pragma once
// The options of `linjemon report`, read and checked against the view they go with.

#include "cli/report_view.h"
#include "reports/log_reading.h"
#include "reports/tariff_compare.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace linjemon {

enum class ReportFormat { Text,
                          Json,
                          Csv };

struct ReportOptions {
    std::optional<ReportView> view;
    QDate date; // invalid: today
    std::optional<Measure> measure;
    std::optional<QString> user; // an empty name is all users, as without the option
    int half = 0;                // 0: the half holding the date
    ReportFormat format = ReportFormat::Text;
    bool json = false;
    bool csv = false;
    std::optional<QString> pngFile;
    std::optional<ComparePeriod> period;
};

// Reads `args` into `options`; the error in the program's words, empty when they are sound. The
// option --data-dir is handed to `dataDir`, which returns its error text.
QString ReadReportOptions(const QStringList &args, ReportOptions &options,
                          const std::function<QString(const QString &)> &dataDir);

// The period option's value: month, year or summary; none for another text.
std::optional<ComparePeriod> ComparePeriodNamed(const QString &name);

} // namespace linjemon
