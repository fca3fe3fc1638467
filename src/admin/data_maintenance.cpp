#include "admin/data_maintenance.h"

#include "storage/volume_file.h"
#include "storage/data_dir.h"
#include "storage/record_line.h"

#include <QDate>

#include "texts/messages.h"
#include "storage/settings_file.h"
#include "storage/text_file.h"
#include "storage/usage_log.h"
#include "storage/number_text.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace linjemon {

bool SortedLines::add(const QByteArray &line)
{
    if (line.isEmpty())
        return false;
    // Files are mostly in order already: a line after the last one is appended directly.
    if (m_lines.isEmpty() || compareFolded(m_lines.last(), line) < 0) {
        m_lines.append(line);
        return true;
    }
    const auto it = std::lower_bound(m_lines.begin(), m_lines.end(), line,
                                     [](const QByteArray &a, const QByteArray &b) { return compareFolded(a, b) < 0; });
    if (it != m_lines.end() && compareFolded(*it, line) == 0)
        return false;
    m_lines.insert(it, line);
    return true;
}

void SortedLines::addAll(const QList<QByteArray> &lines)
{
    for (const QByteArray &line : lines)
        add(line);
}

namespace {

// A file as it was before a change, so that it can be put back.
struct FileBefore {
    QString path;
    bool existed = false;
    QByteArray bytes;
};

// Reads a file that is about to be replaced. A missing file is empty; a file that exists but
// cannot be read is an error, since replacing it would lose what it holds.
bool readBefore(const QString &path, FileBefore &out, QString &error)
{
    out.path = path;
    bool readable = false;
    out.bytes = readFileBytes(path, &readable);
    out.existed = readable;
    if (!readable && QFileInfo::exists(path)) {
        error = QStringLiteral("cannot read %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

struct PlannedWrite {
    FileBefore before;
    QByteArray content;
};

// Writes every planned file in order. When one write fails, the files written before it are put
// back (rewritten with their old bytes, or deleted when they did not exist).
FileChangeResult writeAllOrNothing(const QList<PlannedWrite> &plan)
{
    FileChangeResult result;
    for (qsizetype i = 0; i < plan.size(); ++i) {
        const WriteResult w = writeFileAtomic(plan[i].before.path, plan[i].content);
        if (w.ok)
            continue;
        result.ok = false;
        result.error = w.error;
        for (qsizetype k = i - 1; k >= 0; --k) {
            const FileBefore &b = plan[k].before;
            const bool back = b.existed ? writeFileAtomic(b.path, b.bytes).ok : removeFile(b.path);
            if (!back)
                result.restoreFailures.append(QDir::toNativeSeparators(b.path));
        }
        break;
    }
    return result;
}

struct LogSplit {
    QByteArray kept;
    QByteArray backup;
    int removed = 0;
    int undated = 0;
};

// Splits one log into the lines that stay and its backup with the removed lines added.
LogSplit splitLog(const QByteArray &logBytes, const QByteArray &backupBytes, const ResetChoice &choice,
                  Track track)
{
    LogSplit split;
    const SortedLines log(splitLines(logBytes));
    SortedLines backup(splitLines(backupBytes));
    SortedLines kept;
    for (const QByteArray &line : log.lines()) {
        const QByteArrayView view(line);
        const std::optional<int> day = WholeNumber(RecordDateField(view));
        if (!day) {
            // Not a record this program can date: it stays where it is.
            kept.add(line);
            ++split.undated;
            continue;
        }
        const bool inRange = *day >= choice.from && *day <= choice.to;
        const bool userMatches = choice.allUsers || RecordUser(view, track) == QByteArrayView(choice.user);
        if (inRange && userMatches) {
            // A line the backup holds already (from an earlier removal) leaves the log all the same.
            backup.add(line);
            ++split.removed;
        } else {
            kept.add(line);
        }
    }
    split.kept = joinLines(kept.lines());
    split.backup = joinLines(backup.lines());
    return split;
}

// Splits the volume file as its logs are split; its lines keep their order.
LogSplit splitVolume(const QByteArray &volumeBytes, const QByteArray &backupBytes, const ResetChoice &choice)
{
    LogSplit split;
    QList<QByteArray> kept;
    QList<QByteArray> backup = splitLines(backupBytes);
    for (const QByteArray &line : splitLines(volumeBytes)) {
        if (line.isEmpty())
            continue;
        const std::optional<VolumeLine> v = ParseVolumeLine(line);
        const bool goes = v && v->date() >= choice.from && v->date() <= choice.to
            && (choice.allUsers || v->user == choice.user);
        (goes ? backup : kept).append(line);
        split.removed += goes;
    }
    split.kept = joinLines(kept);
    split.backup = joinLines(backup);
    return split;
}

} // namespace

ResetResult ResetUserData(const QString &dataDir, const ResetChoice &choice)
{
    ResetResult result;
    FileBefore phoneLog, phoneBackup, netLog, netBackup;
    QString error;
    if (!readBefore(PhoneLogPath(dataDir), phoneLog, error) || !readBefore(PhoneResetBackupPath(dataDir), phoneBackup, error)
        || !readBefore(NetLogPath(dataDir), netLog, error) || !readBefore(NetResetBackupPath(dataDir), netBackup, error)) {
        result.ok = false;
        result.error = error;
        return result;
    }

    const LogSplit phone = splitLog(phoneLog.bytes, phoneBackup.bytes, choice, Track::Phone);
    const LogSplit net = splitLog(netLog.bytes, netBackup.bytes, choice, Track::Net);
    result.phoneRemoved = phone.removed;
    result.netRemoved = net.removed;
    result.phoneUndated = phone.undated;
    result.netUndated = net.undated;

    // The backups first: should the program stop between two writes, a removed record is then
    // found twice (in its backup and still in its log) rather than nowhere.
    QList<PlannedWrite> plan = {
        {phoneBackup, phone.backup},
        {netBackup, net.backup},
        {phoneLog, phone.kept},
        {netLog, net.kept},
    };
    // The volume file goes with its log; without one nothing is made.
    FileBefore volume, volumeBackup;
    if (!readBefore(VolumePath(dataDir), volume, error) || !readBefore(VolumeResetBackupPath(dataDir), volumeBackup, error)) {
        result.ok = false;
        result.error = error;
        return result;
    }
    if (volume.existed) {
        const LogSplit vol = splitVolume(volume.bytes, volumeBackup.bytes, choice);
        result.volumeRemoved = vol.removed;
        if (vol.removed > 0) {
            plan.insert(2, {volumeBackup, vol.backup});
            plan.append({volume, vol.kept});
        }
    }
    static_cast<FileChangeResult &>(result) = writeAllOrNothing(plan);
    return result;
}

QByteArray OrePriceText(int ore)
{
    const int whole = ore / 100;
    const int cents = ore % 100;
    QByteArray out = QByteArray::number(whole);
    out.append('.');
    if (cents < 10)
        out.append('0');
    out.append(QByteArray::number(cents));
    return out;
}

namespace {

// Seconds of the old file: digits only, no sign.
std::optional<int> secondsField(QByteArrayView text)
{
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    return WholeNumber(text);
}

// "hhnnss" of `start` seconds after midnight plus `used` seconds, past midnight counting again
// from 000000.
QByteArray clockText(int start, int used)
{
    const int t = (start + used) % 86400;
    char text[8];
    std::snprintf(text, sizeof text, "%02d%02d%02d", t / 3600, t / 60 % 60, t % 60);
    return QByteArray(text, 6);
}

} // namespace

bool ConvertOldLine(QByteArrayView line, const ConversionValues &values, const QByteArray &userField,
                    QByteArray &record)
{
    record.clear();
    if (line.count(' ') < 2)
        return false;
    const QByteArrayView date = NthField(line, 1, ' ');
    if (date.size() != 8 || FixedDigits(date, 0, 8) < 0)
        return false;
    // The record would carry this date: it must be a day of the calendar ("19950300" is not).
    if (!QDate(FixedDigits(date, 0, 4), FixedDigits(date, 4, 2), FixedDigits(date, 6, 2)).isValid())
        return false;
    const std::optional<int> s1 = secondsField(NthField(line, 2, ' '));
    const std::optional<int> s2 = secondsField(NthField(line, 3, ' '));
    if (!s1 || !s2)
        return false;

    int start = 0, used = 0, tick = 0, price = 0;
    QByteArrayView startText;
    if (*s1 > 0) {
        start = 12 * 3600;
        startText = "120000";
        used = *s1;
        tick = values.tick1;
        price = values.price1;
    } else if (*s2 > 0) {
        start = 19 * 3600;
        startText = "190000";
        used = *s2;
        tick = values.tick2;
        price = values.price2;
    } else {
        return true; // no time used: no record
    }
    if (used >= 86400)
        return false;

    const QByteArray head = date.toByteArray() + ' ' + startText.toByteArray();
    record = BuildRecordLine(Track::Phone, {head, clockText(start, used), QByteArray::number(tick), OrePriceText(price), "0", {}, userField});
    return true;
}

ConversionResult ConvertOldDataFile(const QString &dataDir, const QString &oldFile,
                                    const ConversionValues &values, int languageCode)
{
    ConversionResult result;
    bool readable = false;
    const QByteArray oldBytes = readFileBytes(oldFile, &readable);
    if (!readable) {
        result.ok = false;
        result.unreadable = true;
        result.error = QStringLiteral("cannot read %1").arg(QDir::toNativeSeparators(oldFile));
        return result;
    }

    // Every line is converted before anything is written, so a bad line changes nothing.
    const QByteArray user = toCp1252(AllUsersName(IsLanguageCode(languageCode) ? languageCode : 1));
    const QList<QByteArray> oldLines = splitLines(oldBytes);
    QList<QByteArray> records;
    records.reserve(oldLines.size());
    for (qsizetype i = 0; i < oldLines.size(); ++i) {
        if (oldLines[i].isEmpty())
            continue; // a blank line holds nothing to convert
        QByteArray record;
        if (!ConvertOldLine(oldLines[i], values, user, record)) {
            result.ok = false;
            result.badLine = static_cast<int>(i + 1);
            result.badText = oldLines[i];
            return result;
        }
        if (!record.isEmpty())
            records.append(record);
    }

    FileBefore log, copy;
    QString error;
    if (!readBefore(PhoneLogPath(dataDir), log, error) || !readBefore(OldDataCopyPath(dataDir), copy, error)) {
        result.ok = false;
        result.error = error;
        return result;
    }
    SortedLines phone(splitLines(log.bytes));
    for (const QByteArray &record : records)
        if (phone.add(record))
            ++result.added;
    result.records = static_cast<int>(records.size());

    // The old file is kept byte for byte as lm.old.
    const QList<PlannedWrite> plan = {{log, joinLines(phone.lines())}, {copy, oldBytes}};
    static_cast<FileChangeResult &>(result) = writeAllOrNothing(plan);
    if (!result.ok)
        return result;

    const QString chosen = QFileInfo(oldFile).canonicalFilePath();
    const QString kept = QFileInfo(OldDataCopyPath(dataDir)).canonicalFilePath();
    if (chosen != kept && !removeFile(oldFile))
        result.removeFailed = true;
    return result;
}

} // namespace linjemon
