// The JSON writer: one object a view, `"schema":1` first and the keys in their documented order,
// so written by hand; texts exactly as the window shows them, numbers unrounded.
#include "cli/report_writer.h"

#include "cli/json_text.h"
#include "reports/log_reading.h"

#include <QStringList>

#include <cmath>

namespace linjemon {

namespace {

// The keys in the order of the five slots of every per-row array, as rowObject writes them.
const char *const kJsonRowKeys[5] = {"today", "week", "month", "year", "period"};

// Each item becomes whatever `item` returns, joined by commas without spaces; an empty range gives
// "[]".
template<typename T, typename F>
QString jsonArray(const T &items, F &&item)
{
    QStringList parts;
    for (const auto &x : items)
        parts << item(x);
    return u'[' + parts.join(u',') + u']';
}

QString jsonBool(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
// An absent figure becomes JSON null, and a present one goes through JsonNumber unrounded.
QString jsonNumber(const std::optional<double> &v) { return v ? JsonNumber(*v) : QStringLiteral("null"); }
// Dates go out as quoted eight-digit yyyyMMdd strings.
QString jsonDate(const QDate &d) { return JsonString(d.toString(QStringLiteral("yyyyMMdd"))); }

// `{"today":V,"week":V,"month":V,"year":V,"period":V}`, each V as `value` writes the row's.
template<typename F>
QString rowObject(F &&value)
{
    QStringList parts;
    for (int i = 0; i < 5; ++i)
        parts << JsonString(QString::fromLatin1(kJsonRowKeys[i])) + u':' + value(i);
    return u'{' + parts.join(u',') + u'}';
}

// The fallback after the switch makes Time, and any value outside the enumerators, come out as
// "time".
QString measureName(Measure m)
{
    switch (m) {
    case Measure::PhoneCost: return QStringLiteral("phone");
    case Measure::NetCost: return QStringLiteral("internet");
    case Measure::Time: break;
    }
    return QStringLiteral("time");
}

// `{"budget":X,"used":X,"percent":X,"projected":X,"runsOut":"YYYYMMDD"}`, null where none.
QString budgetObject(const BudgetLine &l)
{
    // An invalid date, meaning none, becomes null rather than an empty string.
    const QString runsOut = l.runsOut.isValid() ? jsonDate(l.runsOut) : QStringLiteral("null");
    return QStringLiteral("{\"budget\":%1,\"used\":%2,\"percent\":%3,\"projected\":%4,\"runsOut\":%5}")
        .arg(jsonNumber(l.budget), JsonNumber(l.used), jsonNumber(l.percent), JsonNumber(l.projected), runsOut);
}

QString compareList(const QList<CompareRow> &rows)
{
    // The recorded row always has an empty name and no active or difference keys; every other row
    // carries all four keys.
    return jsonArray(rows, [](const CompareRow &r) {
        if (r.recorded)
            return QStringLiteral("{\"name\":\"\",\"recorded\":true,\"amount\":%1}").arg(JsonNumber(r.amount));
        return QStringLiteral("{\"name\":%1,\"active\":%2,\"amount\":%3,\"difference\":%4}")
            .arg(JsonString(r.name), jsonBool(r.active), JsonNumber(r.amount), JsonNumber(r.difference));
    });
}

class JsonWriter final : public ReportWriter {
public:
    QString summary(const SummaryResult &r, const ReportContext &c) const override;
    QString table(const TableFigures &t, int half, const ReportContext &c) const override;
    QString trend(const TrendFigures &t, const ReportContext &c) const override;
    QString budget(const BudgetFigures &f, const DataBudget &data, const ReportContext &c) const override;
    QString compare(const CompareResult &r, const ReportContext &c) const override;
    QString volume(const VolumeFigures &f, const ReportContext &c) const override;
};

QString JsonWriter::summary(const SummaryResult &r, const ReportContext &c) const
{
    // texts quotes each slot; numbers casts whatever numeric type a slot holds, the seconds
    // included, to double for JsonNumber.
    const auto texts = [](const std::array<QString, 5> &t) { return rowObject([&](int i) { return JsonString(t[i]); }); };
    const auto numbers = [](const auto &t) { return rowObject([&](int i) { return JsonNumber(double(t[i])); }); };
    // The keys follow their documented order with schema first; the user is the context's name,
    // which is empty for all users.
    return QStringLiteral("{\"schema\":1,\"date\":%1,\"user\":%2,\"time\":%3,\"phone\":%4,\"internet\":%5,"
                          "\"seconds\":%6,\"phoneAmount\":%7,\"internetAmount\":%8}\n")
        .arg(jsonDate(c.date), JsonString(c.userName), texts(r.timeTexts), texts(r.phoneTexts), texts(r.netTexts),
             numbers(r.seconds), numbers(r.phoneAmount), numbers(r.netAmount));
}

QString JsonWriter::table(const TableFigures &tf, int half, const ReportContext &) const
{
    // The half key appears only for a half-year table (half 1 or 2); a week table, passed 0, omits
    // it.
    QString s = QStringLiteral("{\"schema\":1,\"measure\":%1,").arg(JsonString(measureName(tf.measure)));
    if (half != 0)
        s += QStringLiteral("\"half\":%1,").arg(half);
    s += QStringLiteral("\"first\":%1,\"last\":%2,\"headline\":%3,\"bands\":%4,")
             .arg(jsonDate(tf.range.first), jsonDate(tf.range.last), JsonString(tf.headline),
                  jsonArray(tf.bandTitles, JsonString));
    // A week table writes applies per row and band, and a half-year table writes inUse per band;
    // each omits the other's key.
    if (half == 0)
        s += QStringLiteral("\"applies\":%1,").arg(jsonArray(tf.applies, [](const std::array<bool, 4> &r) {
            return jsonArray(r, jsonBool);
        }));
    else
        s += QStringLiteral("\"inUse\":%1,").arg(jsonArray(tf.inUse, jsonBool));
    // values carries four numbers per row alongside the cell texts, written as arrays in the same
    // row order.
    s += QStringLiteral("\"cells\":%1,\"rowSums\":%2,\"columnSums\":%3,\"total\":%4,\"values\":%5}\n")
             .arg(jsonArray(tf.cells, [](const std::array<QString, 4> &r) { return jsonArray(r, JsonString); }),
                  jsonArray(tf.rowSums, JsonString), jsonArray(tf.columnSums, JsonString), JsonString(tf.total),
                  jsonArray(tf.values, [](const std::array<double, 4> &r) { return jsonArray(r, JsonNumber); }));
    return s;
}

QString JsonWriter::trend(const TrendFigures &tf, const ReportContext &) const
{
    // The series goes out under "days" with every place written; unlike the CSV, nothing is cut at
    // range.last. yMax is written with QString::number rather than JsonNumber.
    return QStringLiteral("{\"schema\":1,\"measure\":%1,\"first\":%2,\"last\":%3,\"headline\":%4,\"days\":%5,"
                          "\"average\":%6,\"averageText\":%7,\"yMax\":%8}\n")
        .arg(JsonString(measureName(tf.measure)), jsonDate(tf.range.first), jsonDate(tf.range.last),
             JsonString(tf.headline), jsonArray(tf.series, JsonNumber), JsonNumber(tf.average),
             JsonString(tf.averageText), QString::number(tf.yMax));
}

QString JsonWriter::budget(const BudgetFigures &f, const DataBudget &data, const ReportContext &) const
{
    // The time, phone and internet members follow the order of f.lines, then data when it is
    // shown.
    static const char *const keys[kBudgetTrackCount] = {"time", "phone", "internet"};
    QStringList parts;
    for (int i = 0; i < kBudgetTrackCount; ++i)
        parts << QStringLiteral("\"%1\":%2").arg(QLatin1String(keys[i]), budgetObject(f.lines[i]));
    if (data.shown) {
        // Bytes are whole numbers in every form.
        BudgetLine l = data.line;
        l.used = std::round(l.used);
        l.projected = std::round(l.projected);
        parts << QStringLiteral("\"data\":") + budgetObject(l);
    }
    // The month key is the figures' date as yyyyMM, and the track members follow it joined by
    // commas.
    return QStringLiteral("{\"schema\":1,\"month\":%1,%2}\n")
        .arg(JsonString(f.date.toString(QStringLiteral("yyyyMM"))), parts.join(u','));
}

QString JsonWriter::compare(const CompareResult &r, const ReportContext &) const
{
    return QStringLiteral("{\"schema\":1,\"first\":%1,\"last\":%2,\"phone\":%3,\"internet\":%4}\n")
        .arg(jsonDate(r.range.first), jsonDate(r.range.last), compareList(r.phone), compareList(r.internet));
}

// Byte counts are whole numbers as they are; above 2^53 a reader that holds numbers as doubles
// (JavaScript) loses their last digits.
QString JsonWriter::volume(const VolumeFigures &f, const ReportContext &c) const
{
    const auto bytes = [&](const std::array<quint64, 5> &b) {
        return rowObject([&](int i) {
            // Without a chosen period, the period slot is null in rx and tx alike; the other four
            // slots are always numbers.
            return i == ChosenPeriod && !f.periodChosen ? QStringLiteral("null") : QString::number(b[i]);
        });
    };
    return QStringLiteral("{\"schema\":1,\"date\":%1,\"user\":%2,\"rx\":%3,\"tx\":%4}\n")
        .arg(jsonDate(c.date), JsonString(c.userName), bytes(f.rx), bytes(f.tx));
}

} // namespace

const ReportWriter &JsonReportWriter()
{
    // A single static writer is built on the first call and shared by every caller.
    static const JsonWriter writer;
    return writer;
}

} // namespace linjemon
