#pragma once

namespace linjemon {

// The tray program: starts hidden in the notification area and runs until "Avslutt". Its
// QApplication takes Qt's own options (-platform, -display…) off the command line before the
// program's own are read; what is left and unknown is refused with the usage (status 2). When no
// display can be opened it hands the start back to `linjemon`, which records headless.
int RunTrayProgram(int argc, char *argv[]);

} // namespace linjemon
