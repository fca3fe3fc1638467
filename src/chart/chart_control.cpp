// The chart control: its properties, items, drawing calls, screen events and mouse. Its
// painting is in chart_control_paint.cpp.
#include "chart/chart_control.h"

#include "chart/chart_cursors.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace linjemon {

ChartControl::ChartControl(QWidget *parent)
    : QWidget(parent)
{
    // Mouse tracking delivers move events with no button held, so the cursor shape and
    // OnMouseMoveInChart follow the mouse over the plot area.
    setMouseTracking(true);
    // Each paint covers its whole rectangle from an off-screen image, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A small font, so that a time label such as " 00:10:00" fits into a 60-pixel margin.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    resize(240, 160);
    // Composes the images once at the starting size of 240 x 160, so the control has a drawing
    // before its first paint.
    composeWhole();
}

// ---------------------------------------------------------------------------------------------
// Properties

void ChartControl::setLRim(int v)
{
    // A rim is the margin in pixels between the control's edge and the plot area; a changed rim
    // moves the plot area, so each rim setter recomposes everything.
    m_scale.lRim = v;
    repaintAll();
}
void ChartControl::setRRim(int v)
{
    m_scale.rRim = v;
    repaintAll();
}
void ChartControl::setTRim(int v)
{
    m_scale.tRim = v;
    repaintAll();
}
void ChartControl::setBRim(int v)
{
    m_scale.bRim = v;
    repaintAll();
}

void ChartControl::setRangeLoX(double v)
{
    // Repaints only when setLo returns true; when it returns false, nothing is redrawn.
    if (m_scale.x.setLo(v))
        repaintAll();
}
void ChartControl::setRangeHiX(double v)
{
    if (m_scale.x.setHi(v))
        repaintAll();
}
void ChartControl::setRangeLoY(double v)
{
    if (m_scale.y.setLo(v))
        repaintAll();
}
void ChartControl::setRangeHiY(double v)
{
    if (m_scale.y.setHi(v))
        repaintAll();
}

void ChartControl::setLogScaleX(bool on)
{
    m_scale.x.log = on;
    repaintAll();
}
void ChartControl::setLogScaleY(bool on)
{
    m_scale.y.log = on;
    repaintAll();
}

void ChartControl::setMinTickX(int v)
{
    // The stored value is the one ClampMinTick returns, so the getter can give back something
    // other than what was passed; the same holds for the decimal places below.
    m_minTickX = ClampMinTick(v);
    repaintAll();
}
void ChartControl::setMinTickY(int v)
{
    m_minTickY = ClampMinTick(v);
    repaintAll();
}
void ChartControl::setDecPlaceX(int v)
{
    m_decPlaceX = ClampDecPlace(v);
    repaintAll();
}
void ChartControl::setDecPlaceY(int v)
{
    m_decPlaceY = ClampDecPlace(v);
    repaintAll();
}

void ChartControl::setXLabelType(FigType t)
{
    m_xLabelType = t;
    repaintAll();
}
void ChartControl::setYLabelType(FigType t)
{
    m_yLabelType = t;
    repaintAll();
}
void ChartControl::setDTXFormat(const TDTLabel &f)
{
    m_dtx = f;
    repaintAll();
}
void ChartControl::setDTYFormat(const TDTLabel &f)
{
    m_dty = f;
    repaintAll();
}

void ChartControl::setScaleColor(const QColor &c)
{
    m_scaleColor = c;
    repaintAll();
}
void ChartControl::setChartColor(const QColor &c)
{
    m_chartColor = c;
    repaintAll();
}
void ChartControl::setWindColor(const QColor &c)
{
    m_windColor = c;
    repaintAll();
}
void ChartControl::setGridColor(const QColor &c)
{
    m_gridColor = c;
    repaintAll();
}

