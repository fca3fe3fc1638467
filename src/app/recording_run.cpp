#include "app/recording_run.h"

#include "cli/command_line.h"
#include "monitor/recorder.h"
#include "platform/instance_channel.h"
#include "storage/data_dir.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <malloc.h>
#include <sys/socket.h>
#include <unistd.h>

namespace linjemon {

namespace {

// SIGTERM, SIGINT and SIGHUP (the end of the desktop session) are turned into an event of the
// main loop, which closes the program as "Avslutt" does.
int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] ssize_t n = ::write(g_signalPipe[1], &c, 1);
}

bool installSignalHandlers()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return false;
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &sa, nullptr);
    return true;
}

// The data directory's own leftovers go once it is held (files of writes cut short by a kill),
// and those of its rescue directories, which only its holder writes.
void removeLeftovers(const QString &dataDir)
{
    for (const QString &dir : QStringList {dataDir} + RescueDirsFor(dataDir))
        for (const QString &name : RemoveLeftoverTempFiles(dir, DataFileNames()))
            QTextStream(stderr) << "linjemon: "
                                << DesktopWords().translate("Programs", "removed %1, left by an interrupted write, from %2").arg(name, dir)
                                << '\n';
}

// The rescue directories as a sentence names them: "a", "a or b", "a or b or c".
QString eitherOf(const QStringList &dirs)
{
    QString text = dirs.value(0);
    for (qsizetype i = 1; i < dirs.size(); ++i)
        //: Two folder names, one of which holds the records
        text = DesktopWords().translate("Programs", "%1 or %2").arg(text, dirs[i]);
    return text;
}

// What the start-up could not do, and the records a rescue directory held.
void reportStartup(QTextStream &err, const StartupReport &report, const Monitor &monitor, const QString &dataDir)
{
    for (const QString &p : report.load.problems)
        err << "linjemon: lm.ini: " << p << '\n';
    if (!report.load.saved.ok)
        err << "linjemon: lm.ini: " << report.load.saved.error << '\n';
    for (const QString &f : report.merge.failures + report.rescue.failures + report.backupFailures)
        err << "linjemon: " << f << '\n';
    if (report.rescue.merged > 0)
        err << "linjemon: "
            << DesktopWords()
                   .translate("Programs", "%1 record(s) kept in %2 while %3 could not be written are now in the logs")
                   .arg(QString::number(report.rescue.merged), eitherOf(monitor.rescueDirs()), dataDir)
            << '\n';
    err.flush();
}

// Without the lock, tries again every second until it is held. Should a program of another user
// or machine have taken it meanwhile, two programs record on this directory: says so once.
void retryLock(QTimer &lockRetry, DataDirLocks &locks, const QString &dataDir, QCoreApplication &app)
{
    lockRetry.setInterval(1000);
    QObject::connect(&lockRetry, &QTimer::timeout, &app, [&locks, &lockRetry, &dataDir] {
        const FileLock::State s = locks.dir.tryLock(locks.dirPath);
        if (s == FileLock::State::Held) {
            lockRetry.stop();
            removeLeftovers(dataDir);
        } else if (s == FileLock::State::HeldElsewhere) {
            lockRetry.stop();
            const LockHolder h = locks.dir.holder();
            QTextStream(stderr) << "linjemon: "
                                << DesktopWords()
                                       .translate("Programs", "another Linjemon (process %1 on %2) has locked %3, which this "
                                                              "one could not lock at its start; both record there")
                                       .arg(QString::number(h.pid), h.host, dataDir)
                                << '\n';
        } else if (s == FileLock::State::Refused) {
            lockRetry.stop();
            QTextStream(stderr) << "linjemon: "
                                << DesktopWords().translate("Programs", "%1; Linjemon records without the lock").arg(locks.dir.error())
                                << '\n';
        }
    });
    lockRetry.start();
}

// SIGTERM, SIGINT and SIGHUP close the program as "Avslutt" does.
std::unique_ptr<QSocketNotifier> endOnSignals(QCoreApplication &app, Recorder &recorder)
{
    if (!installSignalHandlers())
        return nullptr;
    auto notifier = std::make_unique<QSocketNotifier>(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, &app, [&recorder] {
        char c;
        [[maybe_unused]] ssize_t n = ::read(g_signalPipe[0], &c, 1);
        recorder.finish();
        QCoreApplication::quit();
    });
    return notifier;
}

// With LINJEMON_DEBUG=1 the tray program says on stderr when its main loop runs ("recording")
// and after every tick of the Monitor ("tick"): what a test waits on instead of a fixed time.
void traceRecording(Recorder &recorder)
{
    if (qEnvironmentVariableIntValue("LINJEMON_DEBUG") == 0)
        return;
    QTimer::singleShot(0, &recorder, [] { QTextStream(stderr) << "linjemon (debug): recording\n"; });
    // After those connected at the start: the tick is done.
    QObject::connect(&recorder, &Recorder::ticked, &recorder,
                     [] { QTextStream(stderr) << "linjemon (debug): tick\n"; });
}

} // namespace

