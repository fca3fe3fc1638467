// The XDG autostart entry: written atomically or removed, whatever was planted at its place.
#include "platform/autostart.h"
#include "support/temp_data_dir.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>

using namespace linjemon;
using linjemon::testsupport::TempDataDir;

namespace {

// lstat looks at the path itself without following a final link, so a link left at the entry's
// place is caught even when its target is a plain file; a failing lstat, as when nothing is there,
// counts as no link.
bool isLink(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

} // namespace

class TestAutostart : public QObject {
    Q_OBJECT
private slots:
    // What is at the entry's place afterwards, given what was there; a planted link's target is
    // never written, and a link in place of the folder is refused.
    void setOn_data()
    {
        // "planted" picks what is put at the entry's place before setOn: "" nothing, "file" an old
        // entry, "link" a link to the victim file, "dirlink" the autostart folder as a link, "dir"
        // a folder named like the entry.
        QTest::addColumn<QString>("planted");
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("refused");
        // "refused" is compared with a non-empty error from setOn, and "entryAfter" with what isOn
        // reports after the call.
        QTest::addColumn<bool>("entryAfter");
        QTest::newRow("nothing, on: the folder and the entry are made") << "" << true << false << true;
        QTest::newRow("nothing, off") << "" << false << false << false;
        QTest::newRow("an entry, off: removed") << "file" << false << false << false;
        QTest::newRow("an entry, on: rewritten") << "file" << true << false << true;
        QTest::newRow("a link to another file, on: replaced") << "link" << true << false << true;
        QTest::newRow("a link to another file, off: removed") << "link" << false << false << false;
        QTest::newRow("the folder a link, on: refused") << "dirlink" << true << true << false;
        QTest::newRow("a folder in the entry's place: refused") << "dir" << true << true << false;
    }
    void setOn()
    {
        QFETCH(QString, planted);
        QFETCH(bool, on);
        TempDataDir tmp;
        const QString config = tmp.file(QStringLiteral("config"));
        qputenv("XDG_CONFIG_HOME", config.toUtf8());
        const QString entryName = QStringLiteral("config/autostart/linjemon.desktop");
        const QString entry = tmp.file(entryName);
        const QString victim = tmp.file(QStringLiteral("victim"));
        tmp.write(QStringLiteral("victim"), "keep me");
        if (planted == u"file")
            tmp.write(entryName, "[Desktop Entry]\nExec=old\n");
        if (planted == u"link") {
            // QFile::link makes no parent folders, so the autostart folder is made first.
            QDir().mkpath(config + QStringLiteral("/autostart"));
            QVERIFY(QFile::link(victim, entry));
        }
        if (planted == u"dirlink") {
            QDir().mkpath(config);
            QDir().mkpath(tmp.file(QStringLiteral("elsewhere")));
            QVERIFY(QFile::link(tmp.file(QStringLiteral("elsewhere")), config + QStringLiteral("/autostart")));
        }
        if (planted == u"dir")
            QDir().mkpath(entry);

        XdgAutostart autostart(QStringLiteral("/usr/bin/linjemon"));
        QCOMPARE(autostart.filePath(), entry);
        const QString error = autostart.setOn(on);
        QTEST(!error.isEmpty(), "refused");
        QTEST(autostart.isOn(), "entryAfter");
        if (autostart.isOn())
            QCOMPARE(tmp.read(entryName), AutostartEntry(QStringLiteral("/usr/bin/linjemon")));
        // In the link rows the link itself must be gone, replaced by a file or removed, in every
        // outcome.
        QVERIFY(!isLink(entry));
        QCOMPARE(tmp.read(QStringLiteral("victim")), QByteArray("keep me"));
        QVERIFY(!tmp.exists(QStringLiteral("elsewhere/linjemon.desktop")));
        // Nothing but the entry is left in the folder (no temporary file).
        if (planted != u"dirlink" && planted != u"dir")
            QCOMPARE(QDir(config + QStringLiteral("/autostart")).entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
                     autostart.isOn() ? 1 : 0);
        // Another slot's XdgAutostart must not find this test's folder.
        qunsetenv("XDG_CONFIG_HOME");
    }

    // The rule: XDG_CONFIG_HOME counts only as an absolute path, and so does HOME; without
    // either there is no entry (nothing is made under "/").
    void configHome_data()
    {
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("expected");
        QTest::newRow("absolute") << QByteArray("/x/conf") << QByteArray("/h") << "/x/conf/autostart/linjemon.desktop";
        QTest::newRow("relative is ignored") << QByteArray("conf") << QByteArray("/h") << "/h/.config/autostart/linjemon.desktop";
        QTest::newRow("empty") << QByteArray("") << QByteArray("/h") << "/h/.config/autostart/linjemon.desktop";
        QTest::newRow("absolute, no home") << QByteArray("/x/conf") << QByteArray() << "/x/conf/autostart/linjemon.desktop";
        QTest::newRow("neither") << QByteArray() << QByteArray() << "";
        // HOME given only as "h" is refused as well, so the path stays empty.
        QTest::newRow("relative home") << QByteArray() << QByteArray("h") << "";
    }
    void configHome()
    {
        QFETCH(QByteArray, xdg);
        QFETCH(QByteArray, home);
        const QByteArray homeBefore = qgetenv("HOME");
        qputenv("XDG_CONFIG_HOME", xdg);
        // A null QByteArray marks HOME as unset; it differs from the empty one in the "empty" row,
        // which sets XDG_CONFIG_HOME to "".
        if (home.isNull())
            qunsetenv("HOME");
        else
            qputenv("HOME", home);
        const QString path = AutostartFilePath();
        // Only where there is no entry is one asked for: the others would be made for real.
        const QString refused = path.isEmpty() ? XdgAutostart(QStringLiteral("/usr/bin/linjemon")).setOn(true) : QString();
        qputenv("HOME", homeBefore);
        qunsetenv("XDG_CONFIG_HOME");
        QTEST(path, "expected");
        if (path.isEmpty())
            QVERIFY2(refused.contains(u"neither HOME nor XDG_CONFIG_HOME"), qPrintable(refused));
    }

    // The program's path as one argument of the Exec key.
    void execArgument_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "/usr/bin/linjemon"
                               << "/usr/bin/linjemon";
        QTest::newRow("space") << "/home/per/mine ting/linjemon"
                               << "\"/home/per/mine ting/linjemon\"";
        // The path /a"b$c`d is quoted and gets two backslashes before each of the quote, the
        // dollar and the backtick.
        QTest::newRow("quote, dollar, backtick") << "/a\"b$c`d"
                                                 << "\"/a\\\\\"b\\\\$c\\\\`d\"";
        // A single backslash in the path is written as four inside quotes.
        QTest::newRow("backslash: four") << "/a\\b"
                                         << "\"/a\\\\\\\\b\"";
        QTest::newRow("percent doubled") << "/a%b"
                                         << "/a%%b";
        QTest::newRow("letters beyond ASCII") << "/home/bjørn/linjemon"
                                              << "/home/bjørn/linjemon";
        // An empty result means the path cannot be written as an Exec argument.
        QTest::newRow("a line end cannot be written") << "/a\nb"
                                                      << "";
    }
    void execArgument()
    {
        QFETCH(QString, path);
        QTEST(DesktopExecArgument(path), "written");
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestAutostart)
#include "test_autostart.moc"
