// `linjemon report` end to end: the built program on the data directories of tests/data/report,
// its whole output compared with the golden files, and its exit status on bad input.
#include "support/run_program.h"
#include "support/temp_data_dir.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

namespace {

// Every data directory, cases.txt and golden file used below is found under this path, built from
// LINJEMON_SOURCE_DIR.
QString reportDir()
{
    return QDir(qEnvironmentVariable("LINJEMON_SOURCE_DIR")).filePath(QStringLiteral("tests/data/report"));
}

using Run = ProgramRun;
using linjemon::testsupport::TempDataDir;

// Puts the report subcommand in front of the given arguments; the export tests call RunProgram
// directly because they need a different subcommand.
Run runReport(const QStringList &args) { return RunProgram(QStringList {QStringLiteral("report")} + args); }

// Every file of a directory tree with a digest of its bytes.
QMap<QString, QByteArray> snapshot(const QString &dir)
{
    // Keyed by the full path the iterator returns, so two snapshots of the same root compare file
    // by file, and QMap's ordering makes the comparison independent of the order the iterator
    // visits files in.
    QMap<QString, QByteArray> files;
    // Hidden is included so dot files count as well; directories themselves are not entries, so
    // only files added, removed or changed show up in a comparison.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        // A SHA-1 digest stands for the file's bytes, so any changed byte gives a different value
        // without keeping whole files in memory.
        files.insert(path, QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1));
    }
    return files;
}

} // namespace

// Data-driven QtTest slots run the built program as a child process; QtTest calls the private
// slots in declaration order, which dataFilesAreNotWritten relies on to run last.
class TestReportCommand : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void golden_data();
    void golden();
    void badInput_data();
    void badInput();
    void emptyUserIsAllUsers_data();
    void emptyUserIsAllUsers();
    void unreadableDataDirectory();
    void garbageGivesFiguresNotACrash();
    void outputNotWritten_data();
    void outputNotWritten();
    void exportNotWritten_data();
    void exportNotWritten();
    void exportBytes_data();
    void exportBytes();
    void datesPastTheLastYear_data();
    void datesPastTheLastYear();
    void dataFilesAreNotWritten();

private:
    // Digests of every file under the report data tree, taken in initTestCase before any run.
    QMap<QString, QByteArray> m_before;
};

// Stops the whole test early when the program or the case list is missing, and takes the snapshot
// before any report has run.
void TestReportCommand::initTestCase()
{
    QVERIFY2(QFile::exists(qEnvironmentVariable("LINJEMON_BINARY")), "LINJEMON_BINARY names no program");
    QVERIFY(QFile::exists(reportDir() + QStringLiteral("/cases.txt")));
    m_before = snapshot(reportDir());
}

// Each line of cases.txt that is neither blank nor starts with # is "name | dir | args"; a line
// such as "w | basic | week --date 19960918" would give row w, run in basic with three arguments,
// compared with golden/w.
void TestReportCommand::golden_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("golden");
    QFile cases(reportDir() + QStringLiteral("/cases.txt"));
    QVERIFY(cases.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(cases.readAll()).split(u'\n');
    for (const QString &line : lines) {
        // Only a # in the very first column marks a comment; a line with spaces before # is parsed
        // as a case.
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList parts = line.split(u'|');
        // A line with more or fewer than two | separators fails the data function, so an argument
        // can never contain |.
        QCOMPARE(parts.size(), 3);
        const QString name = parts[0].trimmed();
        // Arguments are split on spaces with empty parts dropped, so no single argument can
        // contain a space.
        QTest::newRow(qPrintable(name)) << parts[1].trimmed()
                                        << parts[2].trimmed().split(u' ', Qt::SkipEmptyParts)
                                        << reportDir() + QStringLiteral("/golden/") + name;
    }
}

void TestReportCommand::golden()
{
    QFETCH(QString, dir);
    QFETCH(QStringList, args);
    QFETCH(QString, golden);
    // The case's data directory is appended after its arguments, relative to the report data root.
    const Run r = runReport(args + QStringList {QStringLiteral("--data-dir"), reportDir() + u'/' + dir});
    // An empty stderr and status 0 are checked before the output, so a failing run reports its
    // error instead of a long output mismatch.
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.exitCode, 0);
    QFile expected(golden);
    QVERIFY2(expected.open(QIODevice::ReadOnly), qPrintable(golden));
    const QByteArray want = expected.readAll();
    // The diff only walks lines both outputs have; if one is a prefix of the other, no line is
    // printed and the QCOMPARE below still fails.
    if (r.out != want) {
        // Show the first line that differs, then fail on the whole output.
        const QList<QByteArray> a = r.out.split('\n'), b = want.split('\n');
        for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i]) {
                qWarning("line %lld\n got:  %s\n want: %s", qlonglong(i + 1), a[i].constData(), b[i].constData());
                break;
            }
    }
    QCOMPARE(r.out, want);
    // Equal output already matches the golden file; this also rejects a JSON golden file that
    // itself lacks the schema header.
    if (golden.endsWith(QLatin1String(".json")))
        QVERIFY(r.out.startsWith("{\"schema\":1,"));
}

