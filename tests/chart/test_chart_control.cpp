// The chart control on its own: properties, items, what lands on which pixel, and the mouse.

#include "chart/chart_control.h"
#include "chart/chart_cursors.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace linjemon;

namespace {

// Colours that occur nowhere else, so that a pixel tells what was drawn on it.
const QColor kScale(0, 128, 0);
// The same grey as the control's default WindColor, which is the colour of the rims around the
// plot area.
const QColor kWind(192, 192, 192);
// White, the default ChartColor that fills the plot area.
const QColor kChart(255, 255, 255);

// The week chart as the reports window sets it up.
struct WeekChart : ChartControl {
    // With RRim left at its default of 10, the plot area runs from x 60 to 412 (352 pixels) and
    // from y 14 to 171 (157 pixels). DataToPixel is then 60 + x * 352 / 7 across and 171 - y * 157
    // / 600 down.
    explicit WeekChart(QWidget *parent = nullptr)
        : ChartControl(parent)
    {
        resize(422, 180);
        setLRim(60);
        setTRim(14);
        setBRim(9);
        setDecPlaceX(0);
        setRangeHiX(7);
        setMinTickX(4);
        setYLabelType(FigType::Time);
        setMinTickY(6);
        setRangeHiY(600);
        setScaleColor(kScale);
    }
};

// The colour at one pixel, ready to compare with a QColor.
QColor At(const QImage &img, int x, int y) { return QColor(img.pixel(x, y)); }

// Pixels of one colour inside a rectangle.
int Count(const QImage &img, const QRect &area, const QColor &color)
{
    // The area is cut to the image first, so a rectangle reaching past the edges counts only the
    // pixels that exist. QRect bottom and right are inclusive.
    int n = 0;
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += QColor(img.pixel(x, y)) == color;
    return n;
}

// Absolute tolerance. Callers pass one pixel's worth in data units where the value comes from a
// mouse position.
bool Near(double a, double b, double tolerance = 1e-9) { return std::fabs(a - b) <= tolerance; }

} // namespace

// Tests ChartControl without any window around it. Most checks render to an image and read single
// pixels in the distinct colours above, so each pixel shows what was drawn on it. The mouse tests
// show the chart and move real events through it.
class TestChartControl : public QObject {
    Q_OBJECT

private slots:
    void defaults()
    {
        ChartControl c;
        // With the default rims of 50, 10, 16 and 32 the plot area is 180 by 112 pixels.
        QCOMPARE(c.size(), QSize(240, 160));
        QCOMPARE(QList<int>({c.LRim(), c.RRim(), c.TRim(), c.BRim()}), QList<int>({50, 10, 16, 32}));
        QCOMPARE(QList<double>({c.RangeLoX(), c.RangeHiX(), c.RangeLoY(), c.RangeHiY()}), QList<double>({0, 1, 0, 1}));
        QCOMPARE(c.MinTickX(), 3);
        QCOMPARE(c.MinTickY(), 3);
        QCOMPARE(c.DecPlaceX(), 1);
        QCOMPARE(c.DecPlaceY(), 1);
        QVERIFY(c.XLabelType() == FigType::Num && c.YLabelType() == FigType::Num);
        QVERIFY(!c.LogScaleX() && !c.LogScaleY());
        QCOMPARE(c.DataColor(), QColor(Qt::black));
        QCOMPARE(c.ScaleColor(), QColor(Qt::black));
        QCOMPARE(c.ChartColor(), QColor(Qt::white));
        QCOMPARE(c.WindColor(), kWind);
        QCOMPARE(c.GridStyle(), gsNone);
        QCOMPARE(c.GridDx(), 1.0);
        QCOMPARE(c.MouseAction(), maNone);
        QCOMPARE(c.ClassDefault(), 0);
        QVERIFY(c.Caption().isEmpty() && c.IdAbscissa().isEmpty() && c.IdOrdinate().isEmpty());
        QCOMPARE(c.renderToImage().size(), QSize(240, 160));
        // The enumerations keep their order.
        QCOMPARE(int(maZoomDrag), 4);
        QCOMPARE(int(FigType::DateTime), 4);
        QCOMPARE(int(gsDotLines), 7);
    }

    void clampedProperties()
    {
        ChartControl c;
        // The limits: MinTick is kept within 2..10 and DecPlace within -2..6. IdAbscissa is cut to
        // 50 characters.
        c.setMinTickX(1);
        c.setMinTickY(12);
        c.setDecPlaceX(-5);
        c.setDecPlaceY(9);
        QCOMPARE(c.MinTickX(), 2);
        QCOMPARE(c.MinTickY(), 10);
        QCOMPARE(c.DecPlaceX(), -2);
        QCOMPARE(c.DecPlaceY(), 6);
        c.setIdAbscissa(QString(60, QLatin1Char('a')));
        QCOMPARE(c.IdAbscissa().size(), 50);
    }

