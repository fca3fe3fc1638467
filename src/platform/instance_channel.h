#pragma once
// How a second start of the program reaches the one that runs on the same data directory.
//
// The running program listens on two channels: a local socket in the user's runtime directory
// (works without a session bus) and a name on the session bus with the desktop's
// org.freedesktop.Application interface (what application menus and launchers call). Both are
// named after the data directory, so programs on other directories never answer for it. The
// kernel lock in the data directory stays what decides who runs; these only carry requests.

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace linjemon {

// The windows a request may ask for; "summary" is what a plain start asks for.
bool IsShowableWindow(const QString &name);

// The well-known bus name of the program on `dataDir`, and the app id the desktop entry is named
// by, which the program on the default data directory also holds.
QString InstanceBusName(const QString &dataDir);
QString AppId();

class InstanceServer : public QObject {
    Q_OBJECT
public:
    // `defaultDir`: the data directory is the one a plain start uses, so the program also holds
    // the app id's own name on the bus.
    InstanceServer(const QString &dataDir, bool defaultDir, QObject *parent = nullptr);
    ~InstanceServer() override;

    bool socketListening() const;
    bool busNameHeld() const { return m_busNames > 0; }

    // Whether a window can be shown now (not when the program runs headless); a request is
    // refused with a reason otherwise.
    void setCanShow(bool canShow) { m_canShow = canShow; }

    // Used by the bus adaptor and the socket: true when the request was taken.
    bool request(const QString &window);

signals:
    void showRequested(const QString &window);

private:
    void onConnection();
    void answer(QLocalSocket *socket);

    QLocalServer *m_socket = nullptr;
    int m_busNames = 0;
    bool m_canShow = true;
};

// In a second start: asks the program that runs on `dataDir` to show `window`. True when it
// did; otherwise `why` says what failed.
bool HandToRunningProgram(const QString &dataDir, const QString &window, QString *why);

} // namespace linjemon
