/*
 * Runs the money and data budget checks on the Recorder's ticks, but only when a check is due, and
 * turns what the watches report into messages for the user. The warner is a child of the service
 * and reads the Monitor through it; it keeps the time of the last check and whether the line was
 * up at the previous tick. A failure to save the warnings file is written to stderr once, until a
 * save succeeds again.
 */
#include "service/budget_warner.h"

#include "service/recording_service.h"
#include "storage/data_dir.h"

#include <QTextStream>

namespace linjemon {

BudgetWarner::BudgetWarner(RecordingService *service, Clock clock)
    : QObject(service)
    , m_service(service)
    , m_clock(std::move(clock))
    , m_watch(service->monitor().dataDir())
    , m_dataWatch(service->monitor().dataDir())
{
}

void BudgetWarner::tick()
{
    const QDateTime now = m_clock();
    const Monitor &monitor = m_service->monitor();
    const bool online = monitor.online();
    // Due at the first tick, on a new date, on the tick after going offline, or while online once
    // 60 seconds have passed in either direction: last check 10:00:00, a tick at 10:00:59 is
    // skipped and one at 10:01:00 checks.
    const bool due = !m_last.isValid() || m_last.date() != now.date() || (m_wasOnline && !online)
        || (online && qAbs(m_last.secsTo(now)) >= 60);
    // Updated on every tick, even a skipped one, so the drop offline is caught at the next tick.
    m_wasOnline = online;
    if (!due)
        return;
    m_last = now;
    // The open Segments' lines let the figures include the Session still in progress.
    tell(m_watch.check(now.date(), monitor.openPhoneLine(now), monitor.openNetLine(now)));
    tellData(m_dataWatch.check(now.date(), monitor.unwrittenVolumeLines(now)));
}

// A warning goes to the tray or the desktop, or to stderr when neither shows it.
void BudgetWarner::tellUser(const QString &text)
{
    m_service->tell(BudgetWarningTitle(m_service->monitor().settings().language), text, true,
                    [text] { QTextStream(stderr) << "linjemon: " << text << '\n'; });
}

void BudgetWarner::tellData(const DataBudgetWatch::Check &check)
{
    // A positive threshold is the signal to warn.
    if (check.threshold > 0)
        tellUser(DataWarningText(check.budget, m_service->monitor().settings().language));
    if (!check.saved.ok && !m_dataFailureTold)
        QTextStream(stderr) << "linjemon: " << BudgetWarningsPath(m_service->monitor().dataDir()) << ": "
                            << check.saved.error << '\n';
    // The flag follows the last save: it stays set while failures repeat and is cleared by a
    // success, so a later failure is told again.
    m_dataFailureTold = !check.saved.ok;
}

void BudgetWarner::tell(const BudgetWatch::Check &check)
{
    for (const BudgetWarning &w : check.warnings)
        tellUser(BudgetWarningText(w, m_service->monitor().settings().language));
    // lm.bud is written again at the next check; its failure is told once.
    if (!check.saved.ok && !m_failureTold)
        QTextStream(stderr) << "linjemon: " << BudgetWarningsPath(m_service->monitor().dataDir()) << ": "
                            << check.saved.error << '\n';
    m_failureTold = !check.saved.ok;
}

} // namespace linjemon