DataDirLocks::DataDirLocks(const QString &dataDir)
    : runtimeDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
    , userPath(QDir(runtimeDir).filePath(QStringLiteral("linjemon-%1.lock").arg(QLatin1String(dirKey(dataDir)))))
    , dirPath(QDir(dataDir).filePath(QStringLiteral("lm.lock")))
{
}

QByteArray DataDirLocks::dirKey(const QString &dataDir)
{
    return QCryptographicHash::hash(QFile::encodeName(dataDir), QCryptographicHash::Sha1).toHex().left(16);
}

// Another program runs on the data directory: it is asked to show the window, and this one is
// done. When it cannot be reached, the start is refused as it always was.
std::optional<DataDirChoice> LocateDataDirTelling(QTextStream &err)
{
    const DataDirChoice where = LocateDataDir(ConfiguredDir::CreateIfParent);
    if (!where.error.isEmpty()) {
        err << "linjemon: " << where.error << '\n';
        return std::nullopt;
    }
    if (where.created)
        err << "linjemon: "
            << DesktopWords()
                   .translate("Programs", "created the data directory %1, named by Hovedsti in %2")
                   .arg(where.dir, UserConfigPath())
            << '\n';
    return where;
}

int HandToRunning(const QString &dataDir, const QString &show, const FileLock &held, QTextStream &err)
{
    QString why;
    const QString window = show.isEmpty() ? QStringLiteral("summary") : show;
    if (HandToRunningProgram(dataDir, window, &why))
        return 0;
    const LockHolder h = held.holder();
    err << "linjemon: "
        << (h.pid > 0 ? DesktopWords()
                            .translate("Programs", "already running on %1 (process %2)")
                            .arg(dataDir, QString::number(h.pid))
                      : DesktopWords().translate("Programs", "already running on %1").arg(dataDir))
        << '\n';
    if (!why.isEmpty())
        err << "linjemon: "
            << DesktopWords().translate("Programs", "it could not be asked to show its %1 window: %2").arg(window, why)
            << '\n';
    return 1;
}

// Takes the locks; the exit status when a lock file cannot be used, nothing when this one runs.
// When another program holds one, `running` is that lock and nothing has been said yet.
std::optional<int> TakeLocks(DataDirLocks &locks, const QString &dataDir, QTextStream &err,
                             const FileLock *&running)
{
    if (!locks.runtimeDir.isEmpty()) {
        const FileLock::State s = locks.user.tryLock(locks.userPath);
        if (s == FileLock::State::HeldElsewhere) {
            running = &locks.user;
            return 1;
        }
        if (s == FileLock::State::Refused) {
            err << "linjemon: " << locks.user.error() << '\n';
            return 1;
        }
    }
    const FileLock::State s = locks.dir.tryLock(locks.dirPath);
    if (s == FileLock::State::HeldElsewhere) {
        running = &locks.dir;
        return 1;
    }
    if (s == FileLock::State::Refused) {
        err << "linjemon: " << locks.dir.error() << '\n';
        return 1;
    }
    if (s == FileLock::State::Held) {
        removeLeftovers(dataDir);
    } else {
        // There is no lock file and none can be made: the data directory cannot be written
        // (read-only, full, no permission). The program records all the same; what it cannot
        // write it holds and writes later, and the lock is taken once the directory can be written.
        const QByteArray dirName = QFile::encodeName(dataDir);
        const QString reason = ::access(dirName.constData(), W_OK) != 0
            ? QString::fromLocal8Bit(std::strerror(errno))
            : DesktopWords().translate("Programs", "lm.lock cannot be made");
        err << "linjemon: "
            << DesktopWords()
                   .translate("Programs", "%1 cannot be written (%2); Linjemon records and writes the logs as "
                                          "soon as it can")
                   .arg(dataDir, reason)
            << '\n';
        err.flush();
    }
    return std::nullopt;
}

void SetUpApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Linjemon"));
    // No display name: on X11 Qt would append it to every window's caption, and the captions
    // are the program's own.
    QCoreApplication::setApplicationVersion(QStringLiteral(LINJEMON_VERSION));
}

// Starts the Recorder: the start-up backups are made meanwhile, their failures told when known.
void StartRecording(Recorder &recorder, QTextStream &err, const QString &dataDir)
{
    recorder.monitor().setRescueDirs(RescueDirsFor(dataDir));
    reportStartup(err, recorder.startBackupsLater([&err](const StartupReport &whole) {
        for (const QString &f : whole.backupFailures)
            err << "linjemon: " << f << '\n';
        err.flush();
        // The heap the start-up used is given back to the system.
        malloc_trim(0);
    }),
                  recorder.monitor(), dataDir);
}

// The main loop, until the program is to end: the open Segments are written at its end, at
// SIGTERM, SIGINT and SIGHUP, and the lock is tried again while it is not held.
int RunRecording(QCoreApplication &app, Recorder &recorder, DataDirLocks &locks, const QString &dataDir)
{
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &recorder, [&recorder] { recorder.finish(); });
    QTimer lockRetry;
    if (locks.dir.state() != FileLock::State::Held)
        retryLock(lockRetry, locks, dataDir, app);
    const std::unique_ptr<QSocketNotifier> signalNotifier = endOnSignals(app, recorder);
    traceRecording(recorder);
    return app.exec();
}

} // namespace linjemon
