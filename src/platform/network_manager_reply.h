#pragma once
// Reading NetworkManager's answers. Each answer is read only after its signature, and that of
// every value taken from inside it, is the one NetworkManager sends; an answer of another shape
// reads as nothing (std::nullopt), never as a guess.

#include "monitor/online_sources.h"

#include <QDBusMessage>
#include <QList>
#include <QString>

#include <optional>

namespace linjemon {

// NetworkManager's interfaces of an active connection and of a device, asked by the watch and
// read in its answers.
namespace network_manager_names {
inline const QString kActive = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
inline const QString kDevice = QStringLiteral("org.freedesktop.NetworkManager.Device");
} // namespace network_manager_names

// The active connections in GetManagedObjects' answer (a{oa{sa{sv}}}); a connection is metered
// when one of its devices is. The properties read must have NetworkManager's types: Id a
// string, State and Metered an unsigned number, Devices a list of object paths.
std::optional<QList<ActiveConnection>> ReadActiveConnections(const QDBusMessage &reply);

// The object paths of Settings.ListConnections' answer (ao).
std::optional<QStringList> ReadObjectPaths(const QDBusMessage &reply);

// The profile's name ("connection" / "id") in Settings.Connection.GetSettings' answer
// (a{sa{sv}}); empty when the profile has none.
std::optional<QString> ReadConnectionId(const QDBusMessage &reply);

} // namespace linjemon
