#pragma once
// Where the program keeps its files: the data directory, the names of the files in it, and the
// rescue directories.

#include <QString>
#include <QStringList>

namespace linjemon {

// The two tracks a Session is recorded on, each with a Usage log of its own.
enum class Track { Phone, Net };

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
QString PendingPath(const QString &dataDir, Track track);

// The data directory named by the per-user setting Oppstart/Hovedsti (the file
// $XDG_CONFIG_HOME/Linjemon.conf, group [Oppstart], key Hovedsti). A missing or empty value
// gives $XDG_DATA_HOME/Linjemon/ (~/.local/share/Linjemon/). The directory is created when
// missing; the result always ends in "/".
QString ResolveDataDir();

// Where the lines go that the data directory cannot take (it is read-only or full), in the order
// they are tried: a directory of its own for each data directory under $XDG_STATE_HOME/Linjemon/
// (~/.local/state/Linjemon/), then one under $XDG_RUNTIME_DIR (in memory: it outlives the
// program but not the machine, and has room when the disk is full). Each is named after the
// data directory and ends in "/". Not created here; none inside the data directory.
QStringList RescueDirsFor(const QString &dataDir);

} // namespace linjemon
