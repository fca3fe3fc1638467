#include "monitor/data_dir.h"

#include <QDir>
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

} // namespace linjemon
