// The chart control's painting: the whole control and its plot area composed off screen, with
// the scales, the grid and the items (chart_control.cpp copies them to the screen).
#include "chart/chart_control.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace linjemon {

namespace {

// The 7 x 7 mark patterns of styles 1 to 23, seven row bytes each; the bit of value 1 is the
// rightmost column.
constexpr quint8 kMarkPatterns[23][7] = {
    {0, 0, 8, 28, 8, 0, 0},              // 1  plus, size 3
    {0, 8, 8, 62, 8, 8, 0},              // 2  plus, size 5
    {8, 8, 8, 127, 8, 8, 8},             // 3  plus, size 7
    {0, 0, 20, 8, 20, 0, 0},             // 4  cross, size 3
    {0, 34, 20, 8, 20, 34, 0},           // 5  cross, size 5
    {65, 34, 20, 8, 20, 34, 65},         // 6  cross, size 7
    {0, 0, 28, 28, 28, 0, 0},            // 7  filled square, size 3
    {0, 62, 62, 62, 62, 62, 0},          // 8  filled square, size 5
    {127, 127, 127, 127, 127, 127, 127}, // 9  filled square, size 7
    {0, 0, 28, 20, 28, 0, 0},            // 10 hollow square, size 3
    {0, 62, 34, 34, 34, 62, 0},          // 11 hollow square, size 5
    {127, 65, 65, 65, 65, 65, 127},      // 12 hollow square, size 7
    {0, 0, 8, 28, 8, 0, 0},              // 13 filled diamond, size 3
    {0, 8, 28, 62, 28, 8, 0},            // 14 filled diamond, size 5
    {8, 28, 62, 127, 62, 28, 8},         // 15 filled diamond, size 7
    {0, 28, 34, 34, 34, 28, 0},          // 16 circle, size 5
    {28, 34, 65, 65, 65, 34, 28},        // 17 circle, size 7
    {85, 42, 85, 42, 85, 42, 85},        // 18 checkerboard
    {8, 20, 34, 65, 34, 20, 8},          // 19 hollow diamond
    {0, 8, 20, 34, 65, 0, 0},            // 20 chevron up
    {0, 0, 65, 34, 20, 8, 0},            // 21 chevron down
    {4, 8, 16, 32, 16, 8, 4},            // 22 chevron left
    {16, 8, 4, 2, 4, 8, 16},             // 23 chevron right
};

// A text drawn with its top left corner at `topLeft`, line under line; returns its rectangle.
QRect DrawTextAt(QPainter &p, QPoint topLeft, const QString &text)
{
    // Splits the text at newlines: the rectangle is as wide as the widest line and one line height
    // per line tall, so two lines of height 13 give a height of 26.
    const QFontMetrics fm = p.fontMetrics();
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString &line : lines)
        width = std::max(width, fm.horizontalAdvance(line));
    int y = topLeft.y();
    for (const QString &line : lines) {
        // drawText takes the baseline, so adding the ascent puts the top of each line at y.
        p.drawText(topLeft.x(), y + fm.ascent(), line);
        y += fm.height();
    }
    return QRect(topLeft, QSize(width, int(lines.size()) * fm.height()));
}

// Measures exactly as DrawTextAt does, so a label can be placed before it is drawn.
QSize TextSize(const QFontMetrics &fm, const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString &line : lines)
        width = std::max(width, fm.horizontalAdvance(line));
    return {width, int(lines.size()) * fm.height()};
}

} // namespace

void ChartControl::composeWhole() const
{
    // The scale takes the widget's size again at each compose, because a resize may have happened
    // since the last one.
    m_scale.width = width();
    m_scale.height = height();
    // The label list is emptied first, so a control with no area ends with no labels.
    m_labels.clear();
    // A control with no area gets a null image, and the plot image is left as it was.
    if (width() <= 0 || height() <= 0) {
        m_whole = QImage();
        return;
    }
    // The image is reallocated only when the size differs; otherwise the same buffer is refilled.
    if (m_whole.size() != size())
        m_whole = QImage(size(), QImage::Format_RGB32);
    m_whole.fill(m_windColor);

    QPainter p(&m_whole);
    p.setFont(font());
    const QFontMetrics fm(font());

    // The caption ends at the right edge of the plot area and stands on its top edge.
    if (!m_caption.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        // The text ends at x = width - rRim, the right edge of the plot area; the baseline at tRim
        // minus the descent keeps the lowest strokes just above the plot area.
        p.drawText(width() - m_scale.rRim - fm.horizontalAdvance(m_caption), m_scale.tRim - fm.descent(), m_caption);
    }

    m_scale.update();
    if (m_xLabelType != FigType::NoScales)
        drawXScale(p);
    if (m_yLabelType != FigType::NoScales)
        drawYScale(p);

    composePlot();
    if (!m_plot.isNull())
        p.drawImage(m_scale.lRim, m_scale.tRim, m_plot);
}

