#include "platform/network_manager.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QElapsedTimer>
#include <QHash>
#include <QTimer>

namespace linjemon {

namespace {

const QString kService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kRootPath = QStringLiteral("/org/freedesktop");
const QString kManager = QStringLiteral("org.freedesktop.NetworkManager");
const QString kActive = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
const QString kDevice = QStringLiteral("org.freedesktop.NetworkManager.Device");
const QString kSettingsPath = QStringLiteral("/org/freedesktop/NetworkManager/Settings");
const QString kSettings = QStringLiteral("org.freedesktop.NetworkManager.Settings");
const QString kConnection = QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kObjectManager = QStringLiteral("org.freedesktop.DBus.ObjectManager");
constexpr int kCallTimeoutMs = 2000;
constexpr qint64 kBusRetryMs = 10000;

using Interfaces = QHash<QString, QVariantMap>;

// GetManagedObjects' answer, a{oa{sa{sv}}}: object path -> interface -> properties.
QHash<QString, Interfaces> managedObjects(const QDBusArgument &arg)
{
    QHash<QString, Interfaces> objects;
    arg.beginMap();
    while (!arg.atEnd()) {
        QDBusObjectPath path;
        arg.beginMapEntry();
        arg >> path;
        Interfaces &interfaces = objects[path.path()];
        arg.beginMap();
        while (!arg.atEnd()) {
            QString name;
            QVariantMap props;
            arg.beginMapEntry();
            arg >> name >> props;
            arg.endMapEntry();
            interfaces.insert(name, props);
        }
        arg.endMap();
        arg.endMapEntry();
    }
    arg.endMap();
    return objects;
}

QList<QDBusObjectPath> objectPaths(const QVariant &value)
{
    if (value.canConvert<QDBusArgument>())
        return qdbus_cast<QList<QDBusObjectPath>>(value.value<QDBusArgument>());
    return value.value<QList<QDBusObjectPath>>();
}

// The active connections among the objects; a connection is metered when one of its devices is.
QList<ActiveConnection> activeConnections(const QHash<QString, Interfaces> &objects)
{
    QList<ActiveConnection> list;
    for (auto o = objects.constBegin(); o != objects.constEnd(); ++o) {
        const auto active = o->constFind(kActive);
        if (active == o->constEnd())
            continue;
        ActiveConnection c;
        c.id = active->value(QStringLiteral("Id")).toString();
        c.state = active->value(QStringLiteral("State")).toUInt();
        for (const QDBusObjectPath &device : objectPaths(active->value(QStringLiteral("Devices")))) {
            const Interfaces d = objects.value(device.path());
            if (!d.contains(kDevice))
                continue;
            const QVariantMap &properties = d[kDevice];
            if (IsMetered(properties.value(QStringLiteral("Metered")).toUInt()))
                c.metered = true;
            // The interface that carries the traffic: a PPP link has its own beside the modem's.
            QString name = properties.value(QStringLiteral("IpInterface")).toString();
            if (name.isEmpty())
                name = properties.value(QStringLiteral("Interface")).toString();
            if (!name.isEmpty())
                c.devices.append(name);
        }
        list.append(c);
    }
    return list;
}

} // namespace

struct DBusNetworkManagerWatch::Impl {
    bool started = false;
    bool onBus = false;
    QElapsedTimer sinceTry;
    QString name; // of this watch's own connection to the bus
    bool inFlight = false;
    bool again = false;
    QDBusConnection bus {QString()};
    std::unique_ptr<QDBusServiceWatcher> serviceWatch;
    QTimer soon;
    QList<ActiveConnection> active;
};

DBusNetworkManagerWatch::DBusNetworkManagerWatch(QObject *parent)
    : NetworkManagerWatch(parent)
    , d(new Impl)
{
    d->name = QStringLiteral("linjemon-networkmanager-%1").arg(quintptr(this), 0, 16);
    d->soon.setSingleShot(true);
    d->soon.setInterval(20);
    connect(&d->soon, &QTimer::timeout, this, &DBusNetworkManagerWatch::refresh);
}

DBusNetworkManagerWatch::~DBusNetworkManagerWatch()
{
    d->serviceWatch.reset();
    if (d->onBus)
        QDBusConnection::disconnectFromBus(d->name);
}

QList<ActiveConnection> DBusNetworkManagerWatch::activeConnections()
{
    // Without a system bus the source is off; the bus is looked for again now and then.
    if (!d->started || (!d->onBus && d->sinceTry.hasExpired(kBusRetryMs)))
        start();
    return d->active;
}

void DBusNetworkManagerWatch::start()
{
    d->started = true;
    d->sinceTry.start();
    d->bus = QDBusConnection::connectToBus(QDBusConnection::SystemBus, d->name);
    d->onBus = d->bus.isConnected();
    if (!d->onBus) {
        QDBusConnection::disconnectFromBus(d->name); // so that the next try starts afresh
        return;
    }
    d->serviceWatch = std::make_unique<QDBusServiceWatcher>(kService, d->bus,
                                                            QDBusServiceWatcher::WatchForOwnerChange);
    connect(d->serviceWatch.get(), &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) {
                if (newOwner.isEmpty()) {
                    d->active.clear();
                    emit changed();
                } else {
                    refreshSoon();
                }
            });
    // Any path: the active connections and devices come and go.
    d->bus.connect(kService, QString(), kProperties, QStringLiteral("PropertiesChanged"), this,
                   SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
    d->bus.connect(kService, QString(), kActive, QStringLiteral("StateChanged"), this,
                   SLOT(onStateChanged(uint, uint)));
    d->bus.connect(kService, kRootPath, kObjectManager, QStringLiteral("InterfacesAdded"), this,
                   SLOT(onObjectsChanged()));
    d->bus.connect(kService, kRootPath, kObjectManager, QStringLiteral("InterfacesRemoved"), this,
                   SLOT(onObjectsChanged()));
    if (d->bus.interface() && d->bus.interface()->isServiceRegistered(kService))
        refresh();
}

void DBusNetworkManagerWatch::onPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                                  const QStringList &)
{
    static const QStringList watched {QStringLiteral("ActiveConnections"), QStringLiteral("State"),
                                      QStringLiteral("Metered"), QStringLiteral("Id"), QStringLiteral("Devices"),
                                      QStringLiteral("Interface"), QStringLiteral("IpInterface")};
    if (interface != kManager && interface != kActive && interface != kDevice)
        return;
    for (const QString &name : watched)
        if (changed.contains(name)) {
            refreshSoon();
            return;
        }
}

