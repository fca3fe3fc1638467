#pragma once
// The signs besides the window titles that the line is up, as plain values: what the platform
// reads (interfaces, NetworkManager's active connections, running processes) is matched here
// against the names chosen in lm.ini [TILKOBLING].

#include "storage/settings_schema.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace linjemon {

// A name as chosen matches `name` when it is equal to it, or, when it ends in "*", when `name`
// starts with what comes before the "*". The empty name matches nothing.
bool NameMatches(const QString &pattern, const QString &name);
bool AnyNameMatches(const std::array<QString, 4> &patterns, const QString &name);
// True when at least one of the names is not empty.
bool AnyNameSet(const std::array<QString, 4> &patterns);

// True when one of interfaces, networks or programs is chosen, or the metered switch is on:
// the program then has something to watch without a window system.
bool HasNonTitleSource(const OnlineSettings &online);

struct InterfaceState {
    QString name;
    bool up = false;       // IFF_UP
    bool running = false;  // IFF_RUNNING: the link has carrier
    bool loopback = false; // never the line that is paid for
};

// A chosen interface is up and has carrier.
bool InterfaceOnline(const std::array<QString, 4> &patterns, const QList<InterfaceState> &interfaces);

// NetworkManager's metered values (NMMetered).
enum class Metered { Unknown = 0,
                     Yes = 1,
                     No = 2,
                     GuessYes = 3,
                     GuessNo = 4 };
bool IsMetered(uint value);

struct ActiveConnection {
    QString id;           // as `nmcli connection show --active` names it
    uint state = 0;       // NMActiveConnectionState: 2 is activated
    bool metered = false; // a device of the connection is metered (yes or guess-yes)
};
constexpr uint kActivated = 2;

// A chosen connection is activated, or, with `metered`, any activated metered connection.
bool NetworkOnline(const std::array<QString, 4> &patterns, bool metered, const QList<ActiveConnection> &active);

// A process as /proc shows it.
struct ProcessNames {
    QString comm;    // the kernel's name, cut to 15 characters
    QString exe;     // the file name of its executable; empty when it cannot be read
    QString command; // the file name it was started under (see ProcFsProcessList); may be empty
};
constexpr int kCommLength = 15;

// A process runs under a chosen name: its comm name, its executable's file name or the name it
// was started under. A name longer than the kernel keeps is known by the executable's name or
// the name started under; the comm name of 15 characters it starts with counts only when
// neither of those can be read.
bool ProgramMatches(const QString &pattern, const ProcessNames &process);
bool AnyProgramMatches(const std::array<QString, 4> &patterns, const ProcessNames &process);

// The names present to pick from (the setup dialog's lists), each sorted and without repeats.
struct OnlineCandidates {
    QStringList interfaces;
    QStringList networks;
    QStringList programs;
};

} // namespace linjemon
