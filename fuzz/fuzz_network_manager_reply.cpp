// Fuzzes the reading of NetworkManager's answers: whatever values an answer holds, of whatever
// shape, reading it ends, without a crash, with a list or with "not understood". The answer
// travels over a real peer-to-peer D-Bus connection inside this process, so it is read as one
// from the system bus is: demarshalled by Qt from the wire.
//
// The input is read as a program that builds the answer: its first byte picks the shape of the
// whole answer (NetworkManager's or a wrong one), and the bytes after it pick, one at a time,
// the object paths, interface and property names (mostly the ones NetworkManager uses) and
// values of any type, nested in variants, lists and maps.
#include "platform/network_manager_reply.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServer>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QEventLoop>
#include <QTimer>

#include <cstdint>
#include <cstdlib>

using namespace linjemon;

namespace {

using Properties = QMap<QString, QVariantMap>;
using Objects = QMap<QDBusObjectPath, Properties>;
using IntKeyed = QMap<int, QDBusVariant>;

class Input {
public:
    Input(const uint8_t *data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    bool atEnd() const { return m_at >= m_size; }
    uint8_t byte() { return atEnd() ? 0 : m_data[m_at++]; }
    uint32_t word()
    {
        uint32_t w = 0;
        for (int i = 0; i < 4; ++i)
            w = w << 8 | byte();
        return w;
    }
    QString text()
    {
        const int length = byte() % 12;
        QString s;
        for (int i = 0; i < length; ++i)
            s.append(QChar(u'a' + byte() % 26));
        return s;
    }
    QDBusObjectPath path()
    {
        static const char *const paths[] = {"/", "/d/0", "/d/1", "/a/0", "/a/1", "/o"};
        return QDBusObjectPath(QString::fromLatin1(paths[byte() % std::size(paths)]));
    }
    QString interfaceName()
    {
        static const char *const names[] = {"org.freedesktop.NetworkManager.Connection.Active",
                                            "org.freedesktop.NetworkManager.Device", "org.freedesktop.NetworkManager",
                                            "x"};
        const uint8_t pick = byte();
        return pick < 240 ? QString::fromLatin1(names[pick % std::size(names)]) : text();
    }
    QString propertyName()
    {
        static const char *const names[] = {"Id", "State", "Devices", "Metered", "id", "connection"};
        const uint8_t pick = byte();
        return pick < 240 ? QString::fromLatin1(names[pick % std::size(names)]) : text();
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};

QVariant value(Input &in, int depth);

QVariantMap properties(Input &in, int depth)
{
    QVariantMap map;
    for (int n = in.byte() % 5; n > 0 && !in.atEnd(); --n)
        map.insert(in.propertyName(), value(in, depth + 1));
    return map;
}

// A value of any type; lists and maps hold values made the same way, up to a depth.
QVariant value(Input &in, int depth)
{
    const uint8_t kind = depth > 6 ? in.byte() % 7 : in.byte() % 13;
    switch (kind) {
    case 0:
        return QVariant::fromValue(in.word());
    case 1:
        return QVariant::fromValue(int(in.word()));
    case 2:
        return in.text();
    case 3:
        return QVariant::fromValue(in.path());
    case 4:
        return QVariant::fromValue(bool(in.byte() & 1));
    case 5:
        return QVariant::fromValue(uint8_t(in.byte()));
    case 6:
        return QVariant::fromValue(qulonglong(in.word()) << 32 | in.word());
    case 7: {
        QList<QDBusObjectPath> paths;
        for (int n = in.byte() % 4; n > 0; --n)
            paths.append(in.path());
        return QVariant::fromValue(paths);
    }
    case 8: {
        QStringList texts;
        for (int n = in.byte() % 4; n > 0; --n)
            texts.append(in.text());
        return texts;
    }
    case 9:
        return QVariant::fromValue(QDBusVariant(value(in, depth + 1)));
    case 10:
        return properties(in, depth);
    case 11: {
        IntKeyed map;
        for (int n = in.byte() % 4; n > 0 && !in.atEnd(); --n)
            map.insert(int(in.byte()), QDBusVariant(value(in, depth + 1)));
        return QVariant::fromValue(map);
    }
    default: {
        // A structure of a few values of any type.
        QDBusArgument s;
        s.beginStructure();
        for (int n = 1 + in.byte() % 3; n > 0; --n)
            s << QDBusVariant(value(in, depth + 1));
        s.endStructure();
        return QVariant::fromValue(s);
    }
    }
}

Objects objects(Input &in)
{
    Objects all;
    for (int n = in.byte() % 6; n > 0 && !in.atEnd(); --n) {
        Properties &interfaces = all[in.path()];
        for (int m = 1 + in.byte() % 2; m > 0 && !in.atEnd(); --m)
            interfaces.insert(in.interfaceName(), properties(in, 0));
    }
    return all;
}

// The arguments of the answer.
QVariantList answer(Input &in)
{
    switch (in.byte() % 8) {
    case 0:
    case 1:
    case 2:
        return {QVariant::fromValue(objects(in))};
    case 3: {
        QList<QDBusObjectPath> paths;
        for (int n = in.byte() % 4; n > 0; --n)
            paths.append(in.path());
        return {QVariant::fromValue(paths)};
    }
    case 4: {
        Properties settings;
        for (int n = in.byte() % 3; n > 0 && !in.atEnd(); --n)
            settings.insert(in.propertyName(), properties(in, 0));
        return {QVariant::fromValue(settings)};
    }
    case 5:
        return {QVariant::fromValue(objects(in)), value(in, 0)};
    case 6:
        return {};
    default:
        return {value(in, 0)};
    }
}

// Answers every call with the answer built from the current input.
class Answerer : public QDBusVirtualObject {
public:
    QVariantList arguments;
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        QDBusMessage reply = message.createReply(arguments);
        return QDBusConnection(connection).send(reply);
    }
};

struct Link {
    QDBusServer *server = nullptr;
    Answerer answerer;
    QDBusConnection client {QString()};
    std::unique_ptr<QDBusConnection> served;

