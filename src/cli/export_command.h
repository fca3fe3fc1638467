#pragma once

namespace linjemon {

// `linjemon export [--from YYYYMMDD] [--to YYYYMMDD] [--user NAME] [--csv|--json]
// [--data-dir DIR]`: prints every record of both logs in the period, one row per record, CSV
// unless --json is given. Returns the exit status: 0 done (or the usage printed for --help),
// 1 an unreadable data directory or log, 2 a bad option or value.
int RunExportCommand(int argc, char *argv[]);

} // namespace linjemon
