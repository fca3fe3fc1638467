// The reports window's texts in the language chosen: its hints, captions, titles and menus,
// and the labels that name the bars of the week and half-year graphs.
#include "gui/reports/reports_window.h"

#include "texts/messages.h"
#include "reports/report_texts.h"
#include "chart/chart_control.h"
#include "chart/report_graphs.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace linjemon {

namespace {

// A name with that many spaces in front of it, for the labels under the graphs.
QString spaced(const QList<std::pair<int, const char16_t *>> &names)
{
    QString s;
    for (const auto &[spaces, name] : names)
        s += QString(spaces, u' ') + QString::fromUtf16(name);
    return s;
}

} // namespace

QString WeekDaysLabelText(int code)
{
    if (code == 2)
        return spaced({{2, u"Måndag"}, {6, u"Tisdag"}, {5, u"Onsdag"}, {4, u"Torsdag"}, {5, u"Fredag"}, {6, u"Lördag"}, {6, u"Söndag"}});
    return spaced({{2, u"Mandag"}, {6, u"Tirsdag"}, {5, u"Onsdag"}, {4, u"Torsdag"}, {5, u"Fredag"}, {6, u"Lørdag"}, {6, u"Søndag"}});
}

QString HalfYearMonthsLabelText(int code, int half)
{
    if (half == 2) {
        if (code == 2)
            return spaced({{7, u"Juli"}, {12, u"Augusti"}, {5, u"September"}, {5, u"Oktober"}, {5, u"November"}, {4, u"December"}});
        if (code == 3)
            return spaced({{7, u"Juli"}, {12, u"August"}, {6, u"September"}, {5, u"Oktober"}, {5, u"November"}, {4, u"December"}});
        return spaced({{7, u"Juli"}, {12, u"August"}, {6, u"September"}, {5, u"Oktober"}, {5, u"November"}, {4, u"Desember"}});
    }
    if (code == 2)
        return spaced({{4, u"Januari"}, {8, u"Februari"}, {10, u"Mars"}, {12, u"April"}, {14, u"Maj"}, {13, u"Juni"}});
    if (code == 3)
        return spaced({{4, u"Januar"}, {9, u"Februar"}, {11, u"Marts"}, {11, u"April"}, {14, u"Maj"}, {13, u"Juni"}});
    return spaced({{4, u"Januar"}, {9, u"Februar"}, {11, u"Mars"}, {12, u"April"}, {14, u"Mai"}, {13, u"Juni"}});
}

// ---------------------------------------------------------------------------------------------
// Language

// The hints of the tables' and graphs' controls.
void ReportsWindow::applyViewHints(int code)
{
    m_weekCover->setText(InLanguage(code, QStringLiteral("Oppdaterer tabellene - et øyeblikk .....") + QString(20, u' '),
                                    QStringLiteral("Uppdaterar tabellerna - ett ögonblick...") + QString(20, u' '),
                                    QStringLiteral("Opdaterer tabeller - et øjeblik .....") + QString(24, u' ')));
    if (code != 2) {
        const QString tab = InLanguage(code, QStringLiteral("Se data i tabellform"), QString(), QStringLiteral("Viser data i tabelform"));
        m_week.tableButton->setToolTip(tab);
        m_halfYear.tableButton->setToolTip(tab);
    }
    const QString graf = InLanguage(code, QStringLiteral("Se data grafisk"), QStringLiteral("Se data grafiskt"),
                                    QStringLiteral("Viser data grafisk"));
    m_week.graphButton->setToolTip(graf);
    m_halfYear.graphButton->setToolTip(graf);
    const QString zoomHint = InLanguage(code, QStringLiteral("Høyreklikk for zoom-meny"), QStringLiteral("Högerklick för zoommeny"),
                                        QStringLiteral("Højreklik for zoom-menu"));
    for (ChartControl *c : {m_week.chart, m_halfYear.chart, m_monthTrend.chart, m_yearTrend.chart})
        c->setToolTip(zoomHint);
    const QString userHint = InLanguage(code, QStringLiteral("Velg bruker"), QStringLiteral("Välj användare"), QStringLiteral("Vælg bruger"));
    for (QComboBox *c : {m_week.column.users, m_halfYear.column.users, m_monthTrend.column.users, m_yearTrend.column.users})
        c->setToolTip(userHint);
}

