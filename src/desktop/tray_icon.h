#pragma once
// The icon in the notification area.

#include "platform/desktop_notifications.h"

#include <QIcon>
#include <QObject>
#include <QString>
#include <QTimer>

class QMenu;
class QSystemTrayIcon;

namespace linjemon {

class TrayIcon : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~TrayIcon() override = default;

    virtual bool isAvailable() const = 0; // a tray host is running
    // Whether the desktop has answered yet if there is a tray host; until then isAvailable() is
    // false for want of an answer, and availabilityChanged() brings the answer either way.
    virtual bool isKnown() const { return true; }
    virtual void setIcon(const QIcon &icon) = 0;
    virtual void setToolTip(const QString &text) = 0;
    // The menu shown at the mouse position on a right click.
    virtual void setContextMenu(QMenu *menu) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    // A short balloon message from the tray.
    virtual void showMessage(const QString &title, const QString &text, bool warning) = 0;

signals:
    void clicked();
    void doubleClicked();
    // A tray host came or went (isAvailable() changed), or the first answer came (isKnown()).
    void availabilityChanged(bool available);
};

class TrayHostWatch;

// The real tray icon (StatusNotifierItem or XEmbed tray, whichever the desktop offers).
//
// Qt decides once per program whether the desktop has a StatusNotifierItem host, when its first
// tray icon is made. So the QSystemTrayIcon is made only once a host is there: until then the
// picture, tooltip and menu are kept, and a host that comes later (a bar started after the
// program) gets the icon. A host that restarts gets it again from Qt itself.
//
// A host that has just registered with the StatusNotifierWatcher is still setting itself up, and
// some (gtk-sni-tray) show an item registered in that moment twice. So a host that comes after
// the program gets the icon a short while after it came; a host already there gets it at once.
class QtTrayIcon : public TrayIcon {
    Q_OBJECT
public:
    explicit QtTrayIcon(QObject *parent = nullptr);
    ~QtTrayIcon() override;
    bool isAvailable() const override;
    bool isKnown() const override { return m_known; }
    void setIcon(const QIcon &icon) override;
    void setToolTip(const QString &text) override;
    void setContextMenu(QMenu *menu) override;
    void show() override;
    void hide() override;
    void showMessage(const QString &title, const QString &text, bool warning) override;

private:
    void onHostsChanged();
    void onHostSettled();
    void makeIcon();
    void setAvailable(bool available);

    TrayHostWatch *m_hosts;
    QTimer m_hostSettle; // a host that came later, until it has had its moment to start
    QSystemTrayIcon *m_icon = nullptr;
    QIcon m_picture;
    QString m_toolTip;
    QMenu *m_menu = nullptr;
    bool m_shown = false;
    bool m_available = false;
    bool m_known = false;
};

// The program's own pictures: frame 0 is the idle icon, 1..13 the animation frames
// (ICON_1 .. ICON_13) shown while online.
QIcon TrayPicture(int frame);

// The icon's balloon, while a tray host shows the icon.
MessageBalloon TrayBalloon(TrayIcon *tray);

} // namespace linjemon
