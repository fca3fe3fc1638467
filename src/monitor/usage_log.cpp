/*
 * Builds the record lines of the phone and net tracks and keeps them in two log files in the data
 * directory. The logs are sorted in case-folded order, one line each, ending in CR LF. A record is
 * first written to its track's pending file. CommitRecord puts it into the log and removes the
 * pending file only on success. MergePendingRecords later merges any pending lines left over, and
 * skips a line whose Segment is already committed with another end time. Logs with more than ten
 * lines can be copied to backups. The user names are gathered from the phone log.
 */
#include "monitor/usage_log.h"

#include "monitor/settings_file.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace linjemon {

QString PhoneLogPath(const QString &dataDir) { return QDir(dataDir).filePath(QStringLiteral("lm.tlf")); }
QString NetLogPath(const QString &dataDir) { return QDir(dataDir).filePath(QStringLiteral("lm.isp")); }
QString PhonePendingPath(const QString &dataDir) { return QDir(dataDir).filePath(QStringLiteral("lm.txx")); }
QString NetPendingPath(const QString &dataDir) { return QDir(dataDir).filePath(QStringLiteral("lm.ixx")); }
QString PhoneBackupPath(const QString &dataDir) { return QDir(dataDir).filePath(QStringLiteral("lm.tb")); }
QString NetBackupPath(const QString &dataDir) { return QDir(dataDir).filePath(QStringLiteral("lm.ib")); }

QString LogPath(const QString &dataDir, Track track)
{
    return track == Track::Phone ? PhoneLogPath(dataDir) : NetLogPath(dataDir);
}

QString PendingPath(const QString &dataDir, Track track)
{
    return track == Track::Phone ? PhonePendingPath(dataDir) : NetPendingPath(dataDir);
}

QByteArray RecordHead(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyyMMdd HHmmss")).toLatin1();
}

// Spaces become no-break spaces (0xA0), so a name such as "OLE HANSEN" stays a single
// space-separated field, the one ScanUserNames reads. An empty user takes the fallback.
QByteArray UserField(const QString &user, const QString &fallback)
{
    QString u = user.isEmpty() ? fallback : user;
    u.replace(QLatin1Char(' '), QChar(0xA0));
    return toCp1252(u);
}

namespace {

// A tariff text copied into a record line holds no space, so the line keeps its fields.
QByteArray tariffText(const QString &text)
{
    QByteArray b = toCp1252(text);
    b.replace(' ', QByteArray());
    // An empty text becomes "0", so the line keeps the same number of fields.
    return b.isEmpty() ? QByteArrayLiteral("0") : b;
}

QByteArray buildLine(const QByteArray &head, const QDateTime &segmentStart, int band,
                     const Tariff &tariff, bool net, const QDateTime &now, const QByteArray &user)
{
    // If the clock reads earlier than the Segment's start, the end is clamped to the start.
    const QDateTime end = now < segmentStart ? segmentStart : now;
    QByteArray line;
    line.reserve(64);
    line.append(head);
    line.append(' ');
    line.append(end.toString(QStringLiteral("HHmmss")).toLatin1());
    // Outside bands 1 to 4 the values are zeros with the same field count. A phone line then reads
    // date, start, end, 0, 0, 0, user: seven fields. A net line has eight.
    if (band < 1 || band > 4) {
        line.append(net ? " 0 0 0 0 " : " 0 0 0 ");
    } else {
        // Bands 1 to 4 map to indexes 0 to 3.
        const BandRecord &b = tariff.bands[band - 1];
        line.append(' ');
        line.append(QByteArray::number(b.tick));
        line.append(' ');
        line.append(FormatPrice(b.price));
        line.append(' ');
        line.append(tariffText(tariff.startCost));
        line.append(' ');
        if (net) {
            line.append(tariffText(tariff.freeMinutes));
            line.append(' ');
        }
    }
    line.append(user);
    return line;
}

// Scans a log's bytes: the lines, and whether the file is already in its stored form (every
// line ends in CR LF, no empty line, strictly ascending).
struct LogScan {
    QList<QByteArrayView> lines;
    QList<qsizetype> offsets; // byte offset of each line
    bool canonical = true;
};

LogScan scanLog(const QByteArray &bytes)
{
    LogScan scan;
    const char *base = bytes.constData();
    const char *p = base;
    const char *end = base + bytes.size();
    while (p < end) {
        // Each pass finds the next LF and then the first CR before it. For "A\rB\r\n" the CR at
        // offset 1 is not directly before the LF, so "A" ends there, the scan goes on at "B", and
        // the log counts as not canonical.
        const char *q = static_cast<const char *>(std::memchr(p, '\n', end - p));
        const char *lineEnd = q ? q : end;
        const char *cr = static_cast<const char *>(std::memchr(p, '\r', lineEnd - p));
        if (cr) {
            // A lone CR inside ends a line too; CR LF is the stored form.
            if (cr + 1 != q)
                scan.canonical = false;
            lineEnd = cr;
        } else {
            scan.canonical = false; // LF alone, or no line end at the end of the file
        }
        QByteArrayView line(p, lineEnd - p);
        if (line.isEmpty()) {
            // An empty line is dropped from the scan and marks the log not canonical, so the full
            // rewrite removes it.
            scan.canonical = false;
        } else {
            // Equal when folded counts as out of order too, so a log with case-only duplicates
            // gets the full rewrite.
            if (scan.canonical && !scan.lines.isEmpty() && compareFolded(scan.lines.last(), line) >= 0)
                scan.canonical = false;
            scan.lines.append(line);
            scan.offsets.append(p - base);
        }
        if (lineEnd == end)
            break;
        // Only CR LF is skipped as a pair; a lone CR or a lone LF is skipped by one byte.
        p = (*lineEnd == '\r' && lineEnd + 1 < end && lineEnd[1] == '\n') ? lineEnd + 2 : lineEnd + 1;
    }
    return scan;
}

bool lessFolded(QByteArrayView a, QByteArrayView b) { return compareFolded(a, b) < 0; }

} // namespace

