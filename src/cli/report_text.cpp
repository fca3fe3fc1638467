// The text writer: the views as aligned tables a person reads in a terminal, in the program's
// language, with the texts the windows show.
#include "cli/report_writer.h"

#include "cli/command_output.h"
#include "reports/report_texts.h"
#include "texts/messages.h"
#include "texts/volume_text.h"

#include <QLocale>
#include <QTextStream>

#include <algorithm>

namespace linjemon {

namespace {

// The two wrappers differ only in PadCell's third argument: true for padLeft, which sets the
// figure columns and the table's row titles, and false for padRight, which sets captions that
// start a row.
QString padLeft(const QString &s, int width) { return PadCell(s, width, true); }
QString padRight(const QString &s, int width) { return PadCell(s, width, false); }

// An empty user name stands for all users, so the header line then carries the all-users wording
// instead of a blank.
QString userText(const ReportContext &c) { return c.userName.isEmpty() ? AllUsersText(c.language) : c.userName; }

// The width of the widest caption, and two spaces after it.
int captionWidth(const QStringList &captions)
{
    // Captions of 6 and 11 characters give 11 + 2 = 13, so the widest caption still keeps two
    // spaces before the first column.
    int width = 0;
    for (const QString &l : captions)
        width = std::max(width, int(l.size()));
    return width + 2;
}

// A row of the budget table: its caption and five cells.
QString budgetRow(const QString &caption, const QStringList &cells)
{
    // The caption field is 10 wide, and each cell gets a separating space and a 17-wide field. The
    // header row and every track row go through here, so their columns line up.
    QString row = PadCell(caption, 10, false);
    for (const QString &c : cells)
        row += u' ' + PadCell(c, 17, true);
    return row + u'\n';
}

QString percentText(const std::optional<double> &p)
{
    // An absent percentage gives an empty cell, not a zero.
    return p ? FixedTwoDecimals(*p) + QStringLiteral(" %") : QString();
}

// "dd.MM.yyyy", the word for a budget that lasts the month, or nothing without a budget.
QString runsOutText(const BudgetLine &l, int lang)
{
    // A line without a budget leaves this cell empty. With a budget, an invalid runsOut date means
    // it never runs out within the month, so the cell shows the word for lasting.
    if (!l.budget)
        return {};
    return l.runsOut.isValid() ? l.runsOut.toString(QStringLiteral("dd.MM.yyyy")) : BudgetWordText(lang, BudgetWord::Lasts);
}

// The line is copied, so rounding never changes the caller's figures.
QString dataBudgetRow(const DataBudget &data, int lang)
{
    // Bytes are whole numbers in every form.
    BudgetLine l = data.line;
    // std::round rounds halves away from zero: 1536.4 becomes 1536 and 2.5 becomes 3, so the byte
    // texts show no fractions.
    l.used = std::round(l.used);
    l.projected = std::round(l.projected);
    return budgetRow(DataBudgetName(lang),
                     {l.budget ? DataBudgetValueText(*l.budget) : BudgetWordText(lang, BudgetWord::NoBudget),
                      DataBudgetValueText(l.used), percentText(l.percent), DataBudgetValueText(l.projected),
                      runsOutText(l, lang)});
}

// A recorded row shows only the word for recorded and drops its name. An active row keeps its name
// with the active word after it.
QString compareRowName(const CompareRow &r, int lang)
{
    if (r.recorded)
        return BudgetWordText(lang, BudgetWord::Recorded);
    return r.active ? r.name + u' ' + BudgetWordText(lang, BudgetWord::Active) : r.name;
}

// The writer keeps no state. Each method builds and returns one complete string, and
// TextReportWriter hands out a single shared instance.
class TextWriter final : public ReportWriter {
public:
    QString summary(const SummaryResult &r, const ReportContext &c) const override;
    QString table(const TableFigures &t, int half, const ReportContext &c) const override;
    QString trend(const TrendFigures &t, const ReportContext &c) const override;
    QString budget(const BudgetFigures &f, const DataBudget &data, const ReportContext &c) const override;
    QString compare(const CompareResult &r, const ReportContext &c) const override;
    QString volume(const VolumeFigures &f, const ReportContext &c) const override;
};

QString TextWriter::summary(const SummaryResult &r, const ReportContext &c) const
{
    const int lang = c.language;
    const QStringList heads {MeasureCaption(Measure::Time, lang), MeasureCaption(Measure::PhoneCost, lang),
                             MeasureCaption(Measure::NetCost, lang)};
    const QStringList labels {SummaryTodayCaption(lang), SummaryWeekCaption(lang), SummaryMonthCaption(c.date, lang),
                              SummaryYearCaption(c.date, lang), PeriodFromCaption(lang), PeriodToCaption(lang),
                              SummaryPeriodCaption(lang)};
    // The label column is as wide as the longest of the seven captions plus two, and each of the
    // three figure columns is 17 wide.
    const int labelWidth = captionWidth(labels);
    const int col = 17;
    QString out;
    QTextStream t(&out);
    t << SummaryHeadline(c.date, lang) << '\n'
      << userText(c) << "\n\n"
      << QString(labelWidth, u' ');
    for (const QString &h : heads)
        t << padLeft(h, col);
    t << '\n';
    const auto row = [&](const QString &label, const QString &a, const QString &b, const QString &d) {
        t << padRight(label, labelWidth) << padLeft(a, col) << padLeft(b, col) << padLeft(d, col) << '\n';
    };
    // Entries 0 to 3 of each text array are today, week, month and year. Entry 4 is the chosen
    // period, written last after the two date rows.
    for (int i = 0; i < 4; ++i)
        row(labels[i], r.timeTexts[i], r.phoneTexts[i], r.netTexts[i]);
    const auto &p = c.periods;
    // The six period texts pair up by column: p[0]/p[1] belong to time, p[2]/p[3] to phone cost
    // and p[4]/p[5] to net cost. Even indices fill the from row and odd indices fill the to row.
    row(labels[4], PeriodDateLabel(p[0], lang), PeriodDateLabel(p[2], lang), PeriodDateLabel(p[4], lang));
    row(labels[5], PeriodDateLabel(p[1], lang), PeriodDateLabel(p[3], lang), PeriodDateLabel(p[5], lang));
    row(labels[6], r.timeTexts[4], r.phoneTexts[4], r.netTexts[4]);
    // flush makes sure everything streamed has reached `out` before it is returned.
    t.flush();
    return out;
}

// A cell the window shades grey (its band does not apply there) shows "-".
QString TextWriter::table(const TableFigures &tf, int, const ReportContext &c) const
{
    QString out;
    QTextStream t(&out);
    t << tf.headline << '\n'
      << MeasureCaption(tf.measure, c.language) << " - " << userText(c) << "\n\n";
    // The title column fits the longest trimmed row title, the sum row's title included, so the
    // sum row lines up with the rows above it.
    int titleWidth = int(SumRowTitle().trimmed().size());
    for (const QString &r : tf.rowTitles)
        titleWidth = std::max(titleWidth, int(r.trimmed().size()));
    const int col = 11;
    t << QString(titleWidth, u' ');
    for (const QString &b : tf.bandTitles)
        t << padLeft(b, col);
    t << padLeft(QStringLiteral("Sum"), col) << '\n';
    for (int r = 0; r < int(tf.rowTitles.size()); ++r) {
        t << padLeft(tf.rowTitles[r].trimmed(), titleWidth);
        // There are always four band columns. A band that does not apply to a row shows "-"
        // instead of its cell text.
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

QString TextWriter::trend(const TrendFigures &tf, const ReportContext &c) const
{
    const int lang = c.language;
    const bool time = tf.measure == Measure::Time;
    QString out;
    QTextStream t(&out);
    t << tf.headline << '\n'
      << TrendLegend(tf.measure, lang) << " - " << userText(c) << "\n\n";
    // The year view is recognised by 366 slots running from January to December. Only this view
    // gets a date column beside the day number.
    const bool year = tf.days == 366 && tf.range.first.month() == 1 && tf.range.last.month() == 12;
    for (int i = 0; i < tf.days; ++i) {
        const double v = tf.series[i];
        QString line = padLeft(QString::number(i + 1), 4);
        if (year) {
            const QDate d = tf.range.first.addDays(i);
            // Slots that fall past the first year get an empty date. In a 365-day year, slot 366
            // lands in the next January, and its cell stays blank but still padded to 7, so the
            // figure column keeps its place.
            const QString day = d.year() == tf.range.first.year()
                ? QStringLiteral("%1.%2").arg(d.day()).arg(ShortMonthName(d.month(), lang))
                : QString();
            line += QStringLiteral("  ") + padRight(day, 7);
        }
        // Time values are rounded to whole units before FormatDuration. Every other measure is
        // written as an amount.
        line += QStringLiteral("  ") + (time ? FormatDuration(RoundWhole(v)) : FormatAmount(v));
        t << line << '\n';
    }
    t << '\n'
      << AverageLegend(lang) << ": " << tf.averageText.trimmed() << '\n';
    t.flush();
    return out;
}

QString TextWriter::budget(const BudgetFigures &f, const DataBudget &data, const ReportContext &c) const
{
    // The words follow the track order, so trackWords[i] names the track BudgetTrack(i).
    static const BudgetWord trackWords[kBudgetTrackCount] = {BudgetWord::Time, BudgetWord::Phone, BudgetWord::Internet};
    const int lang = c.language;
    const QLocale locale = LocaleOf(LanguageOrNorwegian(lang));
    // The headline's month name and year come from the locale of the chosen language, with
    // Norwegian when the language is not one it knows.
    QString out = BudgetWordText(lang, BudgetWord::Headline).arg(locale.toString(f.date, QStringLiteral("MMMM yyyy")));
    out += u'\n';
    QStringList heads;
    for (const BudgetWord w : {BudgetWord::Budget, BudgetWord::Used, BudgetWord::Percent, BudgetWord::Projected, BudgetWord::RunsOut})
        heads << BudgetWordText(lang, w);
    // The header row has an empty caption, so the column titles sit above the figure cells.
    out += budgetRow(QString(), heads);
    for (int i = 0; i < kBudgetTrackCount; ++i) {
        const BudgetLine &l = f.lines[i];
        const auto track = BudgetTrack(i);
        out += budgetRow(BudgetWordText(lang, trackWords[i]),
                         {l.budget ? BudgetValueText(track, *l.budget) : BudgetWordText(lang, BudgetWord::NoBudget),
                          BudgetValueText(track, l.used), percentText(l.percent), BudgetValueText(track, l.projected),
                          runsOutText(l, lang)});
    }
    // The data budget's row is added after the tracks only when it is shown.
    return data.shown ? out + dataBudgetRow(data, lang) : out;
}

QString TextWriter::compare(const CompareResult &r, const ReportContext &c) const
{
    const int lang = c.language;
    QString out = BudgetWordText(lang, BudgetWord::CompareHeadline)
                      .arg(r.range.first.toString(QStringLiteral("dd.MM.yyyy")),
                           r.range.last.toString(QStringLiteral("dd.MM.yyyy")));
    out += u'\n';
    // Phone tariffs come first and internet providers second. Each list gets its own title and
    // heading row.
    const std::pair<BudgetWord, const QList<CompareRow> *> lists[] = {{BudgetWord::PhoneTariffs, &r.phone},
                                                                      {BudgetWord::Providers, &r.internet}};
    const auto line = [](const QString &name, const QString &amount, const QString &difference) {
        // Fixed widths are used: 32 for the name, then 12 each for amount and difference.
        return PadCell(name, 32, false) + u' ' + PadCell(amount, 12, true) + u' ' + PadCell(difference, 12, true) + u'\n';
    };
    for (const auto &[title, rows] : lists) {
        out += u'\n' + BudgetWordText(lang, title) + u'\n';
        out += line(BudgetWordText(lang, BudgetWord::Tariff), BudgetWordText(lang, BudgetWord::Amount),
                    BudgetWordText(lang, BudgetWord::Difference));
        for (const CompareRow &row : *rows)
            out += line(compareRowName(row, lang), FixedTwoDecimals(row.amount),
                        row.recorded ? QString() : FixedTwoDecimals(row.difference));
    }
    return out;
}

QString TextWriter::volume(const VolumeFigures &f, const ReportContext &c) const
{
    const int lang = c.language;
    const QStringList labels {SummaryTodayCaption(lang), SummaryWeekCaption(lang), SummaryMonthCaption(c.date, lang),
                              SummaryYearCaption(c.date, lang), SummaryPeriodCaption(lang)};
    const int labelWidth = captionWidth(labels);
    // The label column is as wide as the widest of the five captions plus two, and each of the
    // three figure columns is 13 wide.
    const int col = 13;
    QString out;
    QTextStream t(&out);
    t << VolumeHeadline(c.date, lang) << '\n'
      << (c.userName.isEmpty() ? AllUsersName(lang) : c.userName) << "\n\n"
      << QString(labelWidth, u' ');
    for (const QString &h : VolumeColumnTitles(lang))
        t << padLeft(h, col);
    t << '\n';
    for (int i = 0; i < 5; ++i) {
        t << padRight(labels[i], labelWidth);
        // When no period is chosen, the ChosenPeriod row keeps its label but gets no figures.
        if (i != ChosenPeriod || f.periodChosen)
            t << padLeft(VolumeText(f.rx[i]), col) << padLeft(VolumeText(f.tx[i]), col)
              << padLeft(VolumeText(f.rx[i] + f.tx[i]), col);
        t << '\n';
    }
    t.flush();
    return out;
}

} // namespace

// The writer is a function-local static, built on the first call and then reused. The returned
// reference stays valid for the rest of the program.
const ReportWriter &TextReportWriter()
{
    static const TextWriter writer;
    return writer;
}

} // namespace linjemon
