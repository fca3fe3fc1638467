/*
 * Decides from lists of interfaces, network connections and processes whether the line is up, by
 * matching their names against four pattern slots per kind of source. A pattern ending in '*'
 * matches by prefix and any other only exactly, while an empty pattern matches nothing, so unset
 * slots are skipped.
 */
#include "monitor/online_sources.h"

#include <algorithm>

namespace linjemon {

bool NameMatches(const QString &pattern, const QString &name)
{
    // An empty pattern matches no name, not even an empty one. For example "ppp*" matches "ppp0",
    // and "*" alone matches every name.
    if (pattern.isEmpty())
        return false;
    if (pattern.endsWith(u'*'))
        return name.startsWith(QStringView(pattern).chopped(1));
    return name == pattern;
}

bool AnyNameMatches(const std::array<QString, 4> &patterns, const QString &name)
{
    return std::any_of(patterns.begin(), patterns.end(), [&](const QString &p) { return NameMatches(p, name); });
}

bool AnyNameSet(const std::array<QString, 4> &patterns)
{
    return std::any_of(patterns.begin(), patterns.end(), [](const QString &p) { return !p.isEmpty(); });
}

bool HasNonTitleSource(const OnlineSettings &online)
{
    // Watching for metered connections counts as a source even when no name is set.
    return AnyNameSet(online.interfaces) || AnyNameSet(online.networks) || AnyNameSet(online.programs) || online.metered;
}

bool InterfaceOnline(const std::array<QString, 4> &patterns, const QList<InterfaceState> &interfaces)
{
    return std::any_of(interfaces.begin(), interfaces.end(), [&](const InterfaceState &i) {
        // A loopback interface never counts, even when its name matches a pattern.
        return i.up && i.running && !i.loopback && AnyNameMatches(patterns, i.name);
    });
}

bool IsMetered(uint value)
{
    return value == uint(Metered::Yes) || value == uint(Metered::GuessYes);
}

bool NetworkOnline(const std::array<QString, 4> &patterns, bool metered, const QList<ActiveConnection> &active)
{
    return std::any_of(active.begin(), active.end(), [&](const ActiveConnection &c) {
        // With the metered flag set, any activated metered connection matches, whatever its id.
        return c.state == kActivated && ((metered && c.metered) || AnyNameMatches(patterns, c.id));
    });
}

bool ProgramMatches(const QString &pattern, const ProcessNames &process)
{
    if (NameMatches(pattern, process.exe) || NameMatches(pattern, process.command))
        return true;
    const QStringView stem = pattern.endsWith(u'*') ? QStringView(pattern).chopped(1) : QStringView(pattern);
    // For example "firefox*" has a stem of 7 characters, no more than kCommLength, so comm alone
    // decides; a longer stem can match only a cut-off comm.
    if (stem.size() <= kCommLength)
        return NameMatches(pattern, process.comm);
    // The kernel keeps the first 15 characters of the name the program was started under: many
    // programs share them, so they stand for the name only when nothing else is known.
    return process.exe.isEmpty() && process.command.isEmpty() && process.comm.size() == kCommLength
        && stem.startsWith(process.comm);
}

bool AnyProgramMatches(const std::array<QString, 4> &patterns, const ProcessNames &process)
{
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const QString &p) { return ProgramMatches(p, process); });
}

} // namespace linjemon
