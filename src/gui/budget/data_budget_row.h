#pragma once
// The data budget's row of the budget window: its field in GB, what is used, a bar, where the
// month ends at this pace and the day it runs out, as the other budgets' rows show them.

#include "reports/data_budget.h"

#include <QObject>

#include <functional>

class QDialog;
class QGridLayout;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace linjemon {

class DataBudgetRow : public QObject {
    Q_OBJECT
public:
    // Adds the row's widgets to `grid` at `row`; the field shows the stored budget. The window
    // checks, marks and sizes the field as it does its other budget fields.
    DataBudgetRow(QDialog *window, QGridLayout *grid, int row, const QString &dataDir, int language,
                  std::function<DataBudget()> figures);

    QLineEdit *field() const { return m_field; }
    // Whether the field holds something else than what is stored.
    bool edited() const;
    // Stores the field's budget in lm.ini.
    [[nodiscard]] WriteResult store();
    // Shows the figures anew.
    void refresh();

private:
    QString m_dataDir;
    QString m_stored; // the budget text as lm.ini holds it
    int m_language;
    std::function<DataBudget()> m_figures;
    QLineEdit *m_field;
    QLabel *m_used;
    QLabel *m_percent;
    QProgressBar *m_bar;
    QLabel *m_projected;
    QLabel *m_runsOut;
};

} // namespace linjemon