void ChartControl::setGridStyle(GridStyleType s)
{
    m_gridStyle = s;
    repaintAll();
}
void ChartControl::setGridDx(double v)
{
    m_gridDx = v;
    repaintAll();
}
void ChartControl::setGridDy(double v)
{
    m_gridDy = v;
    repaintAll();
}

void ChartControl::setCaption(const QString &text)
{
    m_caption = text;
    repaintAll();
}
void ChartControl::setIdAbscissa(const QString &text)
{
    // An axis title keeps only its first 50 characters; a shorter text is stored as it is.
    m_idAbscissa = text.left(50);
    repaintAll();
}
void ChartControl::setIdOrdinate(const QString &text)
{
    m_idOrdinate = text.left(50);
    repaintAll();
}

void ChartControl::setMouseAction(MouseActMode mode)
{
    m_mouseAction = mode;
    // A window zoom whose first corner was taken, or a drag already started, is dropped, so it
    // cannot finish under the new mode.
    resetMouseStates();
    // The cursor is set for the mouse's present position at once, without waiting for it to move.
    updateCursor(mapFromGlobal(QCursor::pos()));
    // update() without recomposing is enough here: it removes the zoom rectangle of a dropped
    // window zoom.
    update();
}

// ---------------------------------------------------------------------------------------------
// Items

void ChartControl::ClearItems()
{
    // Only the plot-area image is wiped; m_whole and the screen keep the old drawing until
    // ShowItems or repaintAll copies the images again.
    m_items.clear();
    if (!m_plot.isNull())
        m_plot.fill(m_chartColor);
}

ChartItem &ChartControl::addItem(ChartItem::Kind kind, double x, double y)
{
    ChartItem item;
    item.kind = kind;
    item.color = m_dataColor;
    item.itemClass = m_classDefault;
    item.x1 = x;
    item.y1 = y;
    m_items.append(item);
    // The reference points into m_items and is valid only until the list next changes, so the Add
    // methods fill in the item's fields before anything else is appended.
    return m_items.last();
}

void ChartControl::AddBar(double x1, double y1, double x2, double y2, int depth, int angle)
{
    ChartItem &item = addItem(ChartItem::Bar, x1, y1);
    item.x2 = x2;
    item.y2 = y2;
    item.depth = depth;
    // An angle outside 0..180 is clamped, so 200 becomes 180 and -10 becomes 0.
    item.angle = std::clamp(angle, 0, 180);
}

void ChartControl::AddMark(double x, double y, quint8 style)
{
    addItem(ChartItem::Mark, x, y).style = style;
}

void ChartControl::AddMoveTo(double x, double y)
{
    addItem(ChartItem::MoveTo, x, y);
}

void ChartControl::AddLineTo(double x, double y)
{
    addItem(ChartItem::LineTo, x, y);
}

void ChartControl::AddText(double x, double y, int size, const QString &text)
{
    ChartItem &item = addItem(ChartItem::Text, x, y);
    item.size = size;
    // A text keeps only its first 15 characters.
    item.text = text.left(15);
}

// ---------------------------------------------------------------------------------------------
// Drawing calls

void ChartControl::ShowItems()
{
    // After a size change the scales and margins are stale too, so a full repaint replaces the
    // partial one.
    if (m_whole.size() != size()) {
        repaintAll();
        return;
    }
    m_scale.update();
    composePlot();
    if (!m_plot.isNull()) {
        QPainter p(&m_whole);
        // The new plot image is drawn over the old plot area in m_whole; the caption, scales and
        // labels around it stay as they were.
        p.drawImage(m_scale.lRim, m_scale.tRim, m_plot);
    }
    // Only the plot-area rectangle is scheduled; paintEvent copies just that part of m_whole to
    // the screen.
    update(QRect(m_scale.lRim, m_scale.tRim, m_plot.width(), m_plot.height()));
}

