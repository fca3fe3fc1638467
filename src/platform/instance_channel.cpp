/*
 * Lets a second start hand a window request to the program already running on the same data
 * directory, over a per-user local socket and over the session bus. InstanceServer listens on
 * both. Socket lines reach answer and bus calls reach ApplicationInterface, and both end in
 * request, which checks the name and whether windows can be shown. request then emits
 * showRequested later, from the event loop. HandToRunningProgram is the asking side: it tries the
 * socket and falls back to the bus only when nothing answered there.
 */
#include "platform/instance_channel.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace linjemon {

namespace {

constexpr int kAnswerTimeoutMs = 3000;
// Longest request line accepted, its line end included.
constexpr qint64 kMaxRequest = 64;

const QStringList &showableWindows()
{
    static const QStringList names = {QStringLiteral("summary"), QStringLiteral("reports"),
                                      QStringLiteral("budget"), QStringLiteral("setup")};
    return names;
}

// The data directory's own part of every channel name: 16 hex digits of a hash of its path.
QByteArray dirKey(const QString &dataDir)
{
    // SHA-1 of the path's bytes as hex, cut to its first 16 characters, so each directory gets its
    // own channel names.
    return QCryptographicHash::hash(QFile::encodeName(dataDir), QCryptographicHash::Sha1).toHex().left(16);
}

QString socketPath(const QString &dataDir)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // A file named linjemon-<16 hex digits>.socket in the user's runtime directory.
    return QDir(runtime).filePath(QStringLiteral("linjemon-%1.socket").arg(QLatin1String(dirKey(dataDir))));
}

QString objectPath() { return QLatin1Char('/') + AppId().replace(QLatin1Char('.'), QLatin1Char('/')); }

// org.freedesktop.Application, as desktop launchers call it: Activate shows the summary,
// ActivateAction the window the action names.
class ApplicationInterface : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit ApplicationInterface(InstanceServer *server)
        : QObject(server)
        , m_server(server)
    { }

public slots:
    Q_SCRIPTABLE void Activate(const QVariantMap &platformData)
    {
        Q_UNUSED(platformData);
        take(QStringLiteral("summary"));
    }
    Q_SCRIPTABLE void Open(const QStringList &uris, const QVariantMap &platformData)
    {
        Q_UNUSED(uris);
        Q_UNUSED(platformData);
        // The URIs are not used; opening anything only shows the summary.
        take(QStringLiteral("summary"));
    }
    Q_SCRIPTABLE void ActivateAction(const QString &action, const QVariantList &parameter,
                                     const QVariantMap &platformData)
    {
        Q_UNUSED(parameter);
        Q_UNUSED(platformData);
        // An unknown action gets an InvalidArgs error reply rather than a silent success.
        if (!IsShowableWindow(action)) {
            sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("no such action: ") + action);
            return;
        }
        take(action);
    }

private:
    void take(const QString &window)
    {
        // Callers pass only known windows, so a refusal here means the program cannot show windows
        // now.
        if (!m_server->request(window))
            sendErrorReply(QDBusError::NotSupported, QStringLiteral("Linjemon runs without a display"));
    }
    InstanceServer *m_server;
};

} // namespace

bool IsShowableWindow(const QString &name) { return showableWindows().contains(name); }

QString AppId() { return QStringLiteral("org.example.linjemon.Linjemon"); }

QString InstanceBusName(const QString &dataDir)
{
    return AppId() + QStringLiteral(".Dir") + QLatin1String(dirKey(dataDir));
}

InstanceServer::InstanceServer(const QString &dataDir, bool defaultDir, QObject *parent)
    : QObject(parent)
{
    // The caller holds the data directory's lock, so a socket left by a killed program is stale.
    m_socket = new QLocalServer(this);
    m_socket->setSocketOptions(QLocalServer::UserAccessOption);
    const QString path = socketPath(dataDir);
    // Removes a socket file left at the path, so listen does not fail on it.
    QLocalServer::removeServer(path);
    // When listen fails, no connection is handled and socketListening reports false; the bus
    // channel is still set up.
    if (m_socket->listen(path))
        connect(m_socket, &QLocalServer::newConnection, this, &InstanceServer::onConnection);

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    auto *app = new ApplicationInterface(this);
    // ExportScriptableSlots exports only the interface's Q_SCRIPTABLE slots.
    if (!bus.registerObject(objectPath(), app, QDBusConnection::ExportScriptableSlots))
        return;
    QStringList names = {InstanceBusName(dataDir)};
    if (defaultDir)
        names << AppId();
    for (const QString &name : names) {
        // Never queued behind another owner: a name held by someone else is simply not ours.
        const auto reply = bus.interface()->registerService(name, QDBusConnectionInterface::DontQueueService,
                                                            QDBusConnectionInterface::DontAllowReplacement);
        if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered)
            ++m_busNames;
    }
}

