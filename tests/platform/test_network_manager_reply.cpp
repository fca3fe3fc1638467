// Reading NetworkManager's answers of every shape, each sent over a real peer-to-peer D-Bus
// connection so that it is read as Qt hands over one from the system bus.

#include "platform/network_manager_reply.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServer>
#include <QDBusVirtualObject>
#include <QSignalSpy>
#include <QTest>

using namespace linjemon;

namespace {

using Properties = QMap<QString, QVariantMap>;
using Objects = QMap<QDBusObjectPath, Properties>;

// The interface names are used as the keys of each object's Properties map, as GetManagedObjects
// nests them.
const QString kActive = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
const QString kDevice = QStringLiteral("org.freedesktop.NetworkManager.Device");

// Answers every method call, whatever its path or member, with the stored arguments; introspection
// returns nothing.
class Answerer : public QDBusVirtualObject {
public:
    QVariantList arguments;
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        // The reply is built from the incoming call, so the client's pending call is matched to
        // it.
        return QDBusConnection(connection).send(message.createReply(arguments));
    }
};

// The paths are sent as a list of QDBusObjectPath, an array of object paths on the wire, unlike
// the QStringList that the "Devices texts" row sends.
QVariant paths(const QStringList &list)
{
    QList<QDBusObjectPath> out;
    for (const QString &p : list)
        out.append(QDBusObjectPath(p));
    return QVariant::fromValue(out);
}

// One active connection on device /d/0, with `active` overriding its properties and `device`
// the device's.
Objects oneConnection(const QVariantMap &active, const QVariantMap &device)
{
    // Defaults: Id "Hjemme", State 2 as an unsigned number, and Devices holding only "/d/0".
    QVariantMap a {{QStringLiteral("Id"), QStringLiteral("Hjemme")},
                   {QStringLiteral("State"), QVariant::fromValue(2u)},
                   {QStringLiteral("Devices"), paths({QStringLiteral("/d/0")})}};
    for (auto i = active.begin(); i != active.end(); ++i) {
        // An invalid QVariant in `active` deletes that key, as the "Devices missing" row does; any
        // other value replaces the default.
        if (i.value().isValid())
            a.insert(i.key(), i.value());
        else
            a.remove(i.key());
    }
    // The device's Metered defaults to 1 unsigned, which reads as metered; `device` can only
    // replace or add keys, never remove them.
    QVariantMap d {{QStringLiteral("Metered"), QVariant::fromValue(1u)}};
    for (auto i = device.begin(); i != device.end(); ++i)
        d.insert(i.key(), i.value());
    // Two objects come back: the active connection at /a/0 and the device it names at /d/0.
    return {{QDBusObjectPath(QStringLiteral("/a/0")), {{kActive, a}}},
            {QDBusObjectPath(QStringLiteral("/d/0")), {{kDevice, d}}}};
}

// A map whose keys and values have the types given, written by hand.
QVariant handMap(QMetaType key, QMetaType value, const QVariant &k, const QVariant &v)
{
    // The map is built by hand, so its signature can use key and value types that a typed QMap in
    // the rows could not, such as int keys.
    QDBusArgument arg;
    arg.beginMap(key, value);
    arg.beginMapEntry();
    arg.appendVariant(k);
    arg.appendVariant(v);
    arg.endMapEntry();
    arg.endMap();
    return QVariant::fromValue(arg);
}

QString described(const std::optional<QList<ActiveConnection>> &list)
{
    // A nullopt result shows as "not understood" and an empty list as "", so those two cases are
    // told apart.
    if (!list)
        return QStringLiteral("not understood");
    QStringList out;
    for (const ActiveConnection &a : *list)
        out.append(QStringLiteral("%1 %2%3").arg(a.id).arg(a.state).arg(a.metered ? " metered" : ""));
    return out.join(u',');
}

} // namespace

class TestNetworkManagerReply : public QObject {
    Q_OBJECT

