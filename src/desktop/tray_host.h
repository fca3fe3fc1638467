#pragma once
// Whether the desktop hosts tray icons now, and word when that changes: a StatusNotifierItem
// host on the session bus (waybar, a panel, an X11 SNI tray), or an XEmbed tray on X11.
//
// A bar usually starts beside the program, not before it, and may be restarted; so the answer
// is followed for the program's whole life, never asked once.

#include <QObject>
#include <QTimer>

#include <cstdint>

class QDBusServiceWatcher;
class QDBusPendingCallWatcher;

namespace linjemon {

class TrayHostWatch : public QObject {
    Q_OBJECT
public:
    explicit TrayHostWatch(QObject *parent = nullptr);

    bool statusNotifierHost() const { return m_statusNotifier; }
    bool xembedTray() const { return m_xembed; }
    bool any() const { return m_statusNotifier || m_xembed; }
    // The desktop has answered whether there is a host: until then any() is false for want of
    // an answer, not because there is none.
    bool settled() const { return m_settled; }

signals:
    // any(), statusNotifierHost() or xembedTray() changed, or the first answer came.
    void changed();

private slots:
    void askStatusNotifierWatcher();

private:
    void onWatcherAnswer(QDBusPendingCallWatcher *call);
    void lookForXembedTray();
    bool setState(bool statusNotifier, bool xembed);

    QDBusServiceWatcher *m_serviceWatch = nullptr;
    QTimer m_xembedPoll;
    bool m_statusNotifier = false;
    bool m_xembed = false;
    bool m_asking = false;
    bool m_askAgain = false;
    bool m_settled = false;
    uint32_t m_trayAtom = 0; // the X11 tray selection's atom, once known
};

} // namespace linjemon
