#pragma once
// The two programs Linjemon is made of. `linjemon`, the program users type, holds the command
// line and the headless recorder and loads no desktop library; the tray program (`linjemon-tray`)
// holds the windows. In the build tree both lie side by side; installed, the tray program lies in
// ../libexec/linjemon/ beside the folder of `linjemon`. Paths are file names as bytes.

#include <QByteArray>

namespace linjemon {

// The file of the program running now (/proc/self/exe); empty when it cannot be read.
QByteArray RunningProgramFile();
// `linjemon`: the running program when it is that, else the one beside the tray program, else
// (a program of its own, such as a test) the running one.
QByteArray CommandProgramFile();
// The tray program; empty when it is not there (a machine without the desktop part).
QByteArray TrayProgramFile();

// Replaces this process with `program`, run with `argv` (whose first entry stays the name the
// user typed). Returns only when that failed: the exit status 1, having said why on stderr.
int ExecProgram(const QByteArray &program, char *argv[]);

} // namespace linjemon
