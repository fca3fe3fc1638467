/*
 * Maps each report view to its command-line word through a single table, so the lookups in both
 * directions always agree. Both lookups are linear scans over the eight entries. HasGraph is a
 * separate switch that marks the four period views as the ones with a graph.
 */
#include "cli/report_view.h"

#include <array>
#include <utility>

namespace linjemon {

namespace {

// Each view appears exactly once, so the first match is the only match. A new view needs a row
// here and a larger array size.
constexpr std::array<std::pair<ReportView, const char *>, 8> kViews {{{ReportView::Summary, "summary"},
                                                                      {ReportView::Week, "week"},
                                                                      {ReportView::HalfYear, "halfyear"},
                                                                      {ReportView::Month, "month"},
                                                                      {ReportView::Year, "year"},
                                                                      {ReportView::Budget, "budget"},
                                                                      {ReportView::Compare, "compare"},
                                                                      {ReportView::Volume, "volume"}}};

} // namespace

std::optional<ReportView> ReportViewNamed(const QString &word)
{
    // The comparison is exact and case-sensitive: "Week" names no view.
    for (const auto &[view, name] : kViews)
        if (word == QLatin1String(name))
            return view;
    return std::nullopt;
}

QString ReportViewName(ReportView view)
{
    for (const auto &[v, name] : kViews)
        if (v == view)
            return QLatin1String(name);
    // Only a value missing from the table gives the empty string.
    return {};
}

bool HasGraph(ReportView view)
{
    // The period views fall through to true. All the other views break out of the switch to false.
    switch (view) {
    case ReportView::Week:
    case ReportView::HalfYear:
    case ReportView::Month:
    case ReportView::Year:
        return true;
    case ReportView::Summary:
    case ReportView::Budget:
    case ReportView::Compare:
    case ReportView::Volume:
        break;
    }
    return false;
}

} // namespace linjemon
