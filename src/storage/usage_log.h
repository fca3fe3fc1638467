#pragma once
// The Usage logs (`lm.tlf` telephone, `lm.isp` internet), their pending files (`lm.txx`,
// `lm.ixx`) and start-up backups (`lm.tb`, `lm.ib`).
//
// A log holds one record line per Segment, in ascending order under a case-insensitive
// comparison and without two lines equal under it.

#include "storage/text_file.h"
#include "storage/data_dir.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace linjemon {

// Inserts `line` in its sorted place in the log at `path`; a line equal (ignoring letter case)
// to one already there is not added again. A log already in order is not sorted again; any
// other log is sorted and freed of duplicates, its lines kept as they are.
WriteResult InsertRecordLine(const QString &path, const QByteArray &line);

// Commits the final line of a Segment to the track's log, then deletes the track's pending
// file. On failure the log and the pending file are as they were.
WriteResult CommitRecord(const QString &dataDir, Track track, const QByteArray &line);
inline WriteResult CommitPhoneRecord(const QString &dataDir, const QByteArray &line) { return CommitRecord(dataDir, Track::Phone, line); }
inline WriteResult CommitNetRecord(const QString &dataDir, const QByteArray &line) { return CommitRecord(dataDir, Track::Net, line); }

// Writes the track's pending file so that it holds exactly `line`.
WriteResult WritePendingRecord(const QString &dataDir, Track track, const QByteArray &line);

struct [[nodiscard]] MergeReport {
    int merged = 0;       // pending lines added to a log
    int alreadyThere = 0; // pending lines whose Segment the log already holds
    QStringList failures; // writes that failed; their pending files are kept
};

// Puts a line into the track's log unless the log holds its Segment already (same date,
// start and tariff values, user, whatever the end time). The pending file is left alone.
WriteResult PutRecordLine(const QString &dataDir, Track track, const QByteArray &line,
                          bool *alreadyThere = nullptr);

// Start-up: puts the lines of each pending file into its log and deletes the pending files.
// A pending file holds the one line of the open Segment; only when the program had to end
// while its log could not be written does it hold more (every line that could not go in). A
// pending line whose Segment was committed already (same date, start and tariff values, user)
// is dropped, so a crash between a commit and the deletion of the pending file does not count
// the Segment twice. With `fromDir` the pending files are those of that directory (a rescue
// directory); the logs are always those of `dataDir`.
MergeReport MergePendingRecords(const QString &dataDir, const QString &fromDir = QString());

// Start-up: copies each log of more than 10 lines to its backup. A log that cannot be read is
// among the failures, named.
QStringList BackupUsageLogs(const QString &dataDir);

// The user names of telephone record lines (field 7), given one line at a time: each distinct
// name is looked up in a table, so a log of millions of lines costs one look-up a line.
class UserNameScan {
public:
    UserNameScan();
    ~UserNameScan();
    UserNameScan(const UserNameScan &) = delete;
    UserNameScan &operator=(const UserNameScan &) = delete;
    // An empty line adds nothing.
    void addLine(QByteArrayView line);
    // The names met, sorted without regard to letter case, each once (the first met of names
    // equal in that sense), the all-users names left out.
    QList<QByteArray> names() const;

private:
    struct Table;
    std::unique_ptr<Table> m_table;
};

// The user names of the telephone log (field 7) and, when not empty, the open Segment's line:
// sorted without regard to letter case, each once, the all-users names left out. `progress`
// (optional) is called with 0..100 as lines are read.
QList<QByteArray> ScanUserNames(const QString &dataDir, const QByteArray &openLine,
                                const std::function<void(int)> &progress = {});

} // namespace linjemon
