// The record line: reading its fields, its price text and its seconds.
#include "storage/record_line.h"
#include "storage/number_text.h"

#include <QtTest>
#include <algorithm>
#include <bit>

using namespace linjemon;

class TestRecordLine : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a double with the exact bytes FormatPrice must return. A comma is the decimal
    // mark, there are at most five decimals and no trailing fraction zeros, and the comma stays
    // even when no digit follows it.
    void formatPrice_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("0.22") << 0.22 << QByteArray("0,22");
        QTest::newRow("0.29") << 0.29 << QByteArray("0,29");
        QTest::newRow("0.125") << 0.125 << QByteArray("0,125");
        // The sixth decimal, 6, rounds the fifth up, so 0.123456 becomes 0,12346 and not 0,12345.
        QTest::newRow("rounded to five decimals") << 0.123456 << QByteArray("0,12346");
        // A whole price still ends in its comma, so 1.0 gives "1," and never a bare "1".
        QTest::newRow("whole keeps its comma") << 1.0 << QByteArray("1,");
        QTest::newRow("2") << 2.0 << QByteArray("2,");
        // Only zeros after the comma are dropped; the zero of 10 is an integer digit and stays.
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

    // Times are six-digit HHMMSS text. An end earlier than the start is taken to lie on the next
    // day, so every result falls within 0 to 86399.
    void recordSeconds_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("end");
        QTest::addColumn<int>("seconds");
        // 10:15:00 to 10:30:12 is 15 minutes and 12 seconds, so 15*60+12 = 912.
        QTest::newRow("plain") << QByteArray("101500") << QByteArray("103012") << 912;
        QTest::newRow("equal") << QByteArray("101500") << QByteArray("101500") << 0;
        // The end comes before the start, so the span wraps past midnight and gives 1 instead of
        // -86399.
        QTest::newRow("over midnight 1 s") << QByteArray("235959") << QByteArray("000000") << 1;
        QTest::newRow("23:59:30 to 00:00:30") << QByteArray("235930") << QByteArray("000030") << 60;
        QTest::newRow("23:30 to 00:30") << QByteArray("233000") << QByteArray("003000") << 3600;
        // No wrap happens in this order: 23*3600 + 59*60 + 59 = 86399.
        QTest::newRow("whole day minus one second") << QByteArray("000000") << QByteArray("235959") << 86399;
    }
    void recordSeconds()
    {
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, end);
        QFETCH(int, seconds);
        QCOMPARE(RecordSeconds(start, end), seconds);
    }

    // Each row holds a line, the track it is read for, whether ParseRecordLine succeeds, and on
    // success the expected tick, price and user. Fields are split on single spaces as date, start,
    // end, tick, price and start cost, then the user.
    void parseRecordLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("net");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("tick");
        QTest::addColumn<double>("price");
        QTest::addColumn<QByteArray>("user");
        // On the phone track the user is field 7. On the net track a free-minutes field comes
        // first, so the user moves to field 8 and 300 is read as free minutes.
        QTest::newRow("telephone") << QByteArray("19960917 101500 103012 60 0,29 0.75 (ALLE)") << false << true << 60 << 0.29 << QByteArray("(ALLE)");
        QTest::newRow("internet") << QByteArray("19960917 101500 103012 60 0,25 0 300 BRUKER") << true << true << 60 << 0.25 << QByteArray("BRUKER");
        // An end time earlier than the start is accepted here, and a tick and price of 0 read as
        // zero.
        QTest::newRow("band 0") << QByteArray("19960917 235950 000110 0 0 0 (GJEST)") << false << true << 0 << 0.0 << QByteArray("(GJEST)");
        QTest::newRow("price as written 2,") << QByteArray("19960917 101500 103012 60 2, 0 PER") << false << true << 60 << 2.0 << QByteArray("PER");
        // The price takes the longest decimal prefix, so "0,5kr" reads as 0.5 instead of failing.
        QTest::newRow("price converting in part") << QByteArray("19960917 101500 103012 60 0,5kr 0 PER") << false << true << 60 << 0.5 << QByteArray("PER");
        // Only field 7 is taken as the user, so a name written with a space yields just "PER".
        QTest::newRow("user with more fields: field 7") << QByteArray("19960917 101500 103012 60 1 0 PER OLSEN") << false << true << 60 << 1.0 << QByteArray("PER");
        QTest::newRow("date not digits") << QByteArray("1996O917 101500 103012 60 1 0 PER") << false << false << 0 << 0.0 << QByteArray();
        QTest::newRow("time not digits") << QByteArray("19960917 10:500 103012 60 1 0 PER") << false << false << 0 << 0.0 << QByteArray();
        // A time must be a real clock time, not just six digits, so hour 24 fails.
        QTest::newRow("hour 24") << QByteArray("19960917 240000 103012 60 1 0 PER") << false << false << 0 << 0.0 << QByteArray();
        // Unlike the price, the tick must be a whole number; "6,5" fails rather than reading a
        // prefix.
        QTest::newRow("tick not whole") << QByteArray("19960917 101500 103012 6,5 1 0 PER") << false << false << 0 << 0.0 << QByteArray();
        // A space starts a new field, so the date field is only "1996" and the line fails.
        QTest::newRow("space inside the date") << QByteArray("1996 917 101500 103012 60 1 0 PER") << false << false << 0 << 0.0 << QByteArray();
        QTest::newRow("space inside a time") << QByteArray("19960917 10 500 103012 60 1 0 PER") << false << false << 0 << 0.0 << QByteArray();
        // With only three fields, every later field repeats the last one, as NthField does past
        // the end. So tick, price and user all read the end time 103012.
        QTest::newRow("only date and times: the end time repeats") << QByteArray("19960917 101500 103012") << false << true << 103012 << 103012.0 << QByteArray("103012");
        // The trailing space makes field 4 present but empty, and an empty tick fails rather than
        // repeating the end time.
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
        // Fields are checked only after a successful parse; what r holds after a failure is not
        // tested.
        if (!ok)
            return;
        // Every success row uses the date 19960917, which is where month 9 and day 17 come from.
        QCOMPARE(r.date, 19960917);
        QCOMPARE(r.month, 9);
        QCOMPARE(r.day, 17);
        QCOMPARE(r.tick, tick);
        QCOMPARE(r.price, price);
        QCOMPARE(r.user.toByteArray(), user);
        // Only net rows carry a free-minutes field, so only they check it.
        if (net)
            QCOMPARE(r.freeMinutes, 300);
    }

    // A record line's amounts read exactly as the decimal rule of every other reader reads them,
    // to the last bit, also where they have more digits than a double holds.
    void recordLineAmounts_data()
    {
        QTest::addColumn<QByteArray>("amount");
        // The amounts cover signs, a leading or trailing comma, both '.' and ',', more digits than
        // a double keeps, an exponent, trailing text, a second comma, and texts with no digits at
        // all.
        const char *const amounts[] = {
            "0,29",
            "0.75",
            "2,675",
            "0,145",
            "0,1",
            "0,3",
            "1,",
            "2,",
            ",5",
            "-,5",
            "+1,5",
            "-0",
            "-0,0",
            "0",
            "0,00000000000001",
            "0,000000000000001",
            "0,0000000000000001",
            "123456789012345",
            "1234567890123456",
            "9007199254740993",
            "99999999999999,9",
            "999999999999999,9",
            "0,333333333333333",
            "0,3333333333333333",
            "1,7976931348623157",
            "00000000000000012,5",
            "1e5",
            "0,5kr",
            "1,2,3",
            "-",
            ",",
            "kr",
            "4294967296,25",
            "-123456,789012345",
        };
        // The amount itself is the row name, so a failing amount shows by name.
        for (const char *a : amounts)
            QTest::newRow(a) << QByteArray(a);
    }
    void recordLineAmounts()
    {
        QFETCH(QByteArray, amount);
        // The raw 64-bit patterns are compared, so -0 against 0, or a one-bit rounding difference,
        // counts as a mismatch that == on doubles would hide.
        const auto bits = [](double v) { return std::bit_cast<quint64>(v); };
        RecordFields r;
        // The amount fills both price and start cost on the phone track. The parse must succeed
        // even for texts like "kr", and both fields must match DecimalPrefix of the same text bit
        // for bit.
        QVERIFY(ParseRecordLine("19960917 101500 103012 60 " + amount + ' ' + amount + " PER", Track::Phone, r));
        QCOMPARE(bits(r.price), bits(DecimalPrefix(QByteArrayView(amount))));
        QCOMPARE(bits(r.startCost), bits(DecimalPrefix(QByteArrayView(amount))));
        // On the net track the amount sits in the free-minutes field, after a price and start cost
        // of 0.
        QVERIFY(ParseRecordLine("19960917 101500 103012 60 0 0 " + amount + " PER", Track::Net, r));
        const auto whole = WholeNumber(QByteArrayView(amount));
        // Free minutes use WholeNumber when it accepts the text and the decimal prefix otherwise.
        // The result is clamped to ±1e7 and truncated toward zero by the int conversion, so a
        // prefix of 2.675 becomes 2.
        QCOMPARE(r.freeMinutes, int(std::clamp(whole ? double(*whole) : DecimalPrefix(QByteArrayView(amount)), -1.0e7, 1.0e7)));
    }
};

// QTEST_GUILESS_MAIN supplies a main that needs no GUI application. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestRecordLine)
#include "test_record_line.moc"
