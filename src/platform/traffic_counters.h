#pragma once
// The kernel's byte counters of the network interfaces and the interfaces of the default
// route, read afresh at every call.

#include "monitor/traffic_volume.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace linjemon {

class NetworkManagerWatch;

class TrafficCounterReader {
public:
    virtual ~TrafficCounterReader() = default;
    // Every interface present but loopback, with its received and sent bytes.
    virtual QList<InterfaceCounters> counters() = 0;
    // The interfaces a default route (IPv4 or IPv6) goes out of.
    virtual QStringList defaultRouteInterfaces() = 0;
};

// /proc/net/dev, /proc/net/route and /proc/net/ipv6_route (under another root for a test).
// These are the kernel's counters (those of /sys/class/net/IF/statistics) as the program's own
// network namespace sees them, whichever namespace /sys was mounted in.
class ProcTrafficCounters : public TrafficCounterReader {
public:
    explicit ProcTrafficCounters(const QString &procNet = QStringLiteral("/proc/net"));
    QList<InterfaceCounters> counters() override;
    QStringList defaultRouteInterfaces() override;

private:
    QString m_proc;
};

// The interfaces of /proc/net/dev's content with their received and sent bytes, loopback left
// out; lines that are not an interface's are passed over.
QList<InterfaceCounters> ParseNetDev(const QByteArray &content);

// The readings for the Session's count: every interface's counters, those that carry the
// Session (CountedInterfaces with what `networkManager`, when given, tells) marked.
QList<InterfaceCounters> SessionTraffic(const OnlineSettings &online, TrafficCounterReader &reader,
                                        NetworkManagerWatch *networkManager);

} // namespace linjemon
