#include "chart/chart_cursors.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace linjemon {

namespace {

constexpr int kSize = 32;
const QPoint kLensCentre(12, 12);

// Draws a path with a white halo under a black stroke, so that the cursor shows on any colour.
void Stroke(QPainter &p, const QPainterPath &path, qreal width, const QBrush &fill = Qt::NoBrush)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setBrush(fill);
    p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

QPainterPath Line(QPointF a, QPointF b)
{
    QPainterPath path(a);
    path.lineTo(b);
    return path;
}

void DrawHand(QPainter &p)
{
    // An open hand: four fingers, a thumb to the left and the palm below.
    QPainterPath hand;
    const qreal fingerX[4] = {9, 13, 17, 21};
    const qreal fingerTop[4] = {7, 4, 5, 8};
    for (int i = 0; i < 4; ++i)
        hand.addRoundedRect(QRectF(fingerX[i], fingerTop[i], 3.6, 14 - fingerTop[i] + 6), 1.8, 1.8);
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-2, -2, 4, 10), 2, 2);
    QTransform turn;
    turn.translate(5.5, 14.5);
    turn.rotate(-40);
    hand.addPath(turn.map(thumb));
    hand.addRoundedRect(QRectF(9, 15, 15.6, 13), 4, 4);
    hand = hand.simplified();
    Stroke(p, hand, 1.2, Qt::white);
    // The lines between the fingers.
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(fingerX[i] - 0.2, 16), QPointF(fingerX[i] - 0.2, 19));
}

void DrawLens(QPainter &p)
{
    Stroke(p, Line(QPointF(18, 18), QPointF(28, 28)), 4);
    QPainterPath lens;
    lens.addEllipse(QPointF(kLensCentre), 8, 8);
    Stroke(p, lens, 1.6, QColor(255, 255, 255, 200));
}

QPixmap Draw(int number)
{
    QPixmap pix(kSize, kSize);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    switch (number) {
    case 1:
        DrawHand(p);
        break;
    case 2: { // a window to zoom to: a small dashed rectangle in the lens
        DrawLens(p);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 1.2));
        p.drawRect(QRectF(7.5, 8.5, 9, 7));
        p.setPen(QPen(Qt::black, 1));
        p.drawPoint(kLensCentre);
        break;
    }
    case 3: { // zoom by dragging: a plus in the lens and a double arrow beside it
        DrawLens(p);
        p.setPen(QPen(Qt::black, 1.6));
        p.drawLine(QPointF(8.5, 12), QPointF(15.5, 12));
        p.drawLine(QPointF(12, 8.5), QPointF(12, 15.5));
        QPainterPath arrow = Line(QPointF(27, 3), QPointF(27, 14));
        arrow.moveTo(24, 6);
        arrow.lineTo(27, 3);
        arrow.lineTo(30, 6);
        arrow.moveTo(24, 11);
        arrow.lineTo(27, 14);
        arrow.lineTo(30, 11);
        Stroke(p, arrow, 1.4);
        break;
    }
    case 4: { // window zoom with the corners in any order: a cross hair in the lens
        DrawLens(p);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(6, 12), QPointF(10, 12));
        p.drawLine(QPointF(14, 12), QPointF(18, 12));
        p.drawLine(QPointF(12, 6), QPointF(12, 10));
        p.drawLine(QPointF(12, 14), QPointF(12, 18));
        p.drawRect(QRectF(11.5, 11.5, 1, 1));
        break;
    }
    default:
        break;
    }
    return pix;
}

} // namespace

QString ChartCursorName(int number)
{
    switch (number) {
    case 1: return QStringLiteral("CURHAND");
    case 2: return QStringLiteral("CURZOOMW");
    case 3: return QStringLiteral("CURZOOMD");
    case 4: return QStringLiteral("CURZOOMP");
    default: return QString();
    }
}

QPixmap ChartCursorPicture(int number)
{
    static QHash<int, QPixmap> pictures;
    if (number < 1 || number > 4)
        return {};
    auto it = pictures.find(number);
    if (it == pictures.end())
        it = pictures.insert(number, Draw(number));
    return *it;
}

QCursor ChartCursor(int number)
{
    const QPixmap pix = ChartCursorPicture(number);
    if (pix.isNull())
        return QCursor(Qt::ArrowCursor);
    // The hand grips at its palm; the magnifiers point with the centre of the lens.
    const QPoint hot = number == 1 ? QPoint(16, 18) : kLensCentre;
    return QCursor(pix, hot.x(), hot.y());
}

QCursor ChartActionCursor(MouseActMode mode)
{
    switch (mode) {
    case maPan: return ChartCursor(1);
    case maZoomWind: return ChartCursor(2);
    case maZoomDrag: return ChartCursor(3);
    case maZoomWindPos: return ChartCursor(4);
    case maNone: break;
    }
    return QCursor(Qt::CrossCursor);
}

} // namespace linjemon