// Each row names the part of the command line the first error line must mention: 19960231 is the
// 31st of February, 1996091 has seven digits, and with two views it is the second one.
void TestReportCommand::badInput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("named"); // what the first line of the error must name
    QTest::newRow("no view") << QStringList {} << "no view";
    QTest::newRow("unknown view") << QStringList {"weekly"} << "weekly";
    QTest::newRow("two views") << QStringList {"week", "month"} << "month";
    QTest::newRow("unknown option") << QStringList {"week", "--bogus"} << "--bogus";
    QTest::newRow("missing value") << QStringList {"week", "--date"} << "--date";
    QTest::newRow("bad date") << QStringList {"week", "--date", "19960231"} << "19960231";
    QTest::newRow("short date") << QStringList {"week", "--date", "1996091"} << "1996091";
    QTest::newRow("bad measure") << QStringList {"week", "--measure", "money"} << "money";
    QTest::newRow("measure for summary") << QStringList {"summary", "--measure", "phone"} << "--measure";
    QTest::newRow("bad half") << QStringList {"halfyear", "--half", "3"} << "3";
    QTest::newRow("half for week") << QStringList {"week", "--half", "1"} << "--half";
    QTest::newRow("json with a value") << QStringList {"week", "--json=yes"} << "--json";
    QTest::newRow("png for the summary") << QStringList {"summary", "--png", "/tmp/x.png"} << "--png";
}

// Runs against an empty temporary data directory, so the refusal can come only from the arguments;
// status 2 marks a usage error, unlike the status 1 the run failures below expect.
void TestReportCommand::badInput()
{
    QFETCH(QStringList, args);
    QFETCH(QString, named);
    TempDataDir dir;
    const Run r = runReport(args + QStringList {QStringLiteral("--data-dir"), dir.path()});
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.out, QByteArray());
    const QList<QByteArray> lines = r.err.split('\n');
    // The error needs at least two lines: the message naming the fault, then the usage line.
    QVERIFY2(lines.size() >= 2, r.err.constData());
    QVERIFY2(lines[0].contains(named.toUtf8()), lines[0].constData());
    QVERIFY2(lines[1].startsWith("usage: linjemon report"), r.err.constData());
}

// Both spellings of an empty user are covered: "--user" followed by an empty argument, and the
// single argument "--user=".
void TestReportCommand::emptyUserIsAllUsers_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("emptyUser");
    const QStringList user {QStringLiteral("--user"), QString()};
    const QStringList inlineUser {QStringLiteral("--user=")};
    QTest::newRow("summary") << QStringList {"summary"} << user;
    QTest::newRow("summary json") << QStringList {"summary", "--json"} << user;
    QTest::newRow("summary json, --user=") << QStringList {"summary", "--json"} << inlineUser;
    QTest::newRow("week") << QStringList {"week", "--measure", "phone"} << user;
    QTest::newRow("halfyear json") << QStringList {"halfyear", "--json"} << inlineUser;
    QTest::newRow("month") << QStringList {"month"} << user;
    QTest::newRow("year json") << QStringList {"year", "--json"} << user;
}

void TestReportCommand::emptyUserIsAllUsers()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, emptyUser);
    // A fixed date and the basic data directory make both runs read the same records and period.
    args << QStringLiteral("--date") << QStringLiteral("19960918") << QStringLiteral("--data-dir")
         << reportDir() + QStringLiteral("/basic");
    const Run all = runReport(args);
    QCOMPARE(all.exitCode, 0);
    // The empty user goes after --data-dir; the output must be byte for byte the same as with no
    // --user at all.
    const Run empty = runReport(args + emptyUser);
    QCOMPARE(empty.err, QByteArray());
    QCOMPARE(empty.exitCode, 0);
    QCOMPARE(empty.out, all.out);
}

