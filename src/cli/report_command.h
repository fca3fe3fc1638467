#pragma once

namespace linjemon {

// `linjemon report VIEW [options]`: prints one view of the data directory. Returns the exit
// status: 0 done (or the usage printed for --help), 1 unreadable data directory, 2 bad option or
// value.
int RunReportCommand(int argc, char *argv[]);

} // namespace linjemon
