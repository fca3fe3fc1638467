/*
 * Builds the data budget's row in the budget window's grid and keeps it current. The constructor
 * reads the stored budget text once into `m_stored` and shows it in the field. `edited()` compares
 * the field with that text, and `store()` writes the field and moves `m_stored` forward only on a
 * successful write. `refresh()` asks the `figures` callback on each call and fills the used,
 * percent, bar, projection and run-out cells from the returned line.
 */
#include "gui/budget/data_budget_row.h"

#include "texts/messages.h"
#include "gui/widgets/widget_helpers.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include <cmath>

namespace linjemon {

// The row is a QObject child of the window, so it is deleted with the window. Its widgets are also
// parented to the window and are only placed in `grid` here.
DataBudgetRow::DataBudgetRow(QDialog *window, QGridLayout *grid, int row, const QString &dataDir, int language,
                             std::function<DataBudget()> figures)
    : QObject(window)
    , m_dataDir(dataDir)
    , m_language(language)
    , m_figures(std::move(figures))
{
    // Every widget name ends in the grid row number, so each row's widgets keep distinct names
    // under the same scheme.
    const QString n = QString::number(row);
    m_field = MakeNamed<QLineEdit>(window, QStringLiteral("budsjettFelt") + n);
    // `m_stored` is read before the field is filled, so `edited()` is false right after
    // construction.
    m_stored = ReadDataBudgetText(dataDir);
    m_field->setText(m_stored);
    m_used = MakeLabel(window, QStringLiteral("brukt") + n, QString());
    m_percent = MakeLabel(window, QStringLiteral("prosent") + n, QString());
    m_bar = MakeNamed<QProgressBar>(window, QStringLiteral("stolpe") + n);
    m_bar->setRange(0, 100);
    m_bar->setTextVisible(false);
    m_bar->setMinimumWidth(120);
    m_projected = MakeLabel(window, QStringLiteral("prognose") + n, QString());
    m_runsOut = MakeLabel(window, QStringLiteral("tomDato") + n, QString());
    for (QLabel *l : {m_used, m_percent, m_projected})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *field = new QHBoxLayout;
    field->addWidget(m_field);
    field->addWidget(MakeLabel(window, QStringLiteral("enhet") + n, DataBudgetUnitText(language)));
    grid->addWidget(MakeLabel(window, QStringLiteral("sporNavn") + n, DataBudgetName(language)), row, 0);
    grid->addLayout(field, row, 1);
    grid->addWidget(m_used, row, 2);
    grid->addWidget(m_percent, row, 3);
    grid->addWidget(m_bar, row, 4);
    grid->addWidget(m_projected, row, 5);
    grid->addWidget(m_runsOut, row, 6);
    refresh();
}

// Both sides are trimmed, so a field holding " 5 " against a stored "5" does not count as an edit.
bool DataBudgetRow::edited() const { return m_field->text().trimmed() != m_stored.trimmed(); }

WriteResult DataBudgetRow::store()
{
    // The trimmed text is what gets written, and `m_stored` takes it only when the write succeeds.
    // After a failed write the row still reports itself as edited.
    const QString text = m_field->text().trimmed();
    WriteResult saved = StoreDataBudgetText(m_dataDir, text);
    if (saved.ok)
        m_stored = text;
    return saved;
}

void DataBudgetRow::refresh()
{
    // Without a figures callback the value cells stay empty.
    if (!m_figures)
        return;
    const BudgetLine l = m_figures().line;
    m_used->setText(DataBudgetValueText(l.used));
    m_projected->setText(DataBudgetValueText(l.projected));
    m_bar->setEnabled(bool(l.percent));
    // The bar shows whole percents capped at 100. A percent of 137.6 floors to 137 and shows as
    // 100. With no percent the bar is 0 and disabled.
    m_bar->setValue(l.percent ? int(std::min(100.0, std::floor(*l.percent))) : 0);
    // A budget used up shows a red bar.
    QPalette bar = m_bar->palette();
    // Below 100 % the bar takes the parent's highlight colour again, so a bar that drops back
    // under its budget loses the red.
    bar.setColor(QPalette::Highlight, l.percent && *l.percent >= 100 ? QColor(200, 0, 0) : m_bar->parentWidget()->palette().color(QPalette::Highlight));
    m_bar->setPalette(bar);
    // With no budget, used and projected still show, but the percent cell shows the no-budget word
    // and the run-out cell is cleared.
    if (!l.budget) {
        m_percent->setText(BudgetWordText(m_language, BudgetWord::NoBudget));
        m_runsOut->clear();
        return;
    }
    m_percent->setText(QString::number(int(std::floor(*l.percent))) + QStringLiteral(" %"));
    // An invalid run-out date means the budget does not run out this month, which shows as the
    // "lasts" word.
    m_runsOut->setText(l.runsOut.isValid() ? l.runsOut.toString(QStringLiteral("dd.MM.yyyy"))
                                           : BudgetWordText(m_language, BudgetWord::Lasts));
}

} // namespace linjemon