void ChartControl::SetRange(double loX, double loY, double hiX, double hiY)
{
    // Both pairs are set before a single repaint, so a zoom or pan redraws once rather than once
    // per limit.
    m_scale.x.setPair(loX, hiX);
    m_scale.y.setPair(loY, hiY);
    repaintAll();
}

QPoint ChartControl::DataToPixel(double x, double y) const
{
    // The size may have changed without a resize event yet (a hidden control).
    m_scale.width = width();
    m_scale.height = height();
    // m_scale is mutable, so this const method refreshes the same scale that drawing uses, with
    // the present size.
    m_scale.update();
    return m_scale.toPixel(x, y);
}

QImage ChartControl::renderToImage() const
{
    // A control not yet composed at its present size, for example one that was never shown, is
    // composed here, so the image matches size().
    if (m_whole.size() != size())
        composeWhole();
    return m_whole;
}

void ChartControl::repaintAll()
{
    composeWhole();
    // Sends the stored mouse values; they are not recomputed for the new ranges until the mouse
    // moves again.
    emit OnMouseMoveInChart(m_mouseInChart, m_mousePosX, m_mousePosY);
    update();
}

// ---------------------------------------------------------------------------------------------
// Screen

void ChartControl::paintEvent(QPaintEvent *event)
{
    // Also catches a size change whose resize event has not been handled yet.
    if (m_whole.size() != size())
        composeWhole();
    QPainter p(this);
    if (!m_zoomFirst) {
        p.drawImage(event->rect(), m_whole, event->rect());
        return;
    }
    // The zoom rectangle is drawn inverted into a copy, so that it vanishes at the next move.
    QImage shown = m_whole.copy();
    // The band is the rectangle spanned by the two corners in any order, clipped to the image so
    // that setPixel stays inside it: first corner (50,40) and mouse (20,90) give left 20, top 40,
    // right 50, bottom 90.
    const QPoint a = *m_zoomFirst, b = m_zoomCurrent;
    const QRect band = QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                             QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
                           .intersected(shown.rect());
    // XOR with 0x00ffffff flips the red, green and blue bytes and leaves the top byte, so
    // inverting a pixel twice restores it.
    auto invert = [&shown](int x, int y) { shown.setPixel(x, y, shown.pixel(x, y) ^ 0x00ffffffu); };
    if (!band.isEmpty()) {
        for (int x = band.left(); x <= band.right(); ++x) {
            invert(x, band.top());
            // In a band one row high, the top edge is also the bottom edge; inverting it twice
            // would restore the pixels and hide the edge.
            if (band.bottom() != band.top())
                invert(x, band.bottom());
        }
        // The sides skip the top and bottom rows, which the first loop has already inverted, so
        // each corner is inverted only once.
        for (int y = band.top() + 1; y < band.bottom(); ++y) {
            invert(band.left(), y);
            if (band.right() != band.left())
                invert(band.right(), y);
        }
    }
    p.drawImage(event->rect(), shown, event->rect());
}

void ChartControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A resize drops a window zoom or drag in progress, because its stored pixel positions no
    // longer match the new scale.
    resetMouseStates();
    repaintAll();
}

void ChartControl::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Both the font and the palette's text colour are baked into m_whole, so the image has to be
    // composed again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        repaintAll();
}

// ---------------------------------------------------------------------------------------------
// Mouse

void ChartControl::resetMouseStates()
{
    m_zoomFirst.reset();
    m_dragging = false;
}

void ChartControl::updateCursor(QPoint pos)
{
    if (m_scale.inPlotArea(pos.x(), pos.y()))
        setCursor(ChartActionCursor(m_mouseAction));
    else
        unsetCursor();
}

