// linjemon: the tray program; `linjemon report ...` prints reports without a display.
#include "monitor/settings.h"
#include "monitor/usage_log.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>

using namespace linjemon;

namespace {

// The data directory named by the per-user setting Oppstart/Hovedsti, else the program's
// directory under the user's data home, created when missing.
QString defaultDataDir()
{
    QSettings setting(QStringLiteral("Linjemon"), QString());
    QString dir = setting.value(QStringLiteral("Oppstart/Hovedsti")).toString();
    if (dir.isEmpty())
        dir = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                  .filePath(QStringLiteral("Linjemon"));
    QDir().mkpath(dir);
    return dir;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Linjemon"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.0"));

    const QString dataDir = defaultDataDir();
    Settings settings;
    const LoadReport load = LoadSettings(dataDir, settings);
    const MergeReport merge = MergePendingRecords(dataDir);
    const QStringList backup = BackupUsageLogs(dataDir);

    QTextStream out(stdout);
    out << "Linjemon 3.0, data directory " << dataDir << '\n';
    for (const QString &p : load.problems)
        out << "lm.ini: " << p << '\n';
    if (!load.saved.ok)
        out << "lm.ini: " << load.saved.error << '\n';
    for (const QString &f : merge.failures + backup)
        out << f << '\n';
    out << "telephone log: " << readLines(PhoneLogPath(dataDir)).size() << " records\n";
    out << "internet log: " << readLines(NetLogPath(dataDir)).size() << " records\n";
    return 0;
}