    Link()
    {
        qDBusRegisterMetaType<Properties>();
        qDBusRegisterMetaType<Objects>();
        qDBusRegisterMetaType<IntKeyed>();
        qDBusRegisterMetaType<QList<QDBusObjectPath>>();
        server = new QDBusServer(QStringLiteral("unix:tmpdir=/tmp"));
        QObject::connect(server, &QDBusServer::newConnection, [this](const QDBusConnection &c) {
            served = std::make_unique<QDBusConnection>(c);
            served->registerVirtualObject(QStringLiteral("/"), &answerer, QDBusConnection::SubPath);
        });
        client = QDBusConnection::connectToPeer(server->address(), QStringLiteral("fuzz"));
        if (!client.isConnected())
            std::abort();
        QEventLoop loop;
        while (!served)
            loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_network_manager_reply";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static Link link;

    Input in(data, size);
    link.answerer.arguments = answer(in);
    const QDBusMessage call = QDBusMessage::createMethodCall(QString(), QStringLiteral("/o"), QStringLiteral("x.y"),
                                                             QStringLiteral("Get"));
    QDBusPendingCallWatcher watcher(link.client.asyncCall(call, 5000));
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    if (!watcher.isFinished())
        loop.exec();
    const QDBusMessage reply = watcher.reply();
    if (reply.type() != QDBusMessage::ReplyMessage)
        std::abort(); // every built answer goes over the wire

    if (const auto active = ReadActiveConnections(reply)) {
        for (const ActiveConnection &a : *active)
            if (a.id.size() > 11)
                std::abort(); // an id is one the answer held
    }
    if (const auto paths = ReadObjectPaths(reply)) {
        for (const QString &p : *paths)
            if (!p.startsWith(u'/'))
                std::abort();
    }
    ReadConnectionId(reply);
    return 0;
}
