#pragma once
// NetworkManager's active connections, followed over the system D-Bus.

#include "monitor/online_sources.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <memory>

namespace linjemon {

class NetworkManagerWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The connections NetworkManager has active, as last heard; empty while it is not there.
    virtual QList<ActiveConnection> activeConnections() = 0;
    // The ids of every connection profile NetworkManager knows (for the setup dialog); asks it
    // and waits for the answer a short while.
    virtual QStringList connectionIds() = 0;

signals:
    void changed();
};

// The real service on the system bus (or the bus DBUS_SYSTEM_BUS_ADDRESS names). It starts to
// listen at the first question; it reads every object of NetworkManager at once
// (GetManagedObjects) when the service appears and again after each signal that the active
// connections, their states or a device's metered flag changed. Without a bus or without the
// service it answers with no connection; it takes up when the service appears (a bus that was
// not there is looked for again every 10 s).
class DBusNetworkManagerWatch : public NetworkManagerWatch {
    Q_OBJECT
public:
    explicit DBusNetworkManagerWatch(QObject *parent = nullptr);
    ~DBusNetworkManagerWatch() override;
    QList<ActiveConnection> activeConnections() override;
    QStringList connectionIds() override;

private slots:
    void onPropertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &invalidated);
    void onStateChanged(uint state, uint reason);
    void onObjectsChanged();

private:
    void start();
    void refresh();
    void refreshSoon();
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace linjemon
