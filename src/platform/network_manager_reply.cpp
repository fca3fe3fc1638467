/*
 * Turns NetworkManager's D-Bus replies into plain values, checking the message signature and each
 * property's type before anything is taken from it. ReadActiveConnections unpacks
 * GetManagedObjects' nested map into a hash keyed by object path, then by interface, then by
 * property. For each object with the active-connection interface it reads Id, State and Devices.
 * It then looks those device paths up in the same hash to get their Metered flag and traffic
 * interface. One property of an unexpected type makes the whole answer nullopt rather than a
 * partial list; ReadObjectPaths and ReadConnectionId read the ListConnections and GetSettings
 * replies the same way.
 */
#include "platform/network_manager_reply.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QHash>
#include <QVariantMap>

namespace linjemon {

namespace {

using network_manager_names::kActive;
using network_manager_names::kDevice;

using Interfaces = QHash<QString, QVariantMap>;

// The one argument of `reply`, when the message's signature is `signature`.
std::optional<QDBusArgument> soleArgument(const QDBusMessage &reply, const char *signature)
{
    // Both the signature and the argument count must match before anything is read; the metatype
    // check then requires that Qt left the value as an unread QDBusArgument.
    if (reply.signature() != QLatin1String(signature) || reply.arguments().size() != 1)
        return std::nullopt;
    const QVariant &value = reply.arguments().constFirst();
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return std::nullopt;
    return value.value<QDBusArgument>();
}

// a{oa{sa{sv}}}, its signature checked: object path -> interface -> properties.
QHash<QString, Interfaces> managedObjects(const QDBusArgument &arg)
{
    QHash<QString, Interfaces> objects;
    arg.beginMap();
    while (!arg.atEnd()) {
        QDBusObjectPath path;
        QMap<QString, QVariantMap> interfaces;
        arg.beginMapEntry();
        arg >> path >> interfaces;
        arg.endMapEntry();
        // A path that appears twice merges its interfaces into one entry, and a later interface of
        // the same name replaces the earlier one.
        Interfaces &into = objects[path.path()];
        for (auto i = interfaces.constBegin(); i != interfaces.constEnd(); ++i)
            into.insert(i.key(), i.value());
    }
    arg.endMap();
    return objects;
}

template<typename T>
std::optional<T> typed(const QVariantMap &props, const QString &name)
{
    const QVariant value = props.value(name);
    // An absent property gives an invalid QVariant, whose metatype never equals T's, so absent and
    // wrongly typed both read as nullopt.
    if (value.metaType() != QMetaType::fromType<T>())
        return std::nullopt;
    return value.value<T>();
}

// A property of type ao: Qt hands it over unread, as an argument whose signature tells.
std::optional<QStringList> objectPaths(const QVariantMap &props, const QString &name)
{
    const QVariant value = props.value(name);
    QStringList paths;
    // The list may arrive either already converted to object paths or still as a raw argument, so
    // both forms are accepted.
    if (value.metaType() == QMetaType::fromType<QList<QDBusObjectPath>>()) {
        for (const QDBusObjectPath &p : value.value<QList<QDBusObjectPath>>())
            paths.append(p.path());
        return paths;
    }
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument arg = value.value<QDBusArgument>();
    if (arg.currentSignature() != QLatin1String("ao"))
        return std::nullopt;
    arg.beginArray();
    while (!arg.atEnd()) {
        QDBusObjectPath p;
        arg >> p;
        paths.append(p.path());
    }
    arg.endArray();
    return paths;
}

// What a connection's devices tell: whether one is metered, and the interfaces that carry the
// traffic. None when a Metered property is of another type.
struct DeviceFacts {
    bool metered = false;
    QStringList interfaces;
};
std::optional<DeviceFacts> deviceFacts(const QHash<QString, Interfaces> &objects, const QStringList &devices)
{
    DeviceFacts facts;
    for (const QString &device : devices) {
        const auto d = objects.constFind(device);
        // A device path that is missing from the answer, or lacks the device interface, is skipped
        // rather than failing the answer.
        if (d == objects.constEnd() || !d->contains(kDevice))
            continue;
        const QVariantMap &props = d->value(kDevice);
        const std::optional<uint> value = typed<uint>(props, QStringLiteral("Metered"));
        if (!value)
            return std::nullopt;
        // Once any device is metered, the connection stays metered.
        facts.metered = facts.metered || IsMetered(*value);
        // A PPP link has an interface of its own beside the modem's: that one carries the traffic.
        // A name of another type only counts no traffic.
        QString name = typed<QString>(props, QStringLiteral("IpInterface")).value_or(QString());
        // For example, with IpInterface "ppp0" and Interface "ttyUSB0", only "ppp0" is listed;
        // "Interface" is used only when IpInterface is empty, absent or not a string.
        if (name.isEmpty())
            name = typed<QString>(props, QStringLiteral("Interface")).value_or(QString());
        if (!name.isEmpty())
            facts.interfaces.append(name);
    }
    return facts;
}

} // namespace

std::optional<QList<ActiveConnection>> ReadActiveConnections(const QDBusMessage &reply)
{
    const std::optional<QDBusArgument> arg = soleArgument(reply, "a{oa{sa{sv}}}");
    if (!arg)
        return std::nullopt;
    const QHash<QString, Interfaces> objects = managedObjects(*arg);
    QList<ActiveConnection> list;
    for (auto o = objects.constBegin(); o != objects.constEnd(); ++o) {
        const auto active = o->constFind(kActive);
        if (active == o->constEnd())
            continue;
        const std::optional<QString> id = typed<QString>(*active, QStringLiteral("Id"));
        const std::optional<uint> state = typed<uint>(*active, QStringLiteral("State"));
        const std::optional<QStringList> devices = objectPaths(*active, QStringLiteral("Devices"));
        // Unreadable Devices skips deviceFacts and leaves facts empty, which the next check
        // rejects.
        const std::optional<DeviceFacts> facts = devices ? deviceFacts(objects, *devices) : std::nullopt;
        // A single malformed connection discards the whole list, so callers never see some
        // connections without the others.
        if (!id || !state || !facts)
            return std::nullopt;
        list.append(ActiveConnection {*id, *state, facts->metered, facts->interfaces});
    }
    // The answer's order is the hash's; a fixed order lets two answers be compared.
    std::sort(list.begin(), list.end(), [](const ActiveConnection &a, const ActiveConnection &b) {
        // Every field takes part in the comparison, so only identical entries compare equal and
        // the order does not depend on the hash.
        return std::tie(a.id, a.state, a.metered, a.devices) < std::tie(b.id, b.state, b.metered, b.devices);
    });
    return list;
}

std::optional<QStringList> ReadObjectPaths(const QDBusMessage &reply)
{
    const std::optional<QDBusArgument> arg = soleArgument(reply, "ao");
    if (!arg)
        return std::nullopt;
    QStringList paths;
    arg->beginArray();
    while (!arg->atEnd()) {
        QDBusObjectPath p;
        *arg >> p;
        paths.append(p.path());
    }
    arg->endArray();
    return paths;
}

std::optional<QString> ReadConnectionId(const QDBusMessage &reply)
{
    const std::optional<QDBusArgument> arg = soleArgument(reply, "a{sa{sv}}");
    if (!arg)
        return std::nullopt;
    QMap<QString, QVariantMap> settings;
    *arg >> settings;
    const QVariant id = settings.value(QStringLiteral("connection")).value(QStringLiteral("id"));
    // A missing "connection" group or "id" leaves an invalid QVariant, which is accepted and read
    // as an empty name; only an id of another type rejects the answer.
    if (id.isValid() && id.metaType() != QMetaType::fromType<QString>())
        return std::nullopt;
    return id.toString();
}

} // namespace linjemon
