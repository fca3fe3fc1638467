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
    // Every process, for the setup dialog's list.
    virtual QList<ProcessNames> processes() = 0;
};

// /proc (or a folder laid out as it is): each numeric entry's `comm`, and the file name of the
// `exe` link where it may be read. The link of a process is read once while its comm name stays
// the same, so that a scan costs one small read a process.
class ProcFsProcessList : public ProcessList {
public:
    explicit ProcFsProcessList(const QString &root = QStringLiteral("/proc"));
    bool anyRuns(const std::array<QString, 4> &patterns) override;
    QList<ProcessNames> processes() override;

private:
    template <typename Visit>
    bool scan(Visit &&visit);
    QByteArray m_root;
    QHash<int, ProcessNames> m_known;
};

} // namespace linjemon