    QDBusServer *m_server = nullptr;
    Answerer m_answerer;
    // The server-side connection is kept here once it comes in; the Answerer is registered on it.
    std::unique_ptr<QDBusConnection> m_served;
    // A disconnected placeholder until initTestCase connects to the peer.
    QDBusConnection m_client {QString()};

    // Each call stores the next answer first; the call goes to /o on a peer connection with no
    // service name, and it reaches the Answerer registered at "/" with SubPath.
    QDBusMessage sent(const QVariantList &arguments)
    {
        m_answerer.arguments = arguments;
        QDBusPendingCallWatcher watcher(m_client.asyncCall(
            QDBusMessage::createMethodCall(QString(), QStringLiteral("/o"), QStringLiteral("x.y"), QStringLiteral("Get"))));
        QSignalSpy done(&watcher, &QDBusPendingCallWatcher::finished);
        // The wait happens only if the call is unfinished, since a finished call's signal would
        // not come again and the wait would last the full 5 s.
        if (!watcher.isFinished())
            done.wait(5000);
        return watcher.reply();
    }

private slots:
    void initTestCase()
    {
        // The typed maps and the path list must be registered with D-Bus before the rows can
        // marshal them.
        qDBusRegisterMetaType<Properties>();
        qDBusRegisterMetaType<Objects>();
        qDBusRegisterMetaType<QList<QDBusObjectPath>>();
        // A private server on a Unix socket in /tmp; no session or system bus is used.
        m_server = new QDBusServer(QStringLiteral("unix:tmpdir=/tmp"), this);
        connect(m_server, &QDBusServer::newConnection, this, [this](const QDBusConnection &c) {
            m_served = std::make_unique<QDBusConnection>(c);
            m_served->registerVirtualObject(QStringLiteral("/"), &m_answerer, QDBusConnection::SubPath);
        });
        m_client = QDBusConnection::connectToPeer(m_server->address(), QStringLiteral("reply-test"));
        QVERIFY(m_client.isConnected());
        // newConnection comes through the event loop, which QTRY_VERIFY runs until m_served is
        // set.
        QTRY_VERIFY(m_served);
    }

    // Each shape of GetManagedObjects' answer, and what is read of it.
    void activeConnections_data()
    {
        QTest::addColumn<QVariantList>("answer");
        QTest::addColumn<QString>("read");
        const QVariantMap none;
        const auto whole = [](const Objects &o) { return QVariantList {QVariant::fromValue(o)}; };
        QTest::newRow("metered connection") << whole(oneConnection(none, none)) << "Hjemme 2 metered";
        // A device Metered of 4 yields no " metered", where the default 1 does.
        QTest::newRow("guessed not metered") << whole(oneConnection(none, {{"Metered", QVariant::fromValue(4u)}}))
                                             << "Hjemme 2";
        // A device path missing from the objects is read as not metered rather than refused.
        QTest::newRow("device not among the objects")
            << whole(oneConnection({{"Devices", paths({"/d/9"})}}, none)) << "Hjemme 2";
        QTest::newRow("no objects") << whole({}) << "";
        QTest::newRow("Id a number") << whole(oneConnection({{"Id", 7}}, none)) << "not understood";
        QTest::newRow("State a text") << whole(oneConnection({{"State", "2"}}, none)) << "not understood";
        // A signed 2 is refused; State must be an unsigned number, as in the default.
        QTest::newRow("State signed") << whole(oneConnection({{"State", 2}}, none)) << "not understood";
        QTest::newRow("Devices missing") << whole(oneConnection({{"Devices", QVariant()}}, none)) << "not understood";
        QTest::newRow("Devices texts") << whole(oneConnection({{"Devices", QStringList {"/d/0"}}}, none))
                                       << "not understood";
        QTest::newRow("Devices one path")
            << whole(oneConnection({{"Devices", QVariant::fromValue(QDBusObjectPath("/d/0"))}}, none)) << "not understood";
        QTest::newRow("Devices numbers") << whole(oneConnection({{"Devices", QVariant::fromValue(QList<int> {1, 2})}}, none))
                                         << "not understood";
        QTest::newRow("Devices a map") << whole(oneConnection({{"Devices", QVariantMap {{"a", 1}}}}, none))
                                       << "not understood";
        QTest::newRow("Metered a text") << whole(oneConnection(none, {{"Metered", "yes"}})) << "not understood";
        // The four rows below break the outer shape: a bare number, no argument, an extra
        // argument, and object keys that are ints.
        QTest::newRow("a number, not a map") << QVariantList {42} << "not understood";
        QTest::newRow("no argument") << QVariantList {} << "not understood";
        QTest::newRow("two arguments") << QVariantList {QVariant::fromValue(oneConnection(none, none)), 1}
                                       << "not understood";
        QTest::newRow("number keys")
            << QVariantList {handMap(QMetaType::fromType<int>(), QMetaType::fromType<Properties>(), 1,
                                     QVariant::fromValue(Properties {{kActive, {{"Id", "x"}}}}))}
            << "not understood";
        // The value under the interface name is a number instead of a property map, so the answer
        // is one level too shallow.
        QTest::newRow("too shallow")
            << QVariantList {handMap(QMetaType::fromType<QDBusObjectPath>(), QMetaType::fromType<QVariantMap>(),
                                     QVariant::fromValue(QDBusObjectPath("/a/0")), QVariantMap {{kActive, 1}})}
            << "not understood";
        // The property map is keyed by numbers instead of property names.
        QTest::newRow("property keys numbers")
            << QVariantList {handMap(
                   QMetaType::fromType<QDBusObjectPath>(), QMetaType::fromType<QVariantMap>(),
                   QVariant::fromValue(QDBusObjectPath("/a/0")),
                   QVariantMap {{kActive, handMap(QMetaType::fromType<int>(), QMetaType::fromType<QDBusVariant>(), 1, QVariant::fromValue(QDBusVariant(QStringLiteral("x"))))}})}
            << "not understood";
    }

