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
    QDir().mkpath(dir);
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

QString RescueDirFor(const QString &dataDir)
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    const QByteArray key = QCryptographicHash::hash(QFile::encodeName(QDir(dataDir).absolutePath()),
                                                    QCryptographicHash::Sha1)
                               .toHex()
                               .left(16);
    const QString dir = QDir::cleanPath(state + QStringLiteral("/Linjemon/") + QLatin1String(key)) + QLatin1Char('/');
    const QString data = QDir::cleanPath(QDir(dataDir).absolutePath()) + QLatin1Char('/');
    return dir.startsWith(data) ? QString() : dir;
}

} // namespace linjemon