void ChartControl::drawXScale(QPainter &p) const
{
    const QFontMetrics fm = p.fontMetrics();
    const ScaleTicks ticks = ComputeScaleTicks(ScaleAxis::X, m_scale.x, m_xLabelType, m_minTickX, m_decPlaceX, m_dtx);
    // The bottom edge of the plot area in control pixels; ticks and labels hang below it.
    const int edge = height() - m_scale.bRim;
    const QColor textColor = palette().color(QPalette::WindowText);

    p.setPen(m_scaleColor);
    for (double v : ticks.minor) {
        // Only the x pixel is used; y.lo is any valid y value.
        const int px = m_scale.toDrawPixel(v, m_scale.y.lo).x();
        // Minor ticks span rows edge+1 to edge+4, and major ticks span rows edge+1 to edge+7, so
        // major ticks are the longer ones.
        p.drawLine(px, edge + 1, px, edge + 4);
    }
    for (qsizetype i = 0; i < ticks.major.size(); ++i) {
        const int px = m_scale.toDrawPixel(ticks.major[i], m_scale.y.lo).x();
        p.setPen(m_scaleColor);
        p.drawLine(px, edge + 1, px, edge + 7);
        const QString &text = ticks.labels[i];
        // A major tick with an empty label gets its tick mark but no text and no entry in
        // m_labels.
        if (text.isEmpty())
            continue;
        const QSize sz = TextSize(fm, text);
        // The label is centred under its tick, then moved left so it does not pass the right edge,
        // then right so it does not pass the left edge: in a 240-pixel control, a 40-pixel label
        // at tick 230 starts at 210, which is moved to 200.
        int left = px - sz.width() / 2;
        if (left + sz.width() > width())
            left = width() - sz.width();
        left = std::max(left, 0);
        p.setPen(textColor);
        m_labels.append({text, DrawTextAt(p, QPoint(left, edge + 7), text)});
    }
    p.setPen(textColor);
    if (!ticks.notice.isEmpty()) {
        // The notice parts are joined by spaces and centred under the plot area, in the same row
        // as the tick labels.
        const QString text = ticks.notice.join(QLatin1Char(' '));
        const int left = m_scale.lRim + (m_scale.plotWidth() - fm.horizontalAdvance(text)) / 2;
        m_labels.append({text, DrawTextAt(p, QPoint(left, edge + 7), text)});
    }
    if (!m_idAbscissa.isEmpty()) {
        const int left = m_scale.lRim + (m_scale.plotWidth() - fm.horizontalAdvance(m_idAbscissa)) / 2;
        // The axis title sits one line below the labels and is not stored in m_labels.
        DrawTextAt(p, QPoint(left, edge + 7 + fm.height()), m_idAbscissa);
    }
}

