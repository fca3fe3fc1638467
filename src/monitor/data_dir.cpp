/*
 * Finds the data directory from the per-user setting, or else the standard data location. Rescue
 * directories are derived from a hash of that directory's path, so each data directory gets its
 * own.
 */
#include "monitor/data_dir.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace linjemon {

QString ResolveDataDir()
{
    QSettings setting(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Linjemon"), QString());
    QString dir = setting.value(QStringLiteral("Oppstart/Hovedsti")).toString();
    if (dir.isEmpty())
        dir = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                  .filePath(QStringLiteral("Linjemon"));
    // The path is created before the slash is added; the trailing slash lets callers append file
    // names directly.
    QDir().mkpath(dir);
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

QStringList RescueDirsFor(const QString &dataDir)
{
    const QString data = QDir::cleanPath(QDir(dataDir).absolutePath());
    // The key is the first 16 hex digits of the SHA-1 of the cleaned absolute path, so "/a/b/" and
    // "/a/./b" give the same key.
    const QString key = QLatin1String(
        QCryptographicHash::hash(QFile::encodeName(data), QCryptographicHash::Sha1).toHex().left(16));
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is ignored, as the XDG base-directory rules require, and
    // ~/.local/state is used instead.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    QStringList candidates = {state + QStringLiteral("/Linjemon/") + key};
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && !QDir::isRelativePath(runtime))
        candidates.append(runtime + QStringLiteral("/linjemon-rescue-") + key);
    QStringList dirs;
    for (const QString &c : candidates) {
        const QString dir = QDir::cleanPath(c) + QLatin1Char('/');
        // Comparing against the data path plus "/" drops candidates inside it without also
        // dropping a sibling such as "/data2" for "/data".
        if (!dir.startsWith(data + QLatin1Char('/')))
            dirs.append(dir);
    }
    return dirs;
}

} // namespace linjemon
