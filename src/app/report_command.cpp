/*
 * Answers every report command with a notice on stderr and exit status 2.
 */
#include "app/report_command.h"

#include <QTextStream>

namespace linjemon {

int RunReportCommand(int, char *[])
{
    QTextStream(stderr) << "linjemon report: not available yet\n";
    return 2;
}

} // namespace linjemon
