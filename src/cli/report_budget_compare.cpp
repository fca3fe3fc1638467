/*
 * Lays out the budget report and the tariff comparison as a text table, CSV or JSON.
 * BudgetCompareOutput picks one of the two from a request. Each report is built as one string,
 * with the JSON keys written by hand in a fixed order. Optional figures are null in JSON and empty
 * fields in CSV. The budget view is joined with the data budget through WithDataBudget, while the
 * comparison first needs a date range taken from the settings' periods.
 */
#include "cli/report_budget_compare.h"
#include "cli/report_data_budget.h"

#include "cli/command_output.h"
#include "cli/json_text.h"
#include "cli/report_csv.h"

#include "reports/report_settings.h"
#include "reports/report_texts.h"
#include "texts/messages.h"

#include <QLocale>
#include <QStringList>

#include <charconv>
#include <cmath>

namespace linjemon {

namespace {

// Optional figures: null in JSON, an empty field in CSV.
QString jsonNumber(const std::optional<double> &v) { return v ? JsonNumber(*v) : QStringLiteral("null"); }
QString csvNumber(const std::optional<double> &v) { return v ? CsvNumber(*v) : QString(); }

// An invalid date gives an empty text, which BudgetReport writes as null in JSON and as an empty
// CSV field.
QString dateText(const QDate &d, const QString &format) { return d.isValid() ? d.toString(format) : QString(); }

// Both tables are indexed by the same track number i as BudgetFigures::lines and BudgetTrack(i),
// so their entries must stay in that order.
const BudgetWord kTrackWords[kBudgetTrackCount] = {BudgetWord::Time, BudgetWord::Phone, BudgetWord::Internet};
const char *const kTrackKeys[kBudgetTrackCount] = {"time", "phone", "internet"};

QString percentText(const std::optional<double> &p)
{
    // A missing percent gives an empty cell rather than a number.
    return p ? FixedTwoDecimals(*p) + QStringLiteral(" %") : QString();
}

QString budgetText(const BudgetFigures &f, int lang)
{
    // Only the month name of the headline follows the language, through the locale name InLanguage
    // picks; the other dates use a fixed dd.MM.yyyy.
    const QLocale locale(InLanguage(lang, u"nb_NO", u"sv_SE", u"da_DK"));
    QString out = BudgetWordText(lang, BudgetWord::Headline).arg(locale.toString(f.date, QStringLiteral("MMMM yyyy")));
    out += u'\n';
    const BudgetWord heads[] = {BudgetWord::Budget, BudgetWord::Used, BudgetWord::Percent, BudgetWord::Projected,
                                BudgetWord::RunsOut};
    // The first column is 10 wide and each figure column 17 wide, right-aligned after one space.
    // The header leaves the first cell blank so the heads stand above their figures.
    out += PadCell(QString(), 10, false);
    for (const BudgetWord w : heads)
        out += u' ' + PadCell(BudgetWordText(lang, w), 17, true);
    out += u'\n';
    for (int i = 0; i < kBudgetTrackCount; ++i) {
        const BudgetLine &l = f.lines[i];
        const auto track = BudgetTrack(i);
        // With no budget the runs-out cell is empty. Otherwise it holds a date when runsOut is
        // valid, and the Lasts word when it is not.
        const QString runsOut = !l.budget ? QString()
            : l.runsOut.isValid()         ? l.runsOut.toString(QStringLiteral("dd.MM.yyyy"))
                                          : BudgetWordText(lang, BudgetWord::Lasts);
        // Without a budget, the budget cell shows the NoBudget word in place of a figure.
        const QStringList cells {l.budget ? BudgetValueText(track, *l.budget) : BudgetWordText(lang, BudgetWord::NoBudget),
                                 BudgetValueText(track, l.used), percentText(l.percent),
                                 BudgetValueText(track, l.projected), runsOut};
        out += PadCell(BudgetWordText(lang, kTrackWords[i]), 10, false);
        for (const QString &c : cells)
            out += u' ' + PadCell(c, 17, true);
        out += u'\n';
    }
    return out;
}

} // namespace

QString BudgetReport(const BudgetFigures &f, ReportFormat format, int language)
{
    if (format == ReportFormat::Text)
        return budgetText(f, language);
    // JSON parts and CSV rows are built in the same loop. The CSV is returned for Csv and dropped
    // for JSON.
    QStringList parts;
    QString csv = CsvRecord({QStringLiteral("track"), QStringLiteral("budget"), QStringLiteral("used"),
                             QStringLiteral("percent"), QStringLiteral("projected"), QStringLiteral("runsOut")});
    for (int i = 0; i < kBudgetTrackCount; ++i) {
        const BudgetLine &l = f.lines[i];
        // This text serves both formats: empty, it becomes null in JSON and an empty CSV field.
        const QString runsOut = dateText(l.runsOut, QStringLiteral("yyyyMMdd"));
        parts << QStringLiteral("\"%1\":{\"budget\":%2,\"used\":%3,\"percent\":%4,\"projected\":%5,\"runsOut\":%6}")
                     .arg(QLatin1String(kTrackKeys[i]), jsonNumber(l.budget), JsonNumber(l.used), jsonNumber(l.percent),
                          JsonNumber(l.projected), runsOut.isEmpty() ? QStringLiteral("null") : JsonString(runsOut));
        csv += CsvRecord({QLatin1String(kTrackKeys[i]), csvNumber(l.budget), csvNumber(l.used), csvNumber(l.percent),
                          csvNumber(l.projected), runsOut});
    }
    if (format == ReportFormat::Csv)
        return csv;
    // The month key is f.date as yyyyMM, and the three track objects follow in kTrackKeys order.
    return QStringLiteral("{\"schema\":1,\"month\":%1,%2}\n")
        .arg(JsonString(f.date.toString(QStringLiteral("yyyyMM"))), parts.join(u','));
}

namespace {

QString compareJsonList(const QList<CompareRow> &rows)
{
    QStringList items;
    for (const CompareRow &r : rows) {
        // A recorded row has an empty name and no active or difference keys. A reader of this JSON
        // therefore meets two shapes of object.
        if (r.recorded)
            items << QStringLiteral("{\"name\":\"\",\"recorded\":true,\"amount\":%1}").arg(JsonNumber(r.amount));
        else
            items << QStringLiteral("{\"name\":%1,\"active\":%2,\"amount\":%3,\"difference\":%4}")
                         .arg(JsonString(r.name), r.active ? QStringLiteral("true") : QStringLiteral("false"),
                              JsonNumber(r.amount), JsonNumber(r.difference));
    }
    return u'[' + items.join(u',') + u']';
}

QString rowName(const CompareRow &r, int lang)
{
    if (r.recorded)
        return BudgetWordText(lang, BudgetWord::Recorded);
    // The Active word follows the name of the tariff marked active.
    return r.active ? r.name + u' ' + BudgetWordText(lang, BudgetWord::Active) : r.name;
}

QString compareText(const CompareResult &c, int lang)
{
    QString out = BudgetWordText(lang, BudgetWord::CompareHeadline)
                      .arg(c.range.first.toString(QStringLiteral("dd.MM.yyyy")),
                           c.range.last.toString(QStringLiteral("dd.MM.yyyy")));
    out += u'\n';
    const std::pair<BudgetWord, const QList<CompareRow> *> lists[] = {{BudgetWord::PhoneTariffs, &c.phone},
                                                                      {BudgetWord::Providers, &c.internet}};
    for (const auto &[title, rows] : lists) {
        out += u'\n' + BudgetWordText(lang, title) + u'\n';
        // Names longer than 32 are kept whole by PadCell and push that row's figures to the right.
        out += PadCell(BudgetWordText(lang, BudgetWord::Tariff), 32, false) + u' ' + PadCell(BudgetWordText(lang, BudgetWord::Amount), 12, true) + u' ' + PadCell(BudgetWordText(lang, BudgetWord::Difference), 12, true) + u'\n';
        for (const CompareRow &r : *rows)
            out += PadCell(rowName(r, lang), 32, false) + u' ' + PadCell(FixedTwoDecimals(r.amount), 12, true) + u' ' + PadCell(r.recorded ? QString() : FixedTwoDecimals(r.difference), 12, true) + u'\n';
    }
    return out;
}

} // namespace

QString CompareReport(const CompareResult &c, ReportFormat format, int language)
{
    if (format == ReportFormat::Text)
        return compareText(c, language);
    if (format == ReportFormat::Csv) {
        QString csv = CsvRecord({QStringLiteral("track"), QStringLiteral("name"), QStringLiteral("recorded"),
                                 QStringLiteral("active"), QStringLiteral("amount"), QStringLiteral("difference")});
        // Phone rows come before internet rows, each with its track in the first field. The flags
        // are written as 1 or 0, and a recorded row leaves difference empty.
        for (const auto &[key, rows] : {std::pair {"phone", &c.phone}, std::pair {"internet", &c.internet}})
            for (const CompareRow &r : *rows)
                csv += CsvRecord({QLatin1String(key), r.name, r.recorded ? QStringLiteral("1") : QStringLiteral("0"),
                                  r.active ? QStringLiteral("1") : QStringLiteral("0"), csvNumber(r.amount),
                                  r.recorded ? QString() : csvNumber(r.difference)});
        return csv;
    }
    return QStringLiteral("{\"schema\":1,\"first\":%1,\"last\":%2,\"phone\":%3,\"internet\":%4}\n")
        .arg(JsonString(c.range.first.toString(QStringLiteral("yyyyMMdd"))),
             JsonString(c.range.last.toString(QStringLiteral("yyyyMMdd"))), compareJsonList(c.phone),
             compareJsonList(c.internet));
}

// Only these exact lowercase words are accepted; any other name gives nullopt for the caller to
// answer.
std::optional<ComparePeriod> ComparePeriodNamed(const QString &name)
{
    if (name == u"month")
        return ComparePeriod::Month;
    if (name == u"year")
        return ComparePeriod::Year;
    if (name == u"summary")
        return ComparePeriod::Summary;
    return std::nullopt;
}

bool BudgetCompareOutput(const BudgetCompareRequest &r, QString &out, QString &error)
{
    // Settings are read once: their language chooses the words of the text reports, and their
    // periods feed the comparison range.
    const ReportSettings settings = ReadReportSettings(r.dataDir);
    // Any view other than "budget" is taken as the comparison.
    if (r.view == u"budget") {
        out = WithDataBudget(BudgetReport(ComputeBudget(r.dataDir, r.date), r.format, settings.language),
                             ComputeDataBudget(r.dataDir, r.date), r.format, settings.language);
        return true;
    }
    const std::optional<DateRange> range = ComparePeriodRange(r.period, r.date, settings.periods);
    // When ComparePeriodRange gives no range, only `error` is set and `out` is left as it was.
    if (!range) {
        error = QStringLiteral("--period summary: the summary has no chosen period for the telephone cost");
        return false;
    }
    // The request carries the data directory, the range and the user filter through to
    // CompareTariffs.
    out = CompareReport(CompareTariffs(CompareRequest {r.dataDir, *range, r.user}), r.format, settings.language);
    return true;
}

} // namespace linjemon
