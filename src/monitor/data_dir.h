#pragma once
// Where the program keeps its files.

#include <QString>

namespace linjemon {

// The data directory named by the per-user setting Oppstart/Hovedsti (the file
// $XDG_CONFIG_HOME/Linjemon.conf, group [Oppstart], key Hovedsti). A missing or empty value
// gives $XDG_DATA_HOME/Linjemon/ (~/.local/share/Linjemon/). The directory is created when
// missing; the result always ends in "/".
QString ResolveDataDir();

// Where the lines go that the data directory cannot take (it is read-only or full): a directory
// of its own for each data directory under $XDG_STATE_HOME/Linjemon/ (~/.local/state/Linjemon/),
// named after the data directory. Not created here; the result ends in "/". Empty when it would
// lie inside the data directory.
QString RescueDirFor(const QString &dataDir);

} // namespace linjemon
