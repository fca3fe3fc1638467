// Pricing: ticks, zero rules and free minutes.
#include "tariff/pricing.h"

#include <QtTest>

using namespace linjemon;

namespace {

RecordFields netRecord(int month, int seconds, int tick, double price, double start, int free)
{
    RecordFields r;
    r.month = month;
    r.startSeconds = 10 * 3600;
    r.endSeconds = r.startSeconds + seconds;
    r.tick = tick;
    r.price = price;
    r.startCost = start;
    r.freeMinutes = free;
    return r;
}

} // namespace

class TestPricing : public QObject {
    Q_OBJECT
private slots:
    void tickAmount_data()
    {
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("t");
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("startCostRule");
        QTest::addColumn<double>("nothingRule");
        // Each expected amount is ticks times price plus start cost; 61 s at a 60 s tick rounds up
        // to 2 ticks, so 2 × 0,22 + 0,60 = 1,04, and 0 s gives 0 ticks, leaving the start cost of
        // 0,60 alone.
        QTest::newRow("61 s is 2 ticks") << 61 << 60 << 0.22 << 0.60 << 1.04 << 1.04;
        QTest::newRow("60 s is 1 tick") << 60 << 60 << 0.22 << 0.0 << 0.22 << 0.22;
        QTest::newRow("0 s is 0 ticks") << 0 << 60 << 0.22 << 0.60 << 0.60 << 0.60;
        // A tick or price of 0 is where the rules part: StartCost still charges the 1,50 start
        // cost, while Nothing charges 0 for the whole record.
        QTest::newRow("tick 0") << 500 << 0 << 0.22 << 1.50 << 1.50 << 0.0;
        QTest::newRow("price 0") << 500 << 60 << 0.0 << 1.50 << 1.50 << 0.0;
        QTest::newRow("band 0 record") << 500 << 0 << 0.0 << 0.0 << 0.0 << 0.0;
    }
    void tickAmount()
    {
        QFETCH(int, d);
        QFETCH(int, t);
        QFETCH(double, p);
        QFETCH(double, s);
        QFETCH(double, startCostRule);
        QFETCH(double, nothingRule);
        // Every row is checked under both rules, so the two expected columns show exactly which
        // inputs make the rules differ.
        QCOMPARE(TickAmount(d, t, p, s, ZeroRule::StartCost), startCostRule);
        QCOMPARE(TickAmount(d, t, p, s, ZeroRule::Nothing), nothingRule);
    }

    void freeMinutesAcrossRecords()
    {
        // 60 free minutes: 30, 40 and 10 minutes at 0,25 per minute cost 0, 2,50 and 2,50.
        FreeMinuteCounters c {};
        // The same counters c are passed to each call, so each record only gets the free minutes
        // the earlier records of that month left unused.
        QCOMPARE(InternetRecordCost(netRecord(9, 30 * 60, 60, 0.25, 0, 60), c, NetReader::Trend), 0.0);
        QCOMPARE(InternetRecordCost(netRecord(9, 40 * 60, 60, 0.25, 0, 60), c, NetReader::Trend), 2.5);
        QCOMPARE(InternetRecordCost(netRecord(9, 10 * 60, 60, 0.25, 0, 60), c, NetReader::Trend), 2.5);
        // The counter for month 9 sits at index 8 and holds used free seconds; after 80 minutes of
        // records it stops at the 3600-second allowance.
        QCOMPARE(c[8], 3600);
        // Another month starts from its own allowance.
        QCOMPARE(InternetRecordCost(netRecord(10, 40 * 60, 60, 0.25, 0, 60), c, NetReader::Trend), 0.0);
        // The start cost is charged for a record that was wholly free.
        QCOMPARE(InternetRecordCost(netRecord(11, 60, 60, 0.25, 0.5, 60), c, NetReader::Trend), 0.5);
    }

    void netReaders_data()
    {
        QTest::addColumn<int>("tick");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("table");
        QTest::addColumn<double>("trend");
        QTest::addColumn<double>("summary");
        QTest::addColumn<int>("countersAfterSummary");
        // 40 minutes with 30 free minutes and start cost 1,50.
        QTest::newRow("priced: 10 paid minutes plus start") << 60 << 0.25 << 4.0 << 4.0 << 4.0 << 1800;
        // With price 0 the Table reader charges nothing, while Trend and Summary still charge the
        // 1,50 start cost.
        QTest::newRow("price 0: table nothing, trend start cost") << 60 << 0.0 << 0.0 << 1.5 << 1.5 << 1800;
        QTest::newRow("tick 0") << 0 << 0.25 << 0.0 << 1.5 << 1.5 << 1800;
    }
    void netReaders()
    {
        QFETCH(int, tick);
        QFETCH(double, price);
        QFETCH(double, table);
        QFETCH(double, trend);
        QFETCH(double, summary);
        QFETCH(int, countersAfterSummary);
        // With 30 free minutes, 10 of the 40 minutes are paid at 0,25, so 2,50 + 1,50 = 4,00; each
        // reader gets fresh counters so none sees another's used allowance.
        const RecordFields r = netRecord(3, 40 * 60, tick, price, 1.5, 30);
        FreeMinuteCounters a {}, b {}, c {};
        QCOMPARE(InternetRecordCost(r, a, NetReader::Table), table);
        QCOMPARE(InternetRecordCost(r, b, NetReader::Trend), trend);
        QCOMPARE(InternetRecordCost(r, c, NetReader::Summary), summary);
        // Only the summary takes free minutes off a record priced 0.
        QCOMPARE(c[2], countersAfterSummary);
        // The Trend reader records the 1800 free seconds only when both price and tick are
        // non-zero.
        QCOMPARE(b[2], price && tick ? 1800 : 0);
    }

    void phoneCost()
    {
        RecordFields r;
        // The times span 61 s, so at a 60 s tick the record takes 2 ticks; the price fields use a
        // decimal comma.
        QVERIFY(ParseRecordLine("19960917 101500 101601 60 0,22 0,60 (ALLE)", Track::Phone, r));
        QCOMPARE(PhoneRecordCost(r), 0.22 * 2 + 0.60);
        // With tick and price 0 the phone cost is the start cost alone, like the StartCost rule in
        // tickAmount.
        QVERIFY(ParseRecordLine("19960917 101500 111500 0 0 1,50 (ALLE)", Track::Phone, r));
        QCOMPARE(PhoneRecordCost(r), 1.5);
    }
};

QTEST_GUILESS_MAIN(TestPricing)
#include "test_pricing.moc"
