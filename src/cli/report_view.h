#pragma once
// The views of `linjemon report`, read once from the command line's word.

#include <QString>
#include <optional>

namespace linjemon {

enum class ReportView { Summary,
                        Week,
                        HalfYear,
                        Month,
                        Year,
                        Budget,
                        Compare,
                        Volume };

// The view a word names ("summary", "week", "halfyear", "month", "year", "budget", "compare",
// "volume", exactly so); none for another word.
std::optional<ReportView> ReportViewNamed(const QString &word);
// The word of a view, as the command line and the messages name it.
QString ReportViewName(ReportView view);
// Whether the view has a graph that --png draws (the week, half-year, month and year views).
bool HasGraph(ReportView view);

} // namespace linjemon
