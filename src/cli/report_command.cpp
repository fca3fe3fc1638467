/*
 * Parses the `linjemon report` arguments into ReportOptions through the shared Command base. It
 * then either hands the chosen view to the injected PngWriter, or computes the view's figures and
 * passes them to one of three ReportWriter objects picked by the format. execute fills in the
 * defaults (today's date, the log form of the user filter) before output or writePicture runs, so
 * both read m_options and m_user only after that. output dispatches each view to its report
 * computation; the week, half-year, month and year views go through tableOrTrend, whose
 * ViewRequest the picture path also uses. Text output loses trailing spaces line by line before it
 * is written as UTF-8.
 */
#include "cli/report_command.h"

#include "cli/command.h"
#include "cli/command_line.h"
#include "cli/report_options.h"
#include "cli/report_writer.h"

#include "reports/halfyear_view.h"
#include "reports/report_settings.h"
#include "reports/trend_view.h"
#include "reports/week_view.h"
#include "storage/record_line.h"
#include "storage/volume_file.h"
#include "texts/messages.h"

#include <QStringList>

namespace linjemon {

namespace {

// QT_TRANSLATE_NOOP only marks the text for extraction under the "CommandLine" context without
// translating it here; the literal itself is what the Command base receives.
const char *const kReportUsage = QT_TRANSLATE_NOOP(
    "CommandLine", "usage: linjemon report summary|week|halfyear|month|year [--data-dir DIR] [--date YYYYMMDD]\n"
                   "                       [--measure time|phone|internet] [--user NAME] [--half 1|2] [--json]\n"
                   "                       [--csv] [--png FILE] [--help]\n"
                   "       linjemon report budget [--data-dir DIR] [--date YYYYMMDD] [--json|--csv]\n"
                   "       linjemon report compare [--data-dir DIR] [--date YYYYMMDD] [--period month|year|summary]\n"
                   "                       [--user NAME] [--json|--csv]\n"
                   "       linjemon report volume [--data-dir DIR] [--date YYYYMMDD] [--user NAME] [--json|--csv]\n");

// The text writer is the fallback after the switch, so a value outside the enumerators also yields
// it; the JSON and CSV writers returned are function-local statics that outlive the call.
const ReportWriter &writerFor(ReportFormat format)
{
    switch (format) {
    case ReportFormat::Json: return JsonReportWriter();
    case ReportFormat::Csv: return CsvReportWriter();
    case ReportFormat::Text: break;
    }
    return TextReportWriter();
}

// Trailing spaces of empty figures serve no reader of a text table.
QString withoutTrailingSpaces(const QString &text)
{
    // Example: "a  \nb \n" becomes "a\nb\n"; the empty piece after the final newline is kept, so
    // the join restores that newline.
    QStringList lines = text.split(u'\n');
    for (QString &l : lines)
        while (l.endsWith(u' '))
            l.chop(1);
    return lines.join(u'\n');
}

// A Command subclass for one run: parse fills m_options, refusal can stop the run before it
// executes, and execute writes the output. RunReportCommand builds a fresh instance each time, so
// no options carry over between runs.
class ReportCommand final : public Command {
public:
    explicit ReportCommand(const PngWriter &pngWriter)
        : Command("linjemon report", kReportUsage)
        , m_pngWriter(pngWriter)
    {
    }

protected:
    QString parse(const QStringList &args) override
    {
        // The --data-dir value goes to the base's takeDataDir, and its error text, if any, becomes
        // the parse error.
        return ReadReportOptions(args, m_options, [this](const QString &dir) { return takeDataDir(dir); });
    }
    int refusal() override;
    // A picture's writer makes the application object that drawing needs.
    bool wantsCoreApplication() const override { return !m_options.pngFile; }
    int execute() override;

private:
    // The output of the view; false, with its line said and `status` set, when there is none.
    bool output(QString &out, int &status) const;
    QString tableOrTrend(const ReportContext &context, const ReportSettings &settings) const;
    ViewRequest viewRequest(const ReportSettings &settings) const;
    int writePicture(const ReportSettings &settings) const;