    void activeConnections()
    {
        QFETCH(QVariantList, answer);
        QFETCH(QString, read);
        const QDBusMessage reply = sent(answer);
        // The reply must be a real reply, so every "not understood" comes from the reader and not
        // from a failed call.
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(described(ReadActiveConnections(reply)), read);
    }

    // The profile list and a profile's name, in their shapes and others.
    void profiles_data()
    {
        QTest::addColumn<QVariantList>("answer");
        QTest::addColumn<QString>("paths");
        QTest::addColumn<QString>("id");
        const auto settings = [](const QVariant &id) {
            return QVariantList {QVariant::fromValue(Properties {{"connection", {{"id", id}}}})};
        };
        // Both readers see the same reply; each row fits at most one of them.
        QTest::newRow("paths") << QVariantList {paths({"/s/1", "/s/2"})} << "/s/1 /s/2"
                               << "not understood";
        QTest::newRow("texts") << QVariantList {QStringList {"/s/1"}} << "not understood"
                               << "not understood";
        QTest::newRow("settings") << settings(QStringLiteral("Hjemme")) << "not understood"
                                  << "Hjemme";
        // Settings with no "connection" group give an empty id that is still read, not a failure.
        QTest::newRow("settings without id") << QVariantList {QVariant::fromValue(Properties {{"ipv4", {}}})}
                                             << "not understood"
                                             << "";
        QTest::newRow("id a number") << settings(3) << "not understood"
                                     << "not understood";
        QTest::newRow("nothing") << QVariantList {} << "not understood"
                                 << "not understood";
    }

    void profiles()
    {
        QFETCH(QVariantList, answer);
        QFETCH(QString, paths);
        QFETCH(QString, id);
        const QDBusMessage reply = sent(answer);
        const std::optional<QStringList> p = ReadObjectPaths(reply);
        // A list that is read joins with spaces, as "/s/1 /s/2".
        QCOMPARE(p ? p->join(u' ') : QStringLiteral("not understood"), paths);
        const std::optional<QString> i = ReadConnectionId(reply);
        QCOMPARE(i ? *i : QStringLiteral("not understood"), id);
    }
};

QTEST_MAIN(TestNetworkManagerReply)
#include "test_network_manager_reply.moc"
