// `linjemon report budget` and `linjemon report compare` end to end: the built program on the
// hand-computed data directory tests/data/compare, and its exit status on bad options.
#include "support/run_program.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

QString compareDir()
{
    // The data directory is tests/data/compare in the source tree, found through
    // LINJEMON_SOURCE_DIR.
    return QDir(qEnvironmentVariable("LINJEMON_SOURCE_DIR")).filePath(QStringLiteral("tests/data/compare"));
}

ProgramRun report(const QStringList &args)
{
    // The data dir and --date 19960920 come after the caller's arguments. Every run therefore
    // counts September 1996 up to day 20, the "20 of 30 days" used below.
    return RunProgram(QStringList {QStringLiteral("report")} + args + QStringList {QStringLiteral("--data-dir"), compareDir(), QStringLiteral("--date"), QStringLiteral("19960920")});
}

QJsonObject json(const ProgramRun &run)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(run.out, &error);
    // A parse error gives an empty object, so the checks that follow fail through missing keys
    // instead of reading a broken document.
    return error.error == QJsonParseError::NoError ? doc.object() : QJsonObject();
}

} // namespace

class TestReportBudgetCompare : public QObject {
    Q_OBJECT
private slots:
    void budgetJson();
    void compareJson();
    void csvHasAHeaderAndOneRowEach_data();
    void csvHasAHeaderAndOneRowEach();
    void badOptions_data();
    void badOptions();
    void helpNamesBothViews();
};

void TestReportBudgetCompare::budgetJson()
{
    const ProgramRun run = report({QStringLiteral("budget"), QStringLiteral("--json")});
    QCOMPARE(run.exitCode, 0);
    // The raw bytes are checked because QJsonObject sorts its keys. Only the output text shows the
    // key order and the schema number first.
    QVERIFY(run.out.startsWith("{\"schema\":1,\"month\":\"199609\",\"time\":{\"budget\":1800,\"used\":2430,"));
    const QJsonObject o = json(run);
    // Tid=0,5 h; 630 + 1200 + 600 s used in 20 of 30 days; run out on day ceil(1800 x 20 / 2430).
    QCOMPARE(o[u"time"][u"percent"].toDouble(), 135.0);
    // 2430 / 20 × 30 = 3645 seconds by the month's end. The percent above is 2430 / 1800 = 135.
    QCOMPARE(o[u"time"][u"projected"].toDouble(), 3645.0);
    QCOMPARE(o[u"time"][u"runsOut"].toString(), QStringLiteral("19960915"));
    QCOMPARE(o[u"phone"][u"used"].toDouble(), 49.0);
    // Phone's projection is 49 / 20 × 30 = 73.5, which stays under its budget of 100 (see the CSV
    // row), so there is no run-out day.
    QVERIFY(o[u"phone"][u"runsOut"].isNull());
    QVERIFY(o[u"internet"][u"budget"].isNull());
    QVERIFY(o[u"internet"][u"percent"].isNull());
    // Internet has no budget, so the budget and percent are null while the used amount is still
    // reported. The amount is compared within a tolerance because it is a sum of decimal costs.
    QVERIFY(qAbs(o[u"internet"][u"used"].toDouble() - 4.2) < 1e-9);
}

