#pragma once
// The monthly budget: how much of this month's time, telephone cost and internet cost is used,
// where the month ends at this pace, the day the budget runs out, and which warnings (80, 90 and
// 100 % of a budget) are due.
//
// "Used" is the summary's month figure for all users, computed by the summary's functions with
// the open Segments' lines: the budget and the summary never disagree.

#include "storage/data_dir.h"
#include "storage/text_file.h"
#include "tariff/bands.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace linjemon {

struct SummaryResult;
struct NetMonthUse;

// The three tracks of a budget, in the order they are shown.
enum class BudgetTrack { Time = 0,
                         Phone = 1,
                         Internet = 2 };
constexpr int kBudgetTrackCount = 3;
constexpr std::array<int, 3> kBudgetThresholds = {80, 90, 100};

// The budgets as numbers: seconds for time (`Tid` is hours), kroner for the costs. A budget
// that is missing, empty, not a number, or outside kSmallestBudget..kLargestBudget is none.
struct BudgetLimits {
    std::array<std::optional<double>, kBudgetTrackCount> limit;
};

// The limits of a budget in its own unit (hours, kroner): below 0,01 it shows as nothing, and
// above a thousand million it is no limit at all.
constexpr double kSmallestBudget = 0.01;
constexpr double kLargestBudget = 1e9;
// The figures as they are shown are kept within these: a percent, and a time (seconds) or an
// amount, so that neither can overflow what shows them.
constexpr double kLargestPercent = 1e6;
constexpr double kLargestShownValue = 1e15;

// A budget text as stored or typed ("12", "7,5", "7.5"), in its own unit; none when it is
// empty, not a whole decimal amount, or outside kSmallestBudget..kLargestBudget.
std::optional<double> BudgetAmount(const QString &text);
// The three texts of `[BUDSJETT]` (hours, amounts) as limits (seconds, amounts).
BudgetLimits BudgetLimitsOf(const std::array<QString, kBudgetTrackCount> &texts);

// The budget texts of `lm.ini` of `dataDir`, as stored, and their store in one opening.
std::array<QString, kBudgetTrackCount> ReadBudgetTexts(const QString &dataDir);
[[nodiscard]] WriteResult StoreBudgetTexts(const QString &dataDir, const std::array<QString, kBudgetTrackCount> &texts);

struct BudgetLine {
    std::optional<double> budget; // seconds or kroner; none without a budget
    double used = 0;
    std::optional<double> percent; // used / budget x 100, within +-kLargestPercent; none without a budget
    double projected = 0;          // at the month's end, at this pace (see NetProjection)
    QDate runsOut;                 // invalid when there is no budget or it lasts the month
};

struct BudgetFigures {
    QDate date;       // the day the figures are for
    int daysGone = 0; // the date's day of the month: that day counts as gone
    int daysInMonth = 0;
    std::array<BudgetLine, kBudgetTrackCount> lines;
    bool phoneRead = false; // the logs could be read (else their figures are 0)
    bool netRead = false;
};

// The projection: used / daysGone x daysInMonth.
double ProjectedUse(double used, int daysGone, int daysInMonth);
// The first day of the month on which, at the pace used / daysGone a day, the use reaches the
// budget; invalid when nothing is used or that day lies past the month.
QDate RunOutDate(double used, double budget, const QDate &date);

// The internet cost projected to a day of the month. Free minutes make the cost of internet time
// anything but proportional to it, so the time is projected instead: the month's seconds at the
// pace so far, the part beyond the free minutes priced at the month's average price per paid
// second (with no paid second yet, at the price of the active provider's band used most), and
// the start costs at their own pace. Time and telephone keep the plain used / days gone rule.
class NetProjection {
public:
    NetProjection(const NetMonthUse &use, const BandTable &providerBands, int daysGone);
    // The cost by the end of day `day` of the month at this pace.
    double costBy(int day) const;

private:
    double m_seconds = 0;     // online so far
    double m_freeSeconds = 0; // the month's allowance
    double m_priceAmount = 0; // price per second = m_priceAmount / m_priceSeconds
    double m_priceSeconds = 0;
    double m_startCosts = 0;
    int m_daysGone = 1;
};
// The first day of `date`'s month by whose end the projected cost reaches the budget; invalid
// when it lies past the month.
QDate RunOutDate(const NetProjection &projection, double budget, const QDate &date);

