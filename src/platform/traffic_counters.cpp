/*
 * Reads the kernel's byte counters per interface and the default routes from files under a
 * proc/net folder, and marks the interfaces that count toward the session. ParseNetDev turns the
 * dev file's lines into counters, and defaultRouteInterfaces collects interfaces from the IPv4 and
 * IPv6 route tables. SessionTraffic first asks CountedInterfaces with the present interfaces and,
 * when the settings need it, NetworkManager's active connections. Only when that names nothing
 * does it ask again with the default-route interfaces added.
 */
#include "platform/traffic_counters.h"

#include "platform/network_manager.h"
#include "storage/text_file.h"

namespace linjemon {

ProcTrafficCounters::ProcTrafficCounters(const QString &procNet)
    : m_proc(procNet)
{ }

QList<InterfaceCounters> ParseNetDev(const QByteArray &content)
{
    // "  eth0: rxbytes rxpackets ... (8 receive fields) txbytes ...", after two heading lines.
    QList<InterfaceCounters> list;
    for (const QByteArray &line : splitLines(content)) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        // f[0] is the received bytes and f[8] the sent bytes. For example, "eth0: 1200 10 0 0 0 0
        // 0 0 3400 9 0 0 0 0 0 0" gives rx 1200 and tx 3400. The heading lines have no colon and
        // are passed over, as is any line with fewer than 16 fields.
        const QList<QByteArray> f = line.mid(colon + 1).simplified().split(' ');
        if (name.isEmpty() || name == "lo" || f.size() < 16)
            continue;
        bool rxOk = false, txOk = false;
        const quint64 rx = f[0].toULongLong(&rxOk);
        const quint64 tx = f[8].toULongLong(&txOk);
        if (rxOk && txOk)
            list.append(InterfaceCounters {QString::fromLatin1(name), rx, tx, false});
    }
    return list;
}

QList<InterfaceCounters> ProcTrafficCounters::counters()
{
    return ParseNetDev(readFileBytes(m_proc + QStringLiteral("/dev")));
}

QStringList ProcTrafficCounters::defaultRouteInterfaces()
{
    QStringList names;
    auto add = [&](QByteArrayView name) {
        const QString n = QString::fromLatin1(name);
        if (!n.isEmpty() && n != u"lo" && !names.contains(n))
            names.append(n);
    };
    // Iface Destination Gateway Flags ...: a destination of 00000000 and mask 00000000.
    const QList<QByteArray> v4 = readLines(m_proc + QStringLiteral("/route"));
    // Starts at 1 to pass over the heading line. In the rest, f[1] is the destination and f[7] the
    // mask, both in hex.
    for (qsizetype i = 1; i < v4.size(); ++i) {
        const QList<QByteArray> f = v4[i].simplified().split(' ');
        if (f.size() >= 8 && f[1] == "00000000" && f[7] == "00000000")
            add(f[0]);
    }
    // destination prefix-length ... device: ::/0, not the unreachable route of lo.
    for (const QByteArray &line : readLines(m_proc + QStringLiteral("/ipv6_route"))) {
        const QList<QByteArray> f = line.simplified().split(' ');
        // A destination of 32 hex zeros with prefix length 00 is ::/0, and the device is the tenth
        // field.
        if (f.size() >= 10 && f[0] == QByteArray(32, '0') && f[1] == "00")
            add(f[9]);
    }
    return names;
}

QList<InterfaceCounters> SessionTraffic(const OnlineSettings &online, TrafficCounterReader &reader,
                                        NetworkManagerWatch *networkManager)
{
    QList<InterfaceCounters> readings = reader.counters();
    TrafficSources sources;
    for (const InterfaceCounters &r : std::as_const(readings))
        sources.present.append(r.name);
    // NetworkManager is asked only when the settings use what it knows: a metered flag or a named
    // network.
    if (networkManager && (online.metered || AnyNameSet(online.networks)))
        sources.network = networkManager->activeConnections();
    QStringList counted = CountedInterfaces(online, sources);
    if (counted.isEmpty()) {
        // Nothing named carries it: the title or program source's line is the default route.
        sources.defaultRoute = reader.defaultRouteInterfaces();
        counted = CountedInterfaces(online, sources);
    }
    for (InterfaceCounters &r : readings)
        r.counted = counted.contains(r.name);
    return readings;
}

} // namespace linjemon
