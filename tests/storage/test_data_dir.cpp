// Where the program keeps its files: the data directory from the per-user setting, and the
// rescue directory for lines the data directory cannot take.
#include "storage/data_dir.h"

#include <QtTest>

using namespace linjemon;

class TestDataDir : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

private slots:
    void init()
    {
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + QStringLiteral("/config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path() + QStringLiteral("/data")));
        qunsetenv("XDG_STATE_HOME");
        QDir(m_home.path() + QStringLiteral("/config")).removeRecursively();
    }

    void dataDirectory_data()
    {
        QTest::addColumn<QString>("setting");  // Oppstart/Hovedsti; "-" for none
        QTest::addColumn<QString>("expected"); // below the temporary home
        QTest::newRow("no setting") << "-" << "/data/Linjemon/";
        QTest::newRow("empty setting") << "" << "/data/Linjemon/";
        QTest::newRow("a directory of its own") << "HOME/elsewhere/logs" << "/elsewhere/logs/";
        QTest::newRow("ending in a slash") << "HOME/elsewhere/" << "/elsewhere/";
    }

    void dataDirectory()
    {
        QFETCH(QString, setting);
        QFETCH(QString, expected);
        if (setting != QLatin1String("-")) {
            QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Linjemon"), QString());
            s.setValue(QStringLiteral("Oppstart/Hovedsti"), QString(setting).replace(QStringLiteral("HOME"), m_home.path()));
        }
        const QString dir = ResolveDataDir();
        QCOMPARE(dir, m_home.path() + expected);
        QVERIFY(QDir(dir).exists());
    }

    void rescueDirectories()
    {
        const QString home = m_home.path();
        const QString data = home + QStringLiteral("/data/Linjemon/");
        qunsetenv("XDG_RUNTIME_DIR");
        // Under ~/.local/state without XDG_STATE_HOME, one directory per data directory.
        const QStringList dirs = RescueDirsFor(data);
        QCOMPARE(dirs.size(), 1);
        const QString rescue = dirs.first();
        QVERIFY2(rescue.startsWith(home + QStringLiteral("/.local/state/Linjemon/")), qPrintable(rescue));
        QVERIFY(rescue.endsWith(QLatin1Char('/')));
        QCOMPARE(RescueDirsFor(home + QStringLiteral("/data/Linjemon")), dirs);
        QVERIFY(RescueDirsFor(home + QStringLiteral("/elsewhere/")).first() != rescue);
        QVERIFY(!QDir(rescue).exists());  // made only when needed

        // Then the runtime directory, named after the data directory too.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home + QStringLiteral("/run")));
        const QStringList both = RescueDirsFor(data);
        QCOMPARE(both.size(), 2);
        QCOMPARE(both.first(), rescue);
        QVERIFY(both.last().startsWith(home + QStringLiteral("/run/linjemon-rescue-")));
        QCOMPARE(both.last().section(u'-', -1), rescue.section(u'/', -2));

        qputenv("XDG_STATE_HOME", QFile::encodeName(home + QStringLiteral("/state")));
        QVERIFY(RescueDirsFor(data).first().startsWith(home + QStringLiteral("/state/Linjemon/")));
        // Relative base directories are ignored, as the base directory rules ask.
        qputenv("XDG_STATE_HOME", "state");
        qputenv("XDG_RUNTIME_DIR", "run");
        QCOMPARE(RescueDirsFor(data), dirs);
        // Never inside the data directory itself: it is the directory that cannot be written.
        qputenv("XDG_STATE_HOME", QFile::encodeName(data + QStringLiteral("state")));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(data));
        QCOMPARE(RescueDirsFor(data), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestDataDir)
#include "test_data_dir.moc"
