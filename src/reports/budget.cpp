/*
 * Computes the month's budget figures for time, phone and internet, and gives each warning
 * threshold once a month. Limits are read from the settings file as text and parsed by
 * BudgetAmount, with hours turned into seconds. MakeBudgetFigures joins them with the summary's
 * month use into used, percent, projected month-end use and run-out date; the internet line is
 * projected from its tariff by NetProjection. BudgetWatch::check rereads changed logs, builds the
 * figures, lets TakeDueWarnings pick thresholds not yet in the ledger, and saves the ledger when a
 * warning was given or an earlier save failed.
 */
#include "reports/budget.h"

#include "reports/periods.h"
#include "reports/report_texts.h"
#include "reports/summary_figures.h"
#include "storage/data_dir.h"
#include "storage/number_text.h"
#include "storage/settings_file.h"
#include "storage/settings_schema.h"
#include "storage/streamed_file.h"
#include "texts/messages.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <thread>
#include <unistd.h>

namespace linjemon {

namespace {

// Time is also the result after the switch, so a value outside the listed cases maps to the time
// key.
lmini::Setting keyOf(BudgetTrack track)
{
    switch (track) {
    case BudgetTrack::Phone: return lmini::Setting::BudgetPhone;
    case BudgetTrack::Internet: return lmini::Setting::BudgetInternet;
    case BudgetTrack::Time: break;
    }
    return lmini::Setting::BudgetTime;
}

// The order in which tracks are read, written and warned about. Arrays are indexed by the enum
// values themselves.
constexpr std::array<BudgetTrack, kBudgetTrackCount> kTracks = {BudgetTrack::Time, BudgetTrack::Phone,
                                                                BudgetTrack::Internet};

} // namespace

std::optional<double> BudgetAmount(const QString &text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    // Only text that is wholly a decimal number passes. A value outside
    // kSmallestBudget..kLargestBudget fails the comparison and gives no limit, and so does NaN.
    if (bytes.isEmpty() || !IsWholeDecimal(QByteArrayView(bytes)))
        return std::nullopt;
    const double v = DecimalPrefix(QByteArrayView(bytes));
    if (!(v >= kSmallestBudget && v <= kLargestBudget))
        return std::nullopt;
    return v;
}

BudgetLimits BudgetLimitsOf(const std::array<QString, kBudgetTrackCount> &texts)
{
    BudgetLimits limits;
    for (int i = 0; i < kBudgetTrackCount; ++i) {
        limits.limit[i] = BudgetAmount(texts[i]);
        // The time budget is entered in hours and kept in seconds, so "2.5" becomes 9000.
        if (i == int(BudgetTrack::Time) && limits.limit[i])
            *limits.limit[i] *= 3600.0;
    }
    return limits;
}

std::array<QString, kBudgetTrackCount> ReadBudgetTexts(const QString &dataDir)
{
    SettingsFile ini;
    ini.IniOpen(SettingsPath(dataDir));
    std::array<QString, kBudgetTrackCount> texts;
    for (const BudgetTrack t : kTracks)
        texts[int(t)] = lmini::read(ini, keyOf(t));
    return texts;
}

WriteResult StoreBudgetTexts(const QString &dataDir, const std::array<QString, kBudgetTrackCount> &texts)
{
    SettingsFile ini;
    ini.IniOpen(SettingsPath(dataDir));
    for (const BudgetTrack t : kTracks)
        lmini::write(ini, keyOf(t), texts[int(t)]);
    return ini.IniClose();
}

// Straight-line extrapolation: 30 used after 10 days of a 31-day month projects 93. With no day
// gone, the use is returned as it stands.
double ProjectedUse(double used, int daysGone, int daysInMonth)
{
    if (daysGone <= 0)
        return used;
    return used / daysGone * daysInMonth;
}

QDate RunOutDate(double used, double budget, const QDate &date)
{
    const int daysGone = date.day();
    if (used <= 0 || budget <= 0 || daysGone <= 0)
        return {};
    // The first whole day d with used / daysGone x d >= budget; the quotient is checked once
    // more against its neighbour so that a quotient a hair above a whole number counts as it.
    const double exact = budget * daysGone / used;
    // For example, 40 used by day 10 against a budget of 100 gives exact 25. Since 40 x 24 < 1000,
    // the day stays 25.
    double day = std::ceil(exact);
    if (day > 1 && used * (day - 1) >= budget * daysGone)
        day -= 1;
    if (day < 1)
        day = 1;
    // A day past the month's end means the budget lasts the month, which is shown as no date.
    if (day > date.daysInMonth())
        return {};
    return QDate(date.year(), date.month(), int(day));
}

NetProjection::NetProjection(const NetMonthUse &use, const BandTable &providerBands, int daysGone)
    : m_seconds(double(use.seconds))
    , m_freeSeconds(std::max(0, use.freeMinutes) * 60.0)
    , m_startCosts(use.startCosts)
    , m_daysGone(std::max(1, daysGone))
{
    // Once something has been paid, the price is the month's average so far: paidAmount per
    // paidSeconds.
    if (use.paidSeconds > 0) {
        m_priceAmount = use.paidAmount;
        m_priceSeconds = double(use.paidSeconds);
        return;
    }
    // Nothing paid for yet: the active provider's band in which most of the month's time began.
    int most = -1;
    // Only bands in use with seconds are considered, and a tie keeps the earlier band. A chosen
    // band whose tick is zero or less sets no price.
    for (int b = 0; b < int(providerBands.size()); ++b)
        if (providerBands[b].inUse && use.bandSeconds[b] > 0 && (most < 0 || use.bandSeconds[b] > use.bandSeconds[most]))
            most = b;
    if (most >= 0 && providerBands[most].tick > 0) {
        m_priceAmount = providerBands[most].price;
        m_priceSeconds = providerBands[most].tick;
    }
}

double NetProjection::costBy(int day) const
{
    // Time up to the given day is scaled from the days gone, minus the free seconds, and never
    // goes below zero. For example, 36000 s over 10 days with 1800 s free gives 72000 - 1800 =
    // 70200 paid seconds by day 20.
    const double paid = std::max(0.0, m_seconds * day / m_daysGone - m_freeSeconds);
    const double time = m_priceSeconds > 0 ? paid * m_priceAmount / m_priceSeconds : 0.0;
    // Start costs grow in the same proportion as the time does.
    return time + m_startCosts * day / m_daysGone;
}

QDate RunOutDate(const NetProjection &projection, double budget, const QDate &date)
{
    // Days are tried one by one from day 1, and the first day whose projected cost reaches the
    // budget is returned. No day within the month gives no date.
    if (budget <= 0)
        return {};
    // A cost a hair below the budget through the rounding of its sums counts as reaching it.
    for (int day = 1; day <= date.daysInMonth(); ++day)
        if (projection.costBy(day) >= budget * (1 - 1e-12))
            return QDate(date.year(), date.month(), day);
    return {};
}

BandTable ActiveProviderBands(const QString &dataDir)
{
    SettingsFile ini;
    ini.IniOpen(SettingsPath(dataDir));
    Tariff provider;
    // Reads the tariff of the provider named by the ActiveProvider setting, and only its band
    // table is kept.
    ReadTariff(ini, Track::Net, lmini::read(ini, lmini::Setting::ActiveProvider), provider);
    return provider.bands;
}

BudgetFigures MakeBudgetFigures(const BudgetLimits &limits, const SummaryResult &summary, const QDate &date,
                                const BandTable &providerBands)
{
    BudgetFigures f;
    f.date = date;
    f.daysGone = date.day();
    f.daysInMonth = date.daysInMonth();
    f.phoneRead = summary.phoneComputed;
    f.netRead = summary.netComputed;
    const std::array<double, kBudgetTrackCount> used = {double(summary.seconds[ThisMonth]),
                                                        summary.phoneAmount[ThisMonth],
                                                        summary.netAmount[ThisMonth]};
    for (int i = 0; i < kBudgetTrackCount; ++i) {
        BudgetLine &line = f.lines[i];
        line.used = used[i];
        line.budget = limits.limit[i];
        line.projected = ProjectedUse(used[i], f.daysGone, f.daysInMonth);
        if (line.budget) {
            // The percent is clamped so that a tiny budget cannot produce an unbounded value.
            // runsOut here is the straight-line date, which the internet line replaces below.
            line.percent = std::clamp(used[i] / *line.budget * 100.0, -kLargestPercent, kLargestPercent);
            line.runsOut = RunOutDate(used[i], *line.budget, date);
        }
    }
    const NetProjection net(summary.netMonth, providerBands, f.daysGone);
    BudgetLine &internet = f.lines[int(BudgetTrack::Internet)];
    // The internet line projects its cost from the tariff model rather than extrapolating the
    // money spent.
    internet.projected = net.costBy(f.daysInMonth);
    if (internet.budget)
        internet.runsOut = RunOutDate(net, *internet.budget, date);
    return f;
}

BudgetFigures ComputeBudget(const QString &dataDir, const QDate &date, const QByteArray &phoneOpenLine,
                            const QByteArray &netOpenLine)
{
    SummaryInput in;
    in.dataDir = dataDir;
    in.today = date;
    in.phoneOpenLine = phoneOpenLine;
    in.netOpenLine = netOpenLine;
    in.lastDate = DateNumber(date);
    in.netBands = ActiveProviderBands(dataDir);
    // The chosen periods do not touch the month figures; none are given.
    return MakeBudgetFigures(BudgetLimitsOf(ReadBudgetTexts(dataDir)), SummaryFigures(in), date, in.netBands);
}

// --- warnings ---------------------------------------------------------------------------------

namespace {

QByteArray ledgerLine(int yyyymm, BudgetTrack track, int threshold)
{
    // One mark is the month number, the track's settings key and the threshold, separated by
    // single spaces.
    return QByteArray::number(yyyymm) + ' ' + lmini::SettingKey(keyOf(track)).key().toLatin1() + ' ' + QByteArray::number(threshold);
}

} // namespace

void BudgetWarningLedger::load(const QString &path, int yyyymm)
{
    // m_month records the month that was loaded; check compares it to decide whether to load
    // again.
    m_month = yyyymm;
    // The marks the month can have; any other line is left in the file.
    QList<QByteArray> possible;
    for (const BudgetTrack t : kTracks)
        for (const int threshold : kBudgetThresholds)
            possible.append(ledgerLine(yyyymm, t, threshold));
    ForEachLineOfFile(path, [&](QByteArrayView line) {
        // Marks of other months and unknown lines are not loaded, and a line that appears twice is
        // kept once.
        if (possible.contains(line) && !m_marks.contains(line))
            m_marks.append(line.toByteArray());
    });
}

bool BudgetWarningLedger::given(int yyyymm, BudgetTrack track, int threshold) const
{
    return m_marks.contains(ledgerLine(yyyymm, track, threshold));
}

void BudgetWarningLedger::markGiven(int yyyymm, BudgetTrack track, int threshold)
{
    if (!given(yyyymm, track, threshold))
        m_marks.append(ledgerLine(yyyymm, track, threshold));
}

WriteResult SaveWarningMarks(const QString &path, const QList<QByteArray> &marks)
{
    // The file is rewritten atomically. Every non-empty existing line is copied, which keeps other
    // months' marks, and then the marks not already present are appended, each ending in CRLF.
    return writeFileAtomicFrom(path, [&](int fd) {
        QList<QByteArray> missing = marks;
        QByteArray out;
        bool written = true;
        // Output is written in blocks once it passes 256 KiB, so a large file is never held whole.
        // After one write fails, no further write is tried and the result is false.
        const auto flush = [&](qsizetype above) {
            if (out.size() > above) {
                written = written && writeAll(fd, out);
                out.clear();
            }
        };
        StreamedFile old(path);
        const bool read = old.forEachLine([&](QByteArrayView line) {
            if (line.isEmpty())
                return;
            // removeOne drops one matching copy, so a mark already in the file is not appended
            // again.
            missing.removeOne(line);
            out.append(line);
            out.append("\r\n", 2);
            flush(256 * 1024);
        });
        if (old.opening() != FileOpening::Missing && !read)
            return false; // a file not read to its end is not written over; errno tells why
        for (const QByteArray &mark : std::as_const(missing)) {
            out.append(mark);
            out.append("\r\n", 2);
        }
        flush(0);
        return written;
    });
}

WriteResult BudgetWarningLedger::save(const QString &path) const
{
    return SaveWarningMarks(path, m_marks);
}

QList<BudgetWarning> TakeDueWarnings(const BudgetFigures &figures, BudgetWarningLedger &ledger)
{
    QList<BudgetWarning> due;
    const int month = MonthNumber(figures.date);
    for (const BudgetTrack t : kTracks) {
        const BudgetLine &line = figures.lines[int(t)];
        // Tracks without a budget are passed over.
        if (!line.percent || !line.budget)
            continue;
        // Every threshold crossed and not yet given is marked. The track gets one warning,
        // carrying the last such threshold in kBudgetThresholds order, so a jump past two unmarked
        // thresholds marks both and warns once.
        int highest = 0;
        for (const int threshold : kBudgetThresholds) {
            if (*line.percent < threshold || ledger.given(month, t, threshold))
                continue;
            ledger.markGiven(month, t, threshold);
            highest = threshold;
        }
        if (highest > 0)
            due.append(BudgetWarning {t, highest, *line.percent, line.used, *line.budget});
    }
    return due;
}

BudgetWatch::Check BudgetWatch::check(const QDate &date, const QByteArray &phoneOpenLine,
                                      const QByteArray &netOpenLine)
{
    Check result;
    const int month = MonthNumber(date);
    // The ledger is loaded again whenever the month differs from the one it holds.
    if (m_ledger.month() != month)
        m_ledger.load(BudgetWarningsPath(m_dataDir), month);
    // A log that changed is read again; two are read at the same time, as the summary reads them.
    const bool phoneChanged = changed(m_logs[0], Track::Phone, month);
    const bool netChanged = changed(m_logs[1], Track::Net, month);
    // When both logs changed, the net log is read on a second thread while this one reads the
    // phone log. Each thread writes only its own cache, and the join comes before either cache is
    // used.
    std::thread netReader;
    if (netChanged && phoneChanged)
        netReader = std::thread([&] { readMonth(m_logs[1], Track::Net); });
    else if (netChanged)
        readMonth(m_logs[1], Track::Net);
    if (phoneChanged)
        readMonth(m_logs[0], Track::Phone);
    if (netReader.joinable())
        netReader.join();
    m_logReads += int(phoneChanged) + int(netChanged);
    SummaryInput in;
    in.dataDir = m_dataDir;
    in.today = date;
    in.phoneOpenLine = phoneOpenLine;
    in.netOpenLine = netOpenLine;
    in.lastDate = DateNumber(date);
    in.netBands = ActiveProviderBands(m_dataDir);
    const SummaryResult summary = SummaryFigures(in, m_logs[0].lines, m_logs[0].readable, m_logs[1].lines, m_logs[1].readable);
    result.figures = MakeBudgetFigures(BudgetLimitsOf(ReadBudgetTexts(m_dataDir)), summary, date, in.netBands);
    result.warnings = TakeDueWarnings(result.figures, m_ledger);
    // A failed save leaves m_unsaved set, so the next check saves again even without a new
    // warning.
    if (!result.warnings.isEmpty() || m_unsaved) {
        result.saved = m_ledger.save(BudgetWarningsPath(m_dataDir));
        m_unsaved = !result.saved.ok;
    }
    return result;
}

bool BudgetWatch::changed(MonthLines &cache, Track track, int month) const
{
    const QFileInfo file(LogPath(m_dataDir, track));
    const bool exists = file.exists();
    const qint64 size = exists ? file.size() : -1;
    const qint64 changed = exists ? file.lastModified().toMSecsSinceEpoch() : 0;
    // A log counts as unchanged only when month, existence, size and modification time all match
    // the cache. Otherwise the cache is reset empty and unreadable until readMonth fills it.
    if (cache.month == month && cache.exists == exists && cache.size == size && cache.changed == changed)
        return false;
    cache = MonthLines {size, changed, exists, month, false, {}};
    return true;
}

void BudgetWatch::readMonth(MonthLines &cache, Track track) const
{
    // The log passes through a small buffer; only the month's lines are kept.
    const QByteArray prefix = QByteArray::number(cache.month);
    StreamedFile file(LogPath(m_dataDir, track));
    // The kept lines are those beginning with the month's number, rejoined with CRLF. readable is
    // false unless the whole file was read and it had been opened.
    cache.readable = file.forEachLine([&](QByteArrayView line) {
        if (line.startsWith(prefix)) {
            cache.lines.append(line);
            cache.lines.append("\r\n");
        }
    }) && file.isOpen();
}

QString BudgetValueText(BudgetTrack track, double value)
{
    // NaN shows as zero, and values are clamped to the range that can be shown. Money values show
    // with two decimals.
    value = std::isnan(value) ? 0.0 : std::clamp(value, -kLargestShownValue, kLargestShownValue);
    if (track != BudgetTrack::Time)
        return FixedTwoDecimals(value);
    // Time is seconds shown as h:mm:ss after rounding, so -3725.4 gives "-1:02:05". A value above
    // -0.5 rounds to zero and shows no sign.
    const qint64 n = qint64(std::llround(std::fabs(value)));
    return QStringLiteral("%1%2:%3:%4")
        .arg(value <= -0.5 ? QStringLiteral("-") : QString())
        .arg(n / 3600)
        .arg(int(n % 3600 / 60), 2, 10, QLatin1Char('0'))
        .arg(int(n % 60), 2, 10, QLatin1Char('0'));
}

QString BudgetWarningTitle(int code) { return BudgetWordText(code, BudgetWord::WarningTitle); }

QString BudgetWarningText(const BudgetWarning &w, int code)
{
    static const BudgetWord names[kBudgetTrackCount] = {BudgetWord::Time, BudgetWord::Phone, BudgetWord::Internet};
    // The warning text takes, in order, the track's word, the percent rounded down, and the used
    // and budget values.
    return BudgetWordText(code, BudgetWord::WarningText)
        .arg(BudgetWordText(code, names[int(w.track)]), QString::number(int(std::floor(w.percent))),
             BudgetValueText(w.track, w.used), BudgetValueText(w.track, w.budget));
}

} // namespace linjemon
