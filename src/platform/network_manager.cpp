#include "platform/network_manager.h"

#include "platform/network_manager_reply.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <thread>

namespace linjemon {

namespace {

const QString kNetworkManagerService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kRootPath = QStringLiteral("/org/freedesktop");
const QString kManager = QStringLiteral("org.freedesktop.NetworkManager");
using network_manager_names::kActive;
using network_manager_names::kDevice;
const QString kSettingsPath = QStringLiteral("/org/freedesktop/NetworkManager/Settings");
const QString kSettings = QStringLiteral("org.freedesktop.NetworkManager.Settings");
const QString kConnection = QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kObjectManager = QStringLiteral("org.freedesktop.DBus.ObjectManager");
constexpr int kCallTimeoutMs = 2000;
constexpr int kFirstReadRetryMs = 1000;
constexpr int kLastReadRetryMs = 30000;
constexpr int kFirstBusRetryMs = 500;
constexpr int kLastBusRetryMs = 10000;
constexpr int kKeepMs = 10000;

bool sameAnswer(const QList<ActiveConnection> &a, const QList<ActiveConnection> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const ActiveConnection &x, const ActiveConnection &y) {
        return x.id == y.id && x.state == y.state && x.metered == y.metered && x.devices == y.devices;
    });
}

bool reports(const QList<ActiveConnection> &answer, const ActiveConnection &k)
{
    return std::any_of(answer.begin(), answer.end(), [&k](const ActiveConnection &a) {
        return a.id == k.id && a.state == k.state && a.metered == k.metered;
    });
}

// Whether `answer` reports each connection of `kept` as it was, or one at least.
bool reportsAll(const QList<ActiveConnection> &answer, const QList<ActiveConnection> &kept)
{
    return std::all_of(kept.begin(), kept.end(), [&answer](const ActiveConnection &k) { return reports(answer, k); });
}
bool reportsAny(const QList<ActiveConnection> &answer, const QList<ActiveConnection> &kept)
{
    return std::any_of(kept.begin(), kept.end(), [&answer](const ActiveConnection &k) { return reports(answer, k); });
}

// What an error answer says of the source.
SourceState failureState(const QDBusMessage &reply, bool onBus)
{
    if (!onBus || reply.errorName() == QDBusError::errorString(QDBusError::Disconnected))
        return SourceState::NoBus;
    if (reply.errorName() == QDBusError::errorString(QDBusError::ServiceUnknown)
        || reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        return SourceState::NoService;
    return SourceState::NoAnswer;
}

QDBusMessage callOf(const QString &path, const QString &interface, const QString &method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kNetworkManagerService, path, interface, method);
    call.setAutoStartService(false);
    return call;
}

std::atomic<int> g_connecting {0};

int nextDelay(int delay, int last) { return std::min(delay * 2, last); }

} // namespace

bool BusConnectionPending() { return g_connecting > 0; }

// Carries the outcome of a bus connection made off the thread back to the watch, if the watch
// still exists by then.
struct BusLink : QObject {
    DBusNetworkManagerWatch *watch = nullptr;
};

struct Listing {
    QPointer<QObject> context;
    std::function<void(const QStringList &, SourceState)> done;
    QStringList ids;
    int waiting = 0;
    SourceState state = SourceState::Watched;
    void finish()
    {
        if (context && done)
            done(ids, state);
        done = nullptr;
    }
};

struct DBusNetworkManagerWatch::Impl {
    QString prefix; // of the names of this watch's connections to the bus
    int attempts = 0;
    QString name; // of the connection in use
    bool started = false;
    bool connecting = false;
    bool onBus = false;
    QDBusConnection bus {QString()};
    std::shared_ptr<BusLink> link;
    std::unique_ptr<QDBusServiceWatcher> serviceWatch;
    QTimer soon;
    QTimer readRetry;
    QTimer busRetry;
    QTimer keep;
    int readDelay = kFirstReadRetryMs;
    int busDelay = kFirstBusRetryMs;
    bool inFlight = false;
    bool again = false;
    SourceState state = SourceState::Unknown;
    QList<ActiveConnection> active;
    bool keeping = false;          // `active` is the answer kept since the source went away
    QList<ActiveConnection> heard; // the latest answer while one is kept
    bool endedLost = false;        // the last change of `active` ended a kept answer
    QElapsedTimer lostAt;
    QList<std::shared_ptr<Listing>> listings; // waiting for the bus
};