QByteArray BuildPhoneRecord(const TrackState &track, int band, const Tariff &phone,
                            const QDateTime &now, const QByteArray &userField)
{
    return buildLine(track.head, track.segmentStart, band, phone, false, now, userField);
}

QByteArray BuildNetRecord(const TrackState &net, const TrackState &phone, int band,
                          const Tariff &provider, const QDateTime &now, const QByteArray &userField)
{
    // A net track with no head of its own uses the phone track's head and Segment start.
    const TrackState &own = net.head.isEmpty() ? phone : net;
    return buildLine(own.head, own.segmentStart, band, provider, true, now, userField);
}

WriteResult InsertRecordLine(const QString &path, const QByteArray &line)
{
    const QByteArray bytes = readFileBytes(path);
    const LogScan scan = scanLog(bytes);

    if (scan.canonical) {
        // The usual case: the log is in order. Find the place and splice the line in.
        const auto it = std::lower_bound(scan.lines.begin(), scan.lines.end(), QByteArrayView(line), lessFolded);
        // Nothing is written, and a default WriteResult is returned, the same value
        // MergePendingLines returns when it completes.
        if (it != scan.lines.end() && compareFolded(*it, line) == 0)
            return {}; // already there
        const qsizetype index = it - scan.lines.begin();
        // Past the last line, the new line goes at the end of the file.
        const qsizetype at = index < scan.offsets.size() ? scan.offsets[index] : bytes.size();
        QByteArray out;
        out.reserve(bytes.size() + line.size() + 2);
        out.append(bytes.constData(), at);
        out.append(line);
        out.append("\r\n", 2);
        out.append(bytes.constData() + at, bytes.size() - at);
        return writeFileAtomic(path, out);
    }

    // A log out of order (merged by hand, or from elsewhere): sort it whole, keeping the first
    // of lines that differ only in letter case, and every line as it is.
    QList<QByteArrayView> lines = scan.lines;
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
    // On failure the pending file stays, so MergePendingRecords can try again later.
    if (r.ok)
        removeFile(PendingPath(dataDir, track));
    return r;
}

WriteResult WritePendingRecord(const QString &dataDir, Track track, const QByteArray &line)
{
    // The pending file is given just this one line.
    return writeLinesAtomic(PendingPath(dataDir, track), {line});
}