    void items()
    {
        ChartControl c;
        c.setDataColor(Qt::red);
        c.setClassDefault(3);
        // Colour and class come from DataColor and ClassDefault as they stand when the item is
        // added. The angle is kept within 0..180, so 200 becomes 180 and -20 becomes 0.
        c.AddBar(1, 2, 3, 4, 5, 200);
        c.setDataColor(Qt::blue);
        c.setClassDefault(7);
        c.AddMark(0.5, 0.5, 7);
        c.AddMoveTo(0, 0);
        c.AddLineTo(1, 1);
        // The text is cut to 15 characters, which drops the 16th character, the "!".
        c.AddText(0.5, 0.5, 10, QStringLiteral("sixteen letters!"));
        c.AddBar(0, 0, 1, 1, 0, -20);

        const QList<ChartItem> &items = c.Items();
        QCOMPARE(items.size(), 6);
        QCOMPARE(items[0].kind, ChartItem::Bar);
        QCOMPARE(items[0].color, QColor(Qt::red));
        QCOMPARE(int(items[0].itemClass), 3);
        QCOMPARE(items[0].depth, 5);
        QCOMPARE(items[0].angle, 180);
        QCOMPARE(items[5].angle, 0);
        QCOMPARE(items[1].kind, ChartItem::Mark);
        QCOMPARE(items[1].color, QColor(Qt::blue));
        QCOMPARE(int(items[1].itemClass), 7);
        QCOMPARE(items[1].style, 7);
        QCOMPARE(items[2].kind, ChartItem::MoveTo);
        QCOMPARE(items[3].kind, ChartItem::LineTo);
        QCOMPARE(items[4].text, QStringLiteral("sixteen letters"));
        QCOMPARE(items[4].size, 10);

        c.ClearItems();
        QVERIFY(c.Items().isEmpty());
    }

    void rangeSetters()
    {
        ChartControl c;
        // The expected results fit this rule: a limit set at or past the other one leaves the pair
        // one below and one above the value. setRangeLoX(3) with the high limit at 1 gives 2 and
        // 4, then 5 and 3 are accepted as new high limits. setRangeLoY(3) against a high limit of
        // 3 gives 2 and 4.
        c.setRangeLoX(3);
        c.setRangeHiX(5);
        c.setRangeHiX(3);
        QCOMPARE(c.RangeLoX(), 2.0);
        QCOMPARE(c.RangeHiX(), 3.0);
        c.setRangeHiY(3);
        c.setRangeLoY(1);
        c.setRangeLoY(3);
        QCOMPARE(c.RangeLoY(), 2.0);
        QCOMPARE(c.RangeHiY(), 4.0);

        // SetRange leaves a pair alone whose new limits are equal.
        c.SetRange(5, 7, 5, 9);
        QCOMPARE(c.RangeLoX(), 2.0);
        QCOMPARE(c.RangeHiX(), 3.0);
        QCOMPARE(c.RangeLoY(), 7.0);
        QCOMPARE(c.RangeHiY(), 9.0);

        // A logarithmic axis refuses a limit it cannot show.
        c.setLogScaleX(true);
        // Zero cannot lie on a logarithmic x axis, so the low limit stays at 2 both through
        // SetRange and through setRangeLoX(-1).
        c.SetRange(0, 7, 10, 9);
        QCOMPARE(c.RangeLoX(), 2.0);
        c.setRangeLoX(-1);
        QCOMPARE(c.RangeLoX(), 2.0);
    }

    void repaintTellsTheMousePosition()
    {
        ChartControl c;
        // The signal fires on each repaint. Range changes repaint; the colour and mouse-action
        // setters only store the value.
        QSignalSpy spy(&c, &ChartControl::OnMouseMoveInChart);
        c.setRangeHiX(10);
        QCOMPARE(spy.count(), 1);
        c.setDataColor(Qt::red); // stored only
        c.setMouseAction(maPan);
        QCOMPARE(spy.count(), 1);
        c.SetRange(0, 0, 5, 5);
        QCOMPARE(spy.count(), 2);
    }

