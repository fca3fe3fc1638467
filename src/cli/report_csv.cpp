/*
 * Turns report figures into semicolon-separated CSV text. CsvField quotes a field where needed,
 * CsvRecord joins a row and ends it with CR LF, and CsvNumber reuses the JSON number text with a
 * decimal comma. The public summary, table and trend functions each write a header row and then
 * one record per row. The CsvWriter in the anonymous namespace adapts them to the ReportWriter
 * interface and adds the budget, compare and volume forms, and CsvReportWriter hands out one
 * static instance to every caller.
 */
#include "cli/report_csv.h"

#include "cli/json_text.h"
#include "cli/report_writer.h"
#include "reports/report_texts.h"
#include "texts/volume_text.h"

#include <cmath>

namespace linjemon {

QString CsvField(const QString &text)
{
    // A field is quoted only when it holds the separator, a quote or a line end; a comma alone
    // leaves it bare, so "12,5" goes out unquoted.
    const bool quote = text.contains(u';') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r');
    if (!quote)
        return text;
    QString out = text;
    // Example: a"b becomes "a""b" once its quote is doubled and the field is wrapped.
    out.replace(u'"', QStringLiteral("\"\""));
    return u'"' + out + u'"';
}

QString CsvRecord(const QStringList &fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString &f : fields)
        quoted << CsvField(f);
    // Every record, the last one included, ends with CR LF.
    return quoted.join(u';') + QStringLiteral("\r\n");
}

QString CsvNumber(double value)
{
    // Every '.' in the JSON form turns into ','; for example, 12.5 gives "12,5" and -0.25 gives
    // "-0,25".
    QString s = JsonNumber(value);
    s.replace(u'.', u',');
    return s;
}

QString SummaryCsv(const SummaryResult &r)
{
    // Row i is written from slot i of each SummaryResult array, so these names give the slots'
    // order.
    static const char *const rows[5] = {"today", "week", "month", "year", "period"};
    QString out = CsvRecord({QStringLiteral("row"), QStringLiteral("seconds"), QStringLiteral("time"),
                             QStringLiteral("phoneAmount"), QStringLiteral("phone"),
                             QStringLiteral("internetAmount"), QStringLiteral("internet")});
    for (int i = 0; i < 5; ++i)
        out += CsvRecord({QString::fromLatin1(rows[i]), CsvNumber(double(r.seconds[i])), r.timeTexts[i].trimmed(),
                          CsvNumber(r.phoneAmount[i]), r.phoneTexts[i].trimmed(), CsvNumber(r.netAmount[i]),
                          r.netTexts[i].trimmed()});
    return out;
}

QString TableCsv(const TableFigures &t)
{
    QStringList head {QStringLiteral("row")};
    // A band with no title is headed by its position, so an untitled third band gives "band3".
    for (int b = 0; b < 4; ++b)
        head << (t.bandTitles[b].isEmpty() ? QStringLiteral("band%1").arg(b + 1) : t.bandTitles[b]);
    head << SumRowTitle().trimmed();
    QString out = CsvRecord(head);
    for (size_t r = 0; r < t.cells.size(); ++r) {
        // A row past the end of rowTitles gets an empty title instead of an out-of-range read.
        QStringList fields {r < size_t(t.rowTitles.size()) ? t.rowTitles[qsizetype(r)].trimmed() : QString()};
        for (int b = 0; b < 4; ++b)
            fields << (t.applies[r][b] ? t.cells[r][b].trimmed() : QStringLiteral("-"));
        fields << t.rowSums[r].trimmed();
        out += CsvRecord(fields);
    }
    QStringList sums {SumRowTitle().trimmed()};
    for (int b = 0; b < 4; ++b)
        sums << (t.inUse[b] ? t.columnSums[b].trimmed() : QStringLiteral("-"));
    sums << t.total.trimmed();
    return out + CsvRecord(sums);
}

QString TrendCsv(const TrendFigures &t)
{
    const bool time = t.measure == Measure::Time;
    QString out = CsvRecord({QStringLiteral("date"), QStringLiteral("value"), QStringLiteral("text")});
    // A year view has 366 places; in a year of 365 days the last is no day of it.
    for (int i = 0; i < t.days && i < int(t.series.size()); ++i) {
        // The loop ends at whichever comes first: days, the series length or range.last. In a
        // 365-day year the 366th place falls after range.last and is dropped.
        const QDate day = t.range.first.addDays(i);
        if (day > t.range.last)
            break;
        const double v = t.series[size_t(i)];
        // The text column uses the duration or amount form, while the value column keeps v
        // unrounded.
        const QString text = time ? FormatDuration(RoundWhole(v)) : FormatAmount(v);
        out += CsvRecord({day.toString(QStringLiteral("yyyyMMdd")), CsvNumber(v), text.trimmed()});
    }
    return out;
}

