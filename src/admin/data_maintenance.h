#pragma once
// Data maintenance on files: removing a user's records by date range from both Usage logs into
// the reset backups `lm.tbk` / `lm.ibk`, and converting the data file of version 2.0 into
// telephone records.
//
// Both jobs change several files. They first compute every new content in memory, then write
// the files one by one through the atomic writer; when a write fails, the files already
// written are put back as they were, so the data directory ends either fully changed or not
// changed at all. Neither job shows anything: the result says what happened.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace linjemon {

// A list of lines in ascending order without regard to letter case, holding no two lines that
// are equal without regard to case: a line equal to one already present is dropped, whether it
// comes from a loaded file or is added later. Empty lines are not kept.
class SortedLines {
public:
    SortedLines() = default;
    explicit SortedLines(const QList<QByteArray> &lines) { addAll(lines); }

    // Adds `line` in its place; false when an equal line was there already (or it is empty).
    bool add(const QByteArray &line);
    void addAll(const QList<QByteArray> &lines);

    const QList<QByteArray> &lines() const { return m_lines; }
    qsizetype size() const { return m_lines.size(); }

private:
    QList<QByteArray> m_lines;
};

// The first and last day of a reset range as yyyymmdd numbers, both included.
inline constexpr int kFirstDay = 0;
inline constexpr int kLastDay = 99999999;

struct ResetChoice {
    bool allUsers = true; // every user's records, whatever the user field holds
    QByteArray user;      // otherwise only lines whose user field is exactly this
    int from = kFirstDay;
    int to = kLastDay;
};

// What a multi-file write did. `ok` false: `error` names the failed write and every file is as
// it was before, unless `restoreFailures` lists files that could not be put back.
struct [[nodiscard]] FileChangeResult {
    bool ok = true;
    QString error;
    QStringList restoreFailures;
};

struct [[nodiscard]] ResetResult : FileChangeResult {
    int phoneRemoved = 0; // lines moved from lm.tlf to lm.tbk
    int netRemoved = 0;   // lines moved from lm.isp to lm.ibk
    int phoneUndated = 0; // lines of lm.tlf kept because their date is not a number
    int netUndated = 0;   // the same for lm.isp
    int volumeRemoved = 0; // lines moved from lm.vol to lm.vbk
};

// Removes the records of `choice` from `lm.tlf` and `lm.isp` into `lm.tbk` and `lm.ibk`. A record
// goes when its date lies in the range and its user matches (field 7 of a telephone line, field
// 8 of an internet line); every other line stays. All four files are written sorted and without
// duplicate lines, also when nothing was removed. A line whose date is not a whole number is
// kept in its log and counted. The volume lines of the same Segments (same date range and user)
// go from `lm.vol` into `lm.vbk` with them, when there is an lm.vol; lines of lm.vol that are
// not volume lines stay.
ResetResult ResetUserData(const QString &dataDir, const ResetChoice &choice);

// The tariff values for converted records: seconds per tick and price per tick in øre.
struct ConversionValues {
    int tick1 = 180;
    int price1 = 70;
    int tick2 = 540;
    int price2 = 70;
};

// Prices in øre as written into a record: "0.70", "1.25".
QByteArray OrePriceText(int ore);

// One line of the old file as a record line. Returns false when the line is bad (a date that is
// not eight digits, seconds that are not a whole number, a used count of 86400 or more, fewer
// than three fields); `record` is left empty when the line is good but gives no record.
bool ConvertOldLine(QByteArrayView line, const ConversionValues &values, const QByteArray &userField,
                    QByteArray &record);

struct [[nodiscard]] ConversionResult : FileChangeResult {
    int badLine = 0;           // 1-based number of the first bad line of the old file, or 0
    QByteArray badText;        // that line
    bool unreadable = false;   // the chosen file could not be read
    int records = 0;           // records made from the old file
    int added = 0;             // of those, new in lm.tlf
    bool removeFailed = false; // lm.tlf and lm.old were written but the chosen file stayed
};

// Converts the old data file at `oldFile` into telephone records for the all-users name of
// language `languageCode`, adds them to `lm.tlf`, stores the old file's lines as `lm.old` and
// then deletes `oldFile`. A bad line stops the conversion before anything is written; a failed
// write leaves lm.tlf, lm.old and the old file as they were. The old file is not deleted when it
// is lm.old itself.
ConversionResult ConvertOldDataFile(const QString &dataDir, const QString &oldFile,
                                    const ConversionValues &values, int languageCode);

} // namespace linjemon
