// The report texts: the dates in the views' headlines (day, short month name of the view's
// language, year) and the cell texts of durations and amounts.
#include "reports/report_texts.h"

#include <QtTest>

#include <limits>

using namespace linjemon;

namespace {

// The headline date as QString::arg builds it from the locale's own short month name.
QString argHeadline(const QDate &date, const QLocale &locale)
{
    // Some locales give short month names that end in a point; the point is dropped so the text
    // matches HeadlineDate.
    QString month = locale.monthName(date.month(), QLocale::ShortFormat);
    if (month.endsWith(u'.'))
        month.chop(1);
    // The year is padded with zeros to at least four digits, and wider years print whole.
    return QStringLiteral("%1.%2 %3").arg(date.day()).arg(month).arg(date.year(), 4, 10, QLatin1Char('0'));
}

} // namespace

class TestReportTexts : public QObject {
    Q_OBJECT
private slots:
    void headlineDate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        // Language 1 reads Norwegian Bokmål, 2 Swedish and 3 Danish, matching the locale list in
        // headlineDateAgreesWithLocale. The day is not padded, while the year is padded to four
        // digits.
        QTest::newRow("one-digit day") << QDate(1997, 1, 5) << 1 << QStringLiteral("5.jan 1997");
        QTest::newRow("two-digit day") << QDate(1996, 9, 16) << 1 << QStringLiteral("16.sep 1996");
        QTest::newRow("Swedish name without a point") << QDate(1997, 3, 3) << 2 << QStringLiteral("3.mars 1997");
        QTest::newRow("Norwegian March") << QDate(1997, 3, 3) << 1 << QStringLiteral("3.mar 1997");
        QTest::newRow("last day of the year") << QDate(1996, 12, 31) << 1 << QStringLiteral("31.des 1996");
        QTest::newRow("Swedish") << QDate(1996, 10, 1) << 2 << QStringLiteral("1.okt 1996");
        QTest::newRow("Danish") << QDate(1996, 12, 24) << 3 << QStringLiteral("24.dec 1996");
        // A language number outside 1 to 3 falls back to Norwegian.
        QTest::newRow("unknown language reads Norwegian") << QDate(1996, 12, 24) << 9 << QStringLiteral("24.des 1996");
        QTest::newRow("year of three digits") << QDate(999, 1, 10) << 1 << QStringLiteral("10.jan 0999");
        QTest::newRow("year 1") << QDate(1, 1, 1) << 1 << QStringLiteral("1.jan 0001");
        QTest::newRow("year 9999") << QDate(9999, 9, 30) << 1 << QStringLiteral("30.sep 9999");
    }

    void headlineDate()
    {
        QFETCH(QDate, date);
        QFETCH(int, language);
        QFETCH(QString, text);
        QCOMPARE(HeadlineDate(date, language), text);
    }

    // Every day of a leap year in every language, and dates outside the plain four-digit years,
    // read as the arg-built text from the locale.
    void headlineDateAgreesWithLocale()
    {
        const QLocale locales[] = {QLocale(QLocale::NorwegianBokmal, QLocale::Norway),
                                   QLocale(QLocale::Swedish, QLocale::Sweden),
                                   QLocale(QLocale::Danish, QLocale::Denmark)};
        for (int language = 1; language <= 3; ++language) {
            const QLocale &locale = locales[language - 1];
            // 1996 is a leap year, so this loop walks all 366 days, 29 February included.
            for (QDate d(1996, 1, 1); d.year() == 1996; d = d.addDays(1))
                QCOMPARE(HeadlineDate(d, language), argHeadline(d, locale));
            // Dates in five-digit years and in a negative year are checked against the same
            // locale-built text.
            for (const QDate &d : {QDate(10000, 2, 29), QDate(-44, 3, 15), QDate(12345, 6, 7)})
                QCOMPARE(HeadlineDate(d, language), argHeadline(d, locale));
        }
        // An invalid date: no month name, day and year 0.
        QCOMPARE(HeadlineDate(QDate(), 1), QStringLiteral("0. 0000"));
    }

    void periodHeadline_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("week") << QDate(1996, 9, 16) << QDate(1996, 9, 22) << 1
                              << QStringLiteral("16.sep 1996 - 22.sep 1996");
        // A period that crosses New Year shows the year of each end.
        QTest::newRow("week across the year") << QDate(1996, 12, 30) << QDate(1997, 1, 5) << 1
                                              << QStringLiteral("30.des 1996 - 5.jan 1997");
        QTest::newRow("Swedish half-year") << QDate(1996, 1, 1) << QDate(1996, 6, 30) << 2
                                           << QStringLiteral("1.jan 1996 - 30.juni 1996");
        // A five-digit year widens the text; it is neither padded nor cut.
        QTest::newRow("five-digit year") << QDate(9999, 12, 27) << QDate(10000, 1, 2) << 1
                                         << QStringLiteral("27.des 9999 - 2.jan 10000");
    }

    void periodHeadline()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(int, language);
        QFETCH(QString, text);
        QCOMPARE(PeriodHeadline({first, last}, language), text);
        // The period headline is the two headline dates joined by " - ".
        QCOMPARE(PeriodHeadline({first, last}, language),
                 HeadlineDate(first, language) + QStringLiteral(" - ") + HeadlineDate(last, language));
    }

    void shortMonthNames()
    {
        // The month outside 1..12 has no name, as the locale gives none.
        QCOMPARE(ShortMonthName(0, 1), QString());
        QCOMPARE(ShortMonthName(13, 2), QString());
        QCOMPARE(ShortMonthName(5, 1), QStringLiteral("mai"));
        QCOMPARE(ShortMonthName(5, 2), QStringLiteral("maj"));
        QCOMPARE(ShortMonthName(3, 3), QStringLiteral("mar"));
    }

    void formatDuration_data();
    void formatDuration();
    void formatAmount_data();
    void formatAmount();
    void amountRoundsHalfAwayFromZero_data();
    void amountRoundsHalfAwayFromZero();
    void parseDurationRoundTrip();
    void parseAmount_data();
    void parseAmount();
    void roundWhole_data();
    void roundWhole();
};

