#pragma once
// ChartControl: the x-y chart control of the reports window. It keeps an ordered list of drawing
// items in data coordinates (bars, marks, lines, texts), draws two scales with ticks and labels
// around a plot area, and lets the user zoom and pan with the mouse. All arithmetic lives in
// chart/chart_scale.h; this class paints into two off-screen images (the whole control and
// the plot area) and copies them to the screen in one step, so that zooming and panning do not
// flicker.

#include "chart/chart_scale.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>

class QPainter;

namespace linjemon {

// One entry of the chart's item list.
struct ChartItem {
    enum Kind { Mark,
                LineTo,
                MoveTo,
                Bar,
                Text };
    Kind kind = Mark;
    QColor color;          // DataColor when the item was added
    quint8 itemClass = 0;  // ClassDefault when the item was added
    double x1 = 0, y1 = 0; // the point, or the first corner of a bar
    double x2 = 0, y2 = 0; // the second corner of a bar
    int depth = 0;         // bar: depth in pixels
    int angle = 0;         // bar: angle in degrees, 0..180
    int style = 0;         // mark: style 0..255
    int size = 0;          // text: font size
    QString text;          // text: at most 15 characters
};

// A scale label as last drawn: its text and the rectangle it was drawn in (control pixels).
struct ChartLabel {
    QString text;
    QRect rect;
};

class ChartControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int LRim READ LRim WRITE setLRim)
    Q_PROPERTY(int RRim READ RRim WRITE setRRim)
    Q_PROPERTY(int TRim READ TRim WRITE setTRim)
    Q_PROPERTY(int BRim READ BRim WRITE setBRim)
    Q_PROPERTY(double RangeLoX READ RangeLoX WRITE setRangeLoX)
    Q_PROPERTY(double RangeHiX READ RangeHiX WRITE setRangeHiX)
    Q_PROPERTY(double RangeLoY READ RangeLoY WRITE setRangeLoY)
    Q_PROPERTY(double RangeHiY READ RangeHiY WRITE setRangeHiY)
    Q_PROPERTY(bool LogScaleX READ LogScaleX WRITE setLogScaleX)
    Q_PROPERTY(bool LogScaleY READ LogScaleY WRITE setLogScaleY)
    Q_PROPERTY(int MinTickX READ MinTickX WRITE setMinTickX)
    Q_PROPERTY(int MinTickY READ MinTickY WRITE setMinTickY)
    Q_PROPERTY(int DecPlaceX READ DecPlaceX WRITE setDecPlaceX)
    Q_PROPERTY(int DecPlaceY READ DecPlaceY WRITE setDecPlaceY)
    Q_PROPERTY(QColor DataColor READ DataColor WRITE setDataColor)
    Q_PROPERTY(QColor ScaleColor READ ScaleColor WRITE setScaleColor)
    Q_PROPERTY(QColor ChartColor READ ChartColor WRITE setChartColor)
    Q_PROPERTY(QColor WindColor READ WindColor WRITE setWindColor)
    Q_PROPERTY(QColor GridColor READ GridColor WRITE setGridColor)
    Q_PROPERTY(double GridDx READ GridDx WRITE setGridDx)
    Q_PROPERTY(double GridDy READ GridDy WRITE setGridDy)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QString IdAbscissa READ IdAbscissa WRITE setIdAbscissa)
    Q_PROPERTY(QString IdOrdinate READ IdOrdinate WRITE setIdOrdinate)
    Q_PROPERTY(int ClassDefault READ ClassDefault WRITE setClassDefault)
    Q_PROPERTY(double MousePosX READ MousePosX)
    Q_PROPERTY(double MousePosY READ MousePosY)

