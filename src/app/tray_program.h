#pragma once

namespace linjemon {

// The tray program: starts hidden in the notification area and runs until "Avslutt".
int RunTrayProgram(int argc, char *argv[]);

} // namespace linjemon
