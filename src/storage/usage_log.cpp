#include "storage/usage_log.h"

#include "storage/record_line.h"
#include "storage/streamed_file.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace linjemon {

namespace {

// Where a line goes in a log that is in its stored form: every line ends in CR LF, none is
// empty, and the lines ascend strictly. One pass, nothing kept but the place.
struct InsertPoint {
    bool stored = true;   // the log is in its stored form
    qsizetype at = 0;     // byte offset of the first line not below the new one
    bool present = false; // that line equals the new one (ignoring letter case)
};

InsertPoint locateLine(const QByteArray &bytes, QByteArrayView newLine)
{
    InsertPoint ip;
    ip.at = bytes.size();
    bool placed = false;
    const char *base = bytes.constData();
    const char *p = base;
    const char *end = base + bytes.size();
    QByteArrayView prev;
    while (p < end) {
        const char *lf = static_cast<const char *>(std::memchr(p, '\n', end - p));
        if (!lf || lf - p < 2 || lf[-1] != '\r' || std::memchr(p, '\r', lf - 1 - p)) {
            ip.stored = false; // no final line end, LF alone, an empty line or a lone CR
            return ip;
        }
        const QByteArrayView line(p, lf - 1 - p);
        if (!prev.isEmpty() && compareFolded(prev, line) >= 0) {
            ip.stored = false;
            return ip;
        }
        if (!placed) {
            const int c = compareFolded(line, newLine);
            if (c >= 0) {
                placed = true;
                ip.at = p - base;
                ip.present = c == 0;
            }
        }
        prev = line;
        p = lf + 1;
    }
    return ip;
}

// The non-empty lines of a log, split at CR LF, LF or a lone CR.
QList<QByteArrayView> logLines(const QByteArray &bytes)
{
    QList<QByteArrayView> lines;
    forEachSplitLine(bytes, [&](QByteArrayView line) {
        if (!line.isEmpty())
            lines.append(line);
    });
    return lines;
}

bool lessFolded(QByteArrayView a, QByteArrayView b) { return compareFolded(a, b) < 0; }

} // namespace

WriteResult InsertRecordLine(const QString &path, const QByteArray &line)
{
    // A log that cannot be read is not written over: the line waits until it can be.
    const FileContent log = readDataFile(path);
    if (log.status == ReadStatus::Unreadable)
        return WriteResult::failure(log.error);
    const QByteArray &bytes = log.bytes;
    const InsertPoint ip = locateLine(bytes, line);

    if (ip.stored) {
        // The usual case: the log is in order. Splice the line in at its place.
        if (ip.present)
            return {}; // already there
        const QByteArrayView all(bytes);
        return writeFileAtomic(path, {all.first(ip.at), QByteArrayView(line), QByteArrayView("\r\n", 2), all.sliced(ip.at)});
    }

    // A log out of order (merged by hand, or from elsewhere): sort it whole, keeping the first
    // of lines that differ only in letter case, and every line as it is.
    QList<QByteArrayView> lines = logLines(bytes);
    lines.append(QByteArrayView(line));
    std::stable_sort(lines.begin(), lines.end(), lessFolded);
    QByteArray out;
    out.reserve(bytes.size() + line.size() + 2);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0 && compareFolded(lines[i - 1], lines[i]) == 0)
            continue;
        out.append(lines[i].data(), lines[i].size());
        out.append("\r\n", 2);
    }
    return writeFileAtomic(path, out);
}

WriteResult CommitRecord(const QString &dataDir, Track track, const QByteArray &line)
{
    WriteResult r = InsertRecordLine(LogPath(dataDir, track), line);
    if (r.ok)
        removeFile(PendingPath(dataDir, track));
    return r;
}

WriteResult WritePendingRecord(const QString &dataDir, Track track, const QByteArray &line)
{
    return writeLinesAtomic(PendingPath(dataDir, track), {line});
}

namespace {

// True when the log holds the committed form of a pending line: the same Segment (date and
// start) with the same tariff values and user, whatever its end time.
bool segmentCommitted(const QByteArray &logBytes, const QByteArray &pending)
{
    const std::optional<SegmentKey> key = RecordSegmentKey(pending);
    if (!key)
        return false;
    const QByteArray head = key->head.toByteArray();
    qsizetype from = 0;
    while ((from = logBytes.indexOf(head, from)) >= 0) {
        const bool lineStart = from == 0 || logBytes[from - 1] == '\n' || logBytes[from - 1] == '\r';
        if (lineStart) {
            qsizetype e = from;
            while (e < logBytes.size() && logBytes[e] != '\r' && logBytes[e] != '\n')
                ++e;
            if (RecordsSegment(QByteArrayView(logBytes.constData() + from, e - from), *key))
                return true;
        }
        from += head.size();
    }
    return false;
}

} // namespace

WriteResult PutRecordLine(const QString &dataDir, Track track, const QByteArray &line, bool *alreadyThere)
{
    const QString log = LogPath(dataDir, track);
    const FileContent content = readDataFile(log);
    if (content.status == ReadStatus::Unreadable)
        return WriteResult::failure(content.error);
    const bool there = segmentCommitted(content.bytes, line);
    if (alreadyThere)
        *alreadyThere = there;
    return there ? WriteResult() : InsertRecordLine(log, line);
}

