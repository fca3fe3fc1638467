#pragma once
// The chart's own mouse cursors, drawn in code: a hand for dragging the picture, and three
// magnifiers for the zoom actions. They are made once and kept under the numbers 1 to 4.

#include "chart/chart_scale.h"

#include <QCursor>
#include <QPixmap>
#include <QString>

namespace linjemon {

// 1 "CURHAND" (pan), 2 "CURZOOMW" (window zoom), 3 "CURZOOMD" (zoom drag),
// 4 "CURZOOMP" (window zoom with sorted limits).
QString ChartCursorName(int number);
QPixmap ChartCursorPicture(int number);
QCursor ChartCursor(int number);

// The cursor over the plot area for a mouse action: the cross for maNone, else the action's own.
QCursor ChartActionCursor(MouseActMode mode);

} // namespace linjemon
