// The command line of the built program where no display is: help, version and a bad option
// answer at once, without the tray program.
#include "support/run_program.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

using Run = ProgramRun;

Run runProgram(const QStringList &args) { return RunProgram(args); }

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(qEnvironmentVariable("LINJEMON_BINARY")), "LINJEMON_BINARY names no program");
    }

    // The exit status, the text on stdout or stderr (the other stays empty) as a pattern.
    void answers_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("onStdout");
        QTest::addColumn<QString>("pattern");
        const QString usage = QStringLiteral("^usage: linjemon .*report summary\\|week\\|halfyear\\|month\\|year");
        QTest::newRow("--help") << QStringList {"--help"} << 0 << true << usage;
        QTest::newRow("-h") << QStringList {"-h"} << 0 << true << usage;
        QTest::newRow("--version") << QStringList {"--version"} << 0 << true << QStringLiteral("^linjemon \\d+\\.\\d+\\n$");
        QTest::newRow("-v") << QStringList {"-v"} << 0 << true << QStringLiteral("^linjemon \\d+\\.\\d+\\n$");
        QTest::newRow("report --help") << QStringList {"report", "--help"} << 0 << true
                                       << QStringLiteral("^usage: linjemon report summary\\|week");
        QTest::newRow("report week -h") << QStringList {"report", "week", "-h"} << 0 << true
                                        << QStringLiteral("^usage: linjemon report summary\\|week");
        QTest::newRow("unknown option") << QStringList {"--bogus"} << 2 << false
                                        << QStringLiteral("^linjemon: unknown option \"--bogus\"\\nusage: linjemon ");
        QTest::newRow("unknown short option") << QStringList {"-x"} << 2 << false
                                              << QStringLiteral("^linjemon: unknown option \"-x\"\\nusage: linjemon ");
        QTest::newRow("a word that is no command") << QStringList {"raport"} << 2 << false
                                                   << QStringLiteral("^linjemon: .*\"raport\"\\nusage: linjemon ");
        // Qt's own options are taken by the tray program's application, also without a display;
        // the program's own after them still answer.
        QTest::newRow("a Qt option") << QStringList {"-style", "Fusion", "--version"} << 0 << true
                                     << QStringLiteral("^linjemon \\d+\\.\\d+\\n$");
    }
    void answers()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, onStdout);
        QFETCH(QString, pattern);
        const Run r = runProgram(args);
        QTEST(r.exitCode, "status");
        const QString shown = QString::fromUtf8(onStdout ? r.out : r.err);
        QCOMPARE(onStdout ? r.err : r.out, QByteArray());
        QVERIFY2(QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption).match(shown).hasMatch(),
                 qPrintable(shown));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
