#include "monitor/recorder.h"

#include "storage/usage_log.h"
#include "texts/messages.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QTextStream>
#include <QThreadPool>
#include <QTimer>

#include <memory>

namespace linjemon {

namespace {

QString writeFailedText(int code, const QString &error)
{
    return In(code).translate("Recorder", "The log file cannot be written (%1). Linjemon tries again every second; "
                                          "nothing is lost as long as the program runs.")
        .arg(error);
}

// The backups are made once, at the start; the logs themselves are untouched by their failure.
QString backupFailedText(int code, const QString &error)
{
    return In(code).translate("Recorder", "The backup of the log file could not be made (%1). The log file itself is untouched.").arg(error);
}

QString writeRecoveredText(int code) { return In(code).translate("Recorder", "The log file is written as usual again."); }

QTimer *makeTimer(const char *name, int interval, QObject *parent)
{
    auto *t = new QTimer(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(interval);
    return t;
}

} // namespace

Recorder::Recorder(const QString &dataDir, ConnectionCheck connected, Now now, QObject *parent)
    : QObject(parent)
    , m_monitor(dataDir)
    , m_connected(std::move(connected))
    , m_now(std::move(now))
{
    setObjectName(QStringLiteral("Recorder"));
    m_tick = makeTimer("Timer3", kTickMs, this);
    m_flush = makeTimer("Timer2", kFlushMs, this);
    connect(m_tick, &QTimer::timeout, this, &Recorder::onConnectionTick);
    connect(m_flush, &QTimer::timeout, this, &Recorder::onFlushTimer);
    m_monitor.setUserSource([this] { return m_unasked; });
}

bool Recorder::flushing() const { return m_flush->isActive(); }

void Recorder::stopTicking() { m_tick->stop(); }

StartupReport Recorder::start()
{
    m_tick->start();
    StartupReport report = m_monitor.startUp();
    emit started();
    // A start-up write that failed (settings, the merge of an interrupted Session, backups) is
    // told once; held lines are then merged at the ticks and their recovery told.
    tell(report.notice);
    return report;
}

StartupReport Recorder::startBackupsLater(std::function<void(const StartupReport &)> done)
{
    m_tick->start();
    auto report = std::make_shared<StartupReport>(m_monitor.startUpBeforeBackups());
    emit started();
    tell(report->notice);
    // The copies of two large logs, each flushed to disk, take a good part of a second: they
    // are made on another thread while the icon is up. They only read the logs and write the
    // backups, which nothing else writes.
    auto *backups = new QFutureWatcher<QStringList>(this);
    connect(backups, &QFutureWatcherBase::finished, this, [this, backups, report, done = std::move(done)] {
        tell(m_monitor.finishStartUp(*report, backups->result()));
        backups->deleteLater();
        if (done)
            done(*report);
    });
    auto promise = std::make_shared<QPromise<QStringList>>();
    backups->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, dataDir = m_monitor.dataDir()] {
        promise->start();
        promise->addResult(BackupUsageLogs(dataDir));
        promise->finish();
    });
    return *report;
}

void Recorder::onConnectionTick()
{
    const bool connected = m_connected && m_connected(m_monitor.settings());
    emit connectionChecked(connected);

    const QDateTime now = m_now();
    const int downTicks = !connected && m_downTicks ? m_downTicks() : 0;
    QDateTime downSince;
    if (downTicks > 0 && size_t(downTicks) <= m_recentTicks.size())
        downSince = m_recentTicks[m_recentTicks.size() - size_t(downTicks)];
    m_recentTicks.push_back(now);
    if (m_recentTicks.size() > kTicksKept)
        m_recentTicks.pop_front();
    const TickResult r = m_monitor.tick(now, connected, downSince);
    if (r.sessionStarted) {
        m_flush->start();
        prepareUnaskedChoice();
        emit sessionStarted();
    }
    if (r.sessionEnded)
        m_flush->stop();
    if (r.alarm.fired)
        emit alarmFired(r.alarm);
    tell(r.notice);
    emit ticked();
}

void Recorder::prepareUnaskedChoice()
{
    // The message table in the Session's language, as the user choice would show it.
    ApplyLanguage(m_monitor.settings().language);
    const QStringList &names = m_monitor.settings().users;
    m_unasked.offered = !names.isEmpty();
    if (!names.isEmpty())
        m_unasked.selected = SortedUserList(AppliedLanguage(), QStringList {GuestName()} + names).value(0);
}

void Recorder::onFlushTimer()
{
    tell(m_monitor.flush(m_now()));
}

void Recorder::tell(const WriteNotice &notice)
{
    const int language = m_monitor.settings().language;
    QString text;
    if (notice.failed)
        text = notice.backup ? backupFailedText(language, notice.error) : writeFailedText(language, notice.error);
    else if (notice.recovered)
        text = writeRecoveredText(language);
    else
        return;
    emit writeNotice(text, notice.failed);
    QTextStream(stderr) << "linjemon: " << text << '\n';
}

void Recorder::finish()
{
    const CloseReport report = m_monitor.close(m_now());
    m_flush->stop();
    emit finished();
    for (int i = 0; i < report.unwritten.size(); ++i)
        QTextStream(stderr) << "linjemon: a record could not be written (" << report.errors.value(i)
                            << "): " << QString::fromLatin1(report.unwritten[i].line) << '\n';
    for (const QString &file : report.rescued)
        QTextStream(stderr) << "linjemon: the data directory could not be written; its records are kept in "
                            << file << " and go into the logs at the next start\n";
}

} // namespace linjemon