// A data directory that cannot be read is a run failure with status 1, not a usage error, and
// nothing goes to stdout.
void TestReportCommand::unreadableDataDirectory()
{
    TempDataDir dir;
    // This path inside the temporary directory is never created by the test, so the program cannot
    // read it; stderr must name it.
    Run r = runReport({QStringLiteral("summary"), QStringLiteral("--data-dir"), dir.file(QStringLiteral("none"))});
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.err.contains("none"));
    QCOMPARE(r.out, QByteArray());
    // A file is no data directory either.
    const QString file = dir.file(QStringLiteral("lm.tlf"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    r = runReport({QStringLiteral("week"), QStringLiteral("--data-dir"), file});
    QCOMPARE(r.exitCode, 1);
}

// Every view, with each measure where it takes one, in text and JSON, must exit 0 and print
// something on the garbage data: 13 combinations, 26 runs.
void TestReportCommand::garbageGivesFiguresNotACrash()
{
    const QString dir = reportDir() + QStringLiteral("/garbage");
    for (const char *view : {"summary", "week", "halfyear", "month", "year"}) {
        for (const char *measure : {"time", "phone", "internet"}) {
            // The summary runs once with no --measure, since badInput shows it refuses that
            // option.
            if (qstrcmp(view, "summary") == 0 && qstrcmp(measure, "time") != 0)
                continue;
            QStringList args {QString::fromLatin1(view), QStringLiteral("--data-dir"), dir, QStringLiteral("--date"),
                              QStringLiteral("19960918")};
            // The failure message carries the arguments and stderr, so the combination that failed
            // can be seen.
            if (qstrcmp(view, "summary") != 0)
                args << QStringLiteral("--measure") << QString::fromLatin1(measure);
            for (bool json : {false, true}) {
                const Run r = runReport(json ? args + QStringList {QStringLiteral("--json")} : args);
                QVERIFY2(r.exitCode == 0, qPrintable(args.join(u' ') + QString::fromUtf8(r.err)));
                QVERIFY(!r.out.isEmpty());
            }
        }
    }
}

// Output that does not arrive is a failure: stdout or the picture on a full device gives one
// line on stderr and status 1, never 0.
void TestReportCommand::outputNotWritten_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("stdoutFile");
    const QString dir = reportDir() + QStringLiteral("/basic");
    const QStringList base {QStringLiteral("--data-dir"), dir, QStringLiteral("--date"), QStringLiteral("20240611")};
    // Writing to /dev/full fails with "No space left on device"; text and JSON rows send stdout
    // there.
    QTest::newRow("summary text") << QStringList {QStringLiteral("summary")} + base << "/dev/full";
    QTest::newRow("week text") << QStringList {QStringLiteral("week")} + base << "/dev/full";
    QTest::newRow("year JSON") << QStringList {QStringLiteral("year"), QStringLiteral("--json")} + base << "/dev/full";
    // Here the picture goes to /dev/full while stdout goes to /dev/null, so only the picture write
    // can fail.
    QTest::newRow("picture") << QStringList {QStringLiteral("month"), QStringLiteral("--png"), QStringLiteral("/dev/full")} + base
                             << "/dev/null";
}

void TestReportCommand::outputNotWritten()
{
    QFETCH(QStringList, args);
    QFETCH(QString, stdoutFile);
    // Skips on systems that have no /dev/full, rather than failing.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child runs without DISPLAY and QT_QPA_PLATFORM from the test's environment; any Qt
    // warning that still appears is why stderr is counted, not compared whole.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(stdoutFile);
    p.start(qEnvironmentVariable("LINJEMON_BINARY"), QStringList {QStringLiteral("report")} + args);
    // A 30-second limit, so a program that hangs fails the test instead of blocking it.
    QVERIFY(p.waitForFinished(30000));
    const QByteArray err = p.readAllStandardError();
    QCOMPARE(p.exitCode(), 1);
    // One line of its own (Qt may warn of the environment besides).
    QCOMPARE(err.count("linjemon report:"), 1);
    QVERIFY2(err.contains("linjemon report: cannot write") && err.contains("No space left"), err.constData());
}

// The export writes each record as it is priced: a write that fails, at the end or after
// megabytes already went out, is a failure all the same.
void TestReportCommand::exportNotWritten_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("lines");
    QTest::newRow("CSV, a few records") << "--csv" << 3;
    QTest::newRow("JSON, a few records") << "--json" << 3;
    QTest::newRow("CSV, megabytes") << "--csv" << 40000;
    QTest::newRow("JSON, megabytes") << "--json" << 40000;
}