void TestReportTexts::formatDuration_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    // 0 seconds gives an empty cell. Below a minute only the seconds show, right-aligned in nine
    // characters.
    QTest::newRow("0") << qint64(0) << QString();
    QTest::newRow("7") << qint64(7) << QStringLiteral("        7");
    // From one minute on, the minutes take no padding but the seconds take two digits: 65 s reads
    // 1:05.
    QTest::newRow("60") << qint64(60) << QStringLiteral("     1:00");
    QTest::newRow("65") << qint64(65) << QStringLiteral("     1:05");
    QTest::newRow("3600") << qint64(3600) << QStringLiteral("  1:00:00");
    QTest::newRow("3725") << qint64(3725) << QStringLiteral("  1:02:05");
    QTest::newRow("7384") << qint64(7384) << QStringLiteral("  2:03:04");
    // The hours have no limit: 100 hours fills all nine characters, and 1000 hours widens the text
    // to ten.
    QTest::newRow("100 hours") << qint64(360000) << QStringLiteral("100:00:00");
    QTest::newRow("1000 hours") << qint64(3600000) << QStringLiteral("1000:00:00");
}

void TestReportTexts::formatDuration()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(FormatDuration(seconds), text);
}

void TestReportTexts::formatAmount_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    // An amount of 0 gives an empty cell; others use a decimal comma and two decimals,
    // right-aligned in nine characters.
    QTest::newRow("0") << 0.0 << QString();
    QTest::newRow("12.5") << 12.5 << QStringLiteral("    12,50");
    QTest::newRow("1.04") << 1.04 << QStringLiteral("     1,04");
    // A binary value just below 7,20 still rounds up to it.
    QTest::newRow("rounds") << 7.199999999999999 << QStringLiteral("     7,20");
    // Wider amounts are not cut: 1234567,89 takes ten characters.
    QTest::newRow("large") << 1234567.891 << QStringLiteral("1234567,89");
}

void TestReportTexts::formatAmount()
{
    QFETCH(double, amount);
    QFETCH(QString, text);
    QCOMPARE(FormatAmount(amount), text);
}

