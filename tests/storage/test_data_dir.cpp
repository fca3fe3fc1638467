// Where the program keeps its files: the data directory from the per-user setting, and the
// rescue directory for lines the data directory cannot take.
#include "storage/data_dir.h"
#include "support/temp_data_dir.h"

#include <QtTest>

#include <optional>

using namespace linjemon;

// Each test function runs with HOME and the XDG directories pointed into m_home, a temporary
// directory that lasts as long as the test object. The tests therefore read and write below it
// instead of in the user's own settings and data.
class TestDataDir : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

private slots:
    // Qt Test calls init() before every test function and before every data row.
    void init()
    {
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + QStringLiteral("/config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path() + QStringLiteral("/data")));
        // Without XDG_STATE_HOME, the rescue directory falls back to ~/.local/state, which
        // rescueDirectories() expects.
        qunsetenv("XDG_STATE_HOME");
        // Dropping the configuration keeps one row's Hovedsti from reaching the next row.
        QDir(m_home.path() + QStringLiteral("/config")).removeRecursively();
    }

    void dataDirectory_data()
    {
        QTest::addColumn<QString>("setting");  // Oppstart/Hovedsti; "-" for none
        QTest::addColumn<QString>("expected"); // below the temporary home
        // No setting and an empty setting both lead to Linjemon below XDG_DATA_HOME.
        QTest::newRow("no setting") << "-"
                                    << "/data/Linjemon/";
        QTest::newRow("empty setting") << ""
                                       << "/data/Linjemon/";
        // HOME is replaced by the temporary home before the setting is saved; every expected
        // result ends in a single slash.
        QTest::newRow("a directory of its own") << "HOME/elsewhere/logs"
                                                << "/elsewhere/logs/";
        QTest::newRow("ending in a slash") << "HOME/elsewhere/"
                                           << "/elsewhere/";
    }

    void dataDirectory()
    {
        QFETCH(QString, setting);
        QFETCH(QString, expected);
        if (setting != QLatin1String("-")) {
            // With no application name, Qt keeps this in Linjemon.conf under XDG_CONFIG_HOME, the
            // same file that configuredDirectory() writes by hand.
            QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Linjemon"), QString());
            s.setValue(QStringLiteral("Oppstart/Hovedsti"), QString(setting).replace(QStringLiteral("HOME"), m_home.path()));
        }
        const QString dir = ResolveDataDir();
        QCOMPARE(dir, m_home.path() + expected);
        // Resolving also creates the directory.
        QVERIFY(QDir(dir).exists());
    }

    // Hovedsti read as the user wrote it: a plain value is taken whole, Qt's quoted form is
    // taken out of its quotes.
    void dataDirSetting_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected"); // "-" for no value
        QTest::newRow("plain") << QByteArray("[Oppstart]\nHovedsti=/home/a/logs\n") << "/home/a/logs";
        QTest::newRow("comma and space") << QByteArray("[Oppstart]\nHovedsti=/d/Mine data, 2024\n") << "/d/Mine data, 2024";
        QTest::newRow("semicolon") << QByteArray("[Oppstart]\nHovedsti=/d/semi;colon\n") << "/d/semi;colon";
        QTest::newRow("backslash") << QByteArray("[Oppstart]\nHovedsti=/d/back\\slash\n") << "/d/back\\slash";
        QTest::newRow("quote inside") << QByteArray("[Oppstart]\nHovedsti=/d/q\"uote\n") << "/d/q\"uote";
        // A byte that is not valid UTF-8 is read as Latin-1, so both this row and the next give
        // the same ø.
        QTest::newRow("Latin-1") << QByteArray("[Oppstart]\nHovedsti=/d/s\xf8k\n") << QStringLiteral("/d/s\u00f8k");
        QTest::newRow("UTF-8") << QByteArray("[Oppstart]\nHovedsti=/d/s\xc3\xb8k\n") << QStringLiteral("/d/s\u00f8k");
        // Blanks around the key and the value are trimmed, and a CR before the line end is
        // dropped.
        QTest::newRow("blanks and CR LF") << QByteArray("[Oppstart]\r\n  Hovedsti = /d/x  \r\n") << "/d/x";
        // Qt's quotes are removed and its escapes undone: a doubled backslash, an escaped quote,
        // and \x41 for A.
        QTest::newRow("Qt's quoted form") << QByteArray("[Oppstart]\nHovedsti=\"/d/a, b;c \\\\ \\\"q\\\" \\x41\"\n")
                                          << "/d/a, b;c \\ \"q\" A";
        // A quote left unescaped inside makes the value plain, so it is kept together with its
        // quotes.
        QTest::newRow("quoted, quote unescaped") << QByteArray("[Oppstart]\nHovedsti=\"/d/a\"b\"\n") << "\"/d/a\"b\"";
        // Only the Oppstart group counts. A key that comes after the group has ended is not read,
        // and a line starting with ; is a comment.
        QTest::newRow("other group") << QByteArray("[General]\nHovedsti=/d/x\n") << "-";
        QTest::newRow("group left") << QByteArray("[Oppstart]\nAnnet=1\n[Neste]\nHovedsti=/d/x\n") << "-";
        QTest::newRow("comment") << QByteArray("[Oppstart]\n;Hovedsti=/d/x\n") << "-";
        // An empty value is still a value: it gives an empty string, not none.
        QTest::newRow("empty") << QByteArray("[Oppstart]\nHovedsti=\n") << "";
        QTest::newRow("first of two") << QByteArray("[Oppstart]\nHovedsti=/a\nHovedsti=/b\n") << "/a";
    }

    void dataDirSetting()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        // When there is no value, the result is an empty optional.
        const std::optional<QString> v = ParseDataDirSetting(file);
        QCOMPARE(v.has_value(), expected != QLatin1String("-"));
        if (v)
            QCOMPARE(*v, expected);
    }

    // A configured directory is never replaced by another: missing, it is made only as the
    // caller allows, else an error names it. Without HOME and XDG_DATA_HOME nothing is made.
    void configuredDirectory_data()
    {
        QTest::addColumn<QString>("setting");  // below the home; "-" for none
        QTest::addColumn<int>("missing");      // ConfiguredDir
        QTest::addColumn<QString>("expected"); // the directory below the home, or "error"
        QTest::addColumn<bool>("created");
        const int must = int(ConfiguredDir::MustExist), parent = int(ConfiguredDir::CreateIfParent);
        QTest::newRow("exists") << "/mine" << must << "/mine/" << false;
        // MustExist reports a missing directory and creates none.
        QTest::newRow("missing, for a report") << "/data/new" << must << "error" << false;
        // CreateIfParent creates the directory only where its parent exists; /gone is never
        // created.
        QTest::newRow("missing, its parent there") << "/data/new" << parent << "/data/new/" << true;
        QTest::newRow("missing, no parent") << "/gone/new" << parent << "error" << false;
        // A plain file standing where the directory should be is an error, whatever the caller
        // allows.
        QTest::newRow("a file") << "/file" << parent << "error" << false;
        QTest::newRow("with a comma") << "/Mine data, 2024" << parent << "/Mine data, 2024/" << true;
        // Without a setting, the default is used and nothing is reported as created.
        QTest::newRow("no setting") << "-" << must << "/data/Linjemon/" << false;
    }

    void configuredDirectory()
    {
        QFETCH(QString, setting);
        QFETCH(int, missing);
        QFETCH(QString, expected);
        QFETCH(bool, created);
        const QString home = m_home.path();
        // Each row rebuilds the same tree: mine and data present, the directories that other rows
        // create removed, and a plain file named file.
        QDir(home).mkpath(QStringLiteral("config"));
        QDir(home).mkpath(QStringLiteral("mine"));
        QDir(home).mkpath(QStringLiteral("data"));
        QDir(home + QStringLiteral("/data/new")).removeRecursively();
        QDir(home + QStringLiteral("/Mine data, 2024")).removeRecursively();
        QFile(home + QStringLiteral("/file")).open(QIODevice::WriteOnly);
        QFile conf(home + QStringLiteral("/config/Linjemon.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        if (setting != QLatin1String("-"))
            conf.write("[Oppstart]\nHovedsti=" + QFile::encodeName(home + setting) + "\n");
        conf.close();
        const DataDirChoice c = LocateDataDir(ConfiguredDir(missing));
        if (expected == QLatin1String("error")) {
            QVERIFY(c.dir.isEmpty());
            // The error names the configured path, and the next check shows that nothing was
            // created there.
            QVERIFY2(c.error.contains(home + setting), qPrintable(c.error));
            QVERIFY(!QFileInfo(home + setting).isDir());
        } else {
            QCOMPARE(c.error, QString());
            QCOMPARE(c.dir, home + expected);
            QVERIFY(QFileInfo(c.dir).isDir());
        }
        // created is true only in the rows where this call made the directory.
        QCOMPARE(c.created, created);
    }

    void noHome()
    {
        // With no home at all, there is nowhere to fall back to.
        qunsetenv("HOME");
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
        const DataDirChoice c = LocateDataDir(ConfiguredDir::CreateIfParent);
        QVERIFY(c.dir.isEmpty());
        QVERIFY2(c.error.contains(QLatin1String("HOME")), qPrintable(c.error));
        // No rescue directory may be built from the absent home into a .local at the root.
        QVERIFY(!RescueDirsFor(QStringLiteral("/data/")).join(u' ').startsWith(QLatin1String("/.local")));
        // ResolveDataDir gives empty text when no directory can be found.
        QCOMPARE(ResolveDataDir(), QString());
    }

    // After a kill during a write, the next holder of the lock removes the temporary files of
    // the program's own data files; nothing else.
    void leftoverTempFiles()
    {
        testsupport::TempDataDir dir;
        // The program's own names are a dot, lm.tlf or lm.ini, a dot, eight lower-case hex digits
        // and .tmp.
        const QStringList own {QStringLiteral(".lm.tlf.f23084b5.tmp"), QStringLiteral(".lm.ini.0a1b2c3d.tmp")};
        // Each of the other names differs in one way: another base name, upper-case hex, the data
        // file itself, no hex part, and a name that is kept as a directory.
        const QStringList others {QStringLiteral(".notes.f23084b5.tmp"), QStringLiteral(".lm.tlf.F23084B5.tmp"),
                                  QStringLiteral("lm.tlf"), QStringLiteral(".lm.tlf.tmp"), QStringLiteral(".lm.isp.12345678.tmp")};
        // The first four of the other names are made as plain files; the last becomes a directory.
        for (const QString &n : own + others.mid(0, 4))
            QFile(dir.file(n)).open(QIODevice::WriteOnly);
        QDir(dir.path()).mkdir(others.last()); // a directory of that name stays
        // The removed names come back in no promised order, hence the sorting.
        QStringList removed = RemoveLeftoverTempFiles(dir.path());
        removed.sort();
        QStringList expected = own;
        expected.sort();
        QCOMPARE(removed, expected);
        // Hidden is needed for the dot files to be listed at all.
        QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        left.sort();
        QStringList kept = others;
        kept.sort();
        QCOMPARE(left, kept);
    }

    void rescueDirectories()
    {
        const QString home = m_home.path();
        const QString data = home + QStringLiteral("/data/Linjemon/");
        // Without XDG_RUNTIME_DIR, only the state directory is offered.
        qunsetenv("XDG_RUNTIME_DIR");
        // Under ~/.local/state without XDG_STATE_HOME, one directory per data directory.
        const QStringList dirs = RescueDirsFor(data);
        QCOMPARE(dirs.size(), 1);
        const QString rescue = dirs.first();
        QVERIFY2(rescue.startsWith(home + QStringLiteral("/.local/state/Linjemon/")), qPrintable(rescue));
        QVERIFY(rescue.endsWith(QLatin1Char('/')));
        // A data directory without its trailing slash maps to the same rescue directory.
        QCOMPARE(RescueDirsFor(home + QStringLiteral("/data/Linjemon")), dirs);
        // A different data directory gets a rescue directory of its own.
        QVERIFY(RescueDirsFor(home + QStringLiteral("/elsewhere/")).first() != rescue);
        QVERIFY(!QDir(rescue).exists()); // made only when needed

        // Then the runtime directory, named after the data directory too.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home + QStringLiteral("/run")));
        const QStringList both = RescueDirsFor(data);
        QCOMPARE(both.size(), 2);
        QCOMPARE(both.first(), rescue);
        QVERIFY(both.last().startsWith(home + QStringLiteral("/run/linjemon-rescue-")));
        // The rescue path ends in a slash, so section -2 is its last name; the runtime directory
        // ends in that same name after its last hyphen.
        QCOMPARE(both.last().section(u'-', -1), rescue.section(u'/', -2));

        qputenv("XDG_STATE_HOME", QFile::encodeName(home + QStringLiteral("/state")));
        // An absolute XDG_STATE_HOME takes the place of ~/.local/state.
        QVERIFY(RescueDirsFor(data).first().startsWith(home + QStringLiteral("/state/Linjemon/")));
        // Relative base directories are ignored, as the base directory rules ask.
        qputenv("XDG_STATE_HOME", "state");
        qputenv("XDG_RUNTIME_DIR", "run");
        QCOMPARE(RescueDirsFor(data), dirs);
        // Never inside the data directory itself: it is the directory that cannot be written.
        qputenv("XDG_STATE_HOME", QFile::encodeName(data + QStringLiteral("state")));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(data));
        // Both candidates lie inside the data directory, so none is offered, rather than any
        // fallback.
        QCOMPARE(RescueDirsFor(data), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestDataDir)
#include "test_data_dir.moc"
