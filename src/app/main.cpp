// linjemon: `linjemon report ...` prints reports and `linjemon export ...` the records; without
// them it starts the tray program where a display may be there, and records headless where none
// is. It loads no desktop library: the tray program and `report --png` run in linjemon-tray.
#include "app/start_options.h"
#include "app/command_program.h"
#include "cli/export_command.h"
#include "cli/report_command.h"
#include "platform/network_manager.h"
#include "platform/program_files.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// `report` with --png draws the graph, which takes the desktop's libraries.
bool drawsGraph(int argc, char *argv[])
{
    for (int i = 2; i < argc; ++i)
        if (std::strcmp(argv[i], "--png") == 0 || std::strncmp(argv[i], "--png=", 6) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    linjemon::UseDesktopLanguage();
    if (argc > 1 && std::strcmp(argv[1], "report") == 0) {
        const QByteArray tray = drawsGraph(argc, argv) ? linjemon::TrayProgramFile() : QByteArray();
        if (!tray.isEmpty())
            return linjemon::ExecProgram(tray, argv);
        return linjemon::RunReportCommand(argc, argv, {});
    }
    if (argc > 1 && std::strcmp(argv[1], "export") == 0)
        return linjemon::RunExportCommand(argc, argv);
    const int status = linjemon::RunCommandProgram(argc, argv);
    // Everything is written by now. A connection to a frozen system bus still being made would
    // hold the D-Bus library's clean-up at exit for as long as the bus stays frozen.
    if (linjemon::BusConnectionPending()) {
        std::fflush(nullptr);
        ::_exit(status);
    }
    return status;
}
