#include "cli/report_csv.h"

#include "cli/json_text.h"
#include "reports/report_texts.h"

namespace linjemon {

QString CsvField(const QString &text)
{
    const bool quote = text.contains(u';') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r');
    if (!quote)
        return text;
    QString out = text;
    out.replace(u'"', QStringLiteral("\"\""));
    return u'"' + out + u'"';
}

QString CsvRecord(const QStringList &fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString &f : fields)
        quoted << CsvField(f);
    return quoted.join(u';') + QStringLiteral("\r\n");
}

QString CsvNumber(double value)
{
    QString s = JsonNumber(value);
    s.replace(u'.', u',');
    return s;
}

QString SummaryCsv(const SummaryResult &r)
{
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
    for (int b = 0; b < 4; ++b)
        head << (t.bandTitles[b].isEmpty() ? QStringLiteral("band%1").arg(b + 1) : t.bandTitles[b]);
    head << SumRowTitle().trimmed();
    QString out = CsvRecord(head);
    for (size_t r = 0; r < t.cells.size(); ++r) {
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
        const QDate day = t.range.first.addDays(i);
        if (day > t.range.last)
            break;
        const double v = t.series[size_t(i)];
        const QString text = time ? FormatDuration(RoundWhole(v)) : FormatAmount(v);
        out += CsvRecord({day.toString(QStringLiteral("yyyyMMdd")), CsvNumber(v), text.trimmed()});
    }
    return out;
}

} // namespace linjemon
