// Pictures of the graphs as `linjemon report --png` writes them, checked at pixels the chart's
// scaling puts the bars and lines on.
#include "chart/report_png.h"
#include "support/temp_data_dir.h"

#include <QImage>
#include <QtTest>

using namespace linjemon;
using linjemon::testsupport::crlf;
using linjemon::testsupport::TempDataDir;

namespace {

const QByteArray kIni = crlf({"[TELE]", "Aktiv=Dag", "", "[Dag]", "Tid1=0800/1700/60/0,22/1/0/0",
                              "Tid2=1700/0800/60/0,11/1/1/1", "Tid3=", "Tid4=", ""});

ViewRequest request(const TempDataDir &dir, const QDate &date)
{
    ViewRequest r;
    r.dataDir = dir.path();
    r.date = date;
    return r;
}

// Whether a pixel within `radius` of (x, y) has the colour.
bool near(const QImage &image, int x, int y, const QColor &colour, int radius = 1)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (image.pixelColor(x + dx, y + dy).rgb() == colour.rgb())
                return true;
    return false;
}

} // namespace

class TestReportPng : public QObject {
    Q_OBJECT
private slots:
    void weekBars();
    void halfYearBars();
    void monthTrendLines();
    void unknownViewAndUnwritableFile();
};

void TestReportPng::weekBars()
{
    TempDataDir dir;
    dir.write(QStringLiteral("lm.ini"), kIni);
    dir.write(QStringLiteral("lm.tlf"), crlf({"19960916 080000 090000 60 0,22 0,60 PER", "19960917 180000 183000 60 0,11 0,60 PER"}));
    const QString file = dir.file(QStringLiteral("week.png"));
    QString error;
    QVERIFY2(RenderReportPng(QStringLiteral("week"), request(dir, QDate(1996, 9, 18)), 0, file, &error),
             qPrintable(error));
    QImage image(file);
    QCOMPARE(image.size(), QSize(422, 180));
    // Plot area 352 x 157 from (60, 14); x 0..7, y 0..3600.
    const auto px = [](double x) { return int(60 + x / 7 * 352); };
    const auto py = [](double y) { return int(14 + 157 * (1 - y / 3600)); };
    QCOMPARE(image.pixelColor(px(0.5), py(1800)), QColor(255, 0, 0)); // Monday, band 1, one hour
    QCOMPARE(image.pixelColor(px(1.5), py(900)), QColor(0, 255, 0));  // Tuesday, band 2, half an hour
    QCOMPARE(image.pixelColor(px(1.5), py(3000)), QColor(Qt::white)); // above Tuesday's bar
    QCOMPARE(image.pixelColor(px(3.5), py(100)), QColor(Qt::white));  // Thursday: nothing
}

void TestReportPng::halfYearBars()
{
    TempDataDir dir;
    dir.write(QStringLiteral("lm.ini"), kIni);
    // Ten hours in March, nothing else: y range 0..36000, March's bar reaches the top.
    dir.write(QStringLiteral("lm.tlf"), crlf({"19960304 080000 170000 60 0,22 0,60 PER", "19960305 080000 090000 60 0,22 0,60 PER"}));
    const QString file = dir.file(QStringLiteral("half.png"));
    QVERIFY(RenderReportPng(QStringLiteral("halfyear"), request(dir, QDate(1996, 3, 1)), 1, file));
    QImage image(file);
    QCOMPARE(image.size(), QSize(422, 163));
    const auto px = [](double x) { return int(60 + x / 6 * 352); };
    const auto py = [](double y) { return int(14 + 140 * (1 - y / 36000)); };
    QCOMPARE(image.pixelColor(px(2.5), py(35000)), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(px(0.5), py(1000)), QColor(Qt::white));
}

void TestReportPng::monthTrendLines()
{
    TempDataDir dir;
    dir.write(QStringLiteral("lm.ini"), kIni);
    dir.write(QStringLiteral("lm.tlf"), crlf({"19960902 100000 110000 60 0,22 0,60 PER", "19960920 100000 110000 60 0,22 0,60 PER"}));
    const QImage image = RenderReportImage(QStringLiteral("month"), request(dir, QDate(1996, 9, 1)), 0);
    QCOMPARE(image.size(), QSize(433, 196));
    // Plot area 363 x 154 from (60, 5); x 1..30.1, y 0..5400 (3600 + 1 rounded up to 1800s).
    const auto px = [](double x) { return int(60 + (x - 1) / 29.1 * 363 + 0.5); };
    const auto py = [](double y) { return int(5 + 154 * (1 - y / 5400) + 0.5); };
    // The average line at one hour, between the days.
    QVERIFY(near(image, px(10), py(3600), QColor(0, 0, 255)));
    // The red mark of day 2 at one hour, and the red line along 0 on day 10.
    QVERIFY(near(image, px(2), py(3600), QColor(255, 0, 0)));
    QVERIFY(near(image, px(10), py(0), QColor(255, 0, 0), 2));
    // Halfway between days 3 and 19 nothing is drawn at half an hour.
    QCOMPARE(image.pixelColor(px(11), py(1800)), QColor(Qt::white));
}

void TestReportPng::unknownViewAndUnwritableFile()
{
    TempDataDir dir;
    QString error;
    QVERIFY(!RenderReportPng(QStringLiteral("summary"), request(dir, QDate(1996, 9, 1)), 0,
                             dir.file(QStringLiteral("x.png")), &error));
    QVERIFY(!error.isEmpty());
    error.clear();
    QVERIFY(!RenderReportPng(QStringLiteral("week"), request(dir, QDate(1996, 9, 1)), 0,
                             dir.file(QStringLiteral("no/such/dir/x.png")), &error));
    QVERIFY(error.contains(QStringLiteral("x.png")));
}

QTEST_MAIN(TestReportPng)
#include "test_report_png.moc"