// The figures from the summary's result for `date` (its month figures); the internet projection
// takes the active provider's bands from `providerBands`.
BudgetFigures MakeBudgetFigures(const BudgetLimits &limits, const SummaryResult &summary, const QDate &date,
                                const BandTable &providerBands = {});
// The bands of the active internet provider of `lm.ini` of `dataDir`.
BandTable ActiveProviderBands(const QString &dataDir);
// Reads `lm.ini` and the logs of `dataDir`; the open Segments' lines count as the summary
// counts them.
BudgetFigures ComputeBudget(const QString &dataDir, const QDate &date, const QByteArray &phoneOpenLine = {},
                            const QByteArray &netOpenLine = {});

// --- warnings ---------------------------------------------------------------------------------

struct BudgetWarning {
    BudgetTrack track = BudgetTrack::Time;
    int threshold = 0;  // 80, 90 or 100
    double percent = 0; // the use when it was found
    double used = 0;
    double budget = 0;
};

// The warnings already given, as kept in `lm.bud`: one line "yyyymm Key percent" each
// ("199609 Telefon 80"). Only the marks of the months asked about are held; the file is read
// and rewritten as a stream, so a file of any size costs no more memory than a small one. Its
// other lines (other months, lines not understood) are kept as they are.
// Replaces lm.bud at `path` with its lines as they are, then those of `marks` it lacks; the file
// is read and written as a stream.
WriteResult SaveWarningMarks(const QString &path, const QList<QByteArray> &marks);

class BudgetWarningLedger {
public:
    // Takes in the marks of month `yyyymm` from the file at `path` (those of months loaded
    // before, and those marked since, stay).
    void load(const QString &path, int yyyymm);
    // The month last loaded; 0 before any.
    int month() const { return m_month; }
    bool given(int yyyymm, BudgetTrack track, int threshold) const;
    void markGiven(int yyyymm, BudgetTrack track, int threshold);
    // Replaces the file at `path` with its non-empty lines as they are, followed by the marks
    // held that it lacks. A file that cannot be read to its end is left as it is.
    [[nodiscard]] WriteResult save(const QString &path) const;

private:
    int m_month = 0;
    QList<QByteArray> m_marks; // a few a month
};

// The thresholds newly crossed in `figures`' month, marked as given in `ledger`. Several
// thresholds crossed at once give one warning, the highest; the lower ones count as given.
QList<BudgetWarning> TakeDueWarnings(const BudgetFigures &figures, BudgetWarningLedger &ledger);

// The warnings of one check against the data directory: the figures, the ledger of `lm.bud`
// and its write. A write that fails is kept in memory (the warning is not given twice) and
// tried again at the next check.
//
// The logs are read again only when a file has changed (its size or time of change): between
// two checks of a Session only the open Segments' lines are new. Only the lines of the month are
// kept, which are all its month figures are made of.
class BudgetWatch {
public:
    explicit BudgetWatch(const QString &dataDir)
        : m_dataDir(dataDir)
    { }

    struct [[nodiscard]] Check {
        QList<BudgetWarning> warnings;
        BudgetFigures figures;
        WriteResult saved; // of lm.bud, when it had to be written
    };
    Check check(const QDate &date, const QByteArray &phoneOpenLine, const QByteArray &netOpenLine);

    // How many times a log was read (for the checks' cost).
    int logReads() const { return m_logReads; }

private:
    struct MonthLines {
        qint64 size = -1;
        qint64 changed = 0; // ms since the epoch
        bool exists = false;
        int month = 0; // yyyymm
        bool readable = false;
        QByteArray lines; // the month's lines, each ending in CR LF
    };
    // Whether the log is to be read again for `month`: it changed, or the month did. Then the
    // cache is emptied for it.
    bool changed(MonthLines &cache, Track track, int month) const;
    void readMonth(MonthLines &cache, Track track) const;

    QString m_dataDir;
    std::array<MonthLines, 2> m_logs;
    int m_logReads = 0;
    BudgetWarningLedger m_ledger;
    bool m_unsaved = false;
};

// The warning's text in language `code`: "Telefon: 80 % av månedens budsjett er brukt (…)."
QString BudgetWarningTitle(int code);
QString BudgetWarningText(const BudgetWarning &warning, int code);
// A track's figure as the budget shows it: time h:mm:ss, amounts with two decimals; within
// +-kLargestShownValue (an amount or a count of seconds).
QString BudgetValueText(BudgetTrack track, double value);

} // namespace linjemon
