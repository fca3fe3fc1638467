/*
 * Reads the `report` arguments into ReportOptions in a fixed order: the generic option reader
 * first, then each option's value, the output format, the view word, the cross-option checks and
 * finally the date bounds. Each step returns the first error text it finds and stops the reading;
 * an empty text means the options are sound. The data directory goes to the caller's function and
 * is not stored here. The view is taken after the options, so the checks see both together.
 */
#include "cli/report_options.h"

#include "cli/command_line.h"
#include "reports/periods.h"

namespace linjemon {

namespace {

// A word without "--": the view, given once.
QString takeView(const QString &arg, ReportOptions &o)
{
    // A second positional word is reported as unexpected, whether or not it names a view.
    if (o.view)
        return DesktopWords().translate("CommandLine", "unexpected argument \"%1\"").arg(arg);
    // ReportViewNamed gives no value for an unknown word, which leaves o.view empty for the test
    // below.
    o.view = ReportViewNamed(arg);
    if (!o.view)
        return DesktopWords().translate("CommandLine", "unknown view \"%1\"").arg(arg);
    return {};
}

QString takeMeasure(const QString &value, ReportOptions &o)
{
    if (value == u"time")
        o.measure = Measure::Time;
    else if (value == u"phone")
        o.measure = Measure::PhoneCost;
    else if (value == u"internet")
        o.measure = Measure::NetCost;
    else
        return DesktopWords().translate("CommandLine", "--measure \"%1\" is not time, phone or internet").arg(value);
    return {};
}

// The value of one option that takes one; the error text, empty when it is sound.
QString takeReportValue(const QString &arg, const QString &value, ReportOptions &o)
{
    if (arg == u"--date") {
        // Only an eight-character value is parsed; any other length yields an invalid date and the
        // error.
        o.date = value.size() == 8 ? QDate::fromString(value, QStringLiteral("yyyyMMdd")) : QDate();
        if (!o.date.isValid())
            return DesktopWords().translate("CommandLine", "--date \"%1\" is not a date YYYYMMDD").arg(value);
    } else if (arg == u"--measure") {
        return takeMeasure(value, o);
    } else if (arg == u"--user") {
        // An empty name is all users, as without the option (the JSON writes them as "").
        o.user = value.isEmpty() ? std::nullopt : std::optional<QString>(value);
    } else if (arg == u"--half") {
        if (value != u"1" && value != u"2")
            return DesktopWords().translate("CommandLine", "--half \"%1\" is not 1 or 2").arg(value);
        // The check above means toInt only ever sees "1" or "2".
        o.half = value.toInt();
    } else if (arg == u"--png") {
        if (value.isEmpty())
            return DesktopWords().translate("CommandLine", "option --png needs a file name");
        o.pngFile = value;
    } else if (arg == u"--period") {
        // An unknown name leaves o.period empty, which is what the next line tests.
        o.period = ComparePeriodNamed(value);
        if (!o.period)
            return DesktopWords().translate("CommandLine", "--period \"%1\" is not month, year or summary").arg(value);
    }
    // Options without a branch here, data-dir among them, return no error; the caller handles
    // data-dir itself.
    return {};
}

// The options of the budget and compare views, and theirs only.
QString checkBudgetCompareCombination(const ReportOptions &o, ReportView view)
{
    const bool ours = view == ReportView::Budget || view == ReportView::Compare;
    // For budget and compare, --measure and --png are refused together in one message.
    if (ours && (o.measure || o.pngFile))
        return DesktopWords().translate("CommandLine", "options --measure and --png are not for the %1 view").arg(ReportViewName(view));
    // --user is accepted for compare but refused for budget.
    if (view == ReportView::Budget && o.user)
        return DesktopWords().translate("CommandLine", "option --user is not for the budget view: it counts all users");
    // --period is checked only for presence, so even --period month is refused on another view.
    if (o.period && view != ReportView::Compare)
        return DesktopWords().translate("CommandLine", "option --period is only for the compare view");
    return {};
}

// The options that belong to one view only.
QString checkCombination(const ReportOptions &o)
{
    // A view is required; without one, no other check runs.
    if (!o.view)
        return DesktopWords().translate("CommandLine", "no view given");
    const ReportView view = *o.view;
    const bool figuresOnly = view == ReportView::Summary || view == ReportView::Volume;
    if (figuresOnly && o.measure)
        return DesktopWords().translate("CommandLine", "option --measure is not for the %1 view").arg(ReportViewName(view));
    // half stays 0 unless --half gave 1 or 2, so any --half outside the halfyear view is refused.
    if (view != ReportView::HalfYear && o.half != 0)
        return DesktopWords().translate("CommandLine", "option --half is only for the halfyear view");
    if (figuresOnly && o.pngFile)
        return DesktopWords().translate("CommandLine", "option --png is not for the %1 view").arg(ReportViewName(view));
    // --csv refuses both --json and --png; --json together with --png passes this check.
    if (o.csv && (o.json || o.pngFile))
        return DesktopWords().translate("CommandLine", "option --csv goes with neither --json nor --png");
    return checkBudgetCompareCombination(o, view);
}

// Dates are written with four-digit years: a view that would run outside the years 1..9999 is
// refused rather than cut short. Only a week (of the week view, the summary and the volume)
// can cross a year's end.
QString checkDateBounds(const ReportOptions &o)
{
    // Comparing an empty optional with a view gives false, and an absent --date is still invalid
    // here, so both cases skip the check.
    const bool weekly = o.view == ReportView::Week || o.view == ReportView::Summary || o.view == ReportView::Volume;
    if (!o.date.isValid() || !weekly)
        return {};
    const DateRange week = WeekRange(o.date);
    // A date early in year 1 whose week begins before it fails here, as does a late date in 9999
    // whose week runs past it.
    if (week.first >= QDate(1, 1, 1) && week.last <= QDate(9999, 12, 31))
        return {};
    return DesktopWords().translate("CommandLine", "--date \"%1\": its week runs outside the years 0001-9999").arg(o.date.toString(QStringLiteral("yyyyMMdd")));
}

// An argument after a single dash is no option here: it is read as a view, as any other word.
QString singleDashError(const ReadCommandLine &read, const QStringList &args)
{
    // The faulty word counts as unexpected only when a positional word comes before it in args;
    // otherwise it is reported as an unknown view.
    const bool viewBefore = !read.positional.isEmpty() && args.indexOf(read.positional.constFirst()) < args.indexOf(read.faulty);
    return (viewBefore ? DesktopWords().translate("CommandLine", "unexpected argument \"%1\"") : DesktopWords().translate("CommandLine", "unknown view \"%1\""))
        .arg(read.faulty);
}

} // namespace

QString ReadReportOptions(const QStringList &args, ReportOptions &o, const std::function<QString(const QString &)> &dataDir)
{
    static const CommandOptions known {{QStringLiteral("data-dir"), QStringLiteral("date"), QStringLiteral("measure"),
                                        QStringLiteral("user"), QStringLiteral("half"), QStringLiteral("png"),
                                        QStringLiteral("period")},
                                       {QStringLiteral("json"), QStringLiteral("csv")}};
    const ReadCommandLine read = ReadOptions(known, args);
    // A single-dash unknown option is reported in view terms before the reader's own error is
    // looked at; a double-dash one keeps the reader's message.
    if (read.unknownOption && !read.faulty.startsWith(QLatin1String("--")))
        return singleDashError(read, args);
    if (!read.error.isEmpty())
        return read.error;
    for (const auto &[arg, value] : read.options) {
        // The two flags are recorded separately so that checkCombination can refuse them together.
        if (arg == u"--json" || arg == u"--csv")
            (arg == u"--json" ? o.json : o.csv) = true;
        else if (const QString error = arg == u"--data-dir" ? dataDir(value) : takeReportValue(arg, value, o); !error.isEmpty())
            return error;
    }
    // JSON wins when both flags are set, but checkCombination then refuses that pair.
    o.format = o.json ? ReportFormat::Json : o.csv ? ReportFormat::Csv
                                                   : ReportFormat::Text;
    // Every positional word goes through takeView, so a second one brings the unexpected-argument
    // error.
    for (const QString &arg : read.positional)
        if (const QString error = takeView(arg, o); !error.isEmpty())
            return error;
    if (const QString error = checkCombination(o); !error.isEmpty())
        return error;
    return checkDateBounds(o);
}

std::optional<ComparePeriod> ComparePeriodNamed(const QString &name)
{
    if (name == u"month")
        return ComparePeriod::Month;
    if (name == u"year")
        return ComparePeriod::Year;
    if (name == u"summary")
        return ComparePeriod::Summary;
    // Names are matched exactly and case-sensitively, so "Month" gives no period.
    return std::nullopt;
}

} // namespace linjemon