DBusNetworkManagerWatch::DBusNetworkManagerWatch(QObject *parent)
    : NetworkManagerWatch(parent)
    , d(new Impl)
{
    d->prefix = QStringLiteral("linjemon-networkmanager-%1-").arg(quintptr(this), 0, 16);
    d->link = std::make_shared<BusLink>();
    d->link->watch = this;
    d->soon.setSingleShot(true);
    d->soon.setInterval(20);
    connect(&d->soon, &QTimer::timeout, this, &DBusNetworkManagerWatch::refresh);
    d->readRetry.setSingleShot(true);
    connect(&d->readRetry, &QTimer::timeout, this, &DBusNetworkManagerWatch::refresh);
    d->busRetry.setSingleShot(true);
    connect(&d->busRetry, &QTimer::timeout, this, &DBusNetworkManagerWatch::connectToBus);
    d->keep.setSingleShot(true);
    d->keep.setInterval(kKeepMs);
    connect(&d->keep, &QTimer::timeout, this, &DBusNetworkManagerWatch::endKeptAnswer);
}

DBusNetworkManagerWatch::~DBusNetworkManagerWatch()
{
    d->link->watch = nullptr;
    d->serviceWatch.reset();
    if (d->onBus)
        QDBusConnection::disconnectFromBus(d->name);
}

QList<ActiveConnection> DBusNetworkManagerWatch::activeConnections()
{
    if (!d->started)
        start();
    // A bus that died is seen here at the latest (the connection says so without a call).
    if (d->onBus && !d->bus.isConnected())
        busLost();
    return d->active;
}

qint64 DBusNetworkManagerWatch::lostForMs() { return d->endedLost ? d->lostAt.elapsed() : 0; }

SourceState DBusNetworkManagerWatch::state() const { return d->state; }

void DBusNetworkManagerWatch::start()
{
    d->started = true;
    setState(SourceState::Asking);
    connectToBus();
}

// Connecting waits for the bus (its authentication and greeting), so it is done off this
// thread; a frozen bus holds only that thread.
void DBusNetworkManagerWatch::connectToBus()
{
    if (d->connecting || d->onBus)
        return;
    d->connecting = true;
    const QString name = d->prefix + QString::number(++d->attempts);
    ++g_connecting;
    std::thread([name, link = d->link] {
        const bool connected = QDBusConnection::connectToBus(QDBusConnection::SystemBus, name).isConnected();
        --g_connecting;
        QMetaObject::invokeMethod(
            link.get(), [name, connected, link] {
                if (link->watch)
                    link->watch->onBusConnected(name, connected);
                else
                    QDBusConnection::disconnectFromBus(name);
            },
            Qt::QueuedConnection);
    }).detach();
}

void DBusNetworkManagerWatch::onBusConnected(const QString &name, bool connected)
{
    d->connecting = false;
    if (!connected) {
        QDBusConnection::disconnectFromBus(name); // so that the next try starts afresh
        lose(SourceState::NoBus);
        d->busRetry.start(d->busDelay);
        d->busDelay = nextDelay(d->busDelay, kLastBusRetryMs);
        runListings();
        return;
    }
    d->name = name;
    d->bus = QDBusConnection(name);
    d->onBus = true;
    d->busDelay = kFirstBusRetryMs;
    watchService();
    refresh();
    runListings();
}

void DBusNetworkManagerWatch::watchService()
{
    d->serviceWatch = std::make_unique<QDBusServiceWatcher>(kNetworkManagerService, d->bus, QDBusServiceWatcher::WatchForOwnerChange);
    connect(d->serviceWatch.get(), &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) {
                if (newOwner.isEmpty())
                    lose(SourceState::NoService);
                else
                    refreshSoon();
            });
    // Any sender and any path: a sender named here would make Qt ask the bus for its owner,
    // waiting. A signal only makes the watch ask NetworkManager again.
    d->bus.connect(QString(), QString(), kProperties, QStringLiteral("PropertiesChanged"), this,
                   SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
    d->bus.connect(QString(), QString(), kActive, QStringLiteral("StateChanged"), this, SLOT(onStateChanged(uint, uint)));
    d->bus.connect(QString(), kRootPath, kObjectManager, QStringLiteral("InterfacesAdded"), this, SLOT(onObjectsChanged()));
    d->bus.connect(QString(), kRootPath, kObjectManager, QStringLiteral("InterfacesRemoved"), this, SLOT(onObjectsChanged()));
}

void DBusNetworkManagerWatch::busLost()
{
    d->serviceWatch.reset();
    QDBusConnection::disconnectFromBus(d->name);
    d->onBus = false;
    d->inFlight = false;
    d->again = false;
    d->readRetry.stop();
    lose(SourceState::NoBus);
    d->busDelay = kFirstBusRetryMs;
    d->busRetry.start(d->busDelay);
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
    if (!d->onBus)
        return;
    if (d->inFlight) {
        d->again = true;
        return;
    }
    d->inFlight = true;
    d->readRetry.stop();
    const QDBusMessage call = callOf(kRootPath, kObjectManager, QStringLiteral("GetManagedObjects"));
    auto *watcher = new QDBusPendingCallWatcher(d->bus.asyncCall(call, kCallTimeoutMs), this);
    const QString name = d->name;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, name](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        if (name != d->name || !d->onBus)
            return; // an answer on a connection given up
        d->inFlight = false;
        onObjectsRead(w->reply());
        if (std::exchange(d->again, false))
            refresh();
    });
}

