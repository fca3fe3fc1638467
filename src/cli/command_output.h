#pragma once
// What `linjemon report` and `linjemon export` share: finding and checking the data directory,
// laying out text tables, and writing the output so that output that did not arrive is a
// failure.

#include <QByteArray>
#include <QString>

namespace linjemon {

// The data directory `dir` (the program's own when `given` is false), checked and with a
// closing "/". False, with one line on stderr after `who`, when it cannot be used: a configured
// directory that is missing (never replaced by another), one that cannot be read, or a log that
// is there but cannot be read (its figures would be missing without a word). Settings that
// cannot be read only give a warning: the defaults are used, as in the tray program.
[[nodiscard]] bool OpenCommandDataDir(QString &dir, bool given, const char *who);

// Writes `bytes` to stdout, then flushes and closes it, checking each step. False, with one line
// on stderr after `who`, when any of them failed (a full disk, a closed pipe, /dev/full).
[[nodiscard]] bool WriteAllToStdout(const QByteArray &bytes, const char *who);
// A cell of a text table: `s` filled out with spaces to `width` characters, the spaces before
// it when `left` is true (a right-aligned number). A longer `s` is kept whole.
QString PadCell(const QString &s, int width, bool left);

// The line on stderr of a write to stdout that failed with `error` (an errno value).
void ReportOutputFailure(const char *who, int error);

} // namespace linjemon
