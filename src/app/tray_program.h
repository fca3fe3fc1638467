#pragma once

namespace linjemon {

// The tray program: starts hidden in the notification area and runs until "Avslutt". `--help` and
// `--version` answer without a display (status 0); an option neither its own nor Qt's is refused
// with the usage on stderr (status 2).
int RunTrayProgram(int argc, char *argv[]);

} // namespace linjemon
