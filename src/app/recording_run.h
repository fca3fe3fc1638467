#pragma once
// What the tray program and the headless recorder do alike around the recording service: one
// program per data directory (its locks, and a second start handed to the program that runs),
// the start of the Recorder with what it reports, and the main loop with its endings.

#include "storage/data_dir.h"
#include "storage/data_dir_lock.h"

#include <QString>
#include <QTextStream>

#include <optional>

class QCoreApplication;

namespace linjemon {

class Recorder;

// One program per data directory. The lock in the data directory keeps out programs of other
// users and machines; a second lock in the user's runtime directory, named after the data
// directory, keeps out a second program of this user even while the data directory cannot be
// written. Both are kernel locks: a program that ends, however it ends, leaves none behind.
struct DataDirLocks {
    explicit DataDirLocks(const QString &dataDir);
    static QByteArray dirKey(const QString &dataDir);

    QString runtimeDir;
    QString userPath;
    QString dirPath;
    FileLock user;
    FileLock dir;
};

// The data directory, made when Hovedsti names one that is not there yet (and said so); nothing
// when none can be used, which has been said on stderr.
std::optional<DataDirChoice> LocateDataDirTelling(QTextStream &err);

// Takes the locks; the exit status when a lock file cannot be used, nothing when this one runs.
// When another program holds one, `running` is that lock and nothing has been said yet.
std::optional<int> TakeLocks(DataDirLocks &locks, const QString &dataDir, QTextStream &err, const FileLock *&running);

// Another program runs on the data directory: it is asked to show the window `show` (the
// summary when empty), and this one is done. When it cannot be reached, the start is refused as
// it always was. Needs the application (the session bus wants one).
int HandToRunning(const QString &dataDir, const QString &show, const FileLock &held, QTextStream &err);

// The application's name and version.
void SetUpApplication();

// Starts the Recorder: the start-up backups are made meanwhile, their failures told when known.
void StartRecording(Recorder &recorder, QTextStream &err, const QString &dataDir);

// The main loop, until the program is to end: the open Segments are written at its end, at
// SIGTERM, SIGINT and SIGHUP, and the lock is tried again while it is not held.
int RunRecording(QCoreApplication &app, Recorder &recorder, DataDirLocks &locks, const QString &dataDir);

} // namespace linjemon
