#include "platform/online_probe.h"

#include "platform/net_interfaces.h"
#include "platform/network_manager.h"
#include "platform/process_list.h"
#include "platform/window_list.h"

namespace linjemon {

bool OnlineProbe::isConnected(const std::array<QString, 4> &titles, const OnlineSettings &online)
{
    const OnlineSourceSet &s = m_sources;
    if (s.windows && AnyNameSet(titles) && IsConnected(titles, *s.windows))
        return true;
    if (s.networkManager && (AnyNameSet(online.networks) || online.metered) && NetworkOnline(online.networks, online.metered, s.networkManager->activeConnections()))
        return true;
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

} // namespace

OnlineCandidates ListOnlineCandidates(const OnlineSourceSet &sources)
{
    OnlineCandidates c;
    if (sources.interfaces) {
        QStringList names;
        for (const InterfaceState &i : sources.interfaces->interfaces())
            if (!i.loopback)
                names.append(i.name);
        addSorted(c.interfaces, names);
    }
    if (sources.networkManager) {
        QStringList names = sources.networkManager->connectionIds();
        for (const ActiveConnection &a : sources.networkManager->activeConnections())
            names.append(a.id);
        addSorted(c.networks, names);
    }
    if (sources.processes) {
        QStringList names;
        // The name the program was started under; the file name where the kernel cut that
        // short. Kernel threads are no programs: left out, also by the "/" of "kworker/0:1".
        for (const ProcessNames &p : sources.processes->processes()) {
            const QString name = p.comm.size() == kCommLength && !p.exe.isEmpty() ? p.exe : p.comm;
            if (!p.kernelThread && !name.contains(u'/'))
                names.append(name);
        }
        addSorted(c.programs, names);
    }
    return c;
}

} // namespace linjemon
