/*
 * Sends a message to the notification daemon on the session bus without waiting, and reports
 * failure through a callback. The callback runs at once when there is no bus, or later when the
 * call ends in an error or a timeout. TellUser tries the tray balloon first and falls back to the
 * daemon, so the callback runs only when neither shows the message.
 */
#include "platform/desktop_notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QStringList>
#include <QVariantMap>

namespace linjemon {

namespace {
const QString kNotificationsService = QStringLiteral("org.freedesktop.Notifications");
constexpr int kShownMs = 10000; // as long as the tray's balloon
constexpr int kAnswerMs = 5000; // a daemon that has not answered by then has not shown it
} // namespace

void DBusNotifications::notify(const QString &title, const QString &text, bool warning,
                               std::function<void()> undelivered)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        undelivered();
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kNotificationsService, QStringLiteral("/org/freedesktop/Notifications"),
                                                       kNotificationsService, QStringLiteral("Notify"));
    QVariantMap hints;
    // Urgency 2 is critical and 1 is normal, by the notification spec.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(warning ? 2 : 1)));
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("org.example.linjemon.Linjemon"));
    // Notify's arguments in order: app name, 0 to replace no earlier message, icon, summary, body,
    // no actions, hints and the display time in ms.
    call << QStringLiteral("Linjemon") << uint(0) << QStringLiteral("linjemon") << title << text << QStringList()
         << hints << int(kShownMs);
    auto *answer = new QDBusPendingCallWatcher(bus.asyncCall(call, kAnswerMs));
    QObject::connect(answer, &QDBusPendingCallWatcher::finished, answer,
                     [undelivered = std::move(undelivered)](QDBusPendingCallWatcher *w) {
                         // Any error reply, the 5 s timeout included, counts as not shown.
                         if (w->isError())
                             undelivered();
                         w->deleteLater();
                     });
}

void TellUser(const MessageBalloon &balloon, DesktopNotifications *notifications, const QString &title,
              const QString &text, bool warning, std::function<void()> unshown)
{
    if (balloon && balloon(title, text, warning))
        return;
    if (notifications)
        notifications->notify(title, text, warning, std::move(unshown));
    else
        unshown();
}

} // namespace linjemon
