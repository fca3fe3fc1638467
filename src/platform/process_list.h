#pragma once
// The running processes of every user, by name.

#include "monitor/online_sources.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>

namespace linjemon {

class ProcessList {
public:
    virtual ~ProcessList() = default;
    // True when a process runs under one of the names (see ProgramMatches).
    virtual bool anyRuns(const std::array<QString, 4> &patterns) = 0;
    // Every process, read afresh (for the setup dialog's list).
    virtual QList<ProcessNames> processes() = 0;
};

// /proc (or a folder laid out as it is): each numeric entry's `comm`, the file name of the
// `exe` link where it may be read, and the name it was started under from `cmdline`.
//
// Reading every process's name at every tick would cost a few system calls a process, so a scan
// lists the process numbers and reads the names of the new processes, again those of processes
// in their first kYoungScans scans (a process that forks and then starts another program), and
// those of a share of the older ones in turn, so that each is read again every kRoundScans scans
// at the latest (a process that starts another program later in its life). The executable's link
// and the command line are read again only when the comm name changed.
class ProcFsProcessList : public ProcessList {
public:
    static constexpr int kYoungScans = 3;
    static constexpr int kRoundScans = 8;

    explicit ProcFsProcessList(const QString &root = QStringLiteral("/proc"));
    ~ProcFsProcessList() override;
    ProcFsProcessList(const ProcFsProcessList &) = delete;
    ProcFsProcessList &operator=(const ProcFsProcessList &) = delete;

    bool anyRuns(const std::array<QString, 4> &patterns) override;
    QList<ProcessNames> processes() override;

private:
    struct Known {
        ProcessNames names;
        int scans = 0; // scans that have seen it
    };
    // Brings the names up to date; `everyName` reads every process's names afresh.
    void scan(bool everyName);
    void reread(int pid, Known &known) const;
    int m_rootFd = -1;
    QHash<int, Known> m_known;
    qsizetype m_cursor = 0;
};

} // namespace linjemon
