// Pricing: ticks, zero rules, free minutes, record seconds and reading record lines.
#include "tariff/pricing.h"
#include "storage/number_text.h"

#include <QtTest>
#include <algorithm>
#include <bit>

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
    void formatPrice_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("0.22") << 0.22 << QByteArray("0,22");
        QTest::newRow("0.29") << 0.29 << QByteArray("0,29");
        QTest::newRow("0.125") << 0.125 << QByteArray("0,125");
        QTest::newRow("rounded to five decimals") << 0.123456 << QByteArray("0,12346");
        QTest::newRow("whole keeps its comma") << 1.0 << QByteArray("1,");
        QTest::newRow("2") << 2.0 << QByteArray("2,");
        QTest::newRow("10 keeps the zero before the comma") << 10.0 << QByteArray("10,");
        QTest::newRow("zero") << 0.0 << QByteArray("0,");
        QTest::newRow("large") << 1234.5 << QByteArray("1234,5");
    }
    void formatPrice()
    {
        QFETCH(double, price);
        QFETCH(QByteArray, text);
        QCOMPARE(FormatPrice(price), text);
    }

    void recordSeconds_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("end");
        QTest::addColumn<int>("seconds");
        QTest::newRow("plain") << QByteArray("101500") << QByteArray("103012") << 912;
        QTest::newRow("equal") << QByteArray("101500") << QByteArray("101500") << 0;
        QTest::newRow("over midnight 1 s") << QByteArray("235959") << QByteArray("000000") << 1;
        QTest::newRow("23:59:30 to 00:00:30") << QByteArray("235930") << QByteArray("000030") << 60;
        QTest::newRow("23:30 to 00:30") << QByteArray("233000") << QByteArray("003000") << 3600;
        QTest::newRow("whole day minus one second") << QByteArray("000000") << QByteArray("235959") << 86399;
    }
    void recordSeconds()
    {
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, end);
        QFETCH(int, seconds);
        QCOMPARE(RecordSeconds(start, end), seconds);
    }

    void tickAmount_data()
    {
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("t");
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("startCostRule");
        QTest::addColumn<double>("nothingRule");
        QTest::newRow("61 s is 2 ticks") << 61 << 60 << 0.22 << 0.60 << 1.04 << 1.04;
        QTest::newRow("60 s is 1 tick") << 60 << 60 << 0.22 << 0.0 << 0.22 << 0.22;
        QTest::newRow("0 s is 0 ticks") << 0 << 60 << 0.22 << 0.60 << 0.60 << 0.60;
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
        QCOMPARE(TickAmount(d, t, p, s, ZeroRule::StartCost), startCostRule);
        QCOMPARE(TickAmount(d, t, p, s, ZeroRule::Nothing), nothingRule);
    }

    void freeMinutesAcrossRecords()
    {
        // 60 free minutes: 30, 40 and 10 minutes at 0,25 per minute cost 0, 2,50 and 2,50.
        FreeMinuteCounters c{};
        QCOMPARE(InternetRecordCost(netRecord(9, 30 * 60, 60, 0.25, 0, 60), c, NetReader::Trend), 0.0);
        QCOMPARE(InternetRecordCost(netRecord(9, 40 * 60, 60, 0.25, 0, 60), c, NetReader::Trend), 2.5);
        QCOMPARE(InternetRecordCost(netRecord(9, 10 * 60, 60, 0.25, 0, 60), c, NetReader::Trend), 2.5);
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
        const RecordFields r = netRecord(3, 40 * 60, tick, price, 1.5, 30);
        FreeMinuteCounters a{}, b{}, c{};
        QCOMPARE(InternetRecordCost(r, a, NetReader::Table), table);
        QCOMPARE(InternetRecordCost(r, b, NetReader::Trend), trend);
        QCOMPARE(InternetRecordCost(r, c, NetReader::Summary), summary);
        // Only the summary takes free minutes off a record priced 0.
        QCOMPARE(c[2], countersAfterSummary);
        QCOMPARE(b[2], price && tick ? 1800 : 0);
    }

    void phoneCost()
    {
        RecordFields r;
        QVERIFY(ParseRecordLine("19960917 101500 101601 60 0,22 0,60 (ALLE)", Track::Phone, r));
        QCOMPARE(PhoneRecordCost(r), 0.22 * 2 + 0.60);
        QVERIFY(ParseRecordLine("19960917 101500 111500 0 0 1,50 (ALLE)", Track::Phone, r));
        QCOMPARE(PhoneRecordCost(r), 1.5);
    }

    void parseRecordLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("net");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("tick");
        QTest::addColumn<double>("price");
        QTest::addColumn<QByteArray>("user");
        QTest::newRow("telephone") << QByteArray("19960917 101500 103012 60 0,29 0.75 (ALLE)") << false << true << 60 << 0.29 << QByteArray("(ALLE)");
        QTest::newRow("internet") << QByteArray("19960917 101500 103012 60 0,25 0 300 BRUKER") << true << true << 60 << 0.25 << QByteArray("BRUKER");
        QTest::newRow("band 0") << QByteArray("19960917 235950 000110 0 0 0 (GJEST)") << false << true << 0 << 0.0 << QByteArray("(GJEST)");
        QTest::newRow("price as written 2,") << QByteArray("19960917 101500 103012 60 2, 0 PER") << false << true << 60 << 2.0 << QByteArray("PER");
        QTest::newRow("price converting in part") << QByteArray("19960917 101500 103012 60 0,5kr 0 PER") << false << true << 60 << 0.5 << QByteArray("PER");
        QTest::newRow("user with more fields: field 7") << QByteArray("19960917 101500 103012 60 1 0 PER OLSEN") << false << true << 60 << 1.0 << QByteArray("PER");
        QTest::newRow("date not digits") << QByteArray("1996O917 101500 103012 60 1 0 PER") << false << false << 0 << 0.0 << QByteArray();
        QTest::newRow("time not digits") << QByteArray("19960917 10:500 103012 60 1 0 PER") << false << false << 0 << 0.0 << QByteArray();
        QTest::newRow("hour 24") << QByteArray("19960917 240000 103012 60 1 0 PER") << false << false << 0 << 0.0 << QByteArray();
        QTest::newRow("tick not whole") << QByteArray("19960917 101500 103012 6,5 1 0 PER") << false << false << 0 << 0.0 << QByteArray();
        QTest::newRow("space inside the date") << QByteArray("1996 917 101500 103012 60 1 0 PER") << false << false << 0 << 0.0 << QByteArray();
        QTest::newRow("space inside a time") << QByteArray("19960917 10 500 103012 60 1 0 PER") << false << false << 0 << 0.0 << QByteArray();
        QTest::newRow("only date and times: the end time repeats") << QByteArray("19960917 101500 103012") << false << true << 103012 << 103012.0 << QByteArray("103012");
        QTest::newRow("empty tick length") << QByteArray("19960917 101500 103012 ") << false << false << 0 << 0.0 << QByteArray();
        QTest::newRow("too short") << QByteArray("1996") << false << false << 0 << 0.0 << QByteArray();
        QTest::newRow("empty") << QByteArray() << false << false << 0 << 0.0 << QByteArray();
    }
    void parseRecordLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, net);
        QFETCH(bool, ok);
        QFETCH(int, tick);
        QFETCH(double, price);
        QFETCH(QByteArray, user);
        RecordFields r;
        QCOMPARE(ParseRecordLine(line, net ? Track::Net : Track::Phone, r), ok);
        if (!ok)
            return;
        QCOMPARE(r.date, 19960917);
        QCOMPARE(r.month, 9);
        QCOMPARE(r.day, 17);
        QCOMPARE(r.tick, tick);
        QCOMPARE(r.price, price);
        QCOMPARE(r.user.toByteArray(), user);
        if (net)
            QCOMPARE(r.freeMinutes, 300);
    }

    // A record line's amounts read exactly as the decimal rule of every other reader reads them,
    // to the last bit, also where they have more digits than a double holds.
    void recordLineAmounts_data()
    {
        QTest::addColumn<QByteArray>("amount");
        const char *const amounts[] = {
            "0,29", "0.75", "2,675", "0,145", "0,1", "0,3", "1,", "2,", ",5", "-,5", "+1,5", "-0", "-0,0", "0",
            "0,00000000000001", "0,000000000000001", "0,0000000000000001", "123456789012345",
            "1234567890123456", "9007199254740993", "99999999999999,9", "999999999999999,9",
            "0,333333333333333", "0,3333333333333333", "1,7976931348623157", "00000000000000012,5",
            "1e5", "0,5kr", "1,2,3", "-", ",", "kr", "4294967296,25", "-123456,789012345",
        };
        for (const char *a : amounts)
            QTest::newRow(a) << QByteArray(a);
    }
    void recordLineAmounts()
    {
        QFETCH(QByteArray, amount);
        const auto bits = [](double v) { return std::bit_cast<quint64>(v); };
        RecordFields r;
        QVERIFY(ParseRecordLine("19960917 101500 103012 60 " + amount + ' ' + amount + " PER", Track::Phone, r));
        QCOMPARE(bits(r.price), bits(DecimalPrefix(QByteArrayView(amount))));
        QCOMPARE(bits(r.startCost), bits(DecimalPrefix(QByteArrayView(amount))));
        QVERIFY(ParseRecordLine("19960917 101500 103012 60 0 0 " + amount + " PER", Track::Net, r));
        const auto whole = WholeNumber(QByteArrayView(amount));
        QCOMPARE(r.freeMinutes, int(std::clamp(whole ? double(*whole) : DecimalPrefix(QByteArrayView(amount)), -1.0e7, 1.0e7)));
    }
};

QTEST_GUILESS_MAIN(TestPricing)
#include "test_pricing.moc"
