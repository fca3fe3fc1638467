// linjemon-tray: the tray program, which `linjemon` starts where a display may be there, and
// `linjemon report ... --png`, which draws with the chart control.
#include "app/start_options.h"
#include "app/tray_program.h"
#include "chart/report_png.h"
#include "cli/report_command.h"
#include "platform/network_manager.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char *argv[])
{
    linjemon::UseDesktopLanguage();
    if (argc > 1 && std::strcmp(argv[1], "report") == 0)
        return linjemon::RunReportCommand(argc, argv, linjemon::WriteReportPng);
    const int status = linjemon::RunTrayProgram(argc, argv);
    // Everything is written by now. A connection to a frozen system bus still being made would
    // hold the D-Bus library's clean-up at exit for as long as the bus stays frozen.
    if (linjemon::BusConnectionPending()) {
        std::fflush(nullptr);
        ::_exit(status);
    }
    return status;
}
