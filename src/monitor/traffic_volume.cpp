/*
 * Keeps the last raw counters of every interface and adds up the growth of the counted ones at
 * each reading. CountedInterfaces picks the interfaces that are counted, from the watched names,
 * then from the activated NetworkManager connections, then from the default route.
 */
#include "monitor/traffic_volume.h"

namespace linjemon {

void VolumeCounter::begin(const QList<InterfaceCounters> &readings)
{
    m_last.clear();
    m_total = ByteCount();
    for (const InterfaceCounters &r : readings) {
        m_last.insert(r.name, Last {r.rx, r.tx});
        // This sets only the starting point: the bytes stay at zero, and `known` is set once a
        // counted interface is read.
        m_total.known = m_total.known || r.counted;
    }
}

void VolumeCounter::update(const QList<InterfaceCounters> &readings)
{
    QHash<QString, Last> now;
    for (const InterfaceCounters &r : readings) {
        now.insert(r.name, Last {r.rx, r.tx});
        if (!r.counted)
            continue;
        m_total.known = true;
        const auto before = m_last.constFind(r.name);
        // An interface missing from the last reading counts from zero. A counter that fell counts
        // its new value: last rx 1000 and now 400 adds 400.
        const Last from = before == m_last.constEnd() ? Last() : *before;
        m_total.rx += r.rx >= from.rx ? r.rx - from.rx : r.rx;
        m_total.tx += r.tx >= from.tx ? r.tx - from.tx : r.tx;
    }
    // Replaced with this reading, uncounted interfaces included, so one that vanishes and comes
    // back starts again from zero.
    m_last = now;
}

QStringList CountedInterfaces(const OnlineSettings &online, const TrafficSources &sources)
{
    QStringList counted;
    auto add = [&](const QString &name) {
        if (!name.isEmpty() && sources.present.contains(name) && !counted.contains(name))
            counted.append(name);
    };
    for (const QString &name : sources.present)
        if (AnyNameMatches(online.interfaces, name))
            add(name);
    for (const ActiveConnection &c : sources.network)
        if (c.state == kActivated && ((online.metered && c.metered) || AnyNameMatches(online.networks, c.id)))
            for (const QString &device : c.devices)
                add(device);
    // The default route is used only when neither the watched names nor the connections gave an
    // interface.
    if (counted.isEmpty())
        for (const QString &name : sources.defaultRoute)
            add(name);
    return counted;
}

} // namespace linjemon
