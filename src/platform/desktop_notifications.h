#pragma once
// Messages for the user when no tray icon can show them: the desktop's notification daemon
// (org.freedesktop.Notifications on the session bus).

#include <QString>

#include <functional>

namespace linjemon {

class TrayIcon;

class DesktopNotifications {
public:
    virtual ~DesktopNotifications() = default;
    // Sends the message without waiting for the daemon. `undelivered` is called (at once, or
    // when the bus answers) when there is no bus or no daemon took it.
    virtual void notify(const QString &title, const QString &text, bool warning,
                        std::function<void()> undelivered)
        = 0;
};

class DBusNotifications : public DesktopNotifications {
public:
    void notify(const QString &title, const QString &text, bool warning, std::function<void()> undelivered) override;
};

// A message for the user: the tray icon's balloon while an icon is shown, otherwise the desktop's
// notification daemon. `unshown` is called when neither took it (no icon, no daemon or no bus).
void TellUser(TrayIcon *tray, DesktopNotifications *notifications, const QString &title, const QString &text,
              bool warning, std::function<void()> unshown);

} // namespace linjemon
