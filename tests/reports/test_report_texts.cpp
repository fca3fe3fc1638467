// The dates in the views' headlines: day, short month name of the view's language, year.
#include "reports/report_texts.h"

#include <QtTest>

using namespace linjemon;

namespace {

// The headline date as QString::arg builds it from the locale's own short month name.
QString argHeadline(const QDate &date, const QLocale &locale)
{
    QString month = locale.monthName(date.month(), QLocale::ShortFormat);
    if (month.endsWith(u'.'))
        month.chop(1);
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
        QTest::newRow("one-digit day") << QDate(1997, 1, 5) << 1 << QStringLiteral("5.jan 1997");
        QTest::newRow("two-digit day") << QDate(1996, 9, 16) << 1 << QStringLiteral("16.sep 1996");
        QTest::newRow("Swedish name without a point") << QDate(1997, 3, 3) << 2 << QStringLiteral("3.mars 1997");
        QTest::newRow("Norwegian March") << QDate(1997, 3, 3) << 1 << QStringLiteral("3.mar 1997");
        QTest::newRow("last day of the year") << QDate(1996, 12, 31) << 1 << QStringLiteral("31.des 1996");
        QTest::newRow("Swedish") << QDate(1996, 10, 1) << 2 << QStringLiteral("1.okt 1996");
        QTest::newRow("Danish") << QDate(1996, 12, 24) << 3 << QStringLiteral("24.dec 1996");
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
            for (QDate d(1996, 1, 1); d.year() == 1996; d = d.addDays(1))
                QCOMPARE(HeadlineDate(d, language), argHeadline(d, locale));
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
        QTest::newRow("week across the year") << QDate(1996, 12, 30) << QDate(1997, 1, 5) << 1
                                              << QStringLiteral("30.des 1996 - 5.jan 1997");
        QTest::newRow("Swedish half-year") << QDate(1996, 1, 1) << QDate(1996, 6, 30) << 2
                                           << QStringLiteral("1.jan 1996 - 30.juni 1996");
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
};

QTEST_GUILESS_MAIN(TestReportTexts)
#include "test_report_texts.moc"
