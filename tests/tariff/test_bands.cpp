// Time bands: parsing, the band that holds a moment, band strings and field checks.
#include "storage/settings_file.h"
#include "support/temp_data_dir.h"
#include "tariff/bands.h"

#include <QtTest>

using namespace linjemon;
using testsupport::crlf;
using testsupport::TempDataDir;

namespace {

// 1996-09-16 is a Monday; the 21st a Saturday, the 22nd a Sunday.
QDateTime at(int day, const char *time)
{
    // Times must be written as HH:mm:ss.
    return QDateTime(QDate(1996, 9, day), QTime::fromString(QString::fromLatin1(time), QStringLiteral("HH:mm:ss")));
}

} // namespace

// Covers band parsing and lookup, building and reading band strings, field extraction, the checks
// on edited fields, and writing a phone group and a provider into lm.ini.
class TestBands : public QObject {
    Q_OBJECT
private slots:
    // Each row puts its band strings into table slots 0, 1 and so on, and expects the 1-based
    // number of the band holding the moment, or 0 when none does.
    void currentBand_data()
    {
        QTest::addColumn<QStringList>("bands");
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<int>("expected");
        // The fields are from, to, tick, price, then the weekday, Saturday and Sunday flags.
        const QStringList dayNight {"0800/1700/60/0,22/1/1/1", "1700/0800/60/0,11/1/1/1"};
        QTest::newRow("08:00:00 day band") << dayNight << at(16, "08:00:00") << 1;
        // A band's end minute counts as a whole minute: 17:00:59 is still day, and 17:01:00 is
        // not.
        QTest::newRow("17:00:59 still day band") << dayNight << at(16, "17:00:59") << 1;
        QTest::newRow("17:01:00 night band") << dayNight << at(16, "17:01:00") << 2;
        QTest::newRow("07:59:59 night band") << dayNight << at(16, "07:59:59") << 2;
        QTest::newRow("midnight night band") << dayNight << at(16, "00:00:00") << 2;
        const QStringList nightFirst {"1700/0800/60/0,11/1/1/1", "0800/1700/60/0,22/1/1/1"};
        // The night band crosses midnight, so 08:00 is left to band 2; 17:00 lies in both bands,
        // and the band earlier in the table wins, as in the next row.
        QTest::newRow("across midnight excludes its end") << nightFirst << at(16, "08:00:00") << 2;
        QTest::newRow("17:00 in the night band first") << nightFirst << at(16, "17:00:00") << 1;
        QTest::newRow("07:59 across midnight") << nightFirst << at(16, "07:59:00") << 1;
        // With from equal to to, the band holds only that one minute, not the whole day.
        QTest::newRow("from = to holds that minute") << QStringList {"1200/1200/60/1/1/1/1"} << at(16, "12:00:30") << 1;
        QTest::newRow("from = to, next minute") << QStringList {"1200/1200/60/1/1/1/1"} << at(16, "12:01:00") << 0;
        QTest::newRow("0000-2400 all day") << QStringList {"0000/2400/60/1/1/1/1"} << at(16, "23:59:59") << 1;
        QTest::newRow("weekdays only on Saturday") << QStringList {"0000/2400/60/1/1/0/0"} << at(21, "12:00:00") << 0;
        QTest::newRow("Saturday flag") << QStringList {"0000/2400/60/1/0/1/0"} << at(21, "12:00:00") << 1;
        QTest::newRow("Sunday flag") << QStringList {"0000/2400/60/1/0/0/1"} << at(22, "12:00:00") << 1;
        // At Saturday 01:00 a 22–06 band is judged by Saturday's flag, so the weekday-only band 1
        // misses and band 2 matches.
        QTest::newRow("Saturday 01:00 takes the Saturday flag")
            << QStringList {"2200/0600/60/1/1/0/0", "2200/0600/60/1/0/1/0"} << at(21, "01:00:00") << 2;
        // "////" has too few fields, so band 1 is out of use and the lookup goes on to band 2.
        QTest::newRow("short string is not in use") << QStringList {"////", "0000/2400/60/1/1/1/1"} << at(16, "10:00:00") << 2;
        QTest::newRow("bad tick: not in use") << QStringList {"0000/2400/6x/1/1/1/1"} << at(16, "10:00:00") << 0;
        QTest::newRow("empty from: not in use") << QStringList {"/2400/60/1/1/1/1"} << at(16, "10:00:00") << 0;
        // With only four fields, the last field stands for all three day flags; here it is "1", so
        // Monday matches.
        QTest::newRow("missing flags: last field stands for them")
            << QStringList {"0000/2400/60/1"} << at(16, "10:00:00") << 1;
        QTest::newRow("missing flags, last field not 1")
            << QStringList {"0000/2400/60/0,5"} << at(16, "10:00:00") << 0;
        // Slots 0 to 2 are empty, and the band in slot 3 is reported as 4.
        QTest::newRow("fourth band") << QStringList {"", "", "", "0000/2400/60/1/1/1/1"} << at(16, "10:00:00") << 4;
    }
    void currentBand()
    {
        QFETCH(QStringList, bands);
        QFETCH(QDateTime, moment);
        QFETCH(int, expected);
        BandTable t;
        for (int i = 0; i < bands.size(); ++i)
            ParsePhoneBand(bands[i], t[i]);
        QCOMPARE(CurrentPhoneBand(t, moment), expected);
    }

