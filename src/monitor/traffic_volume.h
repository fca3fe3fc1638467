#pragma once
// The bytes a Session moved, from the kernel's per-interface counters read now and then, and
// which interfaces count for it.

#include "monitor/online_sources.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace linjemon {

// One interface's counters as read, and whether it carries the Session.
struct InterfaceCounters {
    QString name;
    quint64 rx = 0;
    quint64 tx = 0;
    bool counted = false;
};

struct ByteCount {
    quint64 rx = 0;
    quint64 tx = 0;
    bool known = false; // a counted interface was read
    quint64 total() const { return rx + tx; }
    ByteCount since(const ByteCount &earlier) const
    {
        return ByteCount {rx - earlier.rx, tx - earlier.tx, known};
    }
};

// Adds up what the counted interfaces moved between readings. A reading gives every interface
// present; the first one of a Session is where counting starts. An interface's count that went
// down (the counter was reset) counts from zero; an interface that vanishes keeps what it
// counted, and one that appears after the first reading (or comes back) counts from zero.
class VolumeCounter {
public:
    void begin(const QList<InterfaceCounters> &readings);
    void update(const QList<InterfaceCounters> &readings);
    const ByteCount &total() const { return m_total; }

private:
    struct Last {
        quint64 rx = 0;
        quint64 tx = 0;
    };
    QHash<QString, Last> m_last;
    ByteCount m_total;
};

// What the platform sees of the interfaces that may carry the Session.
struct TrafficSources {
    QStringList present;             // the interfaces there now, loopback left out
    QList<ActiveConnection> network; // NetworkManager's active connections, with their devices
    QStringList defaultRoute;        // the interfaces that carry a default route
};

// The interfaces counted for a Session: the watched ones present, and the devices of the
// watched (or, with the metered switch, metered) NetworkManager connections that are
// activated; when neither names one, the interfaces of the default route.
QStringList CountedInterfaces(const OnlineSettings &online, const TrafficSources &sources);

} // namespace linjemon
