// The chart's limits, the mapping between data and pixels, and the ranges of the mouse
// actions. The ticks and labels of the scales are in chart_scale_ticks.cpp.
#include "chart/chart_scale.h"

#include "chart/chart_scale_parts.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace linjemon {

namespace {

// Values a logarithmic axis cannot show are taken as the smallest it can.
double AxisValue(const ChartAxis &axis, double v)
{
    // The clamp makes zero and negative values map to log10(1e-30) = -30 instead of failing; 100
    // on a log axis gives 2.
    return axis.log ? std::log10(std::max(v, kEqualLimits)) : v;
}

} // namespace

// Out-of-range values are pulled to the nearest bound: 1 becomes 2 and 12 becomes 10.
int ClampMinTick(int value) { return std::clamp(value, 2, 10); }
int ClampDecPlace(int value) { return std::clamp(value, -2, 6); }

// ---------------------------------------------------------------------------------------------
// Limits

bool ChartAxis::setLo(double v)
{
    if (!Finite(v))
        return false;
    // A value equal to hi is not stored. Both limits move instead: on a log axis hi 100 gives
    // 10..1000, and on a linear axis hi 5 gives 4..6.
    if (std::fabs(hi - v) <= kEqualLimits) {
        // Equal limits would leave the scale without extent: open it around the other limit.
        if (log) {
            lo = hi / 10;
            hi = hi * 10;
        } else {
            lo = hi - 1;
            hi = hi + 1;
        }
        return true;
    }
    // This check comes after the equal case, so a log axis can still be widened around hi when v
    // is tiny but equal to it.
    if (log && v < kEqualLimits)
        return false;
    lo = v;
    return true;
}

bool ChartAxis::setHi(double v)
{
    if (!Finite(v))
        return false;
    // Here the old lo becomes hi and lo drops one decade or one unit: lo 10 gives 1..10 on a log
    // axis, and lo 3 gives 2..3 on a linear one.
    if (std::fabs(lo - v) <= kEqualLimits) {
        if (log) {
            hi = lo;
            lo = lo / 10;
        } else {
            hi = lo;
            lo = lo - 1;
        }
        return true;
    }
    if (log && v < kEqualLimits)
        return false;
    hi = v;
    return true;
}