void ChartControl::drawYScale(QPainter &p) const
{
    const QFontMetrics fm = p.fontMetrics();
    const ScaleTicks ticks = ComputeScaleTicks(ScaleAxis::Y, m_scale.y, m_yLabelType, m_minTickY, m_decPlaceY, m_dty);
    const int edge = m_scale.lRim;
    const QColor textColor = palette().color(QPalette::WindowText);
    // Labels are centred on their tick by the height of one line of text.
    const int half = fm.height() / 2;

    for (qsizetype i = 0; i < ticks.major.size(); ++i) {
        const int py = m_scale.toDrawPixel(m_scale.x.lo, ticks.major[i]).y();
        p.setPen(m_scaleColor);
        p.drawLine(edge - 6, py, edge - 1, py);
        const QString &text = ticks.labels[i];
        if (text.isEmpty())
            continue;
        const QSize sz = TextSize(fm, text);
        p.setPen(textColor);
        // A label of n lines is raised by half a line height per line, so its middle falls on the
        // tick: two lines with a height of 13 give half 6 and a top of py - 12.
        const int lines = sz.height() / std::max(fm.height(), 1);
        // The label's right edge is 8 pixels left of the plot area, 2 pixels clear of the tick,
        // which starts at edge - 6.
        m_labels.append({text, DrawTextAt(p, QPoint(edge - 8 - sz.width(), py - half * lines), text)});
    }
    p.setPen(textColor);
    if (!ticks.notice.isEmpty()) {
        // For the y axis the notice parts are stacked one per line and centred beside the plot
        // area.
        const QString text = ticks.notice.join(QLatin1Char('\n'));
        const QSize sz = TextSize(fm, text);
        const int top = m_scale.tRim + (m_scale.plotHeight() - sz.height()) / 2;
        m_labels.append({text, DrawTextAt(p, QPoint(edge - 8 - sz.width(), top), text)});
    }
    if (!m_idOrdinate.isEmpty())
        p.drawText(m_scale.lRim, m_scale.tRim - fm.descent(), m_idOrdinate);
}

void ChartControl::composePlot() const
{
    // The extra column and row hold the far border: plotWidth 100 gives 101 columns, 0 to 100.
    const int w = m_scale.plotWidth() + 1;
    const int h = m_scale.plotHeight() + 1;
    if (w <= 0 || h <= 0) {
        m_plot = QImage();
        return;
    }
    if (m_plot.size() != QSize(w, h))
        m_plot = QImage(w, h, QImage::Format_RGB32);
    m_plot.fill(m_chartColor);

    QPainter p(&m_plot);
    p.setFont(font());
    p.setPen(m_scaleColor);
    p.setBrush(Qt::NoBrush);
    // The frame is drawn again after the items, so an item that reaches the border leaves the
    // frame on top.
    p.drawRect(0, 0, w - 1, h - 1);
    if (m_gridStyle != gsNone)
        drawGrid(p);
    // The pen starts at the plot area's top left, so a LineTo with no earlier MoveTo draws from
    // there; the pen carries over from one item to the next.
    QPoint pen(0, 0);
    for (const ChartItem &item : m_items)
        drawItem(p, item, pen);
    p.setPen(m_scaleColor);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 1, h - 1);
}

void ChartControl::drawGrid(QPainter &p) const
{
    const QPoint origin(m_scale.lRim, m_scale.tRim);
    QList<int> xs, ys;
    for (double v : GridValues(m_scale.x, m_gridDx))
        xs.append(m_scale.toDrawPixel(v, m_scale.y.lo).x() - origin.x());
    for (double v : GridValues(m_scale.y, m_gridDy))
        ys.append(m_scale.toDrawPixel(m_scale.x.lo, v).y() - origin.y());
    const int right = m_plot.width() - 1, bottom = m_plot.height() - 1;

    const bool dotted = m_gridStyle == gsHorizDotLines || m_gridStyle == gsVertDotLines || m_gridStyle == gsDotLines;
    p.setPen(QPen(m_gridColor, 0, dotted ? Qt::DotLine : Qt::SolidLine));
    // gsPoints draws only the crossings of the x and y grid values, with no lines.
    if (m_gridStyle == gsPoints) {
        for (int x : xs)
            for (int y : ys)
                p.drawPoint(x, y);
        return;
    }
    const bool vertical = m_gridStyle == gsVertLines || m_gridStyle == gsLines || m_gridStyle == gsVertDotLines
        || m_gridStyle == gsDotLines;
    const bool horizontal = m_gridStyle == gsHorizLines || m_gridStyle == gsLines
        || m_gridStyle == gsHorizDotLines || m_gridStyle == gsDotLines;
    if (vertical)
        for (int x : xs)
            p.drawLine(x, 0, x, bottom);
    if (horizontal)
        for (int y : ys)
            p.drawLine(0, y, right, y);
}

