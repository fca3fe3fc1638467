#include "storage/data_dir.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace linjemon {

namespace {
QString inDir(const QString &dataDir, const char *name) { return QDir(dataDir).filePath(QLatin1String(name)); }
} // namespace

QString SettingsPath(const QString &dataDir) { return inDir(dataDir, "lm.ini"); }
QString SnapshotPath(const QString &dataDir) { return inDir(dataDir, "temp.ini"); }
QString PhoneLogPath(const QString &dataDir) { return inDir(dataDir, "lm.tlf"); }
QString NetLogPath(const QString &dataDir) { return inDir(dataDir, "lm.isp"); }
QString PhonePendingPath(const QString &dataDir) { return inDir(dataDir, "lm.txx"); }
QString NetPendingPath(const QString &dataDir) { return inDir(dataDir, "lm.ixx"); }
QString PhoneBackupPath(const QString &dataDir) { return inDir(dataDir, "lm.tb"); }
QString NetBackupPath(const QString &dataDir) { return inDir(dataDir, "lm.ib"); }
QString PhoneResetBackupPath(const QString &dataDir) { return inDir(dataDir, "lm.tbk"); }
QString NetResetBackupPath(const QString &dataDir) { return inDir(dataDir, "lm.ibk"); }
QString OldDataCopyPath(const QString &dataDir) { return inDir(dataDir, "lm.old"); }
QString BudgetWarningsPath(const QString &dataDir) { return inDir(dataDir, "lm.bud"); }

QString LogPath(const QString &dataDir, Track track)
{
    return track == Track::Phone ? PhoneLogPath(dataDir) : NetLogPath(dataDir);
}

QString PendingPath(const QString &dataDir, Track track)
{
    return track == Track::Phone ? PhonePendingPath(dataDir) : NetPendingPath(dataDir);
}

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

QStringList RescueDirsFor(const QString &dataDir)
{
    const QString data = QDir::cleanPath(QDir(dataDir).absolutePath());
    const QString key = QLatin1String(
        QCryptographicHash::hash(QFile::encodeName(data), QCryptographicHash::Sha1).toHex().left(16));
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    QStringList candidates = {state + QStringLiteral("/Linjemon/") + key};
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && !QDir::isRelativePath(runtime))
        candidates.append(runtime + QStringLiteral("/linjemon-rescue-") + key);
    QStringList dirs;
    for (const QString &c : candidates) {
        const QString dir = QDir::cleanPath(c) + QLatin1Char('/');
        if (!dir.startsWith(data + QLatin1Char('/')))
            dirs.append(dir);
    }
    return dirs;
}

} // namespace linjemon
