/*
 * Builds the tab that compares tariffs over a chosen period: a period choice, a bold headline, and
 * two three-column lists for telephone tariffs and internet providers with a note below. Recompute
 * does the work. It takes the period's date range from the report settings and today's date, calls
 * CompareTariffs once, and fills both lists through fill. It first runs from showEvent when the
 * tab is shown. After that, the period choice's change handler reruns it, but only once m_computed
 * is set, so building the tab reads no log. m_computations counts the reads that actually happen.
 */
#include "reports/ui/compare_tab.h"

#include "reports/report_settings.h"
#include "reports/report_texts.h"
#include "texts/messages.h"
#include "widgets/widget_helpers.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace linjemon {

namespace {

// Builds one result list. Rows are flat and cannot be selected. The tariff column takes the spare
// width, while the amount and difference columns size to their contents and are right-aligned,
// headers included.
QTreeWidget *makeList(QWidget *parent, const QString &name, int code)
{
    auto *list = MakeNamed<QTreeWidget>(parent, name);
    list->setColumnCount(3);
    list->setHeaderLabels({BudgetWordText(code, BudgetWord::Tariff), BudgetWordText(code, BudgetWord::Amount),
                           BudgetWordText(code, BudgetWord::Difference)});
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    list->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    list->headerItem()->setTextAlignment(1, Qt::AlignRight);
    list->headerItem()->setTextAlignment(2, Qt::AlignRight);
    return list;
}

} // namespace

// A language that is not a language code falls back to 1. The clock goes through OrSystemClock, so
// every later date comes from m_now.
TSammenlignTab::TSammenlignTab(const QString &dataDir, int language, const Clock &now, QWidget *parent)
    : QWidget(parent), m_dataDir(dataDir), m_language(IsLanguageCode(language) ? language : 1),
      m_now(OrSystemClock(now))
{
    setObjectName(QStringLiteral("sammenlign"));
    const int code = m_language;
    Overskrift = MakeLabel(this, QStringLiteral("Overskrift"), QString());
    QFont bold = Overskrift->font();
    bold.setBold(true);
    Overskrift->setFont(bold);
    periodeValg = MakeNamed<QComboBox>(this, QStringLiteral("periodeValg"));
    periodeValg->addItems({BudgetWordText(code, BudgetWord::PeriodMonth), BudgetWordText(code, BudgetWord::PeriodYear),
                           BudgetWordText(code, BudgetWord::PeriodSummary)});
    telefonListe = makeList(this, QStringLiteral("telefonListe"), code);
    nettListe = makeList(this, QStringLiteral("nettListe"), code);
    Merknad = MakeNote(this, QStringLiteral("Merknad"), BudgetWordText(code, BudgetWord::CompareNote));

    auto *top = new QHBoxLayout;
    top->addWidget(MakeLabel(this, QStringLiteral("periodeTekst"), BudgetWordText(code, BudgetWord::Period)));
    top->addWidget(periodeValg);
    top->addStretch();
    auto *lists = new QHBoxLayout;
    // Each list gets a title label above it, named after the list's object name plus "Tittel", for
    // example "telefonListeTittel".
    for (const auto &[list, title] : {std::pair{telefonListe, BudgetWord::PhoneTariffs},
                                      std::pair{nettListe, BudgetWord::Providers}}) {
        auto *column = new QVBoxLayout;
        column->addWidget(MakeLabel(this, list->objectName() + QStringLiteral("Tittel"), BudgetWordText(code, title)));
        column->addWidget(list);
        lists->addLayout(column);
    }
    auto *all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(Overskrift);
    all->addLayout(lists, 1);
    all->addWidget(Merknad);
    // The handler is connected after addItems, so filling the choices starts no computation. Until
    // the first show, a change only alters which period that first computation will use.
    connect(periodeValg, &QComboBox::currentIndexChanged, this, [this] {
        if (m_computed)
            Recompute();
    });
}

// Computes only on the first show. Later shows keep the figures already there.
void TSammenlignTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_computed)
        Recompute();
}

// Rebuilds the list from scratch in the order of `rows`. A recorded row shows the Recorded word
// instead of its name and leaves the difference empty. An active row gets the Active word
// appended. Either kind is bold. Amounts and differences go through FixedTwoDecimals.
void TSammenlignTab::fill(QTreeWidget *list, const QList<CompareRow> &rows)
{
    list->clear();
    for (const CompareRow &r : rows) {
        QString name = r.recorded ? BudgetWordText(m_language, BudgetWord::Recorded) : r.name;
        if (r.active)
            name += u' ' + BudgetWordText(m_language, BudgetWord::Active);
        auto *item = new QTreeWidgetItem(list, {name, FixedTwoDecimals(r.amount),
                                                r.recorded ? QString() : FixedTwoDecimals(r.difference)});
        item->setTextAlignment(1, Qt::AlignRight);
        item->setTextAlignment(2, Qt::AlignRight);
        if (r.recorded || r.active) {
            QFont f = item->font(0);
            f.setBold(true);
            item->setFont(0, f);
        }
    }
}

void TSammenlignTab::Recompute()
{
    // Set before anything else, so a period with no range also counts as computed and enables the
    // change handler.
    m_computed = true;
    // The combo index is cast straight to ComparePeriod, so the item order (month, year, summary)
    // has to match the enum's order.
    const auto period = ComparePeriod(periodeValg->currentIndex());
    const std::optional<DateRange> range =
        ComparePeriodRange(period, m_now().date(), ReadReportSettings(m_dataDir).periods);
    // With no range, the headline says so and both lists are emptied; no log is read and
    // m_computations stays as it was.
    if (!range) {
        Overskrift->setText(BudgetWordText(m_language, BudgetWord::NoPeriod));
        telefonListe->clear();
        nettListe->clear();
        return;
    }
    // The wait cursor covers only the CompareTariffs call; the counter goes up once for each real
    // read.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++m_computations;
    const CompareResult r = CompareTariffs(CompareRequest{m_dataDir, *range, {}});
    QApplication::restoreOverrideCursor();
    Overskrift->setText(BudgetWordText(m_language, BudgetWord::CompareHeadline)
                            .arg(range->first.toString(QStringLiteral("dd.MM.yyyy")),
                                 range->last.toString(QStringLiteral("dd.MM.yyyy"))));
    fill(telefonListe, r.phone);
    fill(nettListe, r.internet);
}

TSammenlignTab *AddCompareTab(QTabWidget *pages, const QString &dataDir, int language, const Clock &now)
{
    auto *tab = new TSammenlignTab(dataDir, language, now);
    pages->addTab(tab, BudgetWordText(language, BudgetWord::CompareTab));
    return tab;
}

} // namespace linjemon
