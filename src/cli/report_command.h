#pragma once
// `linjemon report VIEW [options]`: prints one view of the data directory.

#include "reports/period_table.h"

#include <QString>
#include <functional>

namespace linjemon {

// Draws the graph of `view` ("week", "halfyear", "month" or "year"; `half` 1 or 2 for the
// half-year, 0 for the half holding the request's date) and writes it as a PNG file. Drawing
// needs the GUI libraries, which this command does not link: the program that has them hands
// the function in, and it makes the application object it needs. False, with `error` set, when
// the picture was not written.
using PngWriter = std::function<bool(const QString &view, const ViewRequest &request, int half, const QString &file,
                                     QString *error)>;

// Runs the command on `argv` (the program, "report", then the options). Returns the exit status:
// 0 done (or the usage printed for --help), 1 unreadable data directory, output not written or
// --png without a `pngWriter`, 2 bad option or value.
int RunReportCommand(int argc, char *argv[], const PngWriter &pngWriter = {});

} // namespace linjemon
