// linjemon: the tray program; `linjemon report ...` prints reports and `linjemon export ...` the
// records, both without a display.
#include "app/export_command.h"
#include "app/report_command.h"
#include "app/tray_program.h"

#include <cstring>

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "report") == 0)
        return linjemon::RunReportCommand(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "export") == 0)
        return linjemon::RunExportCommand(argc, argv);
    return linjemon::RunTrayProgram(argc, argv);
}
