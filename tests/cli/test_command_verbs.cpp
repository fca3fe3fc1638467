// The verbs of the command line: the report's views by name, the options' faults found without
// Qt's message texts, `report --png` through the drawing function the program hands in, and an
// lm.vol that export cannot read.
#include "cli/command_line.h"
#include "cli/report_command.h"
#include "cli/report_view.h"
#include "support/run_program.h"
#include "support/temp_data_dir.h"

#include <QDir>
#include <QtTest>

#include <sys/stat.h>

using namespace linjemon;
using linjemon::testsupport::crlf;
using linjemon::testsupport::TempDataDir;

namespace {

// What the drawing function was handed.
struct PngCall {
    QString view;
    ViewRequest request;
    int half = -1;
    QString file;
};

// Builds the argv a real main would get: the program name, the verb "report", then each argument
// in the local 8-bit encoding, ended by a nullptr that the count leaves out. The pointers in argv
// point into the buffers of `words`, so `words` must stay alive and unchanged until
// RunReportCommand returns.
int runReport(const QStringList &args, const PngWriter &writer)
{
    QList<QByteArray> words {"linjemon", "report"};
    for (const QString &a : args)
        words << a.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    return RunReportCommand(int(words.size()), argv.data(), writer);
}

} // namespace

// Calls the command line's own functions in the test process, with a fake drawing function
// standing in for the real one. Only the lm.vol cases start the built program, because they need
// real files and the real export.
class TestCommandVerbs : public QObject {
    Q_OBJECT
private slots:
    // Each name that is known must give back the same word through ReportViewName. So matching is
    // exact: a capital letter, a dash or a trailing space gives no view, and so does an empty
    // word.
    void viewNames_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("view"); // -1: none
        QTest::addColumn<bool>("graph");
        QTest::newRow("summary") << "summary" << int(ReportView::Summary) << false;
        QTest::newRow("week") << "week" << int(ReportView::Week) << true;
        QTest::newRow("halfyear") << "halfyear" << int(ReportView::HalfYear) << true;
        QTest::newRow("month") << "month" << int(ReportView::Month) << true;
        QTest::newRow("year") << "year" << int(ReportView::Year) << true;
        QTest::newRow("budget") << "budget" << int(ReportView::Budget) << false;
        QTest::newRow("compare") << "compare" << int(ReportView::Compare) << false;
        QTest::newRow("volume") << "volume" << int(ReportView::Volume) << false;
        QTest::newRow("capitals") << "Week" << -1 << false;
        QTest::newRow("half-year with a dash") << "half-year" << -1 << false;
        QTest::newRow("empty") << "" << -1 << false;
        QTest::newRow("with a space") << "week " << -1 << false;
    }
    void viewNames()
    {
        QFETCH(QString, word);
        QFETCH(int, view);
        QFETCH(bool, graph);
        // The comparison uses -1 for no view. The name and graph checks run only for names that
        // were found.
        const std::optional<ReportView> named = ReportViewNamed(word);
        QCOMPARE(named ? int(*named) : -1, view);
        if (named) {
            QCOMPARE(ReportViewName(*named), word);
            QCOMPARE(HasGraph(*named), graph);
        }
    }

    // The fault QCommandLineParser stops at when every option is known, and the argument it
    // came from; the last value given to a flag counts, a missing value only at the end.
    void valueFaults_data()
    {
        QTest::addColumn<bool>("singleDashLong");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("faulty");
        // "--date" takes the first "--json" as its value. Giving the same flag twice is no fault,
        // so this row expects an empty error and an empty faulty argument.
        QTest::newRow("sound") << false << QStringList {"--date", "--json", "--json"} << ""
                               << "";
        QTest::newRow("value missing at the end") << false << QStringList {"week", "--date"} << "option --date needs a value"
                                                  << "--date";
        // An "=" with nothing after it counts as a value that was given, so it is not reported as
        // missing.
        QTest::newRow("empty value after =") << false << QStringList {"--date="} << ""
                                             << "";
        QTest::newRow("value to a flag") << false << QStringList {"--json=yes"} << "option --json takes no value"
                                         << "--json=yes";
        QTest::newRow("the last flag's value counts") << false << QStringList {"--json=1", "--csv=2"}
                                                      << "option --csv takes no value"
                                                      << "--csv=2";
        QTest::newRow("a missing value after a flag's") << false << QStringList {"--json=1", "--user"}
                                                        << "option --user needs a value"
                                                        << "--user";
        // After --user, "--" is taken as the user's value and not as the end of the options, so
        // the reader goes on and stops at "--csv=2".
        QTest::newRow("\"--\" as a value is no end") << false << QStringList {"--user", "--", "--csv=2"}
                                                     << "option --csv takes no value"
                                                     << "--csv=2";
        // A bare "--" where an option is expected is reported as an unknown option.
        QTest::newRow("after \"--\" no option") << false << QStringList {"--", "--csv=2"} << "unknown option \"--\""
                                                << "--";
        // The message names the option with two dashes. The faulty argument is kept exactly as it
        // was typed.
        QTest::newRow("one letter with a value") << false << QStringList {"-u"} << "option --u needs a value"
                                                 << "-u";
        QTest::newRow("one letter's value in the word") << false << QStringList {"-uPER"} << ""
                                                        << "";
        // These last two rows set singleDashLong, so "-date" and "-csv=x" are read as the long
        // options.
        QTest::newRow("one dash, a long name") << true << QStringList {"-date"} << "option --date needs a value"
                                               << "-date";
        QTest::newRow("one dash, a flag's value") << true << QStringList {"-csv=x"} << "option --csv takes no value"
                                                  << "-csv=x";
    }
    void valueFaults()
    {
        QFETCH(bool, singleDashLong);
        QFETCH(QStringList, args);
        // The first list holds the options that need a value, the second the flags that take none;
        // the messages expected in the table bear this split out.
        const CommandOptions known {{"date", "user", "u"}, {"json", "csv"}, singleDashLong};
        const ReadCommandLine read = ReadOptions(known, args);
        // When there is no fault, both the error and the faulty argument are empty strings.
        QTEST(read.error, "error");
        QTEST(read.faulty, "faulty");
    }

    // --png hands the view, the request and the file to the drawing function; without one the
    // command refuses with status 1 before reading anything.
    void pictureThroughTheWriter_data()
    {
        // A status of 2 means the options were bad, and 1 means the writer failed or is missing. A
        // half of 0 means --half was not given.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("writer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("half");
        QTest::addColumn<int>("measure");
        QTest::newRow("week") << QStringList {"week"} << true << 0 << "week" << 0 << int(Measure::Time);
        QTest::newRow("second half, phone") << QStringList {"halfyear", "--half", "2", "--measure", "phone"} << true << 0
                                            << "halfyear" << 2 << int(Measure::PhoneCost);
        QTest::newRow("year, internet") << QStringList {"year", "--measure=internet"} << true << 0 << "year" << 0
                                        << int(Measure::NetCost);
        QTest::newRow("the writer fails") << QStringList {"month", "--user", "FAIL"} << true << 1 << "month" << 0
                                          << int(Measure::Time);
        // With no writer nothing is called. The view and half here are placeholders that are never
        // compared, because the check returns early.
        QTest::newRow("no writer") << QStringList {"month"} << false << 1 << "" << -1 << 0;
        // Giving --half with a month gives status 2 and not 1, so the options are checked before
        // the missing writer is found.
        QTest::newRow("no writer, bad option first") << QStringList {"month", "--half", "1"} << false << 2 << "" << -1
                                                     << 0;
    }
    void pictureThroughTheWriter()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, writer);
        const QString data = QDir(qEnvironmentVariable("LINJEMON_SOURCE_DIR")).filePath("tests/data/report/basic");
        std::optional<PngCall> call;
        // The fake writer records every call and always sets the error. It returns false only for
        // the user "FAIL", so status 1 in that row comes from this return value.
        const PngWriter fake = [&](const QString &view, const ViewRequest &request, int half, const QString &file,
                                   QString *error) {
            call = PngCall {view, request, half, file};
            *error = QStringLiteral("refused");
            return request.user != "FAIL";
        };
        // The data dir, the date and --png are added after the row's own arguments. An empty
        // PngWriter counts as no writer.
        const int status = runReport(args + QStringList {"--data-dir", data, "--date", "19960917", "--png", "/x/p.png"},
                                     writer ? fake : PngWriter());
        QTEST(status, "status");
        // The writer must be called even when it then fails. It is not called when the options
        // were refused.
        QCOMPARE(call.has_value(), writer && status != 2);
        if (!call)
            return;
        QTEST(call->view, "view");
        QTEST(call->half, "half");
        QTEST(int(call->request.measure), "measure");
        QCOMPARE(call->request.date, QDate(1996, 9, 17));
        // The request's data dir has a slash added to the path it was given.
        QCOMPARE(call->request.dataDir, data + u'/');
        QCOMPARE(call->file, QStringLiteral("/x/p.png"));
    }

    // An lm.vol that is there but is no regular file stops the export with one line and
    // status 1, as an unreadable log does; a FIFO is never waited on.
    void unreadableVolumeFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("format");
        for (const char *kind : {"directory", "FIFO", "link to /dev/zero"})
            for (const char *format : {"--csv", "--json"})
                QTest::addRow("%s, %s", kind, format) << kind << format;
    }
    void unreadableVolumeFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, format);
        TempDataDir dir;
        // lm.isp holds one sound record, so the only fault the export can meet is the lm.vol made
        // below.
        dir.write("lm.isp", crlf({"20240611 120000 120500 60 0,25 0 0 Kari"}));
        const QString volume = dir.file("lm.vol");
        if (kind == u"directory")
            QVERIFY(QDir().mkdir(volume));
        else if (kind == u"FIFO")
            QCOMPARE(::mkfifo(QFile::encodeName(volume).constData(), 0600), 0);
        else
            QVERIFY(QFile::link("/dev/zero", volume));
        const ProgramRun run = RunProgram({"export", "--data-dir", dir.path(), format});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        // dir.path() is followed directly by "lm.vol" with no separator, so the temp directory's
        // path must end in a slash.
        QCOMPARE(run.err, "linjemon export: cannot read " + QFile::encodeName(dir.path()) + "lm.vol: it is not a regular file\n");
    }
};

QTEST_GUILESS_MAIN(TestCommandVerbs)
#include "test_command_verbs.moc"