// The hints of the buttons that step through the periods.
void ReportsWindow::applyStepHints(int code)
{
    m_week.column.steps[0]->setToolTip(InLanguage(code, QStringLiteral("Gå tilbake til inneværende uke"),
                                                  QStringLiteral("Gå tillbaka till nuvarande vecka"), QStringLiteral("Gå til denne uge")));
    m_week.column.steps[1]->setToolTip(InLanguage(code, QStringLiteral("Gå en uke tilbake"), QStringLiteral("Gå en vecka bakåt"),
                                                  QStringLiteral("Gå en uge tilbage")));
    m_week.column.steps[2]->setToolTip(InLanguage(code, QStringLiteral("Gå en uke frem"), QStringLiteral("Gå en vecka framåt"),
                                                  QStringLiteral("Gå en uge frem")));
    const QString thisYearHint = InLanguage(code, QStringLiteral("Gå tilbake til inneværende år"),
                                            QStringLiteral("Gå tillbaka till nuvarande år"), QStringLiteral("Gå til dette år"));
    m_halfYear.column.steps[0]->setToolTip(thisYearHint);
    m_yearTrend.column.steps[0]->setToolTip(thisYearHint);
    const QString yearBack = InLanguage(code, QStringLiteral("Gå ett år tilbake"), QStringLiteral("Gå ett år bakåt"),
                                        QStringLiteral("Gå et år tilbage"));
    m_halfYear.column.steps[1]->setToolTip(yearBack);
    m_yearTrend.column.steps[1]->setToolTip(yearBack);
    const QString yearFwd = InLanguage(code, QStringLiteral("Gå ett år frem"), QStringLiteral("Gå ett år framåt"),
                                       QStringLiteral("Gå et år frem"));
    m_halfYear.column.steps[2]->setToolTip(yearFwd);
    m_yearTrend.column.steps[2]->setToolTip(yearFwd);
    m_monthTrend.column.steps[0]->setToolTip(InLanguage(code, QStringLiteral("Gå tilbake til inneværende måned"),
                                                        QStringLiteral("Gå tillbaka till nuvarande månad"), QStringLiteral("Gå tilbage til denne måned")));
    m_monthTrend.column.steps[1]->setToolTip(InLanguage(code, QStringLiteral("Gå en måned tilbake"), QStringLiteral("Gå en månad bakåt"),
                                                        QStringLiteral("Gå en måned tilbage")));
    m_monthTrend.column.steps[2]->setToolTip(InLanguage(code, QStringLiteral("Gå en måned frem"), QStringLiteral("Gå en månad framåt"),
                                                        QStringLiteral("Gå en måned frem")));
    m_halfYear.halfSwitch->setToolTip(InLanguage(code, QStringLiteral("Bytt mellom første og andre halvår"),
                                                 QStringLiteral("Byt mellan förste och andra halvår"),
                                                 QStringLiteral("Skift mellem første og andet halvår")));
}

// The items of the graphs' zoom menus.
void ReportsWindow::applyMenuTexts(int code)
{
    const QString normal = InLanguage(code, QStringLiteral("Normal størrelse"), QStringLiteral("Normal förstoring"),
                                      QStringLiteral("Normal størrelse"));
    for (QAction *a : {m_week.actions[0], m_halfYear.actions[0], m_monthTrend.actions[0], m_yearTrend.actions[0]})
        a->setText(normal);
    const QString area = InLanguage(code, QStringLiteral("Zoom område"), QStringLiteral("Zoomområde"), QStringLiteral("Zoom område"));
    for (QAction *a : {m_week.actions[1], m_halfYear.actions[1], m_monthTrend.actions[3], m_yearTrend.actions[3]})
        a->setText(area);
    const QString pan = InLanguage(code, QStringLiteral("Dra grafikk"), QStringLiteral("Panorera"), QStringLiteral("Træk grafik"));
    m_monthTrend.actions[1]->setText(pan);
    m_yearTrend.actions[1]->setText(pan);
    const QString dragZoom = InLanguage(code, QStringLiteral("Dra og zoom"), QStringLiteral("Panorera och zooma"),
                                        QStringLiteral("Træk og zoom"));
    m_monthTrend.actions[2]->setText(dragZoom);
    m_yearTrend.actions[2]->setText(dragZoom);
}

// The tabs and the buttons.
void ReportsWindow::applyCaptions(int code)
{
    QTabWidget *pages = m_pages;
    pages->setTabText(pages->indexOf(m_weekPage), InLanguage(code, QStringLiteral("Uke"), QStringLiteral("Vecka"), QStringLiteral("Uge")));
    pages->setTabText(pages->indexOf(m_monthTrendPage), InLanguage(code, QStringLiteral("Trendgrafikk - Måned"), QStringLiteral("Diagram - Månad"), QStringLiteral("Diagram - måned")));
    pages->setTabText(pages->indexOf(m_yearTrendPage), InLanguage(code, QStringLiteral("Trendgrafikk - År"), QStringLiteral("Diagram - År"), QStringLiteral("Diagram - år")));
    m_week.column.steps[0]->setText(InLanguage(code, QStringLiteral("Denne uke"), QStringLiteral("Denna vecka"), QStringLiteral("Denne uge")));
    m_monthTrend.column.steps[0]->setText(InLanguage(code, QStringLiteral("Denne mnd"), QStringLiteral("Denna mnd"), QStringLiteral("Denne mnd")));
    const QString thisYear = InLanguage(code, QStringLiteral("Dette år"), QStringLiteral("Detta år"), QStringLiteral("Dette år"));
    m_halfYear.column.steps[0]->setText(thisYear);
    m_yearTrend.column.steps[0]->setText(thisYear);
}

