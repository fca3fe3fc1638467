#pragma once
// The command line of `linjemon` when it starts the program (not `report` or `export`):
// --help, --version and --autostart answer at once, --show names a window, and what comes first
// decides.

#include <QString>
#include <QStringList>

#include <optional>

namespace linjemon {

struct StartOptions {
    // The exit status when the command line is answered (help, version, autostart, a fault).
    std::optional<int> done;
    // The window --show names; empty when none.
    QString show;
    // An option the program does not know comes first: one of Qt's, perhaps, which only the tray
    // program's QApplication can tell and take.
    bool qtOptionFirst = false;
};

// Reads the arguments after the program's name. With `qtOptionsTaken` Qt has taken its own
// options off already (or no Qt options apply), and any option left unknown is a fault.
StartOptions ReadStartOptions(const QStringList &args, bool qtOptionsTaken);

// A data directory whose lm.ini names no language speaks the desktop's (its locale's): both
// programs call this first.
void UseDesktopLanguage();

} // namespace linjemon
