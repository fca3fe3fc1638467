// The plans the reports window's tabs are built from: the names of their controls and their
// texts in the first language.
#include "texts/messages.h"
#include "gui/reports/reports_window_parts.h"

#include "gui/reports/reports_window.h"
#include "reports/report_texts.h"

namespace linjemon {

// Every field the build reads is set here. The arrays follow the header's orders: toggles are
// table then graph, and the four swatches pair with the legend labels. Swapping two names would
// give one control the other's role.
TableTabPlan weekTabPlan()
{
    TableTabPlan s;
    // The three steps come in the order present, previous, next, as ColumnPlan gives them. These
    // texts are fixed to language 1. ApplyReportTexts later sets them again, through
    // applyCaptions, applyTitles and applyStepHints, for the language chosen.
    s.column = {{"ukeTid", "ukePris", "ukeISP"},
                {{{"resetUke", In(1).translate("Reports", "This week"), In(1).translate("Reports", "Back to the current week")},
                  {"ukeOpp", In(1).translate("Reports", "Previous week"), In(1).translate("Reports", "One week back")},
                  {"ukeNed", In(1).translate("Reports", "Next week"), In(1).translate("Reports", "One week forward")}}},
                "uBruker"};
    s.panel = "Panel4";
    // Only the week plan sets this; the half-year plan leaves its table visible from the start.
    s.panelHidden = true;
    s.headline = "PeriodeLabel";
    s.toggles = {"ukeTabKnapp", "ukeGrafKnapp"};
    s.rowTitles = WeekRowTitles(1);
    // The seven heads are one for each day. applyTitles writes seven day titles into them by
    // position, so the count must stay seven.
    s.rowHeads = {"pandag1", "panDag2", "pandag3", "pandag4", "pandag5", "pandag6", "pandag7"};
    s.sumRowHead = "Panel14";
    s.bandHeadPrefix = "uh";
    s.sumColumnHead = "Panel19";
    // Following the header's rule, the cell for band 3 in the first row is named "u3a".
    s.cellPrefix = "u";
    s.graphFrame = "ukeGraf";
    s.graphHeadline = "PeriodeLabelGraf";
    s.chart = "ukeGrafikk";
    s.graph = ReportGraph::Week;
    // One label names all seven bars. applyGraphTitles finds it as underPlot[0], resets its text
    // and fits it to the chart again.
    s.underPlot = {{"label7", WeekDaysLabelText(1)}};
    s.legend = "Panel50";
    s.swatches = {"ugF1", "ugf2", "ugF3", "ugF4"};
    s.legendLabelPrefix = "ugL";
    s.menu = "Pop1";
    s.menuItems = {"m1_1", "m1_2"};
    return s;
}

TableTabPlan halfYearTabPlan()
{
    TableTabPlan s;
    s.column = {{"mndTid", "mndPris", "mndISP"},
                {{{"resetMND", In(1).translate("Reports", "This year"), In(1).translate("Reports", "Back to the current year")},
                  {"mndOpp", In(1).translate("Reports", "Previous year"), In(1).translate("Reports", "One year back")},
                  {"mndNed", In(1).translate("Reports", "Next year"), In(1).translate("Reports", "One year forward")}}},
                "mBruker"};
    s.panel = "Panel16";
    s.panelHidden = false;
    s.headline = "MNDLabel";
    s.toggles = {"mndTabKnapp", "mndGrafKnapp"};
    s.rowTitles = HalfYearRowTitles(1, 1);
    // The half-year table has six row heads against the week's seven, and its sum row and sum
    // column have heads of their own.
    s.rowHeads = {"mm1", "mm2", "mm3", "mm4", "mm5", "mm6"};
    s.sumRowHead = "Panel49";
    s.bandHeadPrefix = "mh";
    s.sumColumnHead = "Panel55";
    s.cellPrefix = "m";
    // Only the half-year plan sets the switch; the week plan leaves the optional empty. Its
    // caption comes from MessageText, not from translate.
    s.halfSwitch = ButtonText {"SkiftHalv", MessageText(1, MessageId::ShowSecondHalf),
                               In(1).translate("Reports", "Switch between the first and second half of the year")};
    s.graphFrame = "mndGraf";
    s.graphHeadline = "MNDLabelGraf";
    s.chart = "MNDGrafikk";
    s.graph = ReportGraph::HalfYear;
    // The first half's label must come first: applyGraphTitles gives underPlot[0] the text of half
    // 1 and underPlot[1] the text of half 2.
    s.underPlot = {{"halv1Label", HalfYearMonthsLabelText(1, 1)}, {"halv2Label", HalfYearMonthsLabelText(1, 2)}};
    s.legend = "Panel57";
    s.swatches = {"mgF1", "mgF2", "mgF3", "mgF4"};
    s.legendLabelPrefix = "mgL";
    s.menu = "pop2";
    s.menuItems = {"m2_1", "m2_2"};
    return s;
}

// The two trend tabs get only a column plan. They differ in their control names and in stepping by
// year or by month, and they keep the same measure and step order as the table tabs.
ColumnPlan trendColumnPlan(bool year)
{
    if (year)
        return {{"taTid", "taPris", "taISP"},
                {{{"resetTa", In(1).translate("Reports", "This year"), In(1).translate("Reports", "Back to the current year")},
                  {"taOpp", In(1).translate("Reports", "Previous year"), In(1).translate("Reports", "One year back")},
                  {"taNed", In(1).translate("Reports", "Next year"), In(1).translate("Reports", "One year forward")}}},
                "taBruker"};
    return {{"tmTid", "tmPris", "tmISP"},
            {{{"resetTM", In(1).translate("Reports", "This month"), In(1).translate("Reports", "Back to the current month")},
              {"tmOpp", In(1).translate("Reports", "Previous month"), In(1).translate("Reports", "One month back")},
              {"tmNed", In(1).translate("Reports", "Next month"), In(1).translate("Reports", "One month forward")}}},
            "tmBruker"};
}

} // namespace linjemon
