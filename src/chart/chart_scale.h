#pragma once
// The arithmetic of the x-y chart control: property limits, the mapping of data values to
// pixels, the ranges and how they change, the choice of ticks and the texts of their labels,
// and the range changes of the mouse actions. The widget (chart/chart_control.h) holds a
// ChartScale and only paints and handles the mouse.

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QList>
#include <optional>

namespace linjemon {

// What dragging or clicking in the plot area does.
enum MouseActMode { maNone,
                    maPan,
                    maZoomWind,
                    maZoomWindPos,
                    maZoomDrag };

// Label kind of a scale.
enum class FigType {
    NoFigs,   // ticks without labels
    Num,      // numbers
    Time,     // seconds written as hh:mm:ss
    NoScales, // no scale at all
    DateTime  // day numbers written as dates and times
};

enum GridStyleType { gsNone,
                     gsPoints,
                     gsVertLines,
                     gsHorizLines,
                     gsLines,
                     gsHorizDotLines,
                     gsVertDotLines,
                     gsDotLines };
enum TimeFormatType { tfHHMMSS,
                      tfHHhMM,
                      tfAMPM };
enum DateOrderType { doMMDDYY,
                     doDDMMYY,
                     doYYMMDD };
enum DateForTimeType { dtNone,
                       dtOnePerChart,
                       dtOnePerDay,
                       dtAllTicks };
enum YearLengthType { ylNone,
                      ylYY,
                      ylYYYY };

// How a DateTime scale writes its dates and times.
struct TDTLabel {
    TimeFormatType TimeFormat = tfHHMMSS;
    QString DateSeparator = QStringLiteral("-");
    QString TimeSeparator = QStringLiteral(":");
    YearLengthType YearLength = ylYYYY;
    bool MonthName = true;
    DateOrderType DateOrder = doDDMMYY;
    DateForTimeType DateForTime = dtOnePerDay;
};

// Limits of the tick-count and decimals properties; a value outside is clamped.
int ClampMinTick(int value);  // 2..10
int ClampDecPlace(int value); // -2..6

// Two limits closer than this count as equal.
inline constexpr double kEqualLimits = 1e-30;
// Pixel positions handed to the painter are kept within +-kDrawLimit.
inline constexpr int kDrawLimit = 30000;

// One axis: its two limits and whether it is logarithmic. The setters never leave equal
// limits and refuse values a logarithmic axis cannot show; they return whether anything changed.
struct ChartAxis {
    double lo = 0;
    double hi = 1;
    bool log = false;

    bool setLo(double v);
    bool setHi(double v);
    // Both limits at once: taken only when they differ (and, on a logarithmic axis, are both
    // positive); otherwise the axis keeps its limits.
    bool setPair(double newLo, double newHi);
};

// The four limits of a chart, in the order the range call takes them.
struct ChartRanges {
    double loX = 0;
    double loY = 0;
    double hiX = 1;
    double hiY = 1;
};

// Size, rims and axes of a chart, and the linear mapping from data to pixels that follows from
// them. Call update() after changing any member; the mapping functions use the last update.
class ChartScale {
public:
    int width = 240;
    int height = 160;
    int lRim = 50;
    int rRim = 10;
    int tRim = 16;
    int bRim = 32;
    ChartAxis x;
    ChartAxis y;

    void update();

    int plotWidth() const { return width - lRim - rRim; }
    int plotHeight() const { return height - tRim - bRim; }
    bool inPlotArea(int px, int py) const;
    QPoint clampToPlotArea(QPoint p) const;

    // Pixel position of a data point relative to the control, unrounded.
    QPointF toPixelF(double dx, double dy) const;
    // Rounded, limited to the 32-bit range.
    QPoint toPixel(double dx, double dy) const;
    // Rounded, limited to +-kDrawLimit: what the painter is given.
    QPoint toDrawPixel(double dx, double dy) const;
    // Data values at a pixel (the inverse mapping); the middle of the range when an axis has
    // no extent on screen.
    double dataX(double px) const;
    double dataY(double py) const;

    ChartRanges ranges() const { return {x.lo, y.lo, x.hi, y.hi}; }

    double kx = 0, cx = 0, ky = 0, cy = 0;
};

// Ticks of a numeric scale: the first tick at or beyond lo, the step between labelled ticks
// (negative for a falling axis) and the number of minor intervals per step.
struct NiceTickResult {
    double first = 0;
    double step = 0;
    int subdivisions = 1;
};
NiceTickResult NiceTicks(int minTick, double lo, double hi);

// The steps of the time scales, in seconds.
const QList<int> &TimeStepsY();
const QList<int> &TimeStepsX();
// Largest entry of `steps` not above (hi - lo) / minTick; nothing when even the smallest is
// too large or the quotient reaches a day (the scale is then drawn with numbers).
std::optional<int> TimeStep(const QList<int> &steps, double lo, double hi, int minTick);

// " 00:10:00": a space or "-", then hours, minutes and seconds of at least two digits each.
QString TimeLabel(double seconds);
// The value in fixed notation with `decimals` decimals, cut to 8 characters. `range` is the
// extent of the scale (near-zero values on a wide scale are written 0). decimals -1 writes the
// shortest form of the value.
QString NumLabel(double value, int decimals, double range);
// The decimals a scale uses: `decPlace`, or for -2 enough for the step of its ticks.
int ScaleDecimals(int decPlace, double step);

enum class ScaleAxis { X,
                       Y };

// What one scale draws: minor ticks (the x scale only), the labelled ticks with their texts
// (empty texts for NoFigs), or, for a DateTime scale that cannot be drawn, the lines of a
// notice shown in place of the scale.
struct ScaleTicks {
    QList<double> minor;
    QList<double> major;
    QStringList labels;
    QStringList notice;
};
ScaleTicks ComputeScaleTicks(ScaleAxis which, const ChartAxis &axis, FigType type, int minTick, int decPlace,
                             const TDTLabel &format = {});

// Data values of the grid lines of one axis: the multiples of `spacing` within the limits
// (none for a spacing that is not positive or would give more than 2000 lines).
QList<double> GridValues(const ChartAxis &axis, double spacing);

// Window zoom: the new limits for two corners in pixels (already within the plot area), or
// nothing when they share a row or a column. `sorted` puts low below high; otherwise the first
// corner gives the left and top edges, so that a rectangle drawn leftwards or upwards mirrors
// the axis.
std::optional<ChartRanges> ZoomWindowRanges(const ChartScale &scale, QPoint first, QPoint second, bool sorted);
// Pan: the limits at the start of the drag shifted by the mouse offset (x against the mouse,
// y with it). `scale` is the chart as it was at the start of the drag.
ChartRanges PanRanges(const ChartScale &scale, const ChartRanges &start, int dx, int dy);
// Zoom drag: the centre stays; the x half-range becomes (hiX - loX) * (1 - dx / width) / 2 and
// the y half-range (hiY - loY) * (1 + dy / height) / 2.
ChartRanges ZoomDragRanges(const ChartScale &scale, const ChartRanges &start, int dx, int dy);

} // namespace linjemon
