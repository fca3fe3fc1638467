// CSV as RFC 4180 writes it, with ";" between fields and decimal commas.
#include "cli/report_csv.h"
#include "reports/halfyear_view.h"
#include "reports/week_view.h"
#include "support/temp_data_dir.h"

#include <QtTest>

using namespace linjemon;
using linjemon::testsupport::crlf;
using linjemon::testsupport::TempDataDir;

class TestReportCsv : public QObject {
    Q_OBJECT
private slots:
    // A field is quoted exactly when it holds the separator, a quote or a line end.
    void field_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "PER"
                               << "PER";
        QTest::newRow("decimal comma stays bare") << "12,50"
                                                  << "12,50";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("letters beyond ASCII") << "Bjørn Åsa"
                                              << "Bjørn Åsa";
        QTest::newRow("separator") << "a;b"
                                   << "\"a;b\"";
        QTest::newRow("quote doubled") << "say \"hei\""
                                       << "\"say \"\"hei\"\"\"";
        QTest::newRow("line feed") << "a\nb"
                                   << "\"a\nb\"";
        QTest::newRow("carriage return") << "a\rb"
                                         << "\"a\rb\"";
    }
    void field()
    {
        QFETCH(QString, text);
        QTEST(CsvField(text), "written");
    }

    void record() { QCOMPARE(CsvRecord({"a", "b;c", ""}), QStringLiteral("a;\"b;c\";\r\n")); }

    // Numbers read back to the same double, with a decimal comma.
    void number_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("whole") << 3600.0 << "3600";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("fraction") << 12.5 << "12,5";
        QTest::newRow("negative") << -0.25 << "-0,25";
        QTest::newRow("binary noise kept") << 0.1 + 0.2 << "0,30000000000000004";
        QTest::newRow("not a number") << std::nan("") << "0";
    }
    void number()
    {
        QFETCH(double, value);
        QTEST(CsvNumber(value), "written");
    }

    // A cell of a band in use that applies on no day of its row is "-" in the week and the
    // half-year alike; a band that applies and holds nothing is an empty cell.
    void bandThatDoesNotApply_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QByteArray>("band");
        QTest::addColumn<int>("row"); // 1: the first row after the header
        QTest::addColumn<QString>("expected");

        QTest::newRow("week, no day flag") << "week" << QByteArray("Tid2=0800/1700/60/0,22/0/0/0") << 7
                                           << "Søndag;-;-;-;-;";
        QTest::newRow("half-year, no day flag") << "halfyear" << QByteArray("Tid2=0800/1700/60/0,22/0/0/0") << 1
                                                << "Juli;-;-;-;-;";
        QTest::newRow("week, Sunday only") << "week" << QByteArray("Tid2=0800/1700/60/0,22/0/0/1") << 7
                                           << "Søndag;-;;-;-;";
        QTest::newRow("half-year, Sunday only") << "halfyear" << QByteArray("Tid2=0800/1700/60/0,22/0/0/1") << 1
                                                << "Juli;-;;-;-;";
    }
    void bandThatDoesNotApply()
    {
        QFETCH(QString, view);
        QFETCH(QByteArray, band);
        QFETCH(int, row);
        TempDataDir dir;
        dir.write(QStringLiteral("lm.ini"), crlf({"[TELE]", "Aktiv=G", "", "[G]", "Tid1=", band.constData(), ""}));
        ViewRequest r;
        r.dataDir = dir.path();
        r.date = QDate(1996, 9, 2);
        const QString csv = view == u"week" ? TableCsv(ComputeWeek(r)) : TableCsv(ComputeHalfYear(r, 2));
        QTEST(csv.split(QStringLiteral("\r\n")).value(row), "expected");
    }

    // A year trend has 366 places; in 1995 the last is no day of the year and gets no row.
    void trendRowsAreTheDaysOfThePeriod()
    {
        TrendFigures t;
        t.range = {QDate(1995, 1, 1), QDate(1995, 12, 31)};
        t.days = 366;
        t.series.assign(366, 0.0);
        t.series[364] = 61;
        const QStringList lines = TrendCsv(t).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1 + 365);
        QCOMPARE(lines.last(), QStringLiteral("19951231;61;1:01"));
    }
};

QTEST_GUILESS_MAIN(TestReportCsv)
#include "test_report_csv.moc"
