#pragma once
// Where the program keeps its files.

#include <QString>

namespace linjemon {

// The data directory named by the per-user setting Oppstart/Hovedsti (the file
// $XDG_CONFIG_HOME/Linjemon.conf, group [Oppstart], key Hovedsti). A missing or empty value
// gives $XDG_DATA_HOME/Linjemon/ (~/.local/share/Linjemon/). The directory is created when
// missing; the result always ends in "/".
QString ResolveDataDir();

} // namespace linjemon
