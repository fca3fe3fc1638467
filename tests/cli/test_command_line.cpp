// The command line of the built program where no display is: help, version and a bad option
// answer at once, without the tray program, and in the same words whatever the desktop speaks.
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

    // The programs' own messages are documented in English and read by scripts: a desktop of any
    // language gets them byte for byte, each run-time part (here with a "%1" of its own) put in
    // as given.
    void sameWordsInEveryDesktopLanguage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("firstLine"); // of stderr, or of stdout when stderr is empty
        const QList<std::pair<QStringList, QByteArray>> cases {
            {{"--help"}, "usage: linjemon [--help | --version]"},
            {{"export", "-h"}, "usage: linjemon export [--from YYYYMMDD] [--to YYYYMMDD] [--user NAME] [--csv | --json]"},
            {{"--show", "%1"}, "linjemon: --show takes summary, reports, budget or setup, not \"%1\""},
            {{"--autostart", "%1"}, "linjemon: --autostart takes on or off, not \"%1\""},
            {{"report", "%2"}, "linjemon report: unknown view \"%2\""},
            {{"report", "week", "--date", "%1x"}, "linjemon report: --date \"%1x\" is not a date YYYYMMDD"},
            {{"export", "--to", "%2%1"}, "linjemon export: --to \"%2%1\" is not a date YYYYMMDD"},
            {{"report", "week", "--json", "--csv"}, "linjemon report: option --csv goes with neither --json nor --png"},
            {{"report", "summary", "--data-dir", "/nonexistent/%1"},
             "linjemon report: cannot read the data directory \"/nonexistent/%1\""},
        };
        for (const char *locale : {"nb_NO.UTF-8", "sv_SE.UTF-8", "da_DK.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"})
            for (const auto &[args, line] : cases)
                QTest::addRow("%s %s", locale, qPrintable(args.join(u' '))) << args << QString::fromLatin1(locale) << line;
    }
    void sameWordsInEveryDesktopLanguage()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, locale);
        const Run r = RunProgram(args, {QStringLiteral("LC_ALL=") + locale, QStringLiteral("LANGUAGE=")});
        const QByteArray &shown = r.err.isEmpty() ? r.out : r.err;
        QTEST(shown.left(shown.indexOf('\n')), "firstLine");
        // The rest (the usage after a fault) as on a desktop that names no language.
        const Run plain = runProgram(args);
        QCOMPARE(r.exitCode, plain.exitCode);
        QCOMPARE(r.out, plain.out);
        QCOMPARE(r.err, plain.err);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
