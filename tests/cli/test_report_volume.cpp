// `linjemon report volume` over a volume file: the summary's periods, the user filter, the
// chosen period, and the formats; the volume in export and report budget.
#include "support/run_program.h"
#include "support/temp_data_dir.h"

#include <QtTest>

using namespace linjemon::testsupport;

namespace {

// Tuesday 11 June 2024: its week runs from Monday the 10th to Sunday the 16th.
const QByteArray kVolume = crlf({"I 20240611 120000 1000 100 Kari", "I 20240611 180000 2000 200 (ALLE)",
                                 "I 20240610 090000 30000 3000 Kari", "I 20240603 090000 400000 40000 Kari",
                                 "I 20240115 090000 5000000 500000 Per", "I 20230611 090000 9 9 Kari",
                                 "T 20240611 120000 7 7 Kari", "not a volume line"});

} // namespace

// Each test writes its own temporary data directory and runs the program with the date fixed at
// 20240611, so today, week, month and year are the same in every row.
class TestReportVolume : public QObject {
    Q_OBJECT
private slots:
    // All users: today 1000 + 2000 = 3000, the week adds the 10th for 33000, June adds the 3rd for
    // 433000, the year adds January for 5433000; the 2023 line, the T line and the malformed line
    // are not counted.
    void figuresFollowTheSummaryPeriods_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("all users, no period")
            << QStringList {"--json"} << QByteArray()
            << QByteArray("{\"schema\":1,\"date\":\"20240611\",\"user\":\"\",\"rx\":{\"today\":3000,\"week\":33000,\"month\":433000,"
                          "\"year\":5433000,\"period\":null},\"tx\":{\"today\":300,\"week\":3300,\"month\":43300,\"year\":543300,\"period\":null}}\n");
        // Kari with the period 1 to 10 June: the period is 30000 + 400000 = 430000, the 11th
        // falling outside; the year is 431000 without Per's January line; the (ALLE) line is not
        // counted for her.
        QTest::newRow("one user and the internet period")
            << QStringList {"--json", "--user", "Kari"} << QByteArray("[PERIODE]\r\nFraisp=01.06 2024\r\nTilisp=10.06 2024\r\n")
            << QByteArray("{\"schema\":1,\"date\":\"20240611\",\"user\":\"Kari\",\"rx\":{\"today\":1000,\"week\":31000,\"month\":431000,"
                          "\"year\":431000,\"period\":430000},\"tx\":{\"today\":100,\"week\":3100,\"month\":43100,\"year\":43100,\"period\":43000}}\n");
        // Per has only the January line, so every row but the year is zero, and with no [PERIODE]
        // section the period row has empty fields.
        QTest::newRow("csv") << QStringList {"--csv", "--user", "Per"} << QByteArray()
                             << QByteArray("row;rxBytes;txBytes;totalBytes;rx;tx;total\r\ntoday;0;0;0;0,0 MB;0,0 MB;0,0 MB\r\n"
                                           "week;0;0;0;0,0 MB;0,0 MB;0,0 MB\r\nmonth;0;0;0;0,0 MB;0,0 MB;0,0 MB\r\n"
                                           "year;5000000;500000;5500000;5,0 MB;0,5 MB;5,5 MB\r\nperiod;;;;;;\r\n");
        // Valg=2 gives the Swedish text; sizes are in MB of 10^6 bytes with one decimal, so June's
        // total 476300 is 0,5 MB and the year's 5976300 is 6,0 MB.
        QTest::newRow("text in Swedish")
            << QStringList {} << QByteArray("[LAND]\r\nValg=2\r\n")
            << QByteArray("Datavolym - 11.juni 2024\n(ALLA)\n\n                   Mottaget      Skickat       Totalt\n"
                          "I dag:               0,0 MB       0,0 MB       0,0 MB\nDenna vecka:         0,0 MB       0,0 MB       0,0 MB\n"
                          "Juni:                0,4 MB       0,0 MB       0,5 MB\nHela 2024:           5,4 MB       0,5 MB       6,0 MB\nPeriod:\n");
    }
    void figuresFollowTheSummaryPeriods()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, ini);
        QFETCH(QByteArray, expected);
        TempDataDir dir;
        dir.write("lm.vol", kVolume);
        if (!ini.isEmpty())
            dir.write("lm.ini", ini);
        const ProgramRun run = RunProgram(QStringList {"report", "volume", "--data-dir", dir.path(), "--date", "20240611"} + args);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, expected);
    }

    void exportAddsVolumeWhereKnown_data()
    {
        // An empty value leaves lm.vol unwritten, which is the "as ever" case.
        QTest::addColumn<QByteArray>("volume"); // lm.vol; none when empty
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray csvHead = "track;date;start;end;seconds;tick;price;startCost;freeMinutes;user;cost";
        QTest::newRow("csv without a volume file: as ever")
            << QByteArray() << "--csv" << csvHead + "\r\ninternet;20240611;120000;120500;300;60;0,25;0;0;Kari;1,25\r\n"
                                                    "internet;20240611;130000;130500;300;60;0,25;0;0;Kari;1,25\r\n";
        // The KARI line matches Kari's 120000 record despite the different case; the T line at
        // 130000 matches nothing, so the second record's two new columns stay empty.
        QTest::newRow("csv: two columns at the end, empty where unknown")
            << crlf({"I 20240611 120000 1000 100 KARI", "T 20240611 130000 9 9 Kari"}) << "--csv"
            << csvHead + ";rxBytes;txBytes\r\ninternet;20240611;120000;120500;300;60;0,25;0;0;Kari;1,25;1000;100\r\n"
                         "internet;20240611;130000;130500;300;60;0,25;0;0;Kari;1,25;;\r\n";
        // Only the second record gets rxBytes and txBytes; the first has no volume and keeps
        // exactly the fields it has without a volume file.
        QTest::newRow("json: the fields on records that have them")
            << crlf({"I 20240611 130000 5 6 Kari"}) << "--json"
            << QByteArray("{\"schema\":1,\"records\":[{\"track\":\"internet\",\"date\":\"20240611\",\"start\":\"120000\",\"end\":\"120500\","
                          "\"seconds\":300,\"tick\":60,\"price\":0.25,\"startCost\":0,\"freeMinutes\":0,\"user\":\"Kari\",\"cost\":1.25},"
                          "{\"track\":\"internet\",\"date\":\"20240611\",\"start\":\"130000\",\"end\":\"130500\",\"seconds\":300,"
                          "\"tick\":60,\"price\":0.25,\"startCost\":0,\"freeMinutes\":0,\"user\":\"Kari\",\"cost\":1.25,"
                          "\"rxBytes\":5,\"txBytes\":6}]}\n");
    }
    void exportAddsVolumeWhereKnown()
    {
        QFETCH(QByteArray, volume);
        QFETCH(QString, format);
        QFETCH(QByteArray, expected);
        TempDataDir dir;
        // Two internet records of 300 seconds each: 5 ticks of 60 at 0,25 cost 1,25.
        dir.write("lm.isp", crlf({"20240611 120000 120500 60 0,25 0 0 Kari", "20240611 130000 130500 60 0,25 0 0 Kari"}));
        if (!volume.isEmpty())
            dir.write("lm.vol", volume);
        const ProgramRun run = RunProgram({"export", "--data-dir", dir.path(), format});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, expected);
    }

    void budgetAddsDataWhereItHasFigures_data()
    {
        QTest::addColumn<QByteArray>("volume"); // lm.vol; none when empty
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("expected");
        // With no budget set, each track's budget, percent and runsOut are empty or null.
        const QByteArray csvHead = "track;budget;used;percent;projected;runsOut\r\ntime;;0;;0;\r\nphone;;0;;0;\r\ninternet;;0;;0;\r\n";
        const QByteArray head = "{\"schema\":1,\"month\":\"202406\",\"time\":{\"budget\":null,\"used\":0,\"percent\":null,"
                                "\"projected\":0,\"runsOut\":null},\"phone\":{\"budget\":null,\"used\":0,\"percent\":null,"
                                "\"projected\":0,\"runsOut\":null},\"internet\":{\"budget\":null,\"used\":0,\"percent\":null,"
                                "\"projected\":0,\"runsOut\":null}";
        QTest::newRow("csv without a volume file or data budget: as ever") << QByteArray() << QByteArray() << "--csv" << csvHead;
        QTest::newRow("json without a volume file or data budget: as ever") << QByteArray() << QByteArray() << "--json" << head + "}\n";
        // The month's both ways, every user, the telephone track's line aside: 476300 bytes.
        QTest::newRow("csv: the month's bytes against 10 MB")
            << kVolume << QByteArray("[BUDSJETT]\r\nData=0,01\r\n") << "--csv" << csvHead + "data;10000000;476300;4,763;1299000;\r\n";
        // A data row appears once a volume file exists, even with no data budget, whose fields are
        // then null.
        QTest::newRow("json: a volume file without a budget")
            << kVolume << QByteArray() << "--json"
            << head + ",\"data\":{\"budget\":null,\"used\":476300,\"percent\":null,\"projected\":1299000,\"runsOut\":null}}\n";
    }
    void budgetAddsDataWhereItHasFigures()
    {
        QFETCH(QByteArray, volume);
        QFETCH(QByteArray, ini);
        QFETCH(QString, format);
        QFETCH(QByteArray, expected);
        TempDataDir dir;
        if (!volume.isEmpty())
            dir.write("lm.vol", volume);
        if (!ini.isEmpty())
            dir.write("lm.ini", ini);
        // Same fixed date as the summary tests, so the month is June 2024 and 11 of its days have
        // passed.
        const ProgramRun run = RunProgram({"report", "budget", "--data-dir", dir.path(), "--date", "20240611", format});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, expected);
    }
};

QTEST_GUILESS_MAIN(TestReportVolume)
#include "test_report_volume.moc"