InstanceServer::~InstanceServer()
{
    if (m_socket)
        m_socket->close();
}

bool InstanceServer::socketListening() const { return m_socket && m_socket->isListening(); }

bool InstanceServer::request(const QString &window)
{
    // Checked before queueing, so the caller learns at once whether the request was taken.
    if (!m_canShow || !IsShowableWindow(window))
        return false;
    // Shown from the event loop: a window opened here would run its own loop before the asker
    // has its answer.
    QMetaObject::invokeMethod(
        this, [this, window] { emit showRequested(window); }, Qt::QueuedConnection);
    return true;
}

void InstanceServer::onConnection()
{
    // Takes every pending connection, and each socket deletes itself once it disconnects.
    while (QLocalSocket *socket = m_socket->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
        // Data that has already arrived is answered now, without waiting for a further readyRead.
        if (socket->bytesAvailable() > 0)
            answer(socket);
    }
}

// A request is one line, "show WINDOW"; the answer "ok" or "no REASON". Anything longer or
// other is refused and the connection closed.
void InstanceServer::answer(QLocalSocket *socket)
{
    if (!socket->canReadLine()) {
        // No line end yet: once more than the limit has arrived without one, the line can never be
        // accepted, so the connection is dropped; otherwise it waits for more.
        if (socket->bytesAvailable() > kMaxRequest)
            socket->disconnectFromServer();
        return;
    }
    // The whole line, its end included, within the limit: a longer one is refused, not cut.
    const QByteArray whole = socket->readLine(kMaxRequest + 2);
    const QByteArray line = whole.trimmed();
    QByteArray reply;
    if (whole.size() > kMaxRequest || !whole.endsWith('\n'))
        reply = "no request too long\n";
    else if (!line.startsWith("show "))
        reply = "no unknown request\n";
    else if (request(QString::fromLatin1(line.mid(5))))
        reply = "ok\n";
    else
        reply = m_canShow ? "no unknown window\n" : "no display\n";
    socket->write(reply);
    socket->flush();
    socket->disconnectFromServer();
}

namespace {

// Whether the program on the socket answered; `taken` says what it answered.
bool handOverSocket(const QString &dataDir, const QString &window, bool *taken, QString *why)
{
    *taken = false;
    QLocalSocket socket;
    socket.connectToServer(socketPath(dataDir));
    // With no server, or none within 3 s, the caller can still try the bus.
    if (!socket.waitForConnected(kAnswerTimeoutMs)) {
        *why = socket.errorString();
        return false;
    }
    socket.write("show " + window.toLatin1() + '\n');
    socket.flush();
    // Waits up to 3 s for each chunk until a whole line has come.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kAnswerTimeoutMs)) {
            *why = QStringLiteral("no answer");
            return false;
        }
    }
    const QByteArray answer = socket.readLine(kMaxRequest).trimmed();
    *taken = answer == "ok";
    // "no display" gets its own wording; other refusals pass on the text after "no ", such as
    // "unknown window".
    if (!*taken)
        *why = answer == "no display" ? QStringLiteral("it runs without a display") : QString::fromLatin1(answer.mid(3));
    return true;
}

bool handOverBus(const QString &dataDir, const QString &window, QString *why)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(InstanceBusName(dataDir), objectPath(),
                                                       QStringLiteral("org.freedesktop.Application"),
                                                       QStringLiteral("ActivateAction"));
    call << window << QVariant::fromValue(QVariantList()) << QVariantMap();
    const QDBusMessage reply = bus.call(call, QDBus::Block, kAnswerTimeoutMs);
    // A plain reply means ActivateAction took the window; an error reply carries the reason.
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    *why = reply.errorMessage();
    return false;
}

} // namespace

bool HandToRunningProgram(const QString &dataDir, const QString &window, QString *why)
{
    QString socketWhy;
    bool taken = false;
    // A program that answered on the socket decides the outcome; the bus is asked only when the
    // socket reached nobody.
    if (handOverSocket(dataDir, window, &taken, &socketWhy)) {
        *why = socketWhy;
        return taken;
    }
    QString busWhy;
    if (handOverBus(dataDir, window, &busWhy))
        return true;
    *why = busWhy.isEmpty() ? socketWhy : busWhy;
    return false;
}

} // namespace linjemon

#include "instance_channel.moc"
