#pragma once
// Pictures of the reports' graphs for `linjemon report --png`: the same chart, set up and drawn
// by the same steps as in the reports window, at the chart's size, written to a PNG file.
// Needs a QApplication (the offscreen platform will do; no display is needed).

#include "reports/period_table.h"

#include <QImage>
#include <QString>

namespace linjemon {

// The graph of `view` ("week", "halfyear", "month" or "year") for the request; `half` is 1 or
// 2 for "halfyear" (0: the half holding the request's date). A null image for another view.
QImage RenderReportImage(const QString &view, const ViewRequest &request, int half);

// Renders and saves the picture; false with `error` set when the view is unknown or the file
// cannot be written.
bool RenderReportPng(const QString &view, const ViewRequest &request, int half, const QString &file,
                     QString *error = nullptr);

// RenderReportPng as `linjemon report --png` calls it: when the program has no application
// object yet, an offscreen QApplication is made for the time of the call, so no display is
// needed.
bool WriteReportPng(const QString &view, const ViewRequest &request, int half, const QString &file, QString *error);

} // namespace linjemon