    void dataToPixel_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QPoint>("pixel");
        // Corners of WeekChart's plot area in data units, and the frame pixels they land on.
        QTest::newRow("bottom left") << 0.0 << 0.0 << QPoint(60, 171);
        QTest::newRow("top right") << 7.0 << 600.0 << QPoint(412, 14);
        QTest::newRow("top left") << 0.0 << 600.0 << QPoint(60, 14);
        QTest::newRow("bottom right") << 7.0 << 0.0 << QPoint(412, 171);
    }
    void dataToPixel()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QPoint, pixel);
        WeekChart c;
        // The pixel values follow 60 + x * 352 / 7 and 171 - y * 157 / 600.
        QCOMPARE(c.DataToPixel(x, y), pixel);
    }

    void barPixels()
    {
        WeekChart c;
        c.setDataColor(Qt::red);
        c.AddBar(2.1, 0, 2.9, 240, 0, 0);
        c.ShowItems();
        const QImage img = c.renderToImage();

        // x: 60 + 2.1 * 352 / 7 = 165.6 -> 166; 60 + 2.9 * 352 / 7 = 205.8 -> 206;
        // y: 171 - 240 * 157 / 600 = 108.2 -> 108.
        const int l = 166, r = 206, t = 108, b = 171;
        QCOMPARE(c.DataToPixel(2.1, 240), QPoint(l, t));
        QCOMPARE(c.DataToPixel(2.9, 0), QPoint(r, b));
        // Every pixel strictly inside the outline is data colour: 39 columns times 62 rows.
        QCOMPARE(Count(img, QRect(QPoint(l + 1, t + 1), QPoint(r - 1, b - 1)), Qt::red), (r - l - 1) * (b - t - 1));
        // The outline, including the far edges, is in the scale colour.
        for (int y = t; y <= b; ++y) {
            QCOMPARE(At(img, l, y), kScale);
            QCOMPARE(At(img, r, y), kScale);
        }
        for (int x = l; x <= r; ++x)
            QCOMPARE(At(img, x, t), kScale);
        // Outside the bar the plot area is untouched.
        QCOMPARE(At(img, l - 1, 120), kChart);
        QCOMPARE(At(img, r + 1, 120), kChart);
        QCOMPARE(At(img, 186, t - 1), kChart);
    }

    // An item reaching past the plot area is cut at it: the frame is drawn over it, and
    // beyond the frame the window's colour stays.
    void itemCutAtTheFrame_data()
    {
        QTest::addColumn<bool>("bar");
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<QPoint>("frame");
        QTest::addColumn<QPoint>("outside");
        QTest::addColumn<QRect>("beyond");
        // Each row gives the last data pixel inside the frame, the frame pixel itself, the first
        // rim pixel past it, and a rim area that must hold no data colour.
        const int mid = 60 + 176; // x = 3.5
        // The bar reaches 1000 on a 600 scale, so only the frame row at y 14 stops it. The marks
        // sit at data (0, 0), the corner (60, 171), and a 3 by 3 square there spills one pixel
        // into the left and bottom rims.
        QTest::newRow("bar above the top") << true << QPoint(mid, 15) << QPoint(mid, 14) << QPoint(mid, 13) << QRect(0, 0, 422, 14);
        QTest::newRow("mark left of the plot area") << false << QPoint(61, 170) << QPoint(60, 171) << QPoint(59, 170) << QRect(0, 0, 60, 180);
        QTest::newRow("mark below the plot area") << false << QPoint(61, 170) << QPoint(60, 171) << QPoint(61, 172) << QRect(0, 172, 422, 8);
    }
    void itemCutAtTheFrame()
    {
        QFETCH(bool, bar);
        QFETCH(QPoint, inside);
        QFETCH(QPoint, frame);
        QFETCH(QPoint, outside);
        QFETCH(QRect, beyond);
        WeekChart c;
        c.setDataColor(Qt::red);
        if (bar)
            c.AddBar(3.1, 0, 3.9, 1000, 0, 0);
        else
            c.AddMark(0, 0, 7);
        c.ShowItems();
        const QImage img = c.renderToImage();
        QCOMPARE(At(img, inside.x(), inside.y()), QColor(Qt::red));
        QCOMPARE(At(img, frame.x(), frame.y()), kScale);
        QCOMPARE(At(img, outside.x(), outside.y()), kWind);
        QCOMPARE(Count(img, beyond, Qt::red), 0);
    }

    void threeDimensionalBar()
    {
        WeekChart c;
        c.setDataColor(Qt::red);
        // Depth 10 at 45 degrees moves the back face 10 * cos 45, about 7 pixels, right and up
        // from the front.
        c.AddBar(1, 0, 2, 300, 10, 45);
        c.ShowItems();
        const QImage img = c.renderToImage();
        const QPoint topRight = c.DataToPixel(2, 300);
        // The faces lie up and to the right of the front (cos 45 * 10 = 7 pixels each way).
        QVERIFY(At(img, topRight.x() + 3, topRight.y() + 10) != kChart);
        QVERIFY(At(img, topRight.x() - 10, topRight.y() - 3) != kChart);
        // Nine pixels to the right is past the 7-pixel depth offset, so nothing is drawn there.
        QCOMPARE(At(img, topRight.x() + 9, topRight.y() + 10), kChart);

        WeekChart left;
        // At 135 degrees the cosine is negative, so the faces lie up and to the left. The right
        // edge then stays plain.
        left.AddBar(3, 0, 4, 300, 10, 135);
        left.ShowItems();
        const QImage img2 = left.renderToImage();
        const QPoint topLeft = left.DataToPixel(3, 300);
        QVERIFY(At(img2, topLeft.x() - 3, topLeft.y() + 10) != kChart);
        const QPoint topRight2 = left.DataToPixel(4, 300);
        QCOMPARE(At(img2, topRight2.x() + 3, topRight2.y() + 10), kChart);
    }

    void weekScales()
    {
        WeekChart c;
        const QImage img = c.renderToImage();
        // The bottom frame row: 180 minus a bottom rim of 9.
        const int edge = 180 - 9;

        // Major ticks 7 pixels down at 0..7, minor ticks 4 pixels down at every fifth.
        for (int i = 0; i <= 7; ++i) {
            const int x = c.DataToPixel(i, 0).x();
            for (int y = edge + 1; y <= edge + 7; ++y)
                QCOMPARE(At(img, x, y), kScale);
        }
        for (int i = 0; i < 7; ++i)
            for (int k = 1; k <= 4; ++k) {
                // Minor ticks sit at i + 0.2 k, k = 1..4. They are 4 pixels long, so the row below
                // them is rim colour.
                const int x = c.DataToPixel(i + k * 0.2, 0).x();
                QCOMPARE(At(img, x, edge + 4), kScale);
                QCOMPARE(At(img, x, edge + 5), kWind);
            }

        const QFontMetrics fm(c.font());
        QStringList xTexts, yTexts;
        for (const ChartLabel &l : c.scaleLabels()) {
            // X labels are told apart by their top, which is the row just below the 7-pixel major
            // ticks. Each one is centred on its tick within a pixel.
            if (l.rect.top() == edge + 7) {
                xTexts << l.text;
                const int tick = c.DataToPixel(xTexts.size() - 1, 0).x();
                QVERIFY(std::abs(l.rect.left() + l.rect.width() / 2 - tick) <= 1);
            } else {
                yTexts << l.text;
                // Y labels end 8 pixels left of the plot area and are centred on their tick. The
                // ticks fill the 6 columns 54..59.
                QCOMPARE(l.rect.left() + l.rect.width(), 60 - 8);
                const int tick = c.DataToPixel(0, (yTexts.size() - 1) * 60).y();
                QCOMPARE(l.rect.top(), tick - fm.height() / 2);
                for (int x = 54; x <= 59; ++x)
                    QCOMPARE(At(img, x, tick), kScale);
            }
        }
        QCOMPARE(xTexts, QStringList({"0", "1", "2", "3", "4", "5", "6", "7"}));
        // Time labels every 60 seconds from 0 to 600 give 11 labels, each formatted with a leading
        // space.
        QCOMPARE(yTexts.size(), 11);
        QCOMPARE(yTexts.first(), QStringLiteral(" 00:00:00"));
        QCOMPARE(yTexts[5], QStringLiteral(" 00:05:00"));
        QCOMPARE(yTexts.last(), QStringLiteral(" 00:10:00"));
    }

    void labelKeptInsideTheRightBorder()
    {
        ChartControl c;
        c.resize(200, 100);
        c.setRRim(0);
        // With no right rim, the label 1000 would be centred on the widget's last column. It is
        // moved left so its right edge is column 199. Labels that fit, such as 600, stay centred.
        c.setRangeHiX(1000);
        c.setDecPlaceX(0);
        const auto labels = c.scaleLabels();
        const auto last = std::find_if(labels.begin(), labels.end(), [](const ChartLabel &l) { return l.text == "1000"; });
        QVERIFY(last != labels.end());
        QCOMPARE(last->rect.right(), 199);
        const auto middle = std::find_if(labels.begin(), labels.end(), [](const ChartLabel &l) { return l.text == "600"; });
        QVERIFY(std::abs(middle->rect.center().x() - c.DataToPixel(600, 0).x()) <= 1);
    }

    void labelKinds()
    {
        WeekChart c;
        c.setXLabelType(FigType::NoFigs);
        const QImage img = c.renderToImage();
        // NoFigs removes the numbers but keeps the major tick down to row 178, that is edge + 7.
        QCOMPARE(At(img, c.DataToPixel(3, 0).x(), 178), kScale); // the tick stays
        for (const ChartLabel &l : c.scaleLabels())
            QVERIFY(l.text.startsWith(QLatin1Char(' '))); // only the time labels of y

        c.setXLabelType(FigType::NoScales);
        c.setYLabelType(FigType::NoScales);
        // With NoScales on both axes there are no labels and no ticks: the bottom rim rows and the
        // whole left rim keep the window colour.
        QVERIFY(c.scaleLabels().isEmpty());
        const QImage bare = c.renderToImage();
        QCOMPARE(Count(bare, QRect(0, 172, 422, 8), kWind), 422 * 8);
        QCOMPARE(Count(bare, QRect(0, 0, 60, 180), kWind), 60 * 180);
    }

    // Places the caption and the two axis titles in a larger widget with wider rims.
    void titles()
    {
        ChartControl c;
        c.resize(433, 196);
        c.setLRim(60);
        c.setTRim(30);
        c.setBRim(37);
        c.setCaption(QStringLiteral("Tittel"));
        c.setIdAbscissa(QStringLiteral("Dager i måneden"));
        c.setIdOrdinate(QStringLiteral("Tid"));
        const QImage img = c.renderToImage();
        const QFontMetrics fm(c.font());
        auto inked = [&img](const QRect &area) { return area.width() * area.height() - Count(img, area, kWind); };

        // The caption ends at the plot area's right edge and stands on its top edge; the
        // ordinate title starts at the left rim on the same line.
        const int right = 433 - 10, line = 30 - fm.height();
        // The plot area's right edge is 433 - 10 = 423. The caption's last letters must be in the
        // 9 columns up to it on the line just above the top rim's end.
        QVERIFY(inked(QRect(right - 8, line, 9, fm.height())) > 0);
        QCOMPARE(inked(QRect(right + 1, 0, 433 - right - 1, 30)), 0);
        QCOMPARE(inked(QRect(0, 0, 433, line)), 0);
        QVERIFY(inked(QRect(60, line, 10, fm.height())) > 0);
        QCOMPARE(inked(QRect(0, 0, 60, line)), 0);
        // The abscissa title is centred under the plot area, one line below the labels.
        const int top = 196 - 37 + 7 + fm.height();
        int lo = 433, hi = -1;
        for (int y = top; y < 196; ++y)
            for (int x = 0; x < 433; ++x)
                if (At(img, x, y) != kWind) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
        QVERIFY(hi > lo);
        // The inked span's middle must be within 3 pixels of the plot area's middle, (60 + 423) /
        // 2.
        QVERIFY(std::abs((lo + hi) / 2 - (60 + 423) / 2) <= 3);
        // The two rows just above the title start hold no ink, which keeps the title apart from
        // the labels.
        QCOMPARE(inked(QRect(0, top - 2, 433, 2)), 0);
    }

    void marks()
    {
        WeekChart c;
        c.setDataColor(Qt::red);
        c.AddMark(1, 300, 7);  // the trend graphs' filled 3 x 3 square
        c.AddMark(2, 300, 22); // a chevron pointing left: tells left from right
        c.AddMark(3, 300, 0);
        c.AddMark(4, 300, 30);
        c.AddMark(5, 300, 'W');
        c.ShowItems();
        const QImage img = c.renderToImage();

        const QPoint p7 = c.DataToPixel(1, 300);
        // Style 7 covers exactly the 3 by 3 square: 9 red pixels, and no more in the 7 by 7 around
        // it.
        QCOMPARE(Count(img, QRect(p7 - QPoint(1, 1), QSize(3, 3)), Qt::red), 9);
        QCOMPARE(Count(img, QRect(p7 - QPoint(3, 3), QSize(7, 7)), Qt::red), 9);

        const QPoint p22 = c.DataToPixel(2, 300);
        // The chevron's tip is 2 pixels left of the point and an arm end is up and to the right. 2
        // pixels right stays white, and the mark is 7 pixels in all.
        QCOMPARE(At(img, p22.x() - 2, p22.y()), QColor(Qt::red));
        QCOMPARE(At(img, p22.x() + 1, p22.y() - 3), QColor(Qt::red));
        QCOMPARE(At(img, p22.x() + 2, p22.y()), kChart);
        QCOMPARE(Count(img, QRect(p22 - QPoint(3, 3), QSize(7, 7)), Qt::red), 7);

        for (double x : {3.0, 4.0}) {
            const QPoint p = c.DataToPixel(x, 300);
            // Styles 0 and 30 both draw the single pixel at the point.
            QCOMPARE(At(img, p.x(), p.y()), QColor(Qt::red));
            QCOMPARE(Count(img, QRect(p - QPoint(3, 3), QSize(7, 7)), Qt::red), 1);
        }

        const QPoint pw = c.DataToPixel(5, 300);
        // A printable style such as 'W' is drawn as a character, which inks more than 8 pixels of
        // the 15 by 15 around it.
        QVERIFY(Count(img, QRect(pw - QPoint(7, 7), QSize(15, 15)), kChart) < 15 * 15 - 8);
    }

    void linesAndTexts()
    {
        WeekChart c;
        c.setDataColor(Qt::blue);
        c.AddMoveTo(0, 300);
        c.AddLineTo(7, 300);
        c.AddText(3.5, 450, 10, QStringLiteral("1:00:00"));
        c.ShowItems();
        const QImage img = c.renderToImage();
        const int row = c.DataToPixel(0, 300).y();
        // The line covers every interior column 61..411; columns 60 and 412 are the frame.
        QCOMPARE(Count(img, QRect(61, row, 351, 1), Qt::blue), 351);

        // The text is centred on its point.
        const QPoint centre = c.DataToPixel(3.5, 450);
        int lo = 422, hi = -1;
        for (int y = centre.y() - 10; y <= centre.y() + 10; ++y)
            for (int x = 61; x < 412; ++x)
                if (At(img, x, y) != kChart) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
        QVERIFY(hi > lo);
        // The inked span's middle must be within 3 pixels of the text's point.
        QVERIFY(std::abs((lo + hi) / 2 - centre.x()) <= 3);
    }

    void clearThenShowKeepsTheScales()
    {
        WeekChart c;
        c.setDataColor(Qt::red);
        c.AddBar(1, 0, 5, 500, 0, 0);
        c.ShowItems();
        const QImage before = c.renderToImage();
        c.ClearItems();
        c.ShowItems();
        const QImage after = c.renderToImage();
        // After clearing and showing again, the interior (351 by 156) is plain chart colour. The
        // frame is exactly the 353 by 158 outline, and the left and bottom rims with their scales
        // are unchanged.
        QCOMPARE(Count(after, QRect(61, 15, 351, 156), kChart), 351 * 156);
        QCOMPARE(Count(after, QRect(60, 14, 353, 158), kScale), 2 * 353 + 2 * 156);
        QCOMPARE(after.copy(0, 0, 60, 180), before.copy(0, 0, 60, 180));
        QCOMPARE(after.copy(0, 172, 422, 8), before.copy(0, 172, 422, 8));
    }

    void cursorsAreTheirOwn()
    {
        QStringList names;
        QList<QImage> pictures;
        // Cursor numbers run from 1 to 4; each picture is 32 by 32 and no two are the same.
        for (int n = 1; n <= 4; ++n) {
            names << ChartCursorName(n);
            const QPixmap pix = ChartCursorPicture(n);
            QCOMPARE(pix.size(), QSize(32, 32));
            pictures << pix.toImage();
        }
        QCOMPARE(names, QStringList({"CURHAND", "CURZOOMW", "CURZOOMD", "CURZOOMP"}));
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j)
                QVERIFY(pictures[i] != pictures[j]);
        QCOMPARE(ChartActionCursor(maNone).shape(), Qt::CrossCursor);
        QCOMPARE(ChartActionCursor(maPan).shape(), Qt::BitmapCursor);
    }

    // ---- mouse

    void cursorFollowsTheAction()
    {
        WeekChart c;
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        // Inside the plot area the cursor depends on the mouse action, and pan uses picture 1.
        // Outside the plot area, at x 20, it is the plain arrow.
        QTest::mouseMove(&c, QPoint(200, 100));
        QCOMPARE(c.cursor().shape(), Qt::CrossCursor);
        c.setMouseAction(maPan);
        QTest::mouseMove(&c, QPoint(201, 100));
        QCOMPARE(c.cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(c.cursor().pixmap().toImage(), ChartCursorPicture(1).toImage());
        QTest::mouseMove(&c, QPoint(20, 100));
        QCOMPARE(c.cursor().shape(), Qt::ArrowCursor);
    }

    void mousePosition()
    {
        WeekChart c;
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        QSignalSpy spy(&c, &ChartControl::OnMouseMoveInChart);
        QTest::mouseMove(&c, c.DataToPixel(3.5, 300));
        // The tolerances are one pixel in data units: 7 / 352 across and 600 / 157 down.
        QVERIFY(Near(c.MousePosX(), 3.5, 7.0 / 352));
        QVERIFY(Near(c.MousePosY(), 300, 600.0 / 157));
        QVERIFY(!spy.isEmpty());
        // The signal's first argument tells whether the mouse is inside the plot area. MousePosX
        // keeps the last inside value once the mouse leaves.
        QCOMPARE(spy.last().at(0).toBool(), true);
        QTest::mouseMove(&c, QPoint(30, 100));
        QCOMPARE(spy.last().at(0).toBool(), false);
        QVERIFY(Near(c.MousePosX(), 3.5, 7.0 / 352)); // kept from the plot area
    }

    void windowZoom_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("second");
        QTest::addColumn<bool>("mirrored");
        // maZoomWindPos sorts the two corners. maZoomWind takes the first click's corner as the
        // low limits, so clicking from bottom right to top left leaves each range reversed, with
        // the low limit above the high one.
        QTest::newRow("sorted") << int(maZoomWindPos) << QPoint(300, 150) << QPoint(100, 50) << false;
        QTest::newRow("sorted, natural") << int(maZoomWindPos) << QPoint(100, 50) << QPoint(300, 150) << false;
        QTest::newRow("unsorted, natural") << int(maZoomWind) << QPoint(100, 50) << QPoint(300, 150) << false;
        QTest::newRow("unsorted, backwards") << int(maZoomWind) << QPoint(300, 150) << QPoint(100, 50) << true;
    }
    void windowZoom()
    {
        QFETCH(int, mode);
        QFETCH(QPoint, first);
        QFETCH(QPoint, second);
        QFETCH(bool, mirrored);
        WeekChart c;
        c.setMouseAction(MouseActMode(mode));
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        QTest::mouseClick(&c, Qt::LeftButton, {}, first);
        QTest::mouseClick(&c, Qt::LeftButton, {}, second);
        // Pixel column 100 is x = 40 * 7 / 352, row 50 is y = (171 - 50) * 600 / 157.
        const double x1 = 40 * 7.0 / 352, x2 = 240 * 7.0 / 352;
        // Row 150 is y = (171 - 150) * 600 / 157 and column 300 is x = (300 - 60) * 7 / 352.
        const double y1 = 21 * 600.0 / 157, y2 = 121 * 600.0 / 157;
        const double loX = mirrored ? x2 : x1, hiX = mirrored ? x1 : x2;
        const double loY = mirrored ? y2 : y1, hiY = mirrored ? y1 : y2;
        QVERIFY2(Near(c.RangeLoX(), loX) && Near(c.RangeHiX(), hiX),
                 qPrintable(QStringLiteral("%1 %2").arg(c.RangeLoX()).arg(c.RangeHiX())));
        QVERIFY2(Near(c.RangeLoY(), loY) && Near(c.RangeHiY(), hiY),
                 qPrintable(QStringLiteral("%1 %2").arg(c.RangeLoY()).arg(c.RangeHiY())));
    }

    void windowZoomOnOneRowChangesNothing()
    {
        WeekChart c;
        c.setMouseAction(maZoomWindPos);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(100, 50));
        QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(300, 50));
        QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(100, 60));
        QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(100, 160));
        // Both pairs of clicks share a row or a column, so whichever click counts as a first
        // corner the ranges stay at 0..7 and 0..600.
        QCOMPARE(QList<double>({c.RangeLoX(), c.RangeHiX(), c.RangeLoY(), c.RangeHiY()}), QList<double>({0, 7, 0, 600}));
    }

    void windowZoomCornersBeyondTheEdge()
    {
        WeekChart c;
        c.setMouseAction(maZoomWindPos);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        // A first click outside the plot area starts nothing.
        QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(30, 50));
        QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(100, 50));
        // The second corner is taken at the plot area's edge.
        QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(5, 178));
        // (5, 178) is taken as the plot corner (60, 171), which gives x from 0 to the first
        // click's 40 * 7 / 352 and y from 0 to its 121 * 600 / 157.
        QVERIFY(Near(c.RangeLoX(), 0) && Near(c.RangeHiX(), 40 * 7.0 / 352));
        QVERIFY(Near(c.RangeLoY(), 0) && Near(c.RangeHiY(), 121 * 600.0 / 157));
    }

    void rubberBandAndRightPress()
    {
        WeekChart c;
        c.setMouseAction(maZoomWindPos);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(100, 50));
        QTest::mouseMove(&c, QPoint(200, 100));
        // The rectangle is drawn inverted: white plot area turns black on its edges.
        QImage shown = c.grab().toImage();
        QCOMPARE(QColor(shown.pixel(150, 50)), QColor(Qt::black));
        QCOMPARE(QColor(shown.pixel(100, 75)), QColor(Qt::black));
        QCOMPARE(QColor(shown.pixel(150, 75)), kChart);
        // Beyond the plot area the rectangle stops at its edge.
        QTest::mouseMove(&c, QPoint(5, 100));
        shown = c.grab().toImage();
        // The frame pixel at column 60 shows the scale colour inverted. Column 59, in the rim, is
        // untouched.
        QCOMPARE(QColor(shown.pixel(60, 75)), QColor(kScale.rgb() ^ 0xffffff));
        QCOMPARE(QColor(shown.pixel(59, 75)), kWind);

        // A right press cancels and erases it, and the next left press starts afresh.
        QTest::mouseClick(&c, Qt::RightButton, {}, QPoint(200, 100));
        shown = c.grab().toImage();
        QCOMPARE(QColor(shown.pixel(150, 50)), kChart);
        // After the right press this click is only a new first corner, so the ranges are
        // unchanged. The click that follows completes a sorted window.
        QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(300, 150));
        QCOMPARE(QList<double>({c.RangeLoX(), c.RangeHiX(), c.RangeLoY(), c.RangeHiY()}), QList<double>({0, 7, 0, 600}));
        QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(100, 50));
        QVERIFY(Near(c.RangeLoX(), 40 * 7.0 / 352));
        QVERIFY(Near(c.RangeHiX(), 240 * 7.0 / 352));
    }

    void pan()
    {
        WeekChart c;
        c.setMouseAction(maPan);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        QTest::mousePress(&c, Qt::LeftButton, {}, QPoint(200, 100));
        QTest::mouseMove(&c, QPoint(200, 100)); // the first move remembers where the drag starts
        QTest::mouseMove(&c, QPoint(220, 110));
        QTest::mouseMove(&c, QPoint(250, 120));
        // The drag moved 50 pixels right and 20 down. The ranges shift the other way: x by -50 * 7
        // / 352 and y by +20 * 600 / 157.
        QVERIFY(Near(c.RangeLoX(), -50 * 7.0 / 352));
        QVERIFY(Near(c.RangeHiX(), 7 - 50 * 7.0 / 352));
        QVERIFY(Near(c.RangeLoY(), 20 * 600.0 / 157));
        QVERIFY(Near(c.RangeHiY(), 600 + 20 * 600.0 / 157));
        // A move outside the plot area does nothing.
        QTest::mouseMove(&c, QPoint(30, 10));
        QVERIFY(Near(c.RangeLoX(), -50 * 7.0 / 352));
        // After the release, moving no longer pans.
        QTest::mouseRelease(&c, Qt::LeftButton, {}, QPoint(250, 120));
        QTest::mouseMove(&c, QPoint(300, 150));
        QVERIFY(Near(c.RangeLoX(), -50 * 7.0 / 352));
    }

    void zoomDrag()
    {
        WeekChart c;
        c.setMouseAction(maZoomDrag);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        QTest::mousePress(&c, Qt::LeftButton, {}, QPoint(200, 100));
        QTest::mouseMove(&c, QPoint(200, 100));
        QTest::mouseMove(&c, QPoint(240, 80));
        // The drag is 40 pixels right and 20 up, measured against the widget's full 422 by 180.
        // The new ranges are centred on the old range's centre, (3.5, 300), not on the press
        // point.
        const double halfX = 7 * (1 - 40.0 / 422) / 2;
        const double halfY = 600 * (1 - 20.0 / 180) / 2;
        QVERIFY(Near(c.RangeLoX(), 3.5 - halfX) && Near(c.RangeHiX(), 3.5 + halfX));
        QVERIFY(Near(c.RangeLoY(), 300 - halfY) && Near(c.RangeHiY(), 300 + halfY));
        // Back to the start restores the ranges; moving left and down zooms out.
        QTest::mouseMove(&c, QPoint(200, 100));
        QVERIFY(Near(c.RangeLoX(), 0) && Near(c.RangeHiX(), 7));
        QTest::mouseMove(&c, QPoint(100, 150));
        QVERIFY(c.RangeHiX() - c.RangeLoX() > 7);
        QVERIFY(c.RangeHiY() - c.RangeLoY() > 600);
        QTest::mouseRelease(&c, Qt::LeftButton, {}, QPoint(100, 150));
    }

    // The zoom menus belong to the panel that holds the chart: a right click reaches it.
    void rightClickReachesThePanel()
    {
        // The chart does not take the context menu event itself, so the panel's custom menu signal
        // fires once.
        QWidget panel;
        panel.setContextMenuPolicy(Qt::CustomContextMenu);
        auto *c = new WeekChart(&panel);
        QSignalSpy spy(&panel, &QWidget::customContextMenuRequested);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(200, 100), c->mapToGlobal(QPoint(200, 100)));
        QApplication::sendEvent(c, &event);
        QCOMPARE(spy.count(), 1);
    }

    void resizedChartRendersAtItsSize()
    {
        ChartControl c;
        c.resize(300, 120);
        // After resizing to 300 by 120, the default rims put data (1, 1), the plot's top right, at
        // (300 - 10, 16).
        QCOMPARE(c.DataToPixel(1, 1), QPoint(290, 16));
        QCOMPARE(c.renderToImage().size(), QSize(300, 120));
    }
};

QTEST_MAIN(TestChartControl)
#include "test_chart_control.moc"
