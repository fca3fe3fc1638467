// The records `linjemon export` prints: the period, the user, file order and the cost of each
// record as the summary prices it, free minutes counted from the start of the month.
#include "reports/export_records.h"
#include "reports/summary_figures.h"

#include <QtTest>

using namespace linjemon;

namespace {

// Two internet users, 60 free minutes a month: KARI's 40 minutes on the 1st use up part of
// the allowance only for KARI when the export is of KARI alone.
const QByteArray kNetLog = "19960801 100000 104000 60 0,25 0 60 PER\r\n"
                           "19960902 100000 104000 60 0,25 0 60 KARI\r\n"
                           "19960910 100000 104000 60 0,25 0 60 PER\r\n"
                           "not a record line\r\n"
                           "19960920 100000 102000 60 0,25 0 60 KARI\r\n"
                           "19961001 100000 101000 60 0,25 0,50 60 PER\r\n";
const QByteArray kPhoneLog = "19960910 235000 001000 60 0,22 0,60 PER\r\n"
                             "19960911 100000 10xx00 60 0,22 0,60 PER\r\n";

} // namespace

class TestExportRecords : public QObject {
    Q_OBJECT
private slots:
    // Which records a period and user take, and what each internet record costs.
    void rows_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QList<int>>("dates");
        QTest::addColumn<QList<double>>("costs");
        // The whole of September: KARI 40 min free, then PER 20 of 40 and KARI all 20 past the 60.
        QTest::newRow("all of September") << 19960901 << 19960930 << QByteArray() << QList<int> {19960910, 19960902, 19960910, 19960920}
                                          << QList<double> {5, 0, 5, 5};
        // From the 15th the earlier records of the month have still used the allowance.
        QTest::newRow("from the middle of the month") << 19960915 << 19960930 << QByteArray() << QList<int> {19960920}
                                                      << QList<double> {5};
        QTest::newRow("one user") << 19960901 << 19960930 << QByteArray("KARI") << QList<int> {19960902, 19960920}
                                  << QList<double> {0, 0};
        QTest::newRow("a new month has its allowance") << 19961001 << 19961031 << QByteArray() << QList<int> {19961001}
                                                       << QList<double> {0.5};
        QTest::newRow("no record") << 19970101 << 19971231 << QByteArray() << QList<int> {} << QList<double> {};
    }
    void rows()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QByteArray, user);
        QFETCH(QList<int>, dates);
        QFETCH(QList<double>, costs);
        ExportRequest request;
        request.firstDate = first;
        request.lastDate = last;
        request.user = user;
        const std::vector<ExportRow> rows = ExportRecords(request, kPhoneLog, kNetLog);
        QList<int> gotDates;
        QList<double> gotCosts;
        for (const ExportRow &r : rows) {
            gotDates << r.date;
            gotCosts << std::round(r.cost * 100) / 100;
            QCOMPARE(r.freeMinutes.has_value(), r.track == Track::Net);
        }
        QCOMPARE(gotDates, dates);
        QCOMPARE(gotCosts, costs);
    }

    // A record past midnight: its seconds, times and cost as the summary counts them.
    void phoneRowAgreesWithSummary()
    {
        ExportRequest request;
        const std::vector<ExportRow> rows = ExportRecords(request, kPhoneLog, QByteArray());
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].seconds, 1200);
        QCOMPARE(ClockDigits(rows[0].startSeconds), QStringLiteral("235000"));
        QCOMPARE(ClockDigits(rows[0].endSeconds), QStringLiteral("001000"));
        SummaryInput in;
        in.today = QDate(1996, 9, 10);
        const SummaryResult s = SummaryFigures(in, kPhoneLog, true, kNetLog, true);
        QCOMPARE(rows[0].cost, s.phoneAmount[Today]);
        double net = 0;
        request.firstDate = 19960901;
        request.lastDate = 19960930;
        for (const ExportRow &r : ExportRecords(request, QByteArray(), kNetLog))
            net += r.cost;
        QCOMPARE(net, s.netAmount[ThisMonth]);
    }
};

QTEST_GUILESS_MAIN(TestExportRecords)
#include "test_export_records.moc"
