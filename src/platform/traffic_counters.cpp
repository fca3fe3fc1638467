#include "platform/traffic_counters.h"

#include "platform/network_manager.h"
#include "storage/text_file.h"

#include <QDir>

namespace linjemon {

namespace {

// A counter file: decimal digits and a line end. Nothing when it is anything else.
std::optional<quint64> readCounter(const QString &path)
{
    const FileContent f = readDataFile(path);
    if (f.status != ReadStatus::Read)
        return std::nullopt;
    bool ok = false;
    const quint64 v = f.bytes.trimmed().toULongLong(&ok);
    return ok ? std::optional<quint64>(v) : std::nullopt;
}

} // namespace

SysfsTrafficCounters::SysfsTrafficCounters(const QString &sysClassNet, const QString &procNet)
    : m_sys(sysClassNet)
    , m_proc(procNet)
{ }

QList<InterfaceCounters> SysfsTrafficCounters::counters()
{
    QList<InterfaceCounters> list;
    const QStringList names = QDir(m_sys).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    for (const QString &name : names) {
        if (name == u"lo")
            continue;
        const QString stats = m_sys + u'/' + name + QStringLiteral("/statistics/");
        const std::optional<quint64> rx = readCounter(stats + QStringLiteral("rx_bytes"));
        const std::optional<quint64> tx = readCounter(stats + QStringLiteral("tx_bytes"));
        // An interface that vanished between the listing and the read is not there.
        if (rx && tx)
            list.append(InterfaceCounters {name, *rx, *tx, false});
    }
    return list;
}

QStringList SysfsTrafficCounters::defaultRouteInterfaces()
{
    QStringList names;
    auto add = [&](QByteArrayView name) {
        const QString n = QString::fromLatin1(name);
        if (!n.isEmpty() && n != u"lo" && !names.contains(n))
            names.append(n);
    };
    // Iface Destination Gateway Flags ...: a destination of 00000000 and mask 00000000.
    const QList<QByteArray> v4 = readLines(m_proc + QStringLiteral("/route"));
    for (qsizetype i = 1; i < v4.size(); ++i) {
        const QList<QByteArray> f = v4[i].simplified().split(' ');
        if (f.size() >= 8 && f[1] == "00000000" && f[7] == "00000000")
            add(f[0]);
    }
    // destination prefix-length ... device: ::/0, not the unreachable route of lo.
    for (const QByteArray &line : readLines(m_proc + QStringLiteral("/ipv6_route"))) {
        const QList<QByteArray> f = line.simplified().split(' ');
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
