/*
 * Checks the data directory for the report and export commands, pads text table cells, and writes
 * stdout so that output that did not arrive is reported. OpenCommandDataDir settles and checks the
 * directory before anything reads from it. WriteAllToStdout and ReportOutputFailure share the
 * single stderr line that a failed write gets.
 */
#include "cli/command_output.h"

#include "cli/command_line.h"
#include "storage/data_dir.h"
#include "storage/text_file.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace linjemon {

bool OpenCommandDataDir(QString &dir, bool given, const char *who)
{
    // A located directory replaces `dir` only when none was given; a given one is checked as it
    // stands.
    if (!given) {
        const DataDirChoice where = LocateDataDir(ConfiguredDir::MustExist);
        if (!where.error.isEmpty()) {
            QTextStream(stderr) << who << ": " << where.error << '\n';
            return false;
        }
        dir = where.dir;
    }
    const QFileInfo info(dir);
    // Both checks are needed: QFileInfo looks at the path itself, and QDir(dir).isReadable() looks
    // at the directory as a directory.
    if (!info.isDir() || !info.isReadable() || !QDir(dir).isReadable()) {
        QTextStream(stderr) << who << ": "
                            << DesktopWords().translate("CommandLine", "cannot read the data directory \"%1\"").arg(dir) << '\n';
        return false;
    }
    if (!dir.endsWith(u'/'))
        dir += u'/';
    for (const QString &log : {PhoneLogPath(dir), NetLogPath(dir)}) {
        // Only an Unreadable status stops the command, so any other status of a log lets it go on.
        if (const OpenedFile f = openForReading(log); f.status == ReadStatus::Unreadable) {
            QTextStream(stderr) << who << ": " << f.error << '\n';
            return false;
        }
    }
    if (const OpenedFile f = openForReading(SettingsPath(dir)); f.status == ReadStatus::Unreadable)
        QTextStream(stderr) << who << ": "
                            << DesktopWords().translate("CommandLine", "%1; the default settings are used").arg(f.error) << '\n';
    return true;
}

bool WriteAllToStdout(const QByteArray &bytes, const char *who)
{
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
    const bool flushed = std::fflush(stdout) == 0 && !std::ferror(stdout);
    // errno is saved before fclose can overwrite it. When writing or flushing failed, the saved
    // value names the cause; otherwise the errno of fclose does.
    const int error = errno;
    if (written && flushed && std::fclose(stdout) == 0)
        return true;
    ReportOutputFailure(who, written && flushed ? errno : error);
    return false;
}

QString PadCell(const QString &s, int width, bool left)
{
    // Width is counted in QString units; for example "7" at width 3 with `left` true gives "  7".
    if (s.size() >= width)
        return s;
    const QString fill(width - s.size(), u' ');
    return left ? fill + s : s + fill;
}

void ReportOutputFailure(const char *who, int error)
{
    QTextStream(stderr) << who << ": "
                        << DesktopWords()
                               .translate("CommandLine", "cannot write the output: %1")
                               .arg(QString::fromLocal8Bit(std::strerror(error)))
                        << '\n';
}

} // namespace linjemon