void TestReportBudgetCompare::compareJson()
{
    const ProgramRun run = report({QStringLiteral("compare"), QStringLiteral("--json")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.startsWith("{\"schema\":1,\"first\":\"19960901\",\"last\":\"19960930\",\"phone\":[{\"name\":\"\","
                               "\"recorded\":true,\"amount\":49},{\"name\":\"Flat\",\"active\":false,\"amount\":20.25,"));
    const QJsonObject o = json(run);
    const QJsonArray net = o[u"internet"].toArray();
    // Entry 0 is the recorded cost, which is checked against the budget below. The entries after
    // it are tariffs, each with its own active flag.
    QCOMPARE(net.size(), 3);
    QCOMPARE(net[1][u"name"].toString(), QStringLiteral("NettA"));
    QVERIFY(net[1][u"active"].toBool());
    QCOMPARE(net[2][u"amount"].toDouble(), 6.0);
    // The budget's month figure and the comparison's recorded cost are the same numbers.
    const QJsonObject budget = json(report({QStringLiteral("budget"), QStringLiteral("--json")}));
    QCOMPARE(o[u"phone"][0][u"amount"].toDouble(), budget[u"phone"][u"used"].toDouble());
    QCOMPARE(net[0][u"amount"].toDouble(), budget[u"internet"][u"used"].toDouble());
    // The year holds only September's records; a user without records costs nothing.
    QCOMPARE(json(report({QStringLiteral("compare"), QStringLiteral("--json"), QStringLiteral("--period"),
                          QStringLiteral("year")}))[u"phone"][0][u"amount"]
                 .toDouble(),
             49.0);
    QCOMPARE(json(report({QStringLiteral("compare"), QStringLiteral("--json"), QStringLiteral("--user"),
                          QStringLiteral("KARI")}))[u"phone"][1][u"amount"]
                 .toDouble(),
             0.0);
}

void TestReportBudgetCompare::csvHasAHeaderAndOneRowEach_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QByteArray>("row");

    // In the CSV, fields are split by semicolons and use a decimal comma. A run-out day that does
    // not exist is an empty last field, and 73,5 is the projection worked out above.
    QTest::newRow("budget") << "budget" << QByteArray("track;budget;used;percent;projected;runsOut") << 4
                            << QByteArray("phone;100;49;49;73,5;");
    // The difference is the amount minus the recorded cost: 20.25 − 49 = −28.75.
    QTest::newRow("compare") << "compare" << QByteArray("track;name;recorded;active;amount;difference") << 7
                             << QByteArray("phone;Flat;0;0;20,25;-28,75");
}

void TestReportBudgetCompare::csvHasAHeaderAndOneRowEach()
{
    QFETCH(QString, view);
    QFETCH(QByteArray, header);
    QFETCH(int, rows);
    QFETCH(QByteArray, row);
    const ProgramRun run = report({view, QStringLiteral("--csv")});
    QCOMPARE(run.exitCode, 0);
    const QList<QByteArray> lines = run.out.split('\n');
    QCOMPARE(lines.size(), rows + 1); // the last line end leaves an empty piece
    // Each line ends in "\r\n", so splitting on '\n' leaves a '\r' at the end of each piece.
    QCOMPARE(lines[0], header + '\r');
    QVERIFY(lines.contains(row + '\r'));
}

void TestReportBudgetCompare::badOptions_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("message");

    // Each row gives options that do not fit the view. Only a part of the message is checked.
    QTest::newRow("period for budget") << QStringList {"budget", "--period", "year"} << QByteArray("--period is only");
    QTest::newRow("unknown period") << QStringList {"compare", "--period", "week"} << QByteArray("\"week\" is not month");
    QTest::newRow("json and csv") << QStringList {"compare", "--json", "--csv"} << QByteArray("goes with neither");
    QTest::newRow("png for compare") << QStringList {"compare", "--png", "x.png"} << QByteArray("not for the compare");
    QTest::newRow("user for budget") << QStringList {"budget", "--user", "PER"} << QByteArray("counts all users");
    QTest::newRow("measure for compare") << QStringList {"compare", "--measure", "phone"} << QByteArray("not for the compare");
    QTest::newRow("no chosen period") << QStringList {"compare", "--period", "summary"} << QByteArray("no chosen period");
}

void TestReportBudgetCompare::badOptions()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, message);
    const ProgramRun run = report(args);
    // Every refusal gives status 2 and writes to stderr only.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message), run.err.constData());
    QVERIFY(run.out.isEmpty());
}

void TestReportBudgetCompare::helpNamesBothViews()
{
    // Help is answered without a data directory or a date.
    const ProgramRun run = RunProgram({QStringLiteral("report"), QStringLiteral("--help")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("linjemon report budget [--data-dir DIR] [--date YYYYMMDD] [--json|--csv]"));
    QVERIFY(run.out.contains("[--period month|year|summary]"));
}

QTEST_GUILESS_MAIN(TestReportBudgetCompare)
#include "test_report_budget_compare.moc"
