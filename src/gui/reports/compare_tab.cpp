/*
 * Builds the comparison tab: a period choice, two three-column lists (phone tariff groups and
 * internet providers) and a progress bar that shows only after a delay. recompute turns the chosen
 * period into a date range from the report settings and runs CompareTariffs on the global thread
 * pool through a shared QPromise. The QFutureWatcher carries the progress to the bar and calls
 * computationDone on the user-interface thread, which fills and sizes both lists. One computation
 * runs at a time; a period change made during one is remembered and computed when it ends.
 */
#include "gui/reports/compare_tab.h"

#include "reports/report_settings.h"
#include "reports/report_texts.h"
#include "texts/messages.h"
#include "gui/widgets/widget_helpers.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPromise>
#include <QStyle>
#include <QTabWidget>
#include <QThreadPool>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace linjemon {

namespace {

// A list whose first column, headed `first`, names the tariff group or provider.
QTreeWidget *makeList(QWidget *parent, const QString &name, int code, BudgetWord first)
{
    // The amount and difference columns size to their contents and are right-aligned, and the name
    // column takes the remaining width.
    auto *list = MakeNamed<QTreeWidget>(parent, name);
    list->setColumnCount(3);
    list->setHeaderLabels({BudgetWordText(code, first), BudgetWordText(code, BudgetWord::Amount),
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

// The width `list` needs to show its headings and texts whole, with room for a scroll bar.
int neededWidth(QTreeWidget *list)
{
    // Starts from both frame edges plus a scroll bar's width, then adds, for each column, the
    // wider of its contents' hint and its heading's hint. For example, frame 1, scroll bar 16 and
    // columns of 120, 60 and 60 give 2 + 16 + 240 = 258.
    int width = 2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    const QAbstractItemView *view = list; // where the width of a column's texts is public
    for (int c = 0; c < list->columnCount(); ++c)
        width += std::max(view->sizeHintForColumn(c), list->header()->sectionSizeHint(c));
    return width;
}

} // namespace

CompareTab::CompareTab(const QString &dataDir, int language, const Clock &now, QWidget *parent)
    : QWidget(parent)
    , m_dataDir(dataDir)
    , m_language(IsLanguageCode(language) ? language : 1)
    , m_now(OrSystemClock(now))
{
    setObjectName(QStringLiteral("sammenlign"));
    const int code = m_language;
    m_headline = MakeLabel(this, QStringLiteral("Overskrift"), QString());
    QFont bold = m_headline->font();
    bold.setBold(true);
    m_headline->setFont(bold);
    m_periodChoice = MakeNamed<QComboBox>(this, QStringLiteral("periodeValg"));
    m_periodChoice->addItems({BudgetWordText(code, BudgetWord::PeriodMonth), BudgetWordText(code, BudgetWord::PeriodYear),
                              BudgetWordText(code, BudgetWord::PeriodSummary)});
    m_phoneList = makeList(this, QStringLiteral("telefonListe"), code, BudgetWord::Tariff);
    m_netList = makeList(this, QStringLiteral("nettListe"), code, BudgetWord::Provider);
    QLabel *note = MakeNote(this, QStringLiteral("Merknad"), BudgetWordText(code, BudgetWord::CompareNote));
    m_progress = MakeNamed<QProgressBar>(this, QStringLiteral("fremdrift"));
    m_progress->setRange(0, 100);
    m_progress->hide();
    m_progressDelay = new QTimer(this);
    m_progressDelay->setSingleShot(true);
    // The bar appears only when a computation still runs after this interval; setProgressDelayMs
    // changes it, and 0 shows the bar at once.
    m_progressDelay->setInterval(300);
    connect(m_progressDelay, &QTimer::timeout, m_progress, &QWidget::show);
    m_computation = new QFutureWatcher<CompareResult>(this);
    // Progress set in the pool thread reaches the bar through the watcher, so the bar is only
    // touched on the user-interface thread.
    connect(m_computation, &QFutureWatcherBase::progressValueChanged, m_progress, &QProgressBar::setValue);
    connect(m_computation, &QFutureWatcherBase::finished, this, &CompareTab::computationDone);

    auto *top = new QHBoxLayout;
    top->addWidget(MakeLabel(this, QStringLiteral("periodeTekst"), BudgetWordText(code, BudgetWord::Period)));
    top->addWidget(m_periodChoice);
    top->addStretch();
    top->addWidget(m_progress);
    m_lists = new QHBoxLayout;
    auto *lists = m_lists;
    for (const auto &[list, title] : {std::pair {m_phoneList, BudgetWord::PhoneTariffs},
                                      std::pair {m_netList, BudgetWord::Providers}}) {
        auto *column = new QVBoxLayout;
        column->addWidget(MakeLabel(this, list->objectName() + QStringLiteral("Tittel"), BudgetWordText(code, title)));
        column->addWidget(list);
        lists->addLayout(column);
    }
    auto *all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(m_headline);
    all->addLayout(lists, 1);
    all->addWidget(note);
    // Until the tab has computed once, a period change is ignored; the first showEvent then
    // computes whatever period is chosen at that time.
    connect(m_periodChoice, &QComboBox::currentIndexChanged, this, [this] {
        if (m_computed)
            recompute();
    });
}

void CompareTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_computed)
        recompute();
}

void CompareTab::fill(QTreeWidget *list, const QList<CompareRow> &rows)
{
    list->clear();
    for (const CompareRow &r : rows) {
        // The recorded row shows a fixed word in place of its name and leaves its difference
        // blank; the active row gets a word appended. Both rows are set in bold.
        QString name = r.recorded ? BudgetWordText(m_language, BudgetWord::Recorded) : r.name;
        if (r.active)
            name += u' ' + BudgetWordText(m_language, BudgetWord::Active);
        auto *item = new QTreeWidgetItem(list, {name, FixedTwoDecimals(r.amount), r.recorded ? QString() : FixedTwoDecimals(r.difference)});
        // The full name as a tooltip, since the stretched first column can cut long names.
        item->setToolTip(0, name);
        item->setTextAlignment(1, Qt::AlignRight);
        item->setTextAlignment(2, Qt::AlignRight);
        if (r.recorded || r.active) {
            QFont f = item->font(0);
            f.setBold(true);
            item->setFont(0, f);
        }
    }
}

void CompareTab::setProgressDelayMs(int ms) { m_progressDelay->setInterval(ms); }

void CompareTab::recompute()
{
    m_computed = true;
    // m_computed is set before this check, so a show event during a running computation does not
    // start another one.
    if (m_computing) { // the new period is computed when this one is done
        m_periodChanged = true;
        return;
    }
    const auto period = ComparePeriod(m_periodChoice->currentIndex());
    const std::optional<DateRange> range = ComparePeriodRange(period, m_now().date(), ReadReportSettings(m_dataDir).periods);
    // With no range for the period, the headline says so and both lists are emptied; nothing is
    // counted or started, and m_computing stays false.
    if (!range) {
        m_headline->setText(BudgetWordText(m_language, BudgetWord::NoPeriod));
        m_phoneList->clear();
        m_netList->clear();
        return;
    }
    ++m_computations;
    m_computing = true;
    setCursor(Qt::BusyCursor);
    m_progress->setValue(0);
    if (m_progressDelay->interval() == 0)
        m_progress->show();
    else
        m_progressDelay->start();
    // The task holds its own copy of what it reads; the tab may close before it is done.
    auto promise = std::make_shared<QPromise<CompareResult>>();
    m_computation->setFuture(promise->future());
    const CompareRequest request {m_dataDir, *range, {}};
    // The progress callback refers to the captured shared pointer and is called only during
    // CompareTariffs, before finish.
    QThreadPool::globalInstance()->start([promise, request] {
        promise->start();
        promise->setProgressRange(0, 100);
        promise->addResult(CompareTariffs(request, [&](int percent) { promise->setProgressValue(percent); }));
        promise->finish();
    });
}

void CompareTab::computationDone()
{
    // The progress bar, its timer and the cursor are reset before either branch, so they are also
    // cleared when the result is dropped.
    m_computing = false;
    m_progressDelay->stop();
    m_progress->hide();
    unsetCursor();
    // A result for a period that is no longer chosen is dropped unseen, and the newest choice is
    // computed instead.
    if (m_periodChanged) {
        m_periodChanged = false;
        recompute();
        return;
    }
    // When the task gave no result, the figures already shown stay as they are.
    if (m_computation->future().resultCount() == 0)
        return;
    const CompareResult r = m_computation->future().result();
    m_headline->setText(BudgetWordText(m_language, BudgetWord::CompareHeadline)
                            .arg(r.range.first.toString(QStringLiteral("dd.MM.yyyy")),
                                 r.range.last.toString(QStringLiteral("dd.MM.yyyy"))));
    fill(m_phoneList, r.phone);
    fill(m_netList, r.internet);
    // The two lists share the tab's width as their names need it, so that a long provider's
    // name is not cut while a short group's list has room to spare.
    m_lists->setStretch(0, neededWidth(m_phoneList));
    m_lists->setStretch(1, neededWidth(m_netList));
}

CompareTab *AddCompareTab(QTabWidget *pages, const QString &dataDir, int language, const Clock &now)
{
    // Created without a parent; addTab gives the tab to `pages`, which then owns it.
    auto *tab = new CompareTab(dataDir, language, now);
    pages->addTab(tab, BudgetWordText(language, BudgetWord::CompareTab));
    return tab;
}

} // namespace linjemon
