#pragma once
// NetworkManager's active connections, followed over the system D-Bus.

#include "monitor/online_sources.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class QDBusMessage;

namespace linjemon {

class NetworkManagerWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The connections NetworkManager has active, as last heard; empty while it is not there.
    // Never waits for the bus.
    virtual QList<ActiveConnection> activeConnections() = 0;
    // When the last change of the answer came after the service or its bus had gone away (a
    // kept answer that ended), how long ago it went away; 0 otherwise.
    virtual qint64 lostForMs() { return 0; }
    // Whether NetworkManager can be watched now.
    virtual SourceState state() const { return SourceState::Watched; }
    // The ids of every connection profile NetworkManager knows (for the setup dialog). Asks
    // without waiting: `done` is called later in this thread, once, with the ids and the state
    // of the source (no ids when it could not be asked). Not called after `context` is gone.
    virtual void listConnectionIds(QObject *context, std::function<void(const QStringList &, SourceState)> done) = 0;

signals:
    void changed();
    void stateChanged(SourceState state);
};

// Whether a connection to the system bus is being made now, by any watch (it waits for as long
// as a frozen bus stays frozen).
bool BusConnectionPending();

// The real service on the system bus (or the bus DBUS_SYSTEM_BUS_ADDRESS names). It starts at
// the first question, connecting to the bus off this thread; it reads every object of
// NetworkManager at once (GetManagedObjects) when the service appears and again after each
// signal that the active connections, their states or a device's metered flag changed. Every
// call is asynchronous, with a timeout; a failed or timed-out read is repeated after 1 s, 2 s,
// 4 s... up to 30 s. An answer of another shape makes the source unusable until a later one is
// understood. When the service, its answers or the bus go away while a connection is active,
// the last answer is kept for up to 10 s: a service back within that time that still reports
// the connection continues it; otherwise the answer ends, and lostForMs() tells since when. A
// bus that is not there or went away is looked for again after 0.5 s, 1 s, 2 s... up to 10 s.
class DBusNetworkManagerWatch : public NetworkManagerWatch {
    Q_OBJECT
public:
    explicit DBusNetworkManagerWatch(QObject *parent = nullptr);
    ~DBusNetworkManagerWatch() override;
    QList<ActiveConnection> activeConnections() override;
    qint64 lostForMs() override;
    SourceState state() const override;
    void listConnectionIds(QObject *context, std::function<void(const QStringList &, SourceState)> done) override;

private slots:
    void onPropertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &invalidated);
    void onStateChanged(uint state, uint reason);
    void onObjectsChanged();

private:
    friend struct BusLink;
    void start();
    void connectToBus();
    void onBusConnected(const QString &name, bool connected);
    void watchService();
    void busLost();
    void refresh();
    void refreshSoon();
    void onObjectsRead(const QDBusMessage &reply);
    void takeAnswer(const QList<ActiveConnection> &answer);
    void lose(SourceState why);
    void endKeptAnswer();
    void setState(SourceState state);
    void runListings();
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace linjemon