namespace {

// Puts the lines of `pendingFile` into the track's log (as `PutRecordLine`), counting them, and
// then deletes the file. When a write fails the file is kept (lines already put in are found
// there next time).
WriteResult MergePendingLines(const QString &dataDir, Track track, const QString &pendingFile,
                              int &merged, int &alreadyThere)
{
    // A pending file that cannot be read is kept as it is: its lines are not known.
    const FileContent pending = readDataFile(pendingFile);
    if (pending.status == ReadStatus::Unreadable)
        return WriteResult::failure(pending.error);
    const QList<QByteArray> lines = splitLines(pending.bytes);
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        bool there = false;
        const WriteResult r = PutRecordLine(dataDir, track, line, &there);
        if (!r.ok)
            return r;
        ++(there ? alreadyThere : merged);
    }
    removeFile(pendingFile);
    return WriteResult();
}

} // namespace

MergeReport MergePendingRecords(const QString &dataDir, const QString &fromDir)
{
    MergeReport report;
    for (const Track track : {Track::Phone, Track::Net}) {
        const QString pending = PendingPath(fromDir.isEmpty() ? dataDir : fromDir, track);
        const WriteResult r = MergePendingLines(dataDir, track, pending, report.merged, report.alreadyThere);
        if (!r.ok)
            report.failures.append(r.error);
    }
    return report;
}

namespace {

// Copies one log of more than 10 lines to its backup. A log in its stored form (every line
// ends in CR LF) is copied by the kernel as it is; any other is written as its lines with CR LF
// line ends, which is what the backup of such a log has always held.
WriteResult backupLog(const QString &log, const QString &backup)
{
    StreamedFile file(log);
    qsizetype lines = 0;
    qint64 storedSize = 0; // the size the log has when every line ends in CR LF
    if (!file.forEachLine([&](QByteArrayView line) {
            ++lines;
            storedSize += line.size() + 2;
        }))
        // A log that cannot be read is named here, at the start, before any line waits for it.
        return file.opening() == FileOpening::Unreadable ? WriteResult::failure(file.error()) : WriteResult {};
    if (lines <= 10)
        return {};
    if (storedSize == file.consumed())
        return CopyFileAtomic(file, backup);
    return writeLinesAtomic(backup, readLines(log));
}

} // namespace

QStringList BackupUsageLogs(const QString &dataDir)
{
    QStringList failures;
    const std::pair<QString, QString> pairs[2] = {{PhoneLogPath(dataDir), PhoneBackupPath(dataDir)},
                                                  {NetLogPath(dataDir), NetBackupPath(dataDir)}};
    for (const auto &[log, backup] : pairs) {
        const WriteResult r = backupLog(log, backup);
        if (!r.ok)
            failures.append(r.error);
    }
    return failures;
}

// The distinct user fields in the order first met, each kept once as written.
struct UserNameScan::Table {
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::unordered_set<std::string, Hash, std::equal_to<>> index;
    std::vector<QByteArray> order;
};

UserNameScan::UserNameScan()
    : m_table(std::make_unique<Table>())
{ }
UserNameScan::~UserNameScan() = default;

void UserNameScan::addLine(QByteArrayView line)
{
    if (line.isEmpty())
        return;
    const QByteArrayView name = RecordUser(line, Track::Phone);
    const std::string_view key(name.data(), size_t(name.size()));
    if (m_table->index.find(key) != m_table->index.end())
        return;
    m_table->index.emplace(key);
    m_table->order.push_back(name.toByteArray());
}

QList<QByteArray> UserNameScan::names() const
{
    // Folded once per distinct name: the first of names equal without regard to letter case
    // is the one kept, as when every line was looked up in the sorted list.
    QList<QByteArray> names;
    for (const QByteArray &name : m_table->order) {
        if (name == "(ALLE)" || name == "(ALLA)")
            continue;
        const auto it = std::lower_bound(names.begin(), names.end(), name,
                                         [](const QByteArray &a, const QByteArray &b) { return compareFolded(a, b) < 0; });
        if (it == names.end() || compareFolded(*it, name) != 0)
            names.insert(it, name);
    }
    return names;
}

QList<QByteArray> ScanUserNames(const QString &dataDir, const QByteArray &openLine,
                                const std::function<void(int)> &progress)
{
    UserNameScan scan;
    StreamedFile file(PhoneLogPath(dataDir));
    int shown = 0;
    if (progress)
        progress(0);
    file.forEachLine([&](QByteArrayView line) {
        scan.addLine(line);
        // Told as the bytes pass (the file's size is known; its line count is not).
        if (progress && file.size() > 0) {
            const int percent = int(std::min<qint64>(99, file.consumed() * 100 / file.size()));
            if (percent != shown)
                progress(shown = percent);
        }
    });
    scan.addLine(openLine);
    if (progress)
        progress(100);
    return scan.names();
}

} // namespace linjemon