public:
    explicit ChartControl(QWidget *parent = nullptr);

    // ---- properties (a change repaints the whole control, except DataColor, ClassDefault and
    // MouseAction, which only take effect for what comes after them)
    int LRim() const { return m_scale.lRim; }
    int RRim() const { return m_scale.rRim; }
    int TRim() const { return m_scale.tRim; }
    int BRim() const { return m_scale.bRim; }
    void setLRim(int v);
    void setRRim(int v);
    void setTRim(int v);
    void setBRim(int v);

    double RangeLoX() const { return m_scale.x.lo; }
    double RangeHiX() const { return m_scale.x.hi; }
    double RangeLoY() const { return m_scale.y.lo; }
    double RangeHiY() const { return m_scale.y.hi; }
    void setRangeLoX(double v);
    void setRangeHiX(double v);
    void setRangeLoY(double v);
    void setRangeHiY(double v);

    bool LogScaleX() const { return m_scale.x.log; }
    bool LogScaleY() const { return m_scale.y.log; }
    void setLogScaleX(bool on);
    void setLogScaleY(bool on);

    int MinTickX() const { return m_minTickX; }
    int MinTickY() const { return m_minTickY; }
    void setMinTickX(int v);
    void setMinTickY(int v);
    int DecPlaceX() const { return m_decPlaceX; }
    int DecPlaceY() const { return m_decPlaceY; }
    void setDecPlaceX(int v);
    void setDecPlaceY(int v);

    FigType XLabelType() const { return m_xLabelType; }
    FigType YLabelType() const { return m_yLabelType; }
    void setXLabelType(FigType t);
    void setYLabelType(FigType t);
    void setDTXFormat(const TDTLabel &f);
    void setDTYFormat(const TDTLabel &f);

    QColor DataColor() const { return m_dataColor; }
    void setDataColor(const QColor &c) { m_dataColor = c; }
    QColor ScaleColor() const { return m_scaleColor; }
    QColor ChartColor() const { return m_chartColor; }
    QColor WindColor() const { return m_windColor; }
    QColor GridColor() const { return m_gridColor; }
    void setScaleColor(const QColor &c);
    void setChartColor(const QColor &c);
    void setWindColor(const QColor &c);
    void setGridColor(const QColor &c);

    GridStyleType GridStyle() const { return m_gridStyle; }
    void setGridStyle(GridStyleType s);
    double GridDx() const { return m_gridDx; }
    double GridDy() const { return m_gridDy; }
    void setGridDx(double v);
    void setGridDy(double v);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &text);
    QString IdAbscissa() const { return m_idAbscissa; }
    QString IdOrdinate() const { return m_idOrdinate; }
    void setIdAbscissa(const QString &text); // cut to 50 characters
    void setIdOrdinate(const QString &text);

    int ClassDefault() const { return m_classDefault; }
    void setClassDefault(int v) { m_classDefault = quint8(v); }

    MouseActMode MouseAction() const { return m_mouseAction; }
    void setMouseAction(MouseActMode mode);

    // Data coordinates of the mouse while it was last over the plot area.
    double MousePosX() const { return m_mousePosX; }
    double MousePosY() const { return m_mousePosY; }

    // ---- items
    void ClearItems();
    void AddBar(double x1, double y1, double x2, double y2, int depth, int angle);
    void AddMark(double x, double y, quint8 style);
    void AddMoveTo(double x, double y);
    void AddLineTo(double x, double y);
    void AddText(double x, double y, int size, const QString &text);
    const QList<ChartItem> &Items() const { return m_items; }

    // Redraws the plot area from the items and shows it; the scales and margins stay as drawn.
    void ShowItems();
    // All four limits at once (each pair only when its new limits differ), then a full repaint.
    void SetRange(double loX, double loY, double hiX, double hiY);
    // Pixel position of a data point, relative to the control.
    QPoint DataToPixel(double x, double y) const;

    // The whole control as it shows on screen, without the zoom rectangle: for pictures of
    // the charts written to files.
    QImage renderToImage() const;
    // The scale labels of the last full repaint (x labels first, then y labels).
    const QList<ChartLabel> &scaleLabels() const { return m_labels; }

signals:
    // After every full repaint and every mouse move: whether the mouse is over the plot area,
    // and the data coordinates it was last at there.
    void OnMouseMoveInChart(bool inChart, double x, double y);
    void OnMouseDown(Qt::MouseButton button, QPoint pos);
    void OnMouseUp(Qt::MouseButton button, QPoint pos);
    void OnClick();
    void OnDblClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    ChartItem &addItem(ChartItem::Kind kind, double x, double y); // in the data colour and default class
    void repaintAll();                                            // compose the whole control, tell the listeners, show it
    void composeWhole() const;                                    // compose both images
    void composePlot() const;                                     // compose the plot-area image
    void drawXScale(QPainter &p) const;
    void drawYScale(QPainter &p) const;
    void drawGrid(QPainter &p) const;
    void drawItem(QPainter &p, const ChartItem &item, QPoint &pen) const;
    void updateCursor(QPoint pos);
    void resetMouseStates();

    mutable ChartScale m_scale;
    int m_minTickX = 3;
    int m_minTickY = 3;
    int m_decPlaceX = 1;
    int m_decPlaceY = 1;
    FigType m_xLabelType = FigType::Num;
    FigType m_yLabelType = FigType::Num;
    TDTLabel m_dtx;
    TDTLabel m_dty;
    QColor m_dataColor = Qt::black;
    QColor m_scaleColor = Qt::black;
    QColor m_chartColor = Qt::white;
    QColor m_windColor = QColor(192, 192, 192);
    QColor m_gridColor = Qt::black;
    GridStyleType m_gridStyle = gsNone;
    double m_gridDx = 1.0;
    double m_gridDy = 1.0;
    QString m_caption;
    QString m_idAbscissa;
    QString m_idOrdinate;
    quint8 m_classDefault = 0;
    MouseActMode m_mouseAction = maNone;

    double m_mousePosX = 0;
    double m_mousePosY = 0;
    bool m_mouseInChart = false;

    QList<ChartItem> m_items;
    mutable QImage m_whole;
    mutable QImage m_plot;
    mutable QList<ChartLabel> m_labels;

    // Window zoom: the first corner once the first click is done, and the mouse since.
    std::optional<QPoint> m_zoomFirst;
    QPoint m_zoomCurrent;
    // Pan and zoom drag: started by the first move with the left button held.
    bool m_dragging = false;
    QPoint m_dragStart;
    ChartRanges m_dragRanges;
    ChartScale m_dragScale;
};

} // namespace linjemon