// A half øre rounds away from zero as by hand, whatever the binary value of the amount lies
// just below or above (2.675 is stored as 2.67499999999999982236431605997495353221893310546875).
void TestReportTexts::amountRoundsHalfAwayFromZero_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    QTest::newRow("0.125") << 0.125 << QStringLiteral("0,13");
    QTest::newRow("2.675") << 2.675 << QStringLiteral("2,68");
    QTest::newRow("1.005") << 1.005 << QStringLiteral("1,01");
    QTest::newRow("-0.125") << -0.125 << QStringLiteral("-0,13");
    QTest::newRow("-2.675") << -2.675 << QStringLiteral("-2,68");
    QTest::newRow("-1.005") << -1.005 << QStringLiteral("-1,01");
    QTest::newRow("a sum: 0.1 + 0.235") << 0.1 + 0.235 << QStringLiteral("0,34");
    // 3 × 0.145 is 0.435 by hand and must round to 0,44, whatever the binary product is.
    QTest::newRow("a product: 3 ticks at 0.145") << 3 * 0.145 << QStringLiteral("0,44");
    QTest::newRow("just below a half") << 0.12499 << QStringLiteral("0,12");
    QTest::newRow("just above a half, negative") << -0.12501 << QStringLiteral("-0,13");
    QTest::newRow("below a half øre") << 0.004 << QStringLiteral("0,00");
    QTest::newRow("a half øre") << 0.005 << QStringLiteral("0,01");
    QTest::newRow("whole") << 42.0 << QStringLiteral("42,00");
    QTest::newRow("large, half") << 1234567.125 << QStringLiteral("1234567,13");
    QTest::newRow("large") << 1234567.891 << QStringLiteral("1234567,89");
    // Rounding 9.995 carries into the whole part, giving 10,00.
    QTest::newRow("carry") << 9.995 << QStringLiteral("10,00");
}

void TestReportTexts::amountRoundsHalfAwayFromZero()
{
    QFETCH(double, amount);
    QFETCH(QString, text);
    // FixedTwoDecimals gives the bare figure, and FormatAmount pads that same figure.
    QCOMPARE(FixedTwoDecimals(amount), text);
    QCOMPARE(FormatAmount(amount).trimmed(), text);
}

void TestReportTexts::parseDurationRoundTrip()
{
    for (qint64 s : {qint64(0), qint64(1), qint64(9), qint64(10), qint64(59), qint64(60), qint64(61), qint64(599),
                     qint64(600), qint64(3599), qint64(3600), qint64(3725), qint64(36000), qint64(359999),
                     qint64(360000)})
        QCOMPARE(ParseDuration(FormatDuration(s)), s);
    // Text that is not a duration reads as 0.
    QCOMPARE(ParseDuration(QStringLiteral("garbage")), qint64(0));
}

void TestReportTexts::roundWhole_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("whole");
    // Halves go to the even whole number: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    QTest::newRow("half to even, down") << 2.5 << qint64(2);
    QTest::newRow("half to even, up") << 3.5 << qint64(4);
    QTest::newRow("negative half") << -2.5 << qint64(-2);
    // Figures of a hand-edited log beyond any real one stop at the bound instead of overflowing.
    QTest::newRow("huge") << 1.01333e58 << qint64(1000000000000000);
    QTest::newRow("huge negative") << -1e300 << qint64(-1000000000000000);
    // Infinity stops at the upper bound of 10^15 like any huge value, while NaN gives 0.
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << qint64(1000000000000000);
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << qint64(0);
}

void TestReportTexts::roundWhole()
{
    QFETCH(double, value);
    // QTEST fetches the "whole" column itself and compares it with the result.
    QTEST(RoundWhole(value), "whole");
}

void TestReportTexts::parseAmount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("amount");
    // An empty cell parses as 0.
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("padded") << QStringLiteral("    12,50") << 12.5;
    // A third formats as 0,33 and parses back as 0.33, so ParseAmount reads the rounded text
    // rather than the original value.
    QTest::newRow("shown rounded") << FormatAmount(1.0 / 3) << 0.33;
}

void TestReportTexts::parseAmount()
{
    QFETCH(QString, text);
    QFETCH(double, amount);
    QCOMPARE(ParseAmount(text), amount);
}

QTEST_GUILESS_MAIN(TestReportTexts)
#include "test_report_texts.moc"
