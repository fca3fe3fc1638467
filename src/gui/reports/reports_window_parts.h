#pragma once
// What the files of the reports window share, and no other part of the program includes: the
// plans the tabs are built from (reports_window_plans.cpp, reports_window_build.cpp).

#include "chart/report_graphs.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

namespace linjemon {

// The text of a cell whose band does not apply on its day.
inline const QColor kGray(128, 128, 128);

struct ButtonText {
    const char *name;
    QString text;
    QString hint;
};

// The column of buttons at the left of every tab: the measure, the period and the user.
struct ColumnPlan {
    std::array<const char *, 3> measures; // time, telephone cost, internet cost
    std::array<ButtonText, 3> steps;      // back to the present period, the previous one, the next one
    const char *users;
};

// What differs between the week tab and the half-year tab: the rows of the table and the
// names of the controls.
struct TableTabPlan {
    ColumnPlan column;
    const char *panel = nullptr; // the table, over the graph
    bool panelHidden = false;    // hidden until the first figures are in
    const char *headline = nullptr;
    std::array<const char *, 2> toggles {}; // table, graph
    QStringList rowTitles;
    QStringList rowHeads; // the names of the row titles; a sum row follows them
    const char *sumRowHead = nullptr;
    const char *bandHeadPrefix = nullptr;
    const char *sumColumnHead = nullptr;
    const char *cellPrefix = nullptr; // cells are named prefix, band 1..5, row a..
    std::optional<ButtonText> halfSwitch;
    const char *graphFrame = nullptr;
    const char *graphHeadline = nullptr;
    const char *chart = nullptr;
    ReportGraph graph = ReportGraph::Week;
    QList<std::pair<const char *, QString>> underPlot; // the labels that name the bars
    const char *legend = nullptr;
    std::array<const char *, 4> swatches {};
    const char *legendLabelPrefix = nullptr;
    const char *menu = nullptr;
    std::array<const char *, 2> menuItems {};
};

// The week and half-year tabs in their first language.
TableTabPlan weekTabPlan();
TableTabPlan halfYearTabPlan();
// The column of buttons of the month trend tab, or of the year trend tab when `year`.
ColumnPlan trendColumnPlan(bool year);

} // namespace linjemon