// Three records fail on the first write; 40000 copies of a 41-byte log line give megabytes of
// output, so the failure comes after much has already gone out. Either way the status must be 1
// with one error line.
void TestReportCommand::exportNotWritten()
{
    QFETCH(QString, format);
    QFETCH(int, lines);
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    TempDataDir dir;
    // Each copy ends in CRLF, as the log lines do.
    dir.write(QStringLiteral("lm.tlf"), QByteArray("19960917 150000 151000 60 0,22 0,60 PER\r\n").repeated(lines));
    QProcess p;
    p.setStandardOutputFile(QStringLiteral("/dev/full"));
    p.start(qEnvironmentVariable("LINJEMON_BINARY"), {QStringLiteral("export"), format, QStringLiteral("--data-dir"), dir.path()});
    QVERIFY(p.waitForFinished(30000));
    const QByteArray err = p.readAllStandardError();
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(err.count("linjemon export:"), 1);
    QVERIFY2(err.contains("linjemon export: cannot write") && err.contains("No space left"), err.constData());
}

// The bytes of one exported record, CSV and JSON: numbers in their shortest form (a decimal
// comma in CSV), a user quoted or escaped where it must be, a no-break space as a space.
void TestReportCommand::exportBytes_data()
{
    QTest::addColumn<QByteArray>("line"); // of the telephone log
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QByteArray>("json");
    // 150000 to 151000 is 600 seconds, 10 ticks of 60 at 0,25 is 2,5, plus the start cost 0,75
    // gives 3,25; "0,750" is written in its shortest form, 0,75.
    QTest::newRow("plain") << QByteArray("19960917 150000 151000 60 0,25 0,750 PER")
                           << QByteArray("phone;19960917;150000;151000;600;60;0,25;0,75;;PER;3,25\r\n")
                           << QByteArray(R"({"track":"phone","date":"19960917","start":"150000","end":"151000","seconds":600,"tick":60,"price":0.25,"startCost":0.75,"freeMinutes":null,"user":"PER","cost":3.25})");
    // 235959 to 000001 crosses midnight and is 2 seconds; 2 ticks at 1e-06 vanish when added to
    // the start cost, which as a double is 123456789012345680, so the cost is that same number.
    QTest::newRow("past midnight, tiny and huge") << QByteArray("19960917 235959 000001 1 0,000001 123456789012345678 KARI")
                                                  << QByteArray("phone;19960917;235959;000001;2;1;1e-06;123456789012345680;;KARI;123456789012345680\r\n")
                                                  << QByteArray(R"({"track":"phone","date":"19960917","start":"235959","end":"000001","seconds":2,"tick":1,"price":1e-06,"startCost":123456789012345680,"freeMinutes":null,"user":"KARI","cost":123456789012345680})");
    // The user holds the separator, double quotes and a backslash: CSV wraps it in quotes and
    // doubles the inner quotes, JSON escapes quote and backslash; 60 seconds at tick 60 and price
    // 1 cost 1.
    QTest::newRow("user to quote") << QByteArray("19960917 150000 150100 60 1 0 Bj\xf8rn;\"\xc5\"\xa0\xd8\\")
                                   << QByteArray("phone;19960917;150000;150100;60;60;1;0;;\"Bj\xc3\xb8rn;\"\"\xc3\x85\"\" \xc3\x98\\\";1\r\n")
                                   << QByteArray("{\"track\":\"phone\",\"date\":\"19960917\",\"start\":\"150000\",\"end\":\"150100\",\"seconds\":60,\"tick\":60,"
                                                 "\"price\":1,\"startCost\":0,\"freeMinutes\":null,\"user\":\"Bj\xc3\xb8rn;\\\"\xc3\x85\\\" \xc3\x98\\\\\",\"cost\":1}");
    // A tariff's columns are written once and repeated while records share them.
    QTest::newRow("tariff kept, then changed") << QByteArray("19960917 150000 150100 60 1 0 PER\r\n19960917 160000 160100 60 1 0 KARI\r\n"
                                                             "19960917 170000 170100 60 2 0 KARI")
                                               << QByteArray("phone;19960917;150000;150100;60;60;1;0;;PER;1\r\nphone;19960917;160000;160100;60;60;1;0;;KARI;1\r\n"
                                                             "phone;19960917;170000;170100;60;60;2;0;;KARI;2\r\n")
                                               << QByteArray(R"({"track":"phone","date":"19960917","start":"150000","end":"150100","seconds":60,"tick":60,"price":1,"startCost":0,"freeMinutes":null,"user":"PER","cost":1},)"
                                                             R"({"track":"phone","date":"19960917","start":"160000","end":"160100","seconds":60,"tick":60,"price":1,"startCost":0,"freeMinutes":null,"user":"KARI","cost":1},)"
                                                             R"({"track":"phone","date":"19960917","start":"170000","end":"170100","seconds":60,"tick":60,"price":2,"startCost":0,"freeMinutes":null,"user":"KARI","cost":2})");
    // 3 << 19 is 1572864 bytes of U.
    const QByteArray longUser(3 << 19, 'U'); // longer than the writer's buffer
    QTest::newRow("user longer than the buffer") << "19960917 150000 150100 60 1 0 " + longUser
                                                 << "phone;19960917;150000;150100;60;60;1;0;;" + longUser + ";1\r\n"
                                                 << R"({"track":"phone","date":"19960917","start":"150000","end":"150100","seconds":60,"tick":60,"price":1,"startCost":0,"freeMinutes":null,"user":")"
            + longUser + R"(","cost":1})";
}