void DBusNetworkManagerWatch::onObjectsRead(const QDBusMessage &reply)
{
    if (reply.type() == QDBusMessage::ReplyMessage) {
        if (const std::optional<QList<ActiveConnection>> answer = ReadActiveConnections(reply)) {
            d->readDelay = kFirstReadRetryMs;
            setState(SourceState::Watched);
            takeAnswer(*answer);
            return;
        }
        lose(SourceState::WrongShape);
    } else {
        const SourceState why = failureState(reply, d->bus.isConnected());
        if (why == SourceState::NoBus) {
            busLost();
            return;
        }
        lose(why);
        if (why == SourceState::NoService)
            return; // asked again when the service appears
    }
    d->readRetry.start(d->readDelay);
    d->readDelay = nextDelay(d->readDelay, kLastReadRetryMs);
}

// While an answer is kept, a service that reports a kept connection again continues it (a
// kept connection it no longer reports ended when the source went away, at the latest); an
// answer with none of them waits for the end of the grace period (a restarted service may take
// a moment to report the connections it took over).
void DBusNetworkManagerWatch::takeAnswer(const QList<ActiveConnection> &answer)
{
    if (d->keeping) {
        if (!reportsAny(answer, d->active)) {
            d->heard = answer;
            return;
        }
        d->keeping = false;
        d->keep.stop();
        d->endedLost = !reportsAll(answer, d->active);
    } else if (!sameAnswer(answer, d->active)) {
        d->endedLost = false;
    }
    const bool differs = !sameAnswer(answer, d->active);
    d->active = answer;
    if (differs)
        emit changed();
}

// The source cannot be used now: an active connection's answer is kept a while, for a service
// or bus that comes back at once.
void DBusNetworkManagerWatch::lose(SourceState why)
{
    setState(why);
    if (d->keeping)
        return;
    if (!d->active.isEmpty()) {
        d->keeping = true;
        d->heard.clear();
        d->lostAt.start();
        d->keep.start();
        return;
    }
    takeAnswer({});
}

// The grace period is over: the line went down when the source went away; what was heard
// since is the answer from now on.
void DBusNetworkManagerWatch::endKeptAnswer()
{
    if (!d->keeping)
        return;
    d->keeping = false;
    d->endedLost = true;
    d->active = std::exchange(d->heard, {});
    emit changed();
}

void DBusNetworkManagerWatch::setState(SourceState state)
{
    if (state == d->state)
        return;
    d->state = state;
    emit stateChanged(state);
}

void DBusNetworkManagerWatch::listConnectionIds(QObject *context,
                                                std::function<void(const QStringList &, SourceState)> done)
{
    auto listing = std::make_shared<Listing>();
    listing->context = context;
    listing->done = std::move(done);
    d->listings.append(listing);
    if (!d->started)
        start();
    else if (!d->connecting)
        runListings();
}

// The listings asked for: each asks for the profiles, then for each profile's settings.
void DBusNetworkManagerWatch::runListings()
{
    const auto listings = std::exchange(d->listings, {});
    for (const std::shared_ptr<Listing> &l : listings) {
        if (!d->onBus) {
            l->state = SourceState::NoBus;
            l->finish();
            continue;
        }
        auto *watcher = new QDBusPendingCallWatcher(
            d->bus.asyncCall(callOf(kSettingsPath, kSettings, QStringLiteral("ListConnections")), kCallTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, l](QDBusPendingCallWatcher *w) {
            w->deleteLater();
            const QDBusMessage reply = w->reply();
            const std::optional<QStringList> paths = reply.type() == QDBusMessage::ReplyMessage ? ReadObjectPaths(reply) : std::nullopt;
            if (!paths) {
                l->state = reply.type() == QDBusMessage::ReplyMessage ? SourceState::WrongShape : failureState(reply, true);
                l->finish();
                return;
            }
            l->waiting = int(paths->size());
            if (paths->isEmpty())
                l->finish();
            for (const QString &path : *paths) {
                auto *one = new QDBusPendingCallWatcher(
                    d->bus.asyncCall(callOf(path, kConnection, QStringLiteral("GetSettings")), kCallTimeoutMs), this);
                connect(one, &QDBusPendingCallWatcher::finished, this, [l](QDBusPendingCallWatcher *w) {
                    w->deleteLater();
                    // A profile that cannot be read is left out.
                    const std::optional<QString> id = ReadConnectionId(w->reply());
                    if (id && !id->isEmpty() && !l->ids.contains(*id))
                        l->ids.append(*id);
                    if (--l->waiting == 0)
                        l->finish();
                });
            }
        });
    }
}

} // namespace linjemon
