#pragma once

#include <QString>

namespace linjemon {

// `linjemon --autostart on|off`: writes or removes the user's autostart entry for this program
// and says which file. Returns the exit status: 0 done, 1 the entry could not be written or
// removed, 2 a value other than on or off.
int RunAutostartOption(const QString &value);

} // namespace linjemon
