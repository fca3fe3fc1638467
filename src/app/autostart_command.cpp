/*
 * Handles the --autostart command-line option: it checks the value, asks XdgAutostart to turn
 * starting at login on or off, and reports the outcome, with errors on stderr and the entry's file
 * path on stdout, returning the exit status.
 */
#include "app/autostart_command.h"

#include "cli/command_line.h"
#include "platform/autostart.h"

#include <QTextStream>

namespace linjemon {

int RunAutostartOption(const QString &value)
{
    QTextStream err(stderr);
    // Matching is exact and case-sensitive, so "ON" or "yes" give status 2.
    if (value != u"on" && value != u"off") {
        err << "linjemon: " << DesktopWords().translate("CommandLine", "--autostart takes on or off, not \"%1\"").arg(value)
            << '\n';
        return 2;
    }
    const bool on = value == u"on";
    XdgAutostart autostart;
    // setOn reports failure as a non-empty message, which is printed and gives status 1.
    if (const QString error = autostart.setOn(on); !error.isEmpty()) {
        err << "linjemon: "
            << (on ? DesktopWords().translate("CommandLine", "cannot start at login: %1")
                   : DesktopWords().translate("CommandLine", "cannot stop starting at login: %1"))
                   .arg(error)
            << '\n';
        return 1;
    }
    QTextStream(stdout) << (on ? DesktopWords().translate("CommandLine", "linjemon starts at login: %1")
                               : DesktopWords().translate("CommandLine", "linjemon no longer starts at login: %1"))
                               .arg(autostart.filePath())
                        << '\n';
    return 0;
}

} // namespace linjemon