    // Provider fields are from, to, tick, price, free minutes, then the three day flags.
    void providerBandFields()
    {
        BandRecord b;
        ParseProviderBand(QStringLiteral("0800/1700/60//30/0/1/0"), b);
        QVERIFY(b.inUse);
        QCOMPARE(b.price, 0.0); // empty price is 0
        QVERIFY(!b.weekdays && b.saturday && !b.sunday);
        // "1,5x" reads as 1.5: the comma is the decimal mark, and the trailing letter is dropped.
        ParseProviderBand(QStringLiteral("0800/1700/60/1,5x/30/1/1/1"), b);
        QCOMPARE(b.price, 1.5); // the part that converts
    }

    // A short string marks the band out of use but leaves the tick read by the earlier call.
    void shortStringKeepsOtherFields()
    {
        BandRecord b;
        ParsePhoneBand(QStringLiteral("0800/1700/60/0,22/1/0/0"), b);
        ParsePhoneBand(QStringLiteral("0800/17"), b);
        QVERIFY(!b.inUse);
        QCOMPARE(b.tick, 60);
    }

    // Rows give the five edits (from, to, tick, price, free minutes) and the three day flags; the
    // phone string has no free-minutes field.
    void bandStrings_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QList<bool>>("flags");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("provider");
        QTest::newRow("full row") << QStringList {"0800", "1700", "60", "0,22", "30"} << QList<bool> {true, false, false}
                                  << "0800/1700/60/0,22/1/0/0"
                                  << "0800/1700/60/0,22/30/1/0/0";
        // A row with every edit empty is stored as an empty string, whatever its flags.
        QTest::newRow("empty edits, Saturday checked") << QStringList {"", "", "", "", ""} << QList<bool> {false, true, false}
                                                       << ""
                                                       << "";
        // Free minutes alone do not make a provider row stored.
        QTest::newRow("only free minutes") << QStringList {"", "", "", "", "30"} << QList<bool> {true, true, true}
                                           << ""
                                           << "";
        // A price alone does store the row, with the empty fields kept as empty between slashes.
        QTest::newRow("only a price") << QStringList {"", "", "", "1", ""} << QList<bool> {false, false, true}
                                      << "///1/0/0/1"
                                      << "///1//0/0/1";
    }
    void bandStrings()
    {
        QFETCH(QStringList, edits);
        QFETCH(QList<bool>, flags);
        QFETCH(QString, phone);
        QFETCH(QString, provider);
        const PhoneBandRow p {edits[0], edits[1], edits[2], edits[3], flags[0], flags[1], flags[2]};
        const ProviderBandRow n {edits[0], edits[1], edits[2], edits[3], edits[4], flags[0], flags[1], flags[2]};
        QCOMPARE(PhoneBandString(p), phone);
        QCOMPARE(ProviderBandString(n), provider);
        // A stored row comes back into the same edits.
        if (!phone.isEmpty()) {
            // Only stored rows are read back, since an empty string gives a row that builds the
            // empty string again.
            const PhoneBandRow back = PhoneBandRowFromString(phone);
            QCOMPARE(PhoneBandString(back), phone);
            const ProviderBandRow nback = ProviderBandRowFromString(provider);
            QCOMPARE(ProviderBandString(nback), provider);
        }
    }

    // Fields are counted from 1; 0, negatives, past the last field and empty text all give a null
    // string.
    void bandField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("field");
        const QString band = QStringLiteral("0800/1700/60/0,22");
        QTest::newRow("first") << band << 1 << QStringLiteral("0800");
        QTest::newRow("middle") << band << 3 << QStringLiteral("60");
        QTest::newRow("last") << band << 4 << QStringLiteral("0,22");
        QTest::newRow("past the last") << band << 5 << QString();
        QTest::newRow("far past the last") << band << 9 << QString();
        QTest::newRow("field 0") << band << 0 << QString();
        QTest::newRow("negative") << band << -1 << QString();
        QTest::newRow("empty text") << QString() << 1 << QString();
        QTest::newRow("no slash") << QStringLiteral("0800") << 1 << QStringLiteral("0800");
        QTest::newRow("no slash, field 2") << QStringLiteral("0800") << 2 << QString();
        QTest::newRow("empty field between") << QStringLiteral("0800//60") << 2 << QString();
        QTest::newRow("after the empty field") << QStringLiteral("0800//60") << 3 << QStringLiteral("60");
        QTest::newRow("trailing slash") << QStringLiteral("0800/1700/") << 3 << QString();
        QTest::newRow("past a trailing slash") << QStringLiteral("0800/1700/") << 4 << QString();
        QTest::newRow("leading slash") << QStringLiteral("/1700") << 2 << QStringLiteral("1700");
        QTest::newRow("only slashes") << QStringLiteral("///") << 4 << QString();
        QTest::newRow("provider flags") << QStringLiteral("0000/2400/60/0,25/30/1/0/1") << 8 << QStringLiteral("1");
    }

    void bandField()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, field);
        QCOMPARE(BandField(text, n), field);
        // The same as the field of a split at every slash.
        const QStringList parts = text.split(u'/');
        const QString expected = text.isEmpty() || n < 1 || n > parts.size() ? QString() : parts[n - 1];
        QCOMPARE(BandField(text, n), expected);
    }

    // IsBadTime takes empty or four digits HHMM up to 2400 with minutes below 60; IsBadNumber
    // takes digits with at most one comma, so "1," passes but "," and "0,2,2" do not.
    void fieldChecks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("badTime");
        QTest::addColumn<bool>("badNumber");
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("0000") << "0000" << false << false;
        QTest::newRow("2400") << "2400" << false << false;
        QTest::newRow("2401") << "2401" << true << false;
        QTest::newRow("2360") << "2360" << true << false;
        QTest::newRow("1260") << "1260" << true << false;
        QTest::newRow("800") << "800" << true << false;
        QTest::newRow("08:00") << "08:00" << true << true;
        QTest::newRow("-100") << "-100" << true << false;
        QTest::newRow("60") << "60" << true << false;
        QTest::newRow("0,22") << "0,22" << true << false;
        QTest::newRow("1.5") << "1.5" << true << false;
        QTest::newRow("0,2,2") << "0,2,2" << true << true;
        QTest::newRow("abc") << "abc" << true << true;
        QTest::newRow("1,") << "1," << true << false;
        QTest::newRow(",") << "," << true << true;
    }
    void fieldChecks()
    {
        QFETCH(QString, text);
        QFETCH(bool, badTime);
        QFETCH(bool, badNumber);
        QCOMPARE(IsBadTime(text), badTime);
        QCOMPARE(IsBadNumber(text), badNumber);
    }

    // A tick length is a whole number of seconds; in a row that is stored (any of its from,
    // to, tick or price typed) it cannot be left empty, or the band would silently be out of use.
    void tickCheck_data()
    {
        // Each row sets the tick, one from value used as both from and to, and the price, then
        // says whether the tick must be flagged.
        QTest::addColumn<QString>("tick");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("bad");
        QTest::newRow("60") << "60"
                            << "0800"
                            << "0,22" << false;
        // A tick of 0 passes the check.
        QTest::newRow("0") << "0"
                           << "0800"
                           << "0,22" << false;
        QTest::newRow("60,5") << "60,5"
                              << "0800"
                              << "0,22" << true;
        QTest::newRow("60.5") << "60.5"
                              << "0800"
                              << "0,22" << true;
        QTest::newRow("60,") << "60,"
                             << "0800"
                             << "0,22" << true;
        QTest::newRow("-60") << "-60"
                             << "0800"
                             << "0,22" << true;
        QTest::newRow("+60") << "+60"
                             << "0800"
                             << "0,22" << true;
        QTest::newRow("six") << "six"
                             << "0800"
                             << "0,22" << true;
        // An empty tick counts as bad once the row has a time or a price, since that row will be
        // stored.
        QTest::newRow("empty in a row with a time") << ""
                                                    << "0800"
                                                    << "" << true;
        QTest::newRow("empty in a row with a price") << ""
                                                     << ""
                                                     << "0,22" << true;
        // In a row with nothing typed, an empty tick is not flagged.
        QTest::newRow("empty in an empty row") << ""
                                               << ""
                                               << "" << false;
        // A tick that is not a whole number is flagged even when the rest of the row is empty.
        QTest::newRow("60,5 alone in a row") << "60,5"
                                             << ""
                                             << "" << true;
    }
    void tickCheck()
    {
        QFETCH(QString, tick);
        QFETCH(QString, from);
        QFETCH(QString, price);
        QFETCH(bool, bad);
        PhoneBandRow row;
        row.from = from;
        row.to = from;
        row.tick = tick;
        row.price = price;
        QCOMPARE(IsBadTick(row.tick, row.from, row.to, row.price), bad);
        // A tick the check lets through gives a band in use, unless the row is not stored.
        BandRecord band;
        // A tick the check passes, in a row with a time, must give a band that is in use.
        ParsePhoneBand(PhoneBandString(row), band);
        if (!bad && !from.isEmpty())
            QVERIFY(band.inUse);
    }

    // Existing sections keep their lines; the group is added as an empty key to [TAKSTER] in front
    // of its blank line, [TELE] and [LEVERANDOR] are added, and rows left empty are written as
    // empty TidN= keys.
    void writeGroupAndProvider()
    {
        TempDataDir dir;
        dir.write(QStringLiteral("lm.ini"), crlf({"[TAKSTER]", "Gammel=", "", "[LAND]", "Valg=1"}));
        std::array<PhoneBandRow, 4> rows;
        rows[0] = {QStringLiteral("0800"), QStringLiteral("1700"), QStringLiteral("60"), QStringLiteral("0,22"), true, false, false};
        QVERIFY(WritePhoneGroup(dir.path(), QStringLiteral("Kommunetakst"), QStringLiteral("0,60"), rows).ok);
        std::array<ProviderBandRow, 4> prow;
        // Row index 1 is written as Tid2.
        prow[1] = {QStringLiteral("0000"), QStringLiteral("2400"), QStringLiteral("30"), QStringLiteral("0,1"), QStringLiteral("5"), true, true, true};
        QVERIFY(WriteProvider(dir.path(), QStringLiteral("SN"), QStringLiteral("300"), QStringLiteral("0"), prow).ok);
        QCOMPARE(dir.read(QStringLiteral("lm.ini")),
                 crlf({"[TAKSTER]", "Gammel=", "Kommunetakst=", "", "[LAND]", "Valg=1", "",
                       "[TELE]", "Aktiv=Kommunetakst", "",
                       // a section that ends the file takes each new key in front of its last line
                       "[Kommunetakst]", "Tid1=0800/1700/60/0,22/1/0/0", "Tid2=", "Tid3=", "Tid4=", "Start=0,60", "",
                       "[LEVERANDOR]", "SN=", "", "[INTERNET]", "Aktiv=SN", "",
                       "[SN]", "Start=0", "Tid1=", "Tid2=0000/2400/30/0,1/5/1/1/1", "Tid3=", "Tid4=", "Fritot=300"}));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestBands)
#include "test_bands.moc"