// The row titles, the measure buttons, the period buttons and the trend legends.
void ReportsWindow::applyTitles(int code)
{
    const QStringList days = WeekRowTitles(code);
    for (int d : {0, 1, 5, 6})
        m_week.rowHeads[size_t(d)]->setText(days[d]);
    const QString time = MeasureCaption(Measure::Time, code);
    for (QToolButton *b : {m_week.column.measures[0], m_halfYear.column.measures[0], m_monthTrend.column.measures[0], m_yearTrend.column.measures[0]})
        b->setText(time);
    m_week.column.steps[1]->setText(InLanguage(code, QStringLiteral("Forrige uke"), QStringLiteral("Tidigare vecka"), QStringLiteral("Forrige uge")));
    m_week.column.steps[2]->setText(InLanguage(code, QStringLiteral("Neste uke"), QStringLiteral("Nästa vecka"), QStringLiteral("Næste uge")));
    const QString prevYear = InLanguage(code, QStringLiteral("Forrige år"), QStringLiteral("Tidigare år"), QStringLiteral("Forrige år"));
    m_halfYear.column.steps[1]->setText(prevYear);
    m_yearTrend.column.steps[1]->setText(prevYear);
    const QString nextYear = InLanguage(code, QStringLiteral("Neste år"), QStringLiteral("Nästa år"), QStringLiteral("Næste år"));
    m_halfYear.column.steps[2]->setText(nextYear);
    m_yearTrend.column.steps[2]->setText(nextYear);
    m_monthTrend.column.steps[1]->setText(InLanguage(code, QStringLiteral("Forrige mnd"), QStringLiteral("Tidigare mnd"), QStringLiteral("Forrige mnd")));
    m_monthTrend.column.steps[2]->setText(InLanguage(code, QStringLiteral("Neste mnd"), QStringLiteral("Nästa mnd"), QStringLiteral("Næste mnd")));
    const QString total = InLanguage(code, QStringLiteral("Samlet tidsforbruk"), QStringLiteral("Sammanlagd tidsförbrukning"),
                                     QStringLiteral("Tidsforbrug ialt"));
    m_monthTrend.totalLabel->setText(total);
    m_yearTrend.totalLabel->setText(total);
    const QString average = InLanguage(code, QStringLiteral("Gjennomsnitt"), QStringLiteral("Genomsnitt"), QStringLiteral("Gennemsnit"));
    m_monthTrend.averageLabel->setText(average);
    m_yearTrend.averageLabel->setText(average);
    m_closeButton->setText(InLanguage(code, QStringLiteral("Lukk vindu"), QStringLiteral("Stäng fönster"), QStringLiteral("Luk vindue")));
}

// The titles under the graphs, fitted to their plots again.
void ReportsWindow::applyGraphTitles(int code)
{
    m_yearTrend.chart->setIdAbscissa(TrendAbscissaTitle(ReportGraph::YearTrend, code));
    m_monthTrend.chart->setIdAbscissa(TrendAbscissaTitle(ReportGraph::MonthTrend, code));
    m_week.underPlot[0]->setText(WeekDaysLabelText(code));
    m_halfYear.underPlot[0]->setText(HalfYearMonthsLabelText(code, 1));
    m_halfYear.underPlot[1]->setText(HalfYearMonthsLabelText(code, 2));
    FitUnderPlot(m_week.underPlot[0], m_week.chart);
    FitUnderPlot(m_halfYear.underPlot[0], m_halfYear.chart);
    FitUnderPlot(m_halfYear.underPlot[1], m_halfYear.chart);
}

void ApplyReportTexts(int code, ReportsWindow *f)
{
    if (!IsLanguageCode(code))
        return;
    ApplyLanguage(code);
    f->applyViewHints(code);
    f->applyStepHints(code);
    f->applyMenuTexts(code);
    f->applyCaptions(code);
    f->applyTitles(code);
    f->applyGraphTitles(code);
    f->m_creditLine->setText(CreditLine(code));
    f->update();
}

} // namespace linjemon
