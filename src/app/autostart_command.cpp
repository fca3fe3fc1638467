#include "app/autostart_command.h"

#include "platform/autostart.h"

#include <QTextStream>

namespace linjemon {

int RunAutostartOption(const QString &value)
{
    QTextStream err(stderr);
    if (value != u"on" && value != u"off") {
        err << "linjemon: --autostart takes on or off, not \"" << value << "\"\n";
        return 2;
    }
    const bool on = value == u"on";
    XdgAutostart autostart;
    if (const QString error = autostart.setOn(on); !error.isEmpty()) {
        err << "linjemon: " << (on ? "cannot start at login: " : "cannot stop starting at login: ") << error << '\n';
        return 1;
    }
    QTextStream(stdout) << (on ? "linjemon starts at login: " : "linjemon no longer starts at login: ")
                        << autostart.filePath() << '\n';
    return 0;
}

} // namespace linjemon
