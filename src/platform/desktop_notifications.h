#pragma once
// Messages for the user when no tray icon can show them: the desktop's notification daemon
// (org.freedesktop.Notifications on the session bus).

#include <QString>

#include <functional>

namespace linjemon {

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

// Shows a message at once where the user looks (the tray icon's balloon); false when it cannot
// now (no icon shown).
using MessageBalloon = std::function<bool(const QString &title, const QString &text, bool warning)>;

// A message for the user: the balloon while it can show it, otherwise the desktop's notification
// daemon. `unshown` is called when neither took it (no icon, no daemon or no bus).
void TellUser(const MessageBalloon &balloon, DesktopNotifications *notifications, const QString &title,
              const QString &text, bool warning, std::function<void()> unshown);

} // namespace linjemon
