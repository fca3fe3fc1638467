/*
 * Reads the system's interface list afresh on each call. For each interface, in the order
 * QNetworkInterface returns them, it copies the name and the up, running and loopback flags into
 * one InterfaceState.
 */
#include "platform/net_interfaces.h"

#include <QNetworkInterface>

namespace linjemon {

QList<InterfaceState> SystemInterfaceList::interfaces()
{
    QList<InterfaceState> list;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    list.reserve(all.size());
    for (const QNetworkInterface &i : all) {
        const QNetworkInterface::InterfaceFlags f = i.flags();
        list.append(InterfaceState {i.name(), f.testFlag(QNetworkInterface::IsUp),
                                    f.testFlag(QNetworkInterface::IsRunning),
                                    f.testFlag(QNetworkInterface::IsLoopBack)});
    }
    return list;
}

} // namespace linjemon
