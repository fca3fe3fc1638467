#pragma once
// Where the program keeps its files.

#include <QString>
#include <QStringList>

namespace linjemon {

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
