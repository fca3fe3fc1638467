#pragma once
// Where the program keeps its files: the data directory, the names of the files in it, and the
// rescue directories.

#include "storage/record_line.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace linjemon {

// The files of the data directory.
QString SettingsPath(const QString &dataDir);         // lm.ini
QString SnapshotPath(const QString &dataDir);         // temp.ini
QString PhoneLogPath(const QString &dataDir);         // lm.tlf
QString NetLogPath(const QString &dataDir);           // lm.isp
QString PhonePendingPath(const QString &dataDir);     // lm.txx
QString NetPendingPath(const QString &dataDir);       // lm.ixx
QString PhoneBackupPath(const QString &dataDir);      // lm.tb
QString NetBackupPath(const QString &dataDir);        // lm.ib
QString PhoneResetBackupPath(const QString &dataDir); // lm.tbk
QString NetResetBackupPath(const QString &dataDir);   // lm.ibk
QString OldDataCopyPath(const QString &dataDir);      // lm.old
QString BudgetWarningsPath(const QString &dataDir);   // lm.bud: budget warnings already given
QString LogPath(const QString &dataDir, Track track);
// The names of all the files above.
QStringList DataFileNames();
QString PendingPath(const QString &dataDir, Track track);

// The per-user settings file: $XDG_CONFIG_HOME/Linjemon.conf (~/.config/Linjemon.conf); empty
// when neither names an absolute directory.
QString UserConfigPath();

// The value of Hovedsti in group [Oppstart] of the per-user settings file `content`, as the
// user wrote it: the text after "=" without the blanks around it, or, when that is enclosed in
// double quotes, the text inside with the escapes Qt writes there (\\, \", \n, \xHH, ...).
// Nothing else is taken apart: a ";", "," or "\" in a plain value is part of the path. UTF-8,
// or Windows-1252 when the bytes are not UTF-8. Nothing when the key is not there.
std::optional<QString> ParseDataDirSetting(QByteArrayView content);

// What to do when the directory Hovedsti names does not exist.
enum class ConfiguredDir {
    MustExist,      // it is an error (reports: they would show empty figures)
    CreateIfParent, // make it when its parent exists, else it is an error (the tray program)
    CreatePath,     // make it and its missing parents
};

struct [[nodiscard]] DataDirChoice {
    QString dir;             // ends in "/"; empty when `error` is set
    QString error;           // why there is no data directory, naming what is wrong
    bool configured = false; // named by Hovedsti
    bool created = false;    // the configured directory was made now
};

// The data directory: the one Hovedsti names, never replaced by another when it is missing;
// without a (non-empty) Hovedsti, $XDG_DATA_HOME/Linjemon/ (~/.local/share/Linjemon/), made
// when missing. Neither HOME nor XDG_DATA_HOME set (absolute) is an error: nothing is made
// under "/". A per-user settings file that exists but cannot be read is an error too.
DataDirChoice LocateDataDir(ConfiguredDir missing);

// LocateDataDir(ConfiguredDir::CreatePath).dir: empty on an error.
QString ResolveDataDir();

// Removes what writeFileAtomic left in `dataDir` when the program was killed during a write:
// temporary files named after one of the data files above (".lm.tlf.1a2b3c4d.tmp"). Only
// regular files of that pattern go. Call it only while holding the data directory's lock.
// Returns the names removed.
QStringList RemoveLeftoverTempFiles(const QString &dataDir);
// The same in `dir` for the temporary files of `fileNames` (a rescue directory, the autostart
// folder).
QStringList RemoveLeftoverTempFiles(const QString &dir, const QStringList &fileNames);

// Where the lines go that the data directory cannot take (it is read-only or full), in the order
// they are tried: a directory of its own for each data directory under $XDG_STATE_HOME/Linjemon/
// (~/.local/state/Linjemon/), then one under $XDG_RUNTIME_DIR (in memory: it outlives the
// program but not the machine, and has room when the disk is full). Each is named after the
// data directory and ends in "/". Not created here; none inside the data directory.
QStringList RescueDirsFor(const QString &dataDir);

} // namespace linjemon
