#include "platform/online_probe.h"

#include "platform/net_interfaces.h"
#include "platform/network_manager.h"
#include "platform/process_list.h"
#include "platform/window_list.h"

namespace linjemon {

bool OnlineProbe::isConnected(const std::array<QString, 4> &titles, const OnlineSettings &online)
{
    const bool networkSaidYes = std::exchange(m_networkSaidYes, false);
    if (!m_clock.isValid())
        m_clock.start();
    const bool up = ask(titles, m_fallback && !HasNonTitleSource(online) ? withFallback(online) : online);
    // After the asking: a loss seen while asking counts this round as down.
    const qint64 round = m_clock.elapsed();
    m_downRounds = 0;
    if (!up && networkSaidYes) {
        // NetworkManager's kept answer just ended: the rounds since it went away found the line down.
        const qint64 lostFor = m_sources.networkManager->lostForMs();
        if (lostFor > 0)
            m_downRounds = int(std::count_if(m_rounds.begin(), m_rounds.end(),
                                             [lostAt = round - lostFor](qint64 r) { return r >= lostAt; }));
    }
    m_rounds.push_back(round);
    while (m_rounds.size() > kRoundsKept)
        m_rounds.pop_front();
    return up;
}

OnlineSettings OnlineProbe::withFallback(const OnlineSettings &online) const
{
    OnlineSettings watched = online;
    const QStringList names = m_fallback();
    for (size_t i = 0; i < watched.interfaces.size(); ++i)
        watched.interfaces[i] = names.value(qsizetype(i));
    return watched;
}

bool OnlineProbe::ask(const std::array<QString, 4> &titles, const OnlineSettings &online)
{
    const OnlineSourceSet &s = m_sources;
    if (s.windows && AnyNameSet(titles) && IsConnected(titles, *s.windows))
        return true;
    if (s.networkManager && (AnyNameSet(online.networks) || online.metered)) {
        m_networkSaidYes = NetworkOnline(online.networks, online.metered, s.networkManager->activeConnections());
        if (m_networkSaidYes)
            return true;
    }
    if (s.interfaces && AnyNameSet(online.interfaces) && InterfaceOnline(online.interfaces, s.interfaces->interfaces()))
        return true;
    return s.processes && AnyNameSet(online.programs) && s.processes->anyRuns(online.programs);
}

namespace {

void addSorted(QStringList &list, QStringList names)
{
    names.removeAll(QString());
    names.sort(Qt::CaseInsensitive);
    names.removeDuplicates();
    list = names;
}

// The interfaces and programs; a list that comes back empty (not even the loopback interface or
// this program) could not be read.
OnlineCandidates localCandidates(const OnlineSourceSet &sources)
{
    OnlineCandidates c;
    if (sources.interfaces) {
        QStringList names;
        const QList<InterfaceState> all = sources.interfaces->interfaces();
        for (const InterfaceState &i : all)
            if (!i.loopback)
                names.append(i.name);
        addSorted(c.interfaces, names);
        c.interfaceState = all.isEmpty() ? SourceState::Unreadable : SourceState::Watched;
    }
    if (sources.processes) {
        const QList<ProcessNames> all = sources.processes->processes();
        c.programState = all.isEmpty() ? SourceState::Unreadable : SourceState::Watched;
        QStringList names;
        // The name the program was started under; the file name where the kernel cut that
        // short. Kernel threads are no programs: left out, also by the "/" of "kworker/0:1".
        for (const ProcessNames &p : all) {
            const QString name = p.comm.size() == kCommLength && !p.exe.isEmpty() ? p.exe : p.comm;
            if (!p.kernelThread && !name.contains(u'/'))
                names.append(name);
        }
        addSorted(c.programs, names);
    }
    return c;
}

} // namespace

void ListOnlineCandidates(const OnlineSourceSet &sources, QObject *context,
                          const std::function<void(const OnlineCandidates &)> &fill)
{
    OnlineCandidates c = localCandidates(sources);
    NetworkManagerWatch *nm = sources.networkManager;
    if (nm)
        c.networkState = SourceState::Asking;
    fill(c);
    if (!nm)
        return;
    nm->listConnectionIds(context, [c, nm, fill](const QStringList &ids, SourceState state) mutable {
        QStringList names = ids;
        for (const ActiveConnection &a : nm->activeConnections())
            names.append(a.id);
        addSorted(c.networks, names);
        c.networkState = state;
        fill(c);
    });
}

} // namespace linjemon
