#include "chart/report_png.h"

#include "reports/halfyear_view.h"
#include "reports/trend_view.h"
#include "chart/chart_control.h"
#include "chart/report_graphs.h"
#include "reports/week_view.h"

#include <QImageWriter>

namespace linjemon {

QImage RenderReportImage(const QString &view, const ViewRequest &request, int half)
{
    TRChart chart;
    if (view == u"week") {
        SetUpReportChart(&chart, ReportGraph::Week, request.language);
        const TableFigures week = ComputeWeek(request);
        DrawTableGraph(&chart, week, WeekGraphYMax(week));
    } else if (view == u"halfyear") {
        SetUpReportChart(&chart, ReportGraph::HalfYear, request.language);
        const HalfYearFigures figures = ComputeHalfYear(request, half == 1 || half == 2 ? half : HalfOf(request.date));
        DrawTableGraph(&chart, figures, HalfYearGraphYMax(figures));
    } else if (view == u"month") {
        SetUpReportChart(&chart, ReportGraph::MonthTrend, request.language);
        DrawTrendGraph(&chart, ComputeMonthTrend(request));
    } else if (view == u"year") {
        SetUpReportChart(&chart, ReportGraph::YearTrend, request.language);
        DrawTrendGraph(&chart, ComputeYearTrend(request));
    } else {
        return QImage();
    }
    return chart.renderToImage();
}

bool RenderReportPng(const QString &view, const ViewRequest &request, int half, const QString &file, QString *error)
{
    const QImage image = RenderReportImage(view, request, half);
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("no graph for the view \"%1\"").arg(view);
        return false;
    }
    QImageWriter writer(file, "png");
    if (!writer.write(image)) {
        if (error)
            *error = QStringLiteral("cannot write \"%1\": %2").arg(file, writer.errorString());
        return false;
    }
    return true;
}

} // namespace linjemon