void ChartControl::drawItem(QPainter &p, const ChartItem &item, QPoint &pen) const
{
    const QPoint origin(m_scale.lRim, m_scale.tRim);
    // Item positions are relative to the plot image, so anything beyond the plot area is cut off
    // at the image's edge.
    const QPoint pt = m_scale.toDrawPixel(item.x1, item.y1) - origin;
    switch (item.kind) {
    case ChartItem::MoveTo:
        pen = pt;
        break;
    case ChartItem::LineTo:
        p.setPen(QPen(item.color, 0));
        p.drawLine(pen, pt);
        pen = pt;
        break;
    case ChartItem::Mark: {
        p.setPen(QPen(item.color, 0));
        // Styles 1 to 23 use a pattern, styles 33 and above draw the character whose code is the
        // style, and styles 0 and 24 to 32 draw a single point.
        if (item.style >= 1 && item.style <= 23) {
            const quint8 *rows = kMarkPatterns[item.style - 1];
            for (int r = 0; r < 7; ++r)
                for (int c = 0; c < 7; ++c)
                    if (rows[r] & (1 << (6 - c)))
                        p.drawPoint(pt.x() - 3 + c, pt.y() - 3 + r);
        } else if (item.style >= 33) {
            const QString text(QChar(char16_t(item.style)));
            const QFontMetrics fm = p.fontMetrics();
            p.setPen(item.color);
            p.drawText(pt.x() - fm.horizontalAdvance(text) / 2, pt.y() - fm.height() / 2 + fm.ascent(), text);
        } else {
            p.drawPoint(pt);
        }
        break;
    }
    case ChartItem::Bar: {
        const QPoint other = m_scale.toDrawPixel(item.x2, item.y2) - origin;
        // The corners are sorted, so a bar may be given with its two corners in any order.
        const int l = std::min(pt.x(), other.x()), r = std::max(pt.x(), other.x());
        const int t = std::min(pt.y(), other.y()), b = std::max(pt.y(), other.y());
        if (item.depth > 0) {
            // The side and the top face, behind the front: shifted by the depth along the angle.
            const double a = item.angle * std::numbers::pi / 180.0;
            // With y growing downward, dy is negated so the depth goes up the screen: angle 45
            // with depth 10 gives dx 7 and dy -7, angle 0 shifts the depth right, and angle 180
            // shifts it left.
            const int dx = int(std::round(std::cos(a) * item.depth));
            const int dy = -int(std::round(std::sin(a) * item.depth));
            // The side face is on the right edge for angles up to 90 and on the left edge beyond
            // 90, following the direction of dx.
            const int sideX = item.angle > 90 ? l : r;
            const QPolygon side({QPoint(sideX, t), QPoint(sideX + dx, t + dy), QPoint(sideX + dx, b + dy),
                                 QPoint(sideX, b)});
            const QPolygon top({QPoint(l, t), QPoint(l + dx, t + dy), QPoint(r + dx, t + dy), QPoint(r, t)});
            p.setPen(QPen(m_scaleColor, 0));
            // Each face is a darker shade of the bar's colour, the side darker than the top, with
            // a border in the scale colour.
            p.setBrush(item.color.darker(140));
            p.drawPolygon(side);
            p.setBrush(item.color.darker(115));
            p.drawPolygon(top);
        }
        // The front, including its far edges: columns l..r, rows t..b.
        p.fillRect(QRect(QPoint(l, t), QPoint(r, b)), item.color);
        p.setPen(QPen(m_scaleColor, 0));
        p.setBrush(Qt::NoBrush);
        // With the cosmetic pen, a QRect of width r - l and height b - t is outlined along columns
        // l and r and rows t and b, the same pixels the fill reaches.
        p.drawRect(QRect(l, t, r - l, b - t));
        break;
    }
    case ChartItem::Text: {
        // The font keeps only the control font's family; its point size is set only for a positive
        // size, so 0 leaves the default size.
        QFont f(font().family());
        if (item.size > 0)
            f.setPointSize(item.size);
        // save and restore return the painter to the control font and pen, so later items are not
        // drawn in this text's font.
        p.save();
        p.setFont(f);
        const QFontMetrics fm(f);
        p.setPen(item.color);
        p.drawText(pt.x() - fm.horizontalAdvance(item.text) / 2, pt.y() - fm.height() / 2 + fm.ascent(), item.text);
        p.restore();
        break;
    }
    }
}

} // namespace linjemon
