// Where the program keeps its files: the data directory from the per-user setting, and the
// rescue directory for lines the data directory cannot take.
#include "monitor/data_dir.h"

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

    void rescueDirectory()
    {
        const QString data = m_home.path() + QStringLiteral("/data/Linjemon/");
        const QString other = m_home.path() + QStringLiteral("/elsewhere/");
        // Under ~/.local/state without XDG_STATE_HOME, one directory per data directory.
        const QString rescue = RescueDirFor(data);
        QVERIFY2(rescue.startsWith(m_home.path() + QStringLiteral("/.local/state/Linjemon/")), qPrintable(rescue));
        QVERIFY(rescue.endsWith(QLatin1Char('/')));
        QCOMPARE(RescueDirFor(data), rescue);
        QCOMPARE(RescueDirFor(m_home.path() + QStringLiteral("/data/Linjemon")), rescue);
        QVERIFY(RescueDirFor(other) != rescue);
        QVERIFY(!QDir(rescue).exists());  // made only when needed

        qputenv("XDG_STATE_HOME", QFile::encodeName(m_home.path() + QStringLiteral("/state")));
        QVERIFY(RescueDirFor(data).startsWith(m_home.path() + QStringLiteral("/state/Linjemon/")));
        // A relative XDG_STATE_HOME is ignored, as the base directory rules ask.
        qputenv("XDG_STATE_HOME", "state");
        QCOMPARE(RescueDirFor(data), rescue);
        // Never inside the data directory itself: it is the directory that cannot be written.
        qputenv("XDG_STATE_HOME", QFile::encodeName(data + QStringLiteral("state")));
        QCOMPARE(RescueDirFor(data), QString());
    }
};

QTEST_GUILESS_MAIN(TestDataDir)
#include "test_data_dir.moc"
