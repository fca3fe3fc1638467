#pragma once
// Interface counters that the test sets, for the Monitor's volume count.

#include "monitor/monitor.h"

#include <QList>
#include <QString>

namespace linjemon::testsupport {

struct FakeTraffic {
    QList<InterfaceCounters> interfaces;
    int reads = 0;

    // Sets (or adds) an interface's counters.
    void set(const QString &name, quint64 rx, quint64 tx, bool counted = true)
    {
        for (InterfaceCounters &c : interfaces) {
            if (c.name == name) {
                c = InterfaceCounters {name, rx, tx, counted};
                return;
            }
        }
        interfaces.append(InterfaceCounters {name, rx, tx, counted});
    }
    void remove(const QString &name)
    {
        interfaces.removeIf([&](const InterfaceCounters &c) { return c.name == name; });
    }
    Monitor::TrafficSource source()
    {
        return [this](const Settings &) {
            ++reads;
            return interfaces;
        };
    }
};

} // namespace linjemon::testsupport
