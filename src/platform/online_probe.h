#pragma once
// Whether the line is up: a watched window title, a watched interface up with carrier, a
// watched (or metered) NetworkManager connection active, or a watched program running.

#include "monitor/online_sources.h"

#include <QElapsedTimer>
#include <QStringList>
#include <array>
#include <deque>
#include <functional>

class QObject;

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
    // When the last round said the line is down and NetworkManager's answer, kept a while after
    // the service or its bus went away, has just ended: how many rounds before it came after the
    // service went away (the line was down from the first of them on). 0 otherwise.
    int downRounds() const { return m_downRounds; }

    const OnlineSourceSet &sources() const { return m_sources; }

    // Where the settings name nothing to watch besides window titles, the interfaces to watch
    // in their place, asked at every round (those of the default route, for a program without a
    // display). Unset, such settings watch the titles alone.
    void setFallbackInterfaces(std::function<QStringList()> interfaces) { m_fallback = std::move(interfaces); }

private:
    bool ask(const std::array<QString, 4> &titles, const OnlineSettings &online);
    OnlineSettings withFallback(const OnlineSettings &online) const;
    static constexpr size_t kRoundsKept = 30; // more than the grace period's rounds

    OnlineSourceSet m_sources;
    std::function<QStringList()> m_fallback;
    bool m_networkSaidYes = false;
    int m_downRounds = 0;
    QElapsedTimer m_clock;
    std::deque<qint64> m_rounds; // when the latest rounds were, by m_clock
};

// What the setup dialog offers to pick from, as the sources show it now, and the state of each
// source; loopback interfaces and kernel threads are left out. `fill` is called at once with
// the interfaces and programs (NetworkManager's part being asked), and again, in this thread,
// when NetworkManager has answered; not after `context` is gone.
void ListOnlineCandidates(const OnlineSourceSet &sources, QObject *context,
                          const std::function<void(const OnlineCandidates &)> &fill);

} // namespace linjemon
