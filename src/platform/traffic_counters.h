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

// /sys/class/net/IF/statistics/{rx,tx}_bytes and /proc/net/route, /proc/net/ipv6_route (under
// other roots for a test).
class SysfsTrafficCounters : public TrafficCounterReader {
public:
    explicit SysfsTrafficCounters(const QString &sysClassNet = QStringLiteral("/sys/class/net"),
                                  const QString &procNet = QStringLiteral("/proc/net"));
    QList<InterfaceCounters> counters() override;
    QStringList defaultRouteInterfaces() override;

private:
    QString m_sys;
    QString m_proc;
};

// The readings for the Session's count: every interface's counters, those that carry the
// Session (CountedInterfaces with what `networkManager`, when given, tells) marked.
QList<InterfaceCounters> SessionTraffic(const OnlineSettings &online, TrafficCounterReader &reader,
                                        NetworkManagerWatch *networkManager);

} // namespace linjemon
