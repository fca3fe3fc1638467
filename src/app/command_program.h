#pragma once

namespace linjemon {

// `linjemon` without `report` or `export`: --help, --version and --autostart answer at once;
// where a display may be there the tray program is started in this process's place; with no
// display at all the recorder runs headless here, without any desktop library.
int RunCommandProgram(int argc, char *argv[]);

// Set by the tray program when it hands a start back because no display could be opened; its
// QApplication has taken Qt's options off the command line already.
inline constexpr char kNoDisplayVariable[] = "LINJEMON_NO_DISPLAY";

} // namespace linjemon
