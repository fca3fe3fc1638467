// `linjemon report volume` over a volume file: the summary's periods, the user filter, the
// chosen period, and the formats.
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

class TestReportVolume : public QObject {
    Q_OBJECT
private slots:
    // Traced for all users: today is 1000 + 2000 = 3000 received. The week adds the 10th to give
    // 33000, June adds the 3rd to give 433000, and 2024 adds January to give 5433000.
    void figuresFollowTheSummaryPeriods_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("all users, no period")
            << QStringList {"--json"} << QByteArray()
            << QByteArray("{\"schema\":1,\"date\":\"20240611\",\"user\":\"\",\"rx\":{\"today\":3000,\"week\":33000,\"month\":433000,"
                          "\"year\":5433000,\"period\":null},\"tx\":{\"today\":300,\"week\":3300,\"month\":43300,\"year\":543300,\"period\":null}}\n");
        // For Kari, the (ALLE) line is left out. The period from 01.06 to 10.06 takes the 3rd and
        // the 10th, 400000 + 30000 = 430000, so the end day is included and the 11th is not.
        QTest::newRow("one user and the internet period")
            << QStringList {"--json", "--user", "Kari"} << QByteArray("[PERIODE]\r\nFraisp=01.06 2024\r\nTilisp=10.06 2024\r\n")
            << QByteArray("{\"schema\":1,\"date\":\"20240611\",\"user\":\"Kari\",\"rx\":{\"today\":1000,\"week\":31000,\"month\":431000,"
                          "\"year\":431000,\"period\":430000},\"tx\":{\"today\":100,\"week\":3100,\"month\":43100,\"year\":43100,\"period\":43000}}\n");
        // Per has only the January line, so only the year row has figures. Megabytes here are
        // 1,000,000 bytes with a decimal comma: 5000000 is 5,0 MB and 500000 is 0,5 MB. With no
        // period set, the period row is left empty.
        QTest::newRow("csv") << QStringList {"--csv", "--user", "Per"} << QByteArray()
                             << QByteArray("row;rxBytes;txBytes;totalBytes;rx;tx;total\r\ntoday;0;0;0;0,0 MB;0,0 MB;0,0 MB\r\n"
                                           "week;0;0;0;0,0 MB;0,0 MB;0,0 MB\r\nmonth;0;0;0;0,0 MB;0,0 MB;0,0 MB\r\n"
                                           "year;5000000;500000;5500000;5,0 MB;0,5 MB;5,5 MB\r\nperiod;;;;;;\r\n");
        // Valg=2 gives Swedish, and (ALLA) stands for all users. June's 433000 + 43300 = 476300
        // bytes shows as 0,5 MB total. The year's 5976300 shows as 6,0 MB.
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
        // lm.ini is written only when the row supplies one, so the other rows run without a
        // settings file.
        if (!ini.isEmpty())
            dir.write("lm.ini", ini);
        // --date fixes today to 20240611, so the periods do not depend on when the test runs.
        const ProgramRun run = RunProgram(QStringList {"report", "volume", "--data-dir", dir.path(), "--date", "20240611"} + args);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, expected);
    }
};

QTEST_GUILESS_MAIN(TestReportVolume)
#include "test_report_volume.moc"
