#pragma once
// The network interfaces of the machine and whether each is up with carrier.

#include "monitor/online_sources.h"

#include <QList>

namespace linjemon {

class InterfaceList {
public:
    virtual ~InterfaceList() = default;
    virtual QList<InterfaceState> interfaces() = 0;
};

// The kernel's list, read afresh at every call (through netlink, by QNetworkInterface).
class SystemInterfaceList : public InterfaceList {
public:
    QList<InterfaceState> interfaces() override;
};

} // namespace linjemon
