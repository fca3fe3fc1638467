/*
 * Appends the data budget's line, in the same format, to a report that BudgetReport already built:
 * another CSV record, a "data" member spliced into the JSON object, or a padded row of the text
 * table. When the data budget is not shown, the report comes back unchanged.
 */
#include "cli/report_data_budget.h"

#include "cli/command_output.h"
#include "cli/json_text.h"
#include "cli/report_csv.h"
#include "reports/report_texts.h"
#include "texts/messages.h"

#include <cmath>

namespace linjemon {

namespace {

// Both helpers turn an absent figure into the format's empty value: null in JSON, an empty field
// in CSV.
QString optionalJson(const std::optional<double> &v) { return v ? JsonNumber(*v) : QStringLiteral("null"); }
QString optionalCsv(const std::optional<double> &v) { return v ? CsvNumber(*v) : QString(); }

} // namespace

QString WithDataBudget(const QString &report, const DataBudget &data, ReportFormat format, int language)
{
    if (!data.shown)
        return report;
    // Bytes are whole numbers in every form.
    BudgetLine l = data.line;
    l.used = std::round(l.used);
    l.projected = std::round(l.projected);
    const QString runsOut = l.runsOut.isValid() ? l.runsOut.toString(QStringLiteral("yyyyMMdd")) : QString();
    if (format == ReportFormat::Csv)
        return report
            + CsvRecord({QStringLiteral("data"), optionalCsv(l.budget), CsvNumber(l.used), optionalCsv(l.percent),
                         CsvNumber(l.projected), runsOut});
    if (format == ReportFormat::Json) {
        const QString member = QStringLiteral(",\"data\":{\"budget\":%1,\"used\":%2,\"percent\":%3,\"projected\":%4,\"runsOut\":%5}")
                                   .arg(optionalJson(l.budget), JsonNumber(l.used), optionalJson(l.percent),
                                        JsonNumber(l.projected), runsOut.isEmpty() ? QStringLiteral("null") : JsonString(runsOut));
        QString out = report;
        // The member goes before the last '}', which makes it the object's last member; a trailing
        // newline after that brace stays at the end.
        out.insert(out.lastIndexOf(u'}'), member);
        return out;
    }
    // Without a budget the runs-out cell is empty; with one, a valid date prints as dd.MM.yyyy,
    // and no date gives the Lasts word.
    const QString runsOutText = !l.budget ? QString()
        : l.runsOut.isValid()             ? l.runsOut.toString(QStringLiteral("dd.MM.yyyy"))
                                          : BudgetWordText(language, BudgetWord::Lasts);
    const QStringList cells {l.budget ? DataBudgetValueText(*l.budget) : BudgetWordText(language, BudgetWord::NoBudget),
                             DataBudgetValueText(l.used),
                             l.percent ? FixedTwoDecimals(*l.percent) + QStringLiteral(" %") : QString(),
                             DataBudgetValueText(l.projected), runsOutText};
    // The name column is 10 wide, and each of the five cells follows one space and is 17 wide.
    QString row = PadCell(DataBudgetName(language), 10, false);
    for (const QString &c : cells)
        row += u' ' + PadCell(c, 17, true);
    return report + row + u'\n';
}

} // namespace linjemon