void DBusNetworkManagerWatch::onStateChanged(uint, uint) { refreshSoon(); }
void DBusNetworkManagerWatch::onObjectsChanged() { refreshSoon(); }

void DBusNetworkManagerWatch::refreshSoon()
{
    if (!d->soon.isActive())
        d->soon.start();
}

// One question at a time; a change heard meanwhile asks again when the answer is in.
void DBusNetworkManagerWatch::refresh()
{
    if (d->inFlight) {
        d->again = true;
        return;
    }
    d->inFlight = true;
    const QDBusMessage call = QDBusMessage::createMethodCall(kService, kRootPath, kObjectManager, QStringLiteral("GetManagedObjects"));
    auto *watcher = new QDBusPendingCallWatcher(d->bus.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        d->inFlight = false;
        const QDBusMessage reply = w->reply();
        QList<ActiveConnection> now;
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            now = linjemon::activeConnections(managedObjects(reply.arguments().constFirst().value<QDBusArgument>()));
        const bool differs = now.size() != d->active.size() || !std::equal(now.begin(), now.end(), d->active.begin(), [](const auto &a, const auto &b) {
                                 return a.id == b.id && a.state == b.state && a.metered == b.metered && a.devices == b.devices;
                             });
        d->active = now;
        if (differs)
            emit changed();
        if (std::exchange(d->again, false))
            refresh();
    });
}

QStringList DBusNetworkManagerWatch::connectionIds()
{
    if (!d->started)
        start();
    QStringList ids;
    if (!d->onBus)
        return ids;
    const QDBusMessage list = QDBusMessage::createMethodCall(kService, kSettingsPath, kSettings, QStringLiteral("ListConnections"));
    const QDBusReply<QList<QDBusObjectPath>> paths = d->bus.call(list, QDBus::Block, kCallTimeoutMs);
    if (!paths.isValid())
        return ids;
    for (const QDBusObjectPath &path : paths.value()) {
        const QDBusMessage get = QDBusMessage::createMethodCall(kService, path.path(), kConnection, QStringLiteral("GetSettings"));
        const QDBusMessage reply = d->bus.call(get, QDBus::Block, kCallTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            continue;
        const auto settings = qdbus_cast<QMap<QString, QVariantMap>>(reply.arguments().constFirst());
        const QString id = settings.value(QStringLiteral("connection")).value(QStringLiteral("id")).toString();
        if (!id.isEmpty() && !ids.contains(id))
            ids.append(id);
    }
    return ids;
}

} // namespace linjemon
