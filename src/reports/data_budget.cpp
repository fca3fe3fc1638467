/*
 * Computes the data-volume budget: the GB budget text of lm.ini becomes a byte limit, and the
 * month's received plus sent bytes of lm.vol and the open lines are the use. Percent, projection
 * and run-out date come from the same functions the other budgets use. DataBudgetWatch keeps the
 * month's lm.vol total and reads it again only when the file's size, change time or the month
 * differs. It also holds the thresholds already warned of this month, loaded from lm.bud, and
 * writes them back when a new one is due or an earlier write failed.
 */
#include "reports/data_budget.h"

#include "reports/periods.h"
#include "reports/volume_figures.h"
#include "storage/settings_file.h"
#include "storage/settings_schema.h"
#include "storage/streamed_file.h"
#include "storage/volume_file.h"
#include "texts/messages.h"
#include "texts/volume_text.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <unistd.h>

namespace linjemon {

namespace {

// A percent beyond this says nothing more, and a shown one must fit an int.
constexpr double kLargestDataPercent = 1e6;

// The line "yyyymm Key threshold" that both saveMarks writes and check looks for when it reads
// lm.bud, so a mark written is found again.
QByteArray ledgerLine(int yyyymm, int threshold)
{
    return QByteArray::number(yyyymm) + ' ' + lmini::SettingKey(lmini::Setting::BudgetData).key().toLatin1() + ' '
        + QByteArray::number(threshold);
}

// The month's bytes, both ways, of the volume lines in `bytes`.
double monthBytes(QByteArrayView bytes, int yyyymm)
{
    // Days 01 to 31 cover every day of any month: 199609 gives 19960901..19960931.
    const VolumeTotal t = VolumeBetween(bytes, yyyymm * 100 + 1, yyyymm * 100 + 31);
    return double(t.rx) + double(t.tx);
}

// lm.bud with its lines as they are and the marks of `given` it lacks after them.
WriteResult saveMarks(const QString &path, int yyyymm, const QList<int> &given)
{
    QList<QByteArray> marks;
    for (const int threshold : given)
        marks.append(ledgerLine(yyyymm, threshold));
    return SaveWarningMarks(path, marks);
}

} // namespace

DataBudget MakeDataBudget(const QString &budgetText, bool volumeFile, double usedBytes, const QDate &date)
{
    DataBudget b;
    BudgetLine &line = b.line;
    // A missing, empty or out-of-range text leaves the budget empty, so there is no percent and no
    // run-out date.
    if (const std::optional<double> gb = BudgetAmount(budgetText))
        line.budget = *gb * kBytesPerGB;
    // The line is shown even without a budget once lm.vol was read.
    b.shown = volumeFile || line.budget;
    line.used = usedBytes;
    // Today counts as gone: 10e9 bytes by day 10 of a 30-day month projects to 30e9.
    line.projected = ProjectedUse(usedBytes, date.day(), date.daysInMonth());
    if (line.budget) {
        // For example, 45e9 bytes of a 50e9 budget gives 90.
        line.percent = std::min(usedBytes / *line.budget * 100.0, kLargestDataPercent);
        line.runsOut = RunOutDate(usedBytes, *line.budget, date);
    }
    return b;
}

QString ReadDataBudgetText(const QString &dataDir)
{
    SettingsFile ini;
    ini.IniOpen(SettingsPath(dataDir));
    return lmini::read(ini, lmini::Setting::BudgetData);
}

WriteResult StoreDataBudgetText(const QString &dataDir, const QString &text)
{
    SettingsFile ini;
    ini.IniOpen(SettingsPath(dataDir));
    lmini::write(ini, lmini::Setting::BudgetData, text);
    return ini.IniClose();
}

DataBudget ComputeDataBudget(const QString &dataDir, const QDate &date, const QByteArray &openLines)
{
    const FileContent file = readDataFile(VolumePath(dataDir));
    const int month = MonthNumber(date);
    return MakeDataBudget(ReadDataBudgetText(dataDir), file.status == ReadStatus::Read,
                          monthBytes(file.bytes, month) + monthBytes(openLines, month), date);
}

// Goes up through the thresholds, so the last one added is the highest. At 95 % with {80} given,
// 90 is added and returned, and 100 is not reached.
int TakeDueDataThreshold(double percent, QList<int> &given)
{
    int highest = 0;
    for (const int threshold : kBudgetThresholds) {
        if (percent < threshold || given.contains(threshold))
            continue;
        given.append(threshold);
        highest = threshold;
    }
    return highest;
}

DataBudgetWatch::Check DataBudgetWatch::check(const QDate &date, const QByteArray &openLines)
{
    Check result;
    const int month = MonthNumber(date);
    const QString budPath = BudgetWarningsPath(m_dataDir);
    // A new month drops the last month's marks, including any left unsaved, and takes this month's
    // from lm.bud.
    if (m_month != month) {
        m_month = month;
        m_given.clear();
        m_unsaved = false;
        ForEachLineOfFile(budPath, [&](QByteArrayView line) {
            for (const int threshold : kBudgetThresholds)
                if (line == ledgerLine(month, threshold) && !m_given.contains(threshold))
                    m_given.append(threshold);
        });
    }
    const QFileInfo vol(VolumePath(m_dataDir));
    const qint64 size = vol.exists() ? vol.size() : -1;
    const qint64 changed = vol.exists() ? vol.lastModified().toMSecsSinceEpoch() : 0;
    // A missing file gives size -1, so its appearing or vanishing forces a read.
    if (size != m_size || changed != m_changed || month != m_totalMonth) {
        const FileContent file = readDataFile(vol.filePath());
        m_size = size;
        m_changed = changed;
        m_totalMonth = month;
        m_fileRead = file.status == ReadStatus::Read;
        m_fileBytes = monthBytes(file.bytes, month);
    }
    result.budget = MakeDataBudget(ReadDataBudgetText(m_dataDir), m_fileRead, m_fileBytes + monthBytes(openLines, month),
                                   date);
    if (result.budget.line.percent)
        result.threshold = TakeDueDataThreshold(*result.budget.line.percent, m_given);
    // Also writes when nothing is newly due but the last write failed, so marks held only in
    // memory are tried again.
    if (result.threshold > 0 || m_unsaved) {
        result.saved = saveMarks(budPath, month, m_given);
        m_unsaved = !result.saved.ok;
    }
    return result;
}

QString DataBudgetName(int) { return QStringLiteral("Data"); }

QString DataBudgetUnitText(int) { return QStringLiteral("GB"); }

QString DataBudgetValueText(double bytes)
{
    // Non-finite or negative values show as zero, and the cap keeps the quint64 conversion in
    // range.
    if (!std::isfinite(bytes) || bytes < 0)
        bytes = 0;
    return VolumeText(quint64(std::min(bytes, 1e18)));
}

QString DataWarningText(const DataBudget &budget, int code)
{
    // The percent is floored, so 89.9 is shown as 89 and the warning never claims a threshold not
    // reached.
    return BudgetWordText(code, BudgetWord::WarningText)
        .arg(DataBudgetName(code), QString::number(int(std::floor(budget.line.percent.value_or(0)))),
             DataBudgetValueText(budget.line.used), DataBudgetValueText(budget.line.budget.value_or(0)));
}

} // namespace linjemon