namespace {

// True when the log holds the committed form of a pending line: the same Segment (date and
// start) with the same tariff values and user, whatever its end time.
bool segmentCommitted(const QByteArray &logBytes, const QByteArray &pending)
{
    // A line needs the 15-byte head and the 8 bytes " HHmmss " of the end time. In "yyyyMMdd
    // HHmmss HHmmss 3 ...", the tail compared starts at byte 23, at the "3".
    const qsizetype headLen = 15; // "yyyymmdd hhnnss"
    if (pending.size() < headLen + 8 || pending[headLen] != ' ')
        return false;
    const QByteArrayView head(pending.constData(), headLen);
    const QByteArrayView tail = QByteArrayView(pending).sliced(headLen + 8); // after " hhnnss "
    qsizetype from = 0;
    while ((from = logBytes.indexOf(head.toByteArray(), from)) >= 0) {
        // A head found later inside a line, not at its start, is ignored.
        const bool lineStart = from == 0 || logBytes[from - 1] == '\n' || logBytes[from - 1] == '\r';
        if (lineStart) {
            qsizetype e = from;
            while (e < logBytes.size() && logBytes[e] != '\r' && logBytes[e] != '\n')
                ++e;
            const QByteArrayView logLine(logBytes.constData() + from, e - from);
            if (logLine.size() >= headLen + 8 && compareFolded(logLine.sliced(headLen + 8), tail) == 0)
                return true;
        }
        from += headLen;
    }
    return false;
}

} // namespace

WriteResult PutRecordLine(const QString &dataDir, Track track, const QByteArray &line, bool *alreadyThere)
{
    const QString log = LogPath(dataDir, track);
    // The whole log is read again on every call.
    const bool there = segmentCommitted(readFileBytes(log), line);
    if (alreadyThere)
        *alreadyThere = there;
    return there ? WriteResult() : InsertRecordLine(log, line);
}

WriteResult MergePendingLines(const QString &dataDir, Track track, const QList<QByteArray> &lines,
                              int *merged, int *alreadyThere)
{
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        bool there = false;
        const WriteResult r = PutRecordLine(dataDir, track, line, &there);
        // It stops at the first failure and keeps the pending file. Lines merged before the
        // failure count as already there on the next try.
        if (!r.ok)
            return r;
        if (there && alreadyThere)
            ++*alreadyThere;
        else if (!there && merged)
            ++*merged;
    }
    // The pending file is removed only after every line is in.
    removeFile(PendingPath(dataDir, track));
    return WriteResult();
}

MergeReport MergePendingRecords(const QString &dataDir)
{
    MergeReport report;
    for (const Track track : {Track::Phone, Track::Net}) {
        // Each track is merged on its own, so a phone failure does not stop the net merge.
        const WriteResult r = MergePendingLines(dataDir, track, readLines(PendingPath(dataDir, track)),
                                                &report.merged, &report.alreadyThere);
        if (!r.ok)
            report.failures.append(r.error);
    }
    return report;
}

QStringList BackupUsageLogs(const QString &dataDir)
{
    QStringList failures;
    const std::pair<QString, QString> pairs[2] = {{PhoneLogPath(dataDir), PhoneBackupPath(dataDir)},
                                                  {NetLogPath(dataDir), NetBackupPath(dataDir)}};
    for (const auto &[log, backup] : pairs) {
        const QList<QByteArray> lines = readLines(log);
        // A log of ten lines or fewer leaves its backup as it was.
        if (lines.size() > 10) {
            const WriteResult r = writeLinesAtomic(backup, lines);
            if (!r.ok)
                failures.append(r.error);
        }
    }
    return failures;
}

QList<QByteArray> ScanUserNames(const QString &dataDir, const QByteArray &openLine,
                                const std::function<void(int)> &progress)
{
    QList<QByteArray> lines = readLines(PhoneLogPath(dataDir));
    // openLine is scanned like a logged line, so its user is counted too.
    if (!openLine.isEmpty())
        lines.append(openLine);
    QList<QByteArray> names;
    const qsizetype n = lines.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (progress)
            progress(static_cast<int>(std::lround(i / (n * 0.01))));
        if (lines[i].isEmpty())
            continue;
        // Field 7 is the user field of a seven-field phone line as buildLine makes it. It is a
        // single field because UserField turned spaces into no-break spaces.
        const QByteArrayView name = NthField(QByteArrayView(lines[i]), 7, ' ');
        // These two names are never listed.
        if (name == "(ALLE)" || name == "(ALLA)")
            continue;
        // The names stay sorted in folded order; of names that differ only in case, the first one
        // seen is kept.
        const auto it = std::lower_bound(names.begin(), names.end(), name,
                                         [](const QByteArray &a, QByteArrayView b) { return compareFolded(a, b) < 0; });
        if (it == names.end() || compareFolded(*it, name) != 0)
            names.insert(it, name.toByteArray());
    }
    if (progress)
        progress(100);
    return names;
}

} // namespace linjemon