namespace {

// The same row order as the summary, used for the volume CSV.
const char *const kCsvRowKeys[5] = {"today", "week", "month", "year", "period"};

// An optional figure: an empty field when there is none.
QString csvNumber(const std::optional<double> &v) { return v ? CsvNumber(*v) : QString(); }

QString budgetRecord(const QString &track, const BudgetLine &l)
{
    // An invalid runsOut date, meaning none, leaves the field empty.
    const QString runsOut = l.runsOut.isValid() ? l.runsOut.toString(QStringLiteral("yyyyMMdd")) : QString();
    return CsvRecord({track, csvNumber(l.budget), csvNumber(l.used), csvNumber(l.percent), csvNumber(l.projected), runsOut});
}

class CsvWriter final : public ReportWriter {
public:
    QString summary(const SummaryResult &r, const ReportContext &) const override { return SummaryCsv(r); }
    QString table(const TableFigures &t, int, const ReportContext &) const override { return TableCsv(t); }
    QString trend(const TrendFigures &t, const ReportContext &) const override { return TrendCsv(t); }
    QString budget(const BudgetFigures &f, const DataBudget &data, const ReportContext &c) const override;
    QString compare(const CompareResult &r, const ReportContext &c) const override;
    QString volume(const VolumeFigures &f, const ReportContext &c) const override;
};

QString CsvWriter::budget(const BudgetFigures &f, const DataBudget &data, const ReportContext &) const
{
    // The tracks are written in the index order of f.lines, kBudgetTrackCount of them, with the
    // data line after them when it is shown.
    static const char *const tracks[kBudgetTrackCount] = {"time", "phone", "internet"};
    QString csv = CsvRecord({QStringLiteral("track"), QStringLiteral("budget"), QStringLiteral("used"),
                             QStringLiteral("percent"), QStringLiteral("projected"), QStringLiteral("runsOut")});
    for (int i = 0; i < kBudgetTrackCount; ++i)
        csv += budgetRecord(QLatin1String(tracks[i]), f.lines[i]);
    if (!data.shown)
        return csv;
    // Bytes are whole numbers in every form.
    BudgetLine l = data.line;
    l.used = std::round(l.used);
    l.projected = std::round(l.projected);
    return csv + budgetRecord(QStringLiteral("data"), l);
}

QString CsvWriter::compare(const CompareResult &c, const ReportContext &) const
{
    QString csv = CsvRecord({QStringLiteral("track"), QStringLiteral("name"), QStringLiteral("recorded"),
                             QStringLiteral("active"), QStringLiteral("amount"), QStringLiteral("difference")});
    // Phone rows come before internet rows; the track column tells them apart, since both share
    // one header.
    for (const auto &[key, rows] : {std::pair {"phone", &c.phone}, std::pair {"internet", &c.internet}})
        for (const CompareRow &r : *rows)
            csv += CsvRecord({QLatin1String(key), r.name, r.recorded ? QStringLiteral("1") : QStringLiteral("0"),
                              r.active ? QStringLiteral("1") : QStringLiteral("0"), CsvNumber(r.amount),
                              r.recorded ? QString() : CsvNumber(r.difference)});
    return csv;
}

QString CsvWriter::volume(const VolumeFigures &f, const ReportContext &) const
{
    QString out = CsvRecord({QStringLiteral("row"), QStringLiteral("rxBytes"), QStringLiteral("txBytes"),
                             QStringLiteral("totalBytes"), QStringLiteral("rx"), QStringLiteral("tx"),
                             QStringLiteral("total")});
    for (int i = 0; i < 5; ++i) {
        const QString row = QString::fromLatin1(kCsvRowKeys[i]);
        // Without a chosen period, the period row keeps its key and six empty fields, so every row
        // still has the header's seven columns.
        if (i == ChosenPeriod && !f.periodChosen) {
            out += CsvRecord({row, QString(), QString(), QString(), QString(), QString(), QString()});
            continue;
        }
        const quint64 total = f.rx[i] + f.tx[i];
        // The byte columns are exact integers from QString::number rather than CsvNumber, so no
        // decimal comma appears; the text columns use VolumeText.
        out += CsvRecord({row, QString::number(f.rx[i]), QString::number(f.tx[i]), QString::number(total),
                          VolumeText(f.rx[i]), VolumeText(f.tx[i]), VolumeText(total)});
    }
    return out;
}

} // namespace

const ReportWriter &CsvReportWriter()
{
    // A function-local static is built on the first call and shared afterwards; the writer holds
    // no state.
    static const CsvWriter writer;
    return writer;
}

} // namespace linjemon
