#pragma once
// The icon in the notification area.

#include <QIcon>
#include <QObject>
#include <QString>

class QMenu;
class QSystemTrayIcon;

namespace linjemon {

class TrayIcon : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~TrayIcon() override = default;

    virtual bool isAvailable() const = 0;          // a tray host is running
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
};

// The real tray icon (StatusNotifierItem or XEmbed tray, whichever the desktop offers).
class QtTrayIcon : public TrayIcon {
    Q_OBJECT
public:
    explicit QtTrayIcon(QObject *parent = nullptr);
    bool isAvailable() const override;
    void setIcon(const QIcon &icon) override;
    void setToolTip(const QString &text) override;
    void setContextMenu(QMenu *menu) override;
    void show() override;
    void hide() override;
    void showMessage(const QString &title, const QString &text, bool warning) override;

private:
    QSystemTrayIcon *m_icon;
};

// The program's own pictures: frame 0 is the idle icon, 1..13 the animation frames
// (ICON_1 .. ICON_13) shown while online.
QIcon TrayPicture(int frame);

} // namespace linjemon
