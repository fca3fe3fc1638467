#include "desktop/tray_host.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

namespace linjemon {

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kWatcherInterface = QStringLiteral("org.kde.StatusNotifierWatcher");

// How often an X11 tray's selection is looked at: a cheap round trip to the X server.
constexpr int kXembedPollMs = 2000;
// A bus call that takes longer is taken as "no host"; the next change or poll asks again.
constexpr int kBusTimeoutMs = 3000;

// The screen number of DISPLAY (":0.1" is screen 1), as the tray's selection is named by it.
int screenNumber()
{
    const QByteArray display = qgetenv("DISPLAY");
    const int colon = display.lastIndexOf(':');
    const int dot = display.indexOf('.', colon < 0 ? 0 : colon);
    if (dot < 0)
        return 0;
    bool ok = false;
    const int n = display.mid(dot + 1).toInt(&ok);
    return ok && n >= 0 ? n : 0;
}

} // namespace

TrayHostWatch::TrayHostWatch(QObject *parent)
    : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        m_serviceWatch = new QDBusServiceWatcher(kWatcherService, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(m_serviceWatch, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this] { askStatusNotifierWatcher(); });
        for (const char *signal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"})
            bus.connect(kWatcherService, kWatcherPath, kWatcherInterface, QLatin1String(signal), this,
                        SLOT(askStatusNotifierWatcher()));
        askStatusNotifierWatcher();
    } else {
        m_settled = true; // no session bus: no StatusNotifierItem host to wait for
    }
    if (QGuiApplication::platformName() == u"xcb") {
        m_xembedPoll.setInterval(kXembedPollMs);
        connect(&m_xembedPoll, &QTimer::timeout, this, &TrayHostWatch::lookForXembedTray);
        m_xembedPoll.start();
        lookForXembedTray();
    }
}

// Asks the watcher, without waiting for it, whether a host has registered. Questions that come
// while one is out are folded into one more question once it is answered.
void TrayHostWatch::askStatusNotifierWatcher()
{
    if (m_asking) {
        m_askAgain = true;
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage get = QDBusMessage::createMethodCall(kWatcherService, kWatcherPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << kWatcherInterface << QStringLiteral("IsStatusNotifierHostRegistered");
    m_asking = true;
    auto *call = new QDBusPendingCallWatcher(bus.asyncCall(get, kBusTimeoutMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &TrayHostWatch::onWatcherAnswer);
}

void TrayHostWatch::onWatcherAnswer(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    m_asking = false;
    const QDBusPendingReply<QDBusVariant> reply = *call;
    const bool host = !reply.isError() && reply.value().variant().toBool();
    const bool first = !m_settled;
    m_settled = true;
    if (!setState(host, m_xembed) && first)
        emit changed();
    if (m_askAgain) {
        m_askAgain = false;
        askStatusNotifierWatcher();
    }
}

void TrayHostWatch::lookForXembedTray()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *conn = x11 ? x11->connection() : nullptr;
    if (!conn)
        return;
    if (m_trayAtom == XCB_NONE) {
        const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screenNumber());
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, uint16_t(name.size()), name.constData()), nullptr);
        if (!atom)
            return;
        m_trayAtom = atom->atom;
        std::free(atom);
    }
    xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(conn, xcb_get_selection_owner(conn, m_trayAtom), nullptr);
    const bool present = owner && owner->owner != XCB_NONE;
    std::free(owner);
    setState(m_statusNotifier, present);
}

// Says changed() when the state did change; returns whether it did.
bool TrayHostWatch::setState(bool statusNotifier, bool xembed)
{
    if (statusNotifier == m_statusNotifier && xembed == m_xembed)
        return false;
    m_statusNotifier = statusNotifier;
    m_xembed = xembed;
    emit changed();
    return true;
}

} // namespace linjemon