// One log line is written with CRLF, then exported twice from the same directory: CSV is the
// header plus CRLF-ended records, JSON one object with the records joined by commas and a final
// newline.
void TestReportCommand::exportBytes()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, csv);
    QFETCH(QByteArray, json);
    TempDataDir dir;
    dir.write(QStringLiteral("lm.tlf"), line + "\r\n");
    const QStringList base {QStringLiteral("export"), QStringLiteral("--data-dir"), dir.path()};
    const Run c = RunProgram(base + QStringList {QStringLiteral("--csv")});
    QCOMPARE(c.exitCode, 0);
    QCOMPARE(c.out, "track;date;start;end;seconds;tick;price;startCost;freeMinutes;user;cost\r\n" + csv);
    const Run j = RunProgram(base + QStringList {QStringLiteral("--json")});
    QCOMPARE(j.exitCode, 0);
    QCOMPARE(j.out, "{\"schema\":1,\"records\":[" + json + "]}\n");
}

// The record dates have four-digit years: a view that would run past 9999-12-31 is refused
// (status 2) rather than written with a fifth digit. Views that end within the year run.
void TestReportCommand::datesPastTheLastYear_data()
{
    // Rows with status 2 must be refused; those with 0 must run.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::newRow("week of 9999-12-31") << QStringList {QStringLiteral("week"), QStringLiteral("--date"), QStringLiteral("99991231"), QStringLiteral("--json")} << 2;
    // The week of the 27th is refused while that of the 26th runs, so the boundary between them is
    // where a week would cross into the year after 9999.
    QTest::newRow("week of 9999-12-27") << QStringList {QStringLiteral("week"), QStringLiteral("--date"), QStringLiteral("99991227")} << 2;
    QTest::newRow("summary of 9999-12-31") << QStringList {QStringLiteral("summary"), QStringLiteral("--date"), QStringLiteral("99991231")} << 2;
    QTest::newRow("week of 9999-12-26") << QStringList {QStringLiteral("week"), QStringLiteral("--date"), QStringLiteral("99991226"), QStringLiteral("--json")} << 0;
    QTest::newRow("year of 9999-12-31") << QStringList {QStringLiteral("year"), QStringLiteral("--date"), QStringLiteral("99991231"), QStringLiteral("--json")} << 0;
    QTest::newRow("half-year of 9999-12-31") << QStringList {QStringLiteral("halfyear"), QStringLiteral("--date"), QStringLiteral("99991231"), QStringLiteral("--json")} << 0;
    // The lowest four-digit date runs too.
    QTest::newRow("week of 0001-01-01") << QStringList {QStringLiteral("week"), QStringLiteral("--date"), QStringLiteral("00010101"), QStringLiteral("--json")} << 0;
}

// A refusal must name 9999 on stderr and write nothing to stdout; an accepted run must never print
// a five-digit year 10000.
void TestReportCommand::datesPastTheLastYear()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    const Run r = runReport(args + QStringList {QStringLiteral("--data-dir"), reportDir() + QStringLiteral("/basic")});
    QCOMPARE(r.exitCode, status);
    if (status == 2) {
        QVERIFY2(r.err.contains("9999"), r.err.constData());
        QCOMPARE(r.out, QByteArray());
    } else {
        QVERIFY(!r.out.contains("10000"));
    }
}

// Depends on being declared last and on m_before taken in initTestCase; any run above that wrote
// into tests/data/report makes the snapshots differ.
void TestReportCommand::dataFilesAreNotWritten()
{
    // Runs after the others: no report wrote, added or removed a file in the data directories.
    QCOMPARE(snapshot(reportDir()), m_before);
}

// Runs under QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestReportCommand)
#include "test_report_command.moc"
