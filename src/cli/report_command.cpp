#include "cli/report_command.h"
#include "cli/command_line.h"
#include "cli/command_output.h"
#include "cli/json_text.h"
#include "cli/report_csv.h"

#include "cli/report_budget_compare.h"
#include "cli/report_volume.h"

#include "texts/messages.h"
#include "storage/data_dir.h"
#include "storage/text_file.h"
#include "storage/usage_log.h"
#include "storage/record_line.h"
#include "reports/halfyear_view.h"
#include "reports/log_reading.h"
#include "reports/report_settings.h"
#include "reports/report_texts.h"
#include "reports/summary_figures.h"
#include "reports/trend_view.h"
#include "reports/week_view.h"

#include "chart/report_png.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cmath>
#include <memory>
#include <optional>

namespace linjemon {

namespace {

const char *const kReportUsage = "usage: linjemon report summary|week|halfyear|month|year [--data-dir DIR] [--date YYYYMMDD]\n"
                           "                       [--measure time|phone|internet] [--user NAME] [--half 1|2] [--json]\n"
                           "                       [--csv] [--png FILE] [--help]\n"
                           "       linjemon report budget [--data-dir DIR] [--date YYYYMMDD] [--json|--csv]\n"
                           "       linjemon report compare [--data-dir DIR] [--date YYYYMMDD] [--period month|year|summary]\n"
                           "                       [--user NAME] [--json|--csv]\n"
                           "       linjemon report volume [--data-dir DIR] [--date YYYYMMDD] [--user NAME] [--json|--csv]\n";

struct Options {
    QString view;
    QString dataDir;
    bool haveDataDir = false;
    QDate date;
    std::optional<Measure> measure;
    std::optional<QString> user;
    int half = 0;
    bool json = false;
    bool csv = false;
    bool png = false;
    QString pngFile;
    std::optional<ComparePeriod> period; // compare
};

// A word without "--": the view, given once.
QString takeView(const QString &arg, Options &o)
{
    if (!o.view.isEmpty())
        return QStringLiteral("unexpected argument \"%1\"").arg(arg);
    static const QStringList views {QStringLiteral("summary"), QStringLiteral("week"), QStringLiteral("halfyear"), QStringLiteral("month"), QStringLiteral("year"),
                                    QStringLiteral("budget"), QStringLiteral("compare"), QStringLiteral("volume")};
    if (!views.contains(arg))
        return QStringLiteral("unknown view \"%1\"").arg(arg);
    o.view = arg;
    return {};
}

// The value of one option that takes one; returns the error text, empty when it is sound.
QString takeValue(const QString &arg, const QString &value, Options &o)
{
    if (arg == u"--data-dir") {
        if (value.isEmpty())
            return QStringLiteral("option --data-dir needs a directory");
        o.dataDir = value;
        o.haveDataDir = true;
    } else if (arg == u"--date") {
        const QDate d = value.size() == 8 ? QDate::fromString(value, QStringLiteral("yyyyMMdd")) : QDate();
        if (!d.isValid())
            return QStringLiteral("--date \"%1\" is not a date YYYYMMDD").arg(value);
        o.date = d;
    } else if (arg == u"--measure") {
        if (value == u"time")
            o.measure = Measure::Time;
        else if (value == u"phone")
            o.measure = Measure::PhoneCost;
        else if (value == u"internet")
            o.measure = Measure::NetCost;
        else
            return QStringLiteral("--measure \"%1\" is not time, phone or internet").arg(value);
    } else if (arg == u"--user") {
        // An empty name is all users, as without the option (the JSON writes them as "").
        if (value.isEmpty())
            o.user.reset();
        else
            o.user = value;
    } else if (arg == u"--half") {
        if (value != u"1" && value != u"2")
            return QStringLiteral("--half \"%1\" is not 1 or 2").arg(value);
        o.half = value.toInt();
    } else if (arg == u"--png") {
        if (value.isEmpty())
            return QStringLiteral("option --png needs a file name");
        o.png = true;
        o.pngFile = value;
    } else if (arg == u"--period") {
        o.period = ComparePeriodNamed(value);
        if (!o.period)
            return QStringLiteral("--period \"%1\" is not month, year or summary").arg(value);
    }
    return {};
}

// The options of the budget and compare views, and theirs only.
QString checkBudgetCompareCombination(const Options &o)
{
    const bool ours = o.view == u"budget" || o.view == u"compare";
    if (ours && (o.measure || o.png))
        return QStringLiteral("options --measure and --png are not for the %1 view").arg(o.view);
    if (o.view == u"budget" && o.user)
        return QStringLiteral("option --user is not for the budget view: it counts all users");
    if (o.period && o.view != u"compare")
        return QStringLiteral("option --period is only for the compare view");
    return {};
}

// The options that belong to one view only.
QString checkCombination(const Options &o)
{
    if (o.view.isEmpty())
        return QStringLiteral("no view given");
    if ((o.view == u"summary" || o.view == u"volume") && o.measure)
        return QStringLiteral("option --measure is not for the %1 view").arg(o.view);
    if (o.view != u"halfyear" && o.half != 0)
        return QStringLiteral("option --half is only for the halfyear view");
    if ((o.view == u"summary" || o.view == u"volume") && o.png)
        return QStringLiteral("option --png is not for the %1 view").arg(o.view);
    if (o.csv && (o.json || o.png))
        return QStringLiteral("option --csv goes with neither --json nor --png");
    if (const QString error = checkBudgetCompareCombination(o); !error.isEmpty())
        return error;
    return {};
}

// Dates are written with four-digit years: a view that would run outside the years 1..9999 is
// refused rather than cut short. Only a week (of the week view and of the summary) can cross
// a year's end.
QString checkDateBounds(const Options &o)
{
    if (!o.date.isValid() || (o.view != u"week" && o.view != u"summary" && o.view != u"volume"))
        return {};
    const DateRange week = WeekRange(o.date);
    if (week.first >= QDate(1, 1, 1) && week.last <= QDate(9999, 12, 31))
        return {};
    return QStringLiteral("--date \"%1\": its week runs outside the years 0001-9999")
        .arg(o.date.toString(QStringLiteral("yyyyMMdd")));
}

// An argument after a single dash is no option here: it is read as a view, as any other word.
QString singleDashError(const ReadCommandLine &read, const QStringList &args)
{
    const bool viewBefore = !read.positional.isEmpty() && args.indexOf(read.positional.constFirst()) < args.indexOf(read.faulty);
    return (viewBefore ? QStringLiteral("unexpected argument \"%1\"") : QStringLiteral("unknown view \"%1\""))
        .arg(read.faulty);
}

// Reads the command line into `o`; returns the error text, empty when it is sound.
QString parseOptions(const QStringList &args, Options &o)
{
    static const CommandOptions known {{QStringLiteral("data-dir"), QStringLiteral("date"), QStringLiteral("measure"),
                                        QStringLiteral("user"), QStringLiteral("half"), QStringLiteral("png"),
                                        QStringLiteral("period")},
                                       {QStringLiteral("json"), QStringLiteral("csv")}};
    const ReadCommandLine read = ReadOptions(known, args);
    if (read.error.startsWith(QLatin1String("unknown option")) && !read.faulty.startsWith(QLatin1String("--")))
        return singleDashError(read, args);
    if (!read.error.isEmpty())
        return read.error;
    for (const auto &[arg, value] : read.options) {
        if (arg == u"--json" || arg == u"--csv")
            (arg == u"--json" ? o.json : o.csv) = true;
        else if (const QString error = takeValue(arg, value, o); !error.isEmpty())
            return error;
    }
    for (const QString &arg : read.positional)
        if (const QString error = takeView(arg, o); !error.isEmpty())
            return error;
    if (const QString error = checkCombination(o); !error.isEmpty())
        return error;
    return checkDateBounds(o);
}

QString measureName(Measure m)
{
    switch (m) {
    case Measure::PhoneCost: return QStringLiteral("phone");
    case Measure::NetCost: return QStringLiteral("internet");
    case Measure::Time: break;
    }
    return QStringLiteral("time");
}

// ---- JSON, written by hand so that the keys keep their documented order (app/json_text.h) ----

template<typename T, typename F>
QString jsonArray(const T &items, F &&item)
{
    QStringList parts;
    for (const auto &x : items)
        parts << item(x);
    return u'[' + parts.join(u',') + u']';
}

QString jsonBool(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

// ---- text tables ----

QString padLeft(const QString &s, int width) { return s.size() >= width ? s : QString(width - s.size(), u' ') + s; }
QString padRight(const QString &s, int width) { return s.size() >= width ? s : s + QString(width - s.size(), u' '); }

QString userText(const Options &o, int language)
{
    return o.user && !IsAllUsersName(*o.user) ? *o.user : AllUsersText(language);
}

// ---- the views ----

QString summaryOutput(const Options &o, const ReportSettings &settings, const QByteArray &user)
{
    SummaryInput in;
    in.dataDir = o.dataDir;
    in.today = o.date;
    in.user = user;
    in.periods = settings.periods;
    const SummaryResult r = SummaryFigures(in);
    const int lang = settings.language;
    if (o.csv)
        return SummaryCsv(r);

    if (o.json) {
        static const char *const keys[5] = {"today", "week", "month", "year", "period"};
        auto texts = [&](const std::array<QString, 5> &t) {
            QStringList parts;
            for (int i = 0; i < 5; ++i)
                parts << JsonString(QString::fromLatin1(keys[i])) + u':' + JsonString(t[i]);
            return u'{' + parts.join(u',') + u'}';
        };
        auto numbers = [&](const auto &t) {
            QStringList parts;
            for (int i = 0; i < 5; ++i)
                parts << JsonString(QString::fromLatin1(keys[i])) + u':' + JsonNumber(double(t[i]));
            return u'{' + parts.join(u',') + u'}';
        };
        return QStringLiteral("{\"schema\":1,\"date\":%1,\"user\":%2,\"time\":%3,\"phone\":%4,\"internet\":%5,"
                              "\"seconds\":%6,\"phoneAmount\":%7,\"internetAmount\":%8}\n")
            .arg(JsonString(o.date.toString(QStringLiteral("yyyyMMdd"))),
                 JsonString(o.user && !IsAllUsersName(*o.user) ? *o.user : QString()), texts(r.timeTexts),
                 texts(r.phoneTexts), texts(r.netTexts), numbers(r.seconds), numbers(r.phoneAmount),
                 numbers(r.netAmount));
    }

    const QStringList heads {MeasureCaption(Measure::Time, lang), MeasureCaption(Measure::PhoneCost, lang),
                             MeasureCaption(Measure::NetCost, lang)};
    const bool swedish = lang == 2;
    const QString weekLabel = swedish ? QStringLiteral("Denna vecka:") : lang == 3 ? QStringLiteral("Denne uge:")
                                                                                   : QStringLiteral("Denne uken:");
    const QStringList labels {QStringLiteral("I dag:"), weekLabel, SummaryMonthCaption(o.date, lang),
                              SummaryYearCaption(o.date, lang),
                              swedish ? QStringLiteral("Från") : QStringLiteral("Fra"),
                              swedish ? QStringLiteral("Till") : QStringLiteral("Til"),
                              swedish ? QStringLiteral("Period:") : QStringLiteral("Periode:")};
    int labelWidth = 0;
    for (const QString &l : labels)
        labelWidth = std::max(labelWidth, int(l.size()));
    labelWidth += 2;
    const int col = 17;

    QString out;
    QTextStream t(&out);
    t << SummaryHeadline(o.date, lang) << '\n'
      << userText(o, lang) << "\n\n";
    t << QString(labelWidth, u' ');
    for (const QString &h : heads)
        t << padLeft(h, col);
    t << '\n';
    auto row = [&](const QString &label, const QString &a, const QString &b, const QString &c) {
        t << padRight(label, labelWidth) << padLeft(a, col) << padLeft(b, col) << padLeft(c, col);
        t << '\n';
    };
    for (int i = 0; i < 4; ++i)
        row(labels[i], r.timeTexts[i], r.phoneTexts[i], r.netTexts[i]);
    const auto &p = settings.periods;
    row(labels[4], PeriodDateLabel(p[0], lang), PeriodDateLabel(p[2], lang), PeriodDateLabel(p[4], lang));
    row(labels[5], PeriodDateLabel(p[1], lang), PeriodDateLabel(p[3], lang), PeriodDateLabel(p[5], lang));
    row(labels[6], r.timeTexts[4], r.phoneTexts[4], r.netTexts[4]);
    t.flush();
    return out;
}

// Trailing spaces of empty figures serve no reader of a text table.
QString withoutTrailingSpaces(const QString &text)
{
    QStringList lines = text.split(u'\n');
    for (QString &l : lines)
        while (l.endsWith(u' '))
            l.chop(1);
    return lines.join(u'\n');
}

QString tableOutput(const Options &o, const TableFigures &tf, int half, const QString &userName, int lang)
{
    const bool week = half == 0;
    const int rows = int(tf.rowTitles.size());
    if (o.csv)
        return TableCsv(tf);
    if (o.json) {
        QString s = QStringLiteral("{\"schema\":1,\"measure\":%1,").arg(JsonString(measureName(tf.measure)));
        if (!week)
            s += QStringLiteral("\"half\":%1,").arg(half);
        s += QStringLiteral("\"first\":%1,\"last\":%2,\"headline\":%3,\"bands\":%4,")
                 .arg(JsonString(tf.range.first.toString(QStringLiteral("yyyyMMdd"))),
                      JsonString(tf.range.last.toString(QStringLiteral("yyyyMMdd"))), JsonString(tf.headline),
                      jsonArray(tf.bandTitles, JsonString));
        if (week)
            s += QStringLiteral("\"applies\":%1,").arg(jsonArray(tf.applies, [](const std::array<bool, 4> &r) {
                return jsonArray(r, jsonBool);
            }));
        else
            s += QStringLiteral("\"inUse\":%1,").arg(jsonArray(tf.inUse, jsonBool));
        s += QStringLiteral("\"cells\":%1,\"rowSums\":%2,\"columnSums\":%3,\"total\":%4,\"values\":%5}\n")
                 .arg(jsonArray(tf.cells, [](const std::array<QString, 4> &r) { return jsonArray(r, JsonString); }),
                      jsonArray(tf.rowSums, JsonString), jsonArray(tf.columnSums, JsonString), JsonString(tf.total),
                      jsonArray(tf.values, [](const std::array<double, 4> &r) { return jsonArray(r, JsonNumber); }));
        return s;
    }

    // A cell the window shades grey (its band does not apply there) shows "-".
    QString out;
    QTextStream t(&out);
    t << tf.headline << '\n'
      << MeasureCaption(tf.measure, lang) << " - " << userName << "\n\n";
    int titleWidth = int(SumRowTitle().trimmed().size());
    for (const QString &r : tf.rowTitles)
        titleWidth = std::max(titleWidth, int(r.trimmed().size()));
    const int col = 11;
    t << QString(titleWidth, u' ');
    for (const QString &b : tf.bandTitles)
        t << padLeft(b, col);
    t << padLeft(QStringLiteral("Sum"), col) << '\n';
    for (int r = 0; r < rows; ++r) {
        t << padLeft(tf.rowTitles[r].trimmed(), titleWidth);
        for (int b = 0; b < 4; ++b)
            t << padLeft(tf.applies[r][b] ? tf.cells[r][b] : QStringLiteral("-"), col);
        t << padLeft(tf.rowSums[r], col) << '\n';
    }
    t << padLeft(SumRowTitle().trimmed(), titleWidth);
    for (int b = 0; b < 4; ++b)
        t << padLeft(tf.inUse[b] ? tf.columnSums[b] : QStringLiteral("-"), col);
    t << padLeft(tf.total, col) << '\n';
    t.flush();
    return out;
}

QString trendOutput(const Options &o, const TrendFigures &tf, const QString &userName, int lang)
{
    const bool time = tf.measure == Measure::Time;
    if (o.csv)
        return TrendCsv(tf);
    if (o.json) {
        return QStringLiteral("{\"schema\":1,\"measure\":%1,\"first\":%2,\"last\":%3,\"headline\":%4,\"days\":%5,"
                              "\"average\":%6,\"averageText\":%7,\"yMax\":%8}\n")
            .arg(JsonString(measureName(tf.measure)), JsonString(tf.range.first.toString(QStringLiteral("yyyyMMdd"))),
                 JsonString(tf.range.last.toString(QStringLiteral("yyyyMMdd"))), JsonString(tf.headline),
                 jsonArray(tf.series, JsonNumber), JsonNumber(tf.average), JsonString(tf.averageText),
                 QString::number(tf.yMax));
    }
    QString out;
    QTextStream t(&out);
    t << tf.headline << '\n'
      << TrendLegend(tf.measure, lang) << " - " << userName << "\n\n";
    const bool year = tf.days == 366 && tf.range.first.month() == 1 && tf.range.last.month() == 12;
    for (int i = 0; i < tf.days; ++i) {
        const double v = tf.series[i];
        const QString value = time ? FormatDuration(RoundWhole(v)) : FormatAmount(v);
        QString line = padLeft(QString::number(i + 1), 4);
        if (year) {
            const QDate d = tf.range.first.addDays(i);
            const QString day = d.year() == tf.range.first.year()
                ? QStringLiteral("%1.%2").arg(d.day()).arg(ShortMonthName(d.month(), lang))
                : QString();
            line += QStringLiteral("  ") + padRight(day, 7);
        }
        line += QStringLiteral("  ") + value;
        t << line << '\n';
    }
    t << '\n'
      << AverageLegend(lang) << ": " << tf.averageText.trimmed() << '\n';
    t.flush();
    return out;
}

// The data directory of the options (the program's own when none is given); false (and said)
// when it cannot be used.
bool openDataDir(Options &o) { return OpenCommandDataDir(o.dataDir, o.haveDataDir, "linjemon report"); }

// The text of a week, half-year, month or year view.
QString viewOutput(const Options &o, const ViewRequest &request, const ReportBands &bands, const QString &userName)
{
    const int lang = request.language;
    if (o.view == u"week")
        return tableOutput(o, ComputeWeek(request, bands, SelectWeekRecords(request)), 0, userName, lang);
    if (o.view == u"halfyear") {
        const int half = o.half ? o.half : HalfOf(o.date);
        return tableOutput(o, ComputeHalfYear(request, half, bands, SelectHalfYearRecords(request, half)), half,
                           userName, lang);
    }
    if (o.view == u"month")
        return trendOutput(o, ComputeMonthTrend(request), userName, lang);
    return trendOutput(o, ComputeYearTrend(request), userName, lang);
}

// Prints the view the options ask for (or writes its picture); the exit status.
int printReport(const Options &o)
{
    const ReportSettings settings = ReadReportSettings(o.dataDir);
    const int lang = settings.language;
    // The name as the logs write it (Windows-1252, spaces as no-break spaces); the all-users
    // entry means no filter.
    const QByteArray user = o.user ? UserFilter(UserField(*o.user, QString())) : QByteArray();

    QString out;
    if (o.view == u"budget" || o.view == u"compare") {
        const BudgetCompareRequest request {o.view, o.dataDir, o.date, o.period.value_or(ComparePeriod::Month), user,
                                            o.json ? ReportFormat::Json : o.csv ? ReportFormat::Csv
                                                                                : ReportFormat::Text};
        QString error;
        if (!BudgetCompareOutput(request, out, error)) {
            QTextStream(stderr) << "linjemon report: " << error << '\n';
            return 2;
        }
    } else if (o.view == u"summary") {
        out = summaryOutput(o, settings, user);
    } else if (o.view == u"volume") {
        const VolumeReportRequest request {o.dataDir, o.date, o.user.value_or(QString()), user, lang, settings.periods,
                                           o.json, o.csv};
        QString error;
        if (!VolumeReportOutput(request, out, error)) {
            QTextStream(stderr) << "linjemon report: " << error << '\n';
            return 1;
        }
    } else {
        ViewRequest request;
        request.dataDir = o.dataDir;
        request.measure = o.measure.value_or(Measure::Time);
        request.date = o.date;
        request.user = user;
        request.language = lang;
        const ReportBands bands = ReportBandsOf(settings, request.measure);
        if (o.png) {
            QString error;
            if (!RenderReportPng(o.view, request, o.half, o.pngFile, &error)) {
                QTextStream(stderr) << "linjemon report: " << error << '\n';
                return 1;
            }
            return 0;
        }
        out = viewOutput(o, request, bands, userText(o, lang));
    }
    const QByteArray bytes = (o.json || o.csv ? out : withoutTrailingSpaces(out)).toUtf8();
    return WriteAllToStdout(bytes, "linjemon report") ? 0 : 1;
}

} // namespace

int RunReportCommand(int argc, char *argv[])
{
    QStringList args;
    for (int i = 2; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (AsksForHelp(args)) {
        QTextStream(stdout) << kReportUsage;
        return 0;
    }

    // Options are checked before any application object exists, so that a bad option says
    // only what is wrong with it.
    Options o;
    if (const QString error = parseOptions(args, o); !error.isEmpty())
        return UsageError("linjemon report", error, kReportUsage);

    // A picture needs the widgets' painting, off screen: no display is used.
    std::unique_ptr<QCoreApplication> app;
    if (o.png) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    }
    if (!app)
        app = std::make_unique<QCoreApplication>(argc, argv);

    if (!openDataDir(o))
        return 1;
    if (!o.date.isValid())
        o.date = QDate::currentDate();
    return printReport(o);
}

} // namespace linjemon