bool ChartAxis::setPair(double newLo, double newHi)
{
    if (!Finite(newLo) || !Finite(newHi))
        return false;
    // Unlike the single setters, equal limits are refused rather than widened. A falling pair
    // (newLo > newHi) is accepted.
    if (std::fabs(newHi - newLo) <= kEqualLimits)
        return false;
    if (log && (newLo < kEqualLimits || newHi < kEqualLimits))
        return false;
    lo = newLo;
    hi = newHi;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Mapping

void ChartScale::update()
{
    const int w = plotWidth();
    const int h = plotHeight();
    const double lx = AxisValue(x, x.lo), hx = AxisValue(x, x.hi);
    const double ly = AxisValue(y, y.lo), hy = AxisValue(y, y.hi);

    if (w <= 0 || !Finite(hx - lx) || hx == lx) {
        kx = 0;
        cx = width / 2.0;
    } else {
        // The mapping is pixel = k * value + c on log10 values for a log axis. cx is chosen so
        // that lo lands on lRim and hi on width - rRim. With the defaults (240 wide, rims 50 and
        // 10, limits 0..1), kx = 180 and cx = 50, so 0 maps to 50 and 1 to 230.
        kx = w / (hx - lx);
        cx = (hx * lRim - lx * (width - rRim)) / (hx - lx);
    }
    if (h <= 0 || !Finite(hy - ly) || hy == ly) {
        ky = 0;
        cy = height / 2.0;
    } else {
        // The negative slope makes larger values go up. lo maps to height - bRim and hi to tRim:
        // with the defaults, ky = -112 and cy = 128, so 0 maps to 128 and 1 to 16.
        ky = -h / (hy - ly);
        cy = (hy * (height - bRim) - ly * tRim) / (hy - ly);
    }
}

bool ChartScale::inPlotArea(int px, int py) const
{
    return px >= lRim && px <= width - rRim && py >= tRim && py <= height - bRim;
}

QPoint ChartScale::clampToPlotArea(QPoint p) const
{
    // std::max keeps the clamp bounds ordered when the rims are wider than the control, pinning
    // the point to lRim or tRim.
    return {std::clamp(p.x(), lRim, std::max(lRim, width - rRim)),
            std::clamp(p.y(), tRim, std::max(tRim, height - bRim))};
}

QPointF ChartScale::toPixelF(double dx, double dy) const
{
    return {kx * AxisValue(x, dx) + cx, ky * AxisValue(y, dy) + cy};
}

namespace {
int RoundWithin(double v, double limit)
{
    // NaN goes to -limit. Infinite values end up at the nearer limit through the clamp.
    if (std::isnan(v))
        return int(-limit);
    return int(std::round(std::clamp(v, -limit, limit)));
}
} // namespace

QPoint ChartScale::toPixel(double dx, double dy) const
{
    const QPointF p = toPixelF(dx, dy);
    // INT_MIN..INT_MAX; rounding the limits themselves stays inside since they are integers.
    const double limit = double(INT_MAX);
    return {RoundWithin(p.x(), limit), RoundWithin(p.y(), limit)};
}

QPoint ChartScale::toDrawPixel(double dx, double dy) const
{
    const QPointF p = toPixelF(dx, dy);
    return {RoundWithin(p.x(), kDrawLimit), RoundWithin(p.y(), kDrawLimit)};
}

double ChartScale::dataX(double px) const
{
    // Inverse of update(): with the defaults, px 140 gives (140 - 50) / 180 = 0.5. With no slope,
    // the log middle is the geometric mean, so limits 1 and 100 give 10.
    const double v = kx == 0 ? (AxisValue(x, x.lo) + AxisValue(x, x.hi)) / 2 : (px - cx) / kx;
    return x.log ? std::pow(10.0, v) : v;
}

double ChartScale::dataY(double py) const
{
    const double v = ky == 0 ? (AxisValue(y, y.lo) + AxisValue(y, y.hi)) / 2 : (py - cy) / ky;
    return y.log ? std::pow(10.0, v) : v;
}

// ---------------------------------------------------------------------------------------------
// Mouse actions

std::optional<ChartRanges> ZoomWindowRanges(const ChartScale &scale, QPoint first, QPoint second, bool sorted)
{
    if (first.x() == second.x() || first.y() == second.y())
        return std::nullopt;
    const double x1 = scale.dataX(first.x()), x2 = scale.dataX(second.x());
    const double y1 = scale.dataY(first.y()), y2 = scale.dataY(second.y());
    ChartRanges r;
    if (sorted) {
        r.loX = std::min(x1, x2);
        r.hiX = std::max(x1, x2);
        r.loY = std::min(y1, y2);
        r.hiY = std::max(y1, y2);
    } else {
        // The first corner is the left and top edge of the new view.
        r.loX = x1;
        r.hiX = x2;
        // Pixel rows grow downward, so the first corner's row is the top edge, hiY. A first corner
        // below the second leaves hiY < loY.
        r.hiY = y1;
        r.loY = y2;
    }
    return r;
}

namespace {
// Shift of a pair of limits by `pixels` out of `size` pixels of plot (a factor on a log axis).
void ShiftPair(double &lo, double &hi, bool log, double pixels, int size)
{
    if (size <= 0)
        return;
    if (log && lo > 0 && hi > 0) {
        // The shift is spread evenly over the decades: limits 1..100 over 200 pixels, shifted 100
        // pixels, give a factor of 10 and limits 10..1000. A non-positive limit falls back to the
        // linear shift.
        const double factor = std::pow(10.0, pixels * std::log10(hi / lo) / size);
        lo *= factor;
        hi *= factor;
    } else {
        // For example, limits 0..10 over 180 pixels, shifted 18 pixels, move by 1 to 1..11.
        const double shift = pixels * (hi - lo) / size;
        lo += shift;
        hi += shift;
    }
}

void ScalePair(double &lo, double &hi, bool log, double factor)
{
    // A factor of zero, below zero or NaN leaves the limits as they are.
    if (!(factor > 0))
        return;
    if (log && lo > 0 && hi > 0) {
        // The centre stays fixed, and on a log axis that is the geometric centre: 1..100 with
        // factor 0.5 gives 10^0.5..10^1.5. Linearly, 0..10 with factor 0.5 gives 2.5..7.5.
        const double c = (std::log10(lo) + std::log10(hi)) / 2;
        const double half = (std::log10(hi) - std::log10(lo)) * factor / 2;
        lo = std::pow(10.0, c - half);
        hi = std::pow(10.0, c + half);
    } else {
        const double c = (lo + hi) / 2;
        const double half = (hi - lo) * factor / 2;
        lo = c - half;
        hi = c + half;
    }
}
} // namespace

ChartRanges PanRanges(const ChartScale &scale, const ChartRanges &start, int dx, int dy)
{
    ChartRanges r = start;
    // The mouse offset is negated so that the data follows the mouse. y is not negated because
    // pixel rows grow downward.
    ShiftPair(r.loX, r.hiX, scale.x.log, -dx, scale.plotWidth());
    ShiftPair(r.loY, r.hiY, scale.y.log, dy, scale.plotHeight());
    return r;
}

ChartRanges ZoomDragRanges(const ChartScale &scale, const ChartRanges &start, int dx, int dy)
{
    ChartRanges r = start;
    // The factor uses the whole control's width, not the plot width. Dragging right by half the
    // width halves the x range, and a drag of the full width or more gives a factor of 0 or less,
    // which ScalePair ignores.
    if (scale.width > 0)
        ScalePair(r.loX, r.hiX, scale.x.log, 1 - double(dx) / scale.width);
    if (scale.height > 0)
        ScalePair(r.loY, r.hiY, scale.y.log, 1 + double(dy) / scale.height);
    return r;
}

} // namespace linjemon
