#pragma once
// Whether the line is up: a watched window title, a watched interface up with carrier, a
// watched (or metered) NetworkManager connection active, or a watched program running.

#include "monitor/online_sources.h"

#include <QStringList>
#include <array>

namespace linjemon {

class InterfaceList;
class NetworkManagerWatch;
class ProcessList;
class WindowSystem;

// The sources the probe asks; a null one is off.
struct OnlineSourceSet {
    WindowSystem *windows = nullptr;
    InterfaceList *interfaces = nullptr;
    NetworkManagerWatch *networkManager = nullptr;
    ProcessList *processes = nullptr;
};

class OnlineProbe {
public:
    explicit OnlineProbe(const OnlineSourceSet &sources)
        : m_sources(sources)
    { }

    // True when any source whose names are set says the line is up. A source with no name set
    // is not asked; the cheap ones are asked first and the first yes ends the round.
    bool isConnected(const std::array<QString, 4> &titles, const OnlineSettings &online);

    const OnlineSourceSet &sources() const { return m_sources; }

private:
    OnlineSourceSet m_sources;
};

// What the setup dialog offers to pick from, as the sources show it now; loopback interfaces
// and kernel threads are left out.
OnlineCandidates ListOnlineCandidates(const OnlineSourceSet &sources);

} // namespace linjemon