    // Empty when the caller supplied no drawing function; refusal checks this before --png is
    // acted on.
    PngWriter m_pngWriter;
    ReportOptions m_options;
    QByteArray m_user; // the user field to match, as the logs write it; empty for all users
};

int ReportCommand::refusal()
{
    // Returning -1 means no refusal; a --png request with an empty writer exits through fail
    // instead.
    if (m_options.pngFile && !m_pngWriter)
        return fail(DesktopWords().translate("CommandLine", "--png: this program cannot draw pictures (it has no "
                                                            "graphics libraries)"));
    return -1;
}

int ReportCommand::execute()
{
    // An absent --date leaves the date invalid, which stands for today.
    if (!m_options.date.isValid())
        m_options.date = QDate::currentDate();
    // The name as the logs write it (Windows-1252, spaces as no-break spaces); the all-users
    // entry means no filter.
    m_user = m_options.user ? UserFilter(UserField(*m_options.user, QString())) : QByteArray();
    // The picture path skips output and the text forms entirely; the settings are read here
    // because the ViewRequest needs their language.
    if (m_options.pngFile)
        return writePicture(ReadReportSettings(dataDir()));
    QString out;
    int status = 0;
    // When output fails it has already printed its message, and status carries the exit code to
    // return.
    if (!output(out, status))
        return status;
    // Only the text form is trimmed; JSON and CSV go out exactly as the writers made them.
    return writeOut((m_options.format == ReportFormat::Text ? withoutTrailingSpaces(out) : out).toUtf8());
}

bool ReportCommand::output(QString &out, int &status) const
{
    const ReportSettings settings = ReadReportSettings(dataDir());
    const ReportWriter &writer = writerFor(m_options.format);
    // The context's user name is empty whenever the filter is empty, including a --user that names
    // the all-users entry, so the writers then show all users.
    const ReportContext context {m_options.date, m_user.isEmpty() ? QString() : *m_options.user, settings.language,
                                 settings.periods};
    // Dereferencing is sound here because ReadReportOptions refuses a run without a view.
    switch (*m_options.view) {
    case ReportView::Summary: {
        SummaryInput in;
        in.dataDir = dataDir();
        in.today = m_options.date;
        in.user = m_user;
        in.periods = settings.periods;
        out = writer.summary(SummaryFigures(in), context);
        return true;
    }
    case ReportView::Budget:
        // The budget view takes no user filter: --user is refused for it, so it counts every user.
        out = writer.budget(ComputeBudget(dataDir(), m_options.date), ComputeDataBudget(dataDir(), m_options.date), context);
        return true;
    case ReportView::Compare: {
        // No --period means the month. ComparePeriodRange gives no range for the summary when the
        // settings hold no chosen period, and that exits with status 2, as for a bad value.
        const auto range = ComparePeriodRange(m_options.period.value_or(ComparePeriod::Month), m_options.date, settings.periods);
        if (!range) {
            status = fail(DesktopWords().translate("CommandLine", "--period summary: the summary has no chosen period "
                                                                  "for the telephone cost"),
                          2);
            return false;
        }
        out = writer.compare(CompareTariffs(CompareRequest {dataDir(), *range, m_user}), context);
        return true;
    }
    case ReportView::Volume: {
        // readable is false when the volume file cannot be read; the error names its path and
        // exits with fail's default status.
        const VolumeFigures figures = ReadVolumeFigures(dataDir(), m_options.date, m_user, settings.periods);
        if (!figures.readable) {
            status = fail(DesktopWords().translate("CommandLine", "cannot read %1").arg(VolumePath(dataDir())));
            return false;
        }
        out = writer.volume(figures, context);
        return true;
    }
    case ReportView::Week:
    case ReportView::HalfYear:
    case ReportView::Month:
    case ReportView::Year:
        out = tableOrTrend(context, settings);
        return true;
    }
    // Reached only if the view holds a value outside the enumerators.
    return false;
}

// These fields are shared by the table, trend and picture paths; the measure defaults to time when
// --measure was not given.
ViewRequest ReportCommand::viewRequest(const ReportSettings &settings) const
{
    ViewRequest request;
    request.dataDir = dataDir();
    request.measure = m_options.measure.value_or(Measure::Time);
    request.date = m_options.date;
    request.user = m_user;
    request.language = settings.language;
    return request;
}

// The week, half-year, month or year view.
QString ReportCommand::tableOrTrend(const ReportContext &context, const ReportSettings &settings) const
{
    const ReportWriter &writer = writerFor(m_options.format);
    const ViewRequest request = viewRequest(settings);
    // The bands come from the settings for the chosen measure, so the week and half-year columns
    // follow --measure.
    const ReportBands bands = ReportBandsOf(settings, request.measure);
    switch (*m_options.view) {
    case ReportView::Week:
        // A half of 0 tells the writer this is a week table; the JSON writer then writes applies
        // instead of inUse and omits the half key.
        return writer.table(ComputeWeek(request, bands, SelectWeekRecords(request)), 0, context);
    case ReportView::HalfYear: {
        // Without --half, HalfOf picks the half from the date, so the writer always receives 1 or
        // 2 for this view.
        const int half = m_options.half ? m_options.half : HalfOf(m_options.date);
        return writer.table(ComputeHalfYear(request, half, bands, SelectHalfYearRecords(request, half)), half, context);
    }
    case ReportView::Month:
        return writer.trend(ComputeMonthTrend(request), context);
    // default covers only Year, because tableOrTrend is called only for the four views listed in
    // output.
    default:
        return writer.trend(ComputeYearTrend(request), context);
    }
}

int ReportCommand::writePicture(const ReportSettings &settings) const
{
    QString error;
    // The writer receives the raw half (0 when --half was not given), which the PngWriter type
    // reads as the half holding the date; a failure's text comes back through error.
    if (!m_pngWriter(ReportViewName(*m_options.view), viewRequest(settings), m_options.half, *m_options.pngFile, &error))
        return fail(error);
    return 0;
}

} // namespace

int RunReportCommand(int argc, char *argv[], const PngWriter &pngWriter)
{
    return ReportCommand(pngWriter).run(argc, argv);
}

} // namespace linjemon