void ChartControl::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // OnMouseDown is sent for every button before the zoom handling, even when the press then
    // cancels or completes a zoom.
    emit OnMouseDown(event->button(), pos);
    const bool windowZoom = m_mouseAction == maZoomWind || m_mouseAction == maZoomWindPos;

    // A right click cancels a window zoom whose first corner is taken; otherwise the right button
    // does nothing here.
    if (event->button() == Qt::RightButton && m_zoomFirst) {
        m_zoomFirst.reset();
        update();
    } else if (event->button() == Qt::LeftButton && windowZoom) {
        // The first corner must lie in the plot area; the second may lie beyond its edge and
        // is then taken at the edge, as the rectangle shows it.
        if (!m_zoomFirst) {
            if (m_scale.inPlotArea(pos.x(), pos.y())) {
                m_zoomFirst = pos;
                m_zoomCurrent = pos;
                update();
            }
        } else {
            const QPoint first = *m_zoomFirst;
            m_zoomFirst.reset();
            update();
            // ZoomWindowRanges gets the first corner as taken and the second clamped to the plot
            // area, plus whether the mode is maZoomWindPos; when it returns nothing, the ranges
            // stay unchanged.
            const auto r = ZoomWindowRanges(m_scale, first, m_scale.clampToPlotArea(pos), m_mouseAction == maZoomWindPos);
            if (r)
                SetRange(r->loX, r->loY, r->hiX, r->hiY);
        }
    }
    event->accept();
}

void ChartControl::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const bool inside = m_scale.inPlotArea(pos.x(), pos.y());
    updateCursor(pos);
    m_mouseInChart = inside;
    // Outside the plot area, the data coordinates keep the values they last had inside it.
    if (inside) {
        m_mousePosX = m_scale.dataX(pos.x());
        m_mousePosY = m_scale.dataY(pos.y());
    }

    bool repainted = false;
    if (m_zoomFirst) {
        // While a window zoom is open, the moving corner is clamped to the plot area and only the
        // screen is updated, not the images.
        m_zoomCurrent = m_scale.clampToPlotArea(pos);
        update();
    } else if ((m_mouseAction == maPan || m_mouseAction == maZoomDrag) && (event->buttons() & Qt::LeftButton)) {
        // The first move with the button held only records the start. m_dragScale is a copy, so
        // every later move is computed from the fixed start, even as SetRange changes m_scale.
        if (!m_dragging) {
            m_dragging = true;
            m_dragStart = pos;
            m_dragRanges = m_scale.ranges();
            m_dragScale = m_scale;
        } else if (inside) {
            const int dx = pos.x() - m_dragStart.x();
            const int dy = pos.y() - m_dragStart.y();
            const ChartRanges r = m_mouseAction == maPan ? PanRanges(m_dragScale, m_dragRanges, dx, dy)
                                                         : ZoomDragRanges(m_dragScale, m_dragRanges, dx, dy);
            SetRange(r.loX, r.loY, r.hiX, r.hiY);
            // SetRange ends in repaintAll, which has already sent OnMouseMoveInChart, so the
            // signal is not sent twice.
            repainted = true;
        }
    }
    if (!repainted)
        emit OnMouseMoveInChart(m_mouseInChart, m_mousePosX, m_mousePosY);
    event->accept();
}

void ChartControl::mouseReleaseEvent(QMouseEvent *event)
{
    // A drag ends on a left release wherever it happens, even outside the control.
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    const QPoint pos = event->position().toPoint();
    emit OnMouseUp(event->button(), pos);
    // OnClick also follows the release that ends a drag or completes a window zoom, as long as the
    // release is inside the control.
    if (event->button() == Qt::LeftButton && rect().contains(pos))
        emit OnClick();
    event->accept();
}

void ChartControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit OnDblClick();
    // A double click is also the second press of a window zoom.
    mousePressEvent(event);
}

void ChartControl::leaveEvent(QEvent *event)
{
    m_mouseInChart = false;
    // Listeners are told the mouse has left, together with the last data coordinates it had inside
    // the plot area.
    emit OnMouseMoveInChart(false, m_mousePosX, m_mousePosY);
    QWidget::leaveEvent(event);
}

} // namespace linjemon
