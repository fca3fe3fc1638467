/*
 * Reads, writes and merges lines of the file that holds byte counts per Segment. ParseVolumeLine
 * checks a line's track letter, head, two byte counts and user and fills a VolumeLine.
 * BuildVolumeLine writes the fields back in the same order, and VolumeLineFor takes the head and
 * user from a record line. PutVolumeLine rewrites the whole file with the new line at the place
 * compareKeys gives it. MergePendingVolume feeds each understood line of the pending file through
 * PutVolumeLine and then deletes that file.
 */
#include "storage/volume_file.h"

#include "storage/data_dir.h"

#include <charconv>

namespace linjemon {

namespace {

// Fixed length of the head; the offsets in validHead and ParseVolumeLine depend on it.
constexpr qsizetype kHeadSize = 15; // "yyyymmdd hhnnss"

bool allDigits(QByteArrayView s)
{
    for (const char c : s)
        if (c < '0' || c > '9')
            return false;
    // An empty view contains no non-digit but is still refused, so an empty field never counts as
    // digits.
    return !s.isEmpty();
}

// A whole number of bytes: 1 to 20 digits that fit in 64 bits.
std::optional<quint64> byteCount(QByteArrayView s)
{
    if (!allDigits(s) || s.size() > 20)
        return std::nullopt;
    quint64 v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // A 20-digit value above the 64-bit limit, such as "99999999999999999999", makes from_chars
    // report out of range, so it is refused instead of wrapping.
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

bool validHead(QByteArrayView head)
{
    // Layout is eight date digits, a space at index 8, then six time digits; only the time gets
    // range checks.
    if (head.size() != kHeadSize || head[8] != ' ' || !allDigits(head.first(8)) || !allDigits(head.sliced(9)))
        return false;
    // Reads hours, minutes and seconds at offsets 9, 11 and 13; "19990101 235960" fails on the
    // seconds.
    const int h = FixedDigits(head, 9, 2), m = FixedDigits(head, 11, 2), s = FixedDigits(head, 13, 2);
    return h <= 23 && m <= 59 && s <= 59;
}

// Every track other than Phone is written as 'I', which ParseVolumeLine reads back as the default
// Net.
char trackLetter(Track track) { return track == Track::Phone ? 'T' : 'I'; }

// The order of keys: track, date and start as they stand, then the user without regard to
// letter case.
int compareKeys(const VolumeLine &a, const VolumeLine &b)
{
    // Telephone lines sort before all internet lines.
    if (a.track != b.track)
        return a.track == Track::Phone ? -1 : 1;
    // A byte compare of the fixed-width, zero-padded head orders by date, then by start time.
    if (const int c = a.head.compare(b.head); c != 0)
        return c;
    return compareFolded(a.user, b.user);
}

} // namespace

// chopped(3) drops the last three characters of the pending path and puts "vol" in their place.
QString VolumePath(const QString &dataDir) { return VolumePendingPath(dataDir).chopped(3) + QStringLiteral("vol"); }
QString VolumePendingPath(const QString &dataDir)
{
    // Beside the logs' pending files, named as they are.
    return PhonePendingPath(dataDir).chopped(3) + QStringLiteral("vxx");
}

QString VolumeResetBackupPath(const QString &dataDir) { return VolumePendingPath(dataDir).chopped(3) + QStringLiteral("vbk"); }

std::optional<VolumeLine> ParseVolumeLine(QByteArrayView line)
{
    // "T " + head + " " + at least "0 0 u".
    if (line.size() < 2 + kHeadSize + 6 || line[1] != ' ' || line[2 + kHeadSize] != ' ')
        return std::nullopt;
    // track starts as Net, so only 'T' needs an assignment.
    VolumeLine v;
    if (line[0] == 'T')
        v.track = Track::Phone;
    else if (line[0] != 'I')
        return std::nullopt;
    const QByteArrayView head = line.sliced(2, kHeadSize);
    if (!validHead(head))
        return std::nullopt;
    QByteArrayView rest = line.sliced(3 + kHeadSize);
    const qsizetype s1 = rest.indexOf(' ');
    if (s1 < 0)
        return std::nullopt;
    // s2 counts from just after the first space. For rest "120 45 anna", s1 = 3 and s2 = 2, so rx
    // is "120", tx is sliced(4, 2) = "45" and the user starts at 3 + 2 + 2 = 7.
    const qsizetype s2 = rest.sliced(s1 + 1).indexOf(' ');
    if (s2 < 0)
        return std::nullopt;
    const std::optional<quint64> rx = byteCount(rest.first(s1));
    const std::optional<quint64> tx = byteCount(rest.sliced(s1 + 1, s2));
    // The user is everything after the second space and may itself contain spaces.
    const QByteArrayView user = rest.sliced(s1 + 2 + s2);
    if (!rx || !tx || user.isEmpty())
        return std::nullopt;
    v.head = head.toByteArray();
    v.user = user.toByteArray();
    v.rx = *rx;
    v.tx = *tx;
    return v;
}

QByteArray BuildVolumeLine(const VolumeLine &v)
{
    QByteArray line;
    // 44 leaves room for two 20-digit counts and their two spaces.
    line.reserve(2 + kHeadSize + 44 + v.user.size());
    line.append(trackLetter(v.track)).append(' ').append(v.head).append(' ');
    line.append(QByteArray::number(v.rx)).append(' ').append(QByteArray::number(v.tx)).append(' ');
    line.append(v.user);
    return line;
}

QByteArray VolumeLineFor(Track track, QByteArrayView recordLine, quint64 rx, quint64 tx)
{
    VolumeLine v;
    v.track = track;
    // The head is taken unchecked: the first 15 bytes, or the whole record line when it is
    // shorter.
    v.head = recordLine.first(std::min(kHeadSize, recordLine.size())).toByteArray();
    v.user = RecordUser(recordLine, track).toByteArray();
    v.rx = rx;
    v.tx = tx;
    return BuildVolumeLine(v);
}

WriteResult PutVolumeLine(const QString &path, const QByteArray &line)
{
    // The new line is parsed first so that its key is known; a line that does not parse never
    // reaches the file.
    const std::optional<VolumeLine> added = ParseVolumeLine(line);
    if (!added)
        return WriteResult::failure(QStringLiteral("not a volume line"));
    const FileContent file = readDataFile(path);
    // Only an unreadable file stops here, so a file that exists but cannot be read is never
    // replaced.
    if (file.status == ReadStatus::Unreadable)
        return WriteResult::failure(file.error);
    QList<QByteArray> lines;
    bool placed = false;
    // Blank lines are dropped. Once the new line is placed, the remaining lines are copied without
    // parsing. Lines that do not parse get c = -1 and stay where they are.
    forEachSplitLine(file.bytes, [&](QByteArrayView l) {
        if (l.isEmpty())
            return;
        const std::optional<VolumeLine> v = placed ? std::nullopt : ParseVolumeLine(l);
        // With keys A and C in the file, adding B keeps A (c < 0), then at C (c > 0) writes B
        // followed by C. Adding C gives c == 0, so the old C line is dropped.
        const int c = v ? compareKeys(*v, *added) : -1;
        if (c >= 0) {
            lines.append(line);
            placed = true;
            if (c == 0)
                return; // the same Segment: its newer count takes the place
        }
        lines.append(l.toByteArray());
    });
    // A key above every key in the file, or a file without lines, puts the line at the end.
    if (!placed)
        lines.append(line);
    return writeLinesAtomic(path, lines);
}

WriteResult MergePendingVolume(const QString &dataDir, const QString &fromDir)
{
    // fromDir only chooses which pending file is read; the target is always the volume file of
    // dataDir.
    const QString pending = VolumePendingPath(fromDir.isEmpty() ? dataDir : fromDir);
    const FileContent content = readDataFile(pending);
    if (content.status == ReadStatus::Unreadable)
        return WriteResult::failure(content.error);
    if (content.status == ReadStatus::Missing)
        return {};
    for (const QByteArray &line : splitLines(content.bytes)) {
        // Lines that do not parse are skipped, not treated as failures.
        if (!ParseVolumeLine(line))
            continue;
        // Each line rereads and rewrites the whole volume file. The first failure returns before
        // the pending file is removed, so all its lines are merged again at the next call.
        if (const WriteResult r = PutVolumeLine(VolumePath(dataDir), line); !r.ok)
            return r;
    }
    removeFile(pending);
    return {};
}

} // namespace linjemon
