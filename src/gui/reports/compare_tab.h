#pragma once
// The "Sammenlign" tab of the reports window: what the period's telephone and internet use
// would have cost with each tariff group and provider, cheapest first. It is computed when the
// tab is first shown (and when its period changes), so that opening the reports window reads
// no log for it. The computation runs off the user-interface thread; a progress bar shows when
// it takes longer than a moment.

#include "platform/clock.h"
#include "reports/tariff_compare.h"

#include <QFutureWatcher>
#include <QWidget>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QTabWidget;
class QTimer;
class QTreeWidget;

namespace linjemon {

class CompareTab : public QWidget {
    Q_OBJECT
public:
    CompareTab(const QString &dataDir, int language, const Clock &now, QWidget *parent = nullptr);

    // How many times the logs were read for the tab.
    int computations() const { return m_computations; }
    // Whether a computation is running (its figures not yet shown).
    bool computing() const { return m_computing; }
    // How long a computation runs before its progress shows (300 ms); tests shorten it.
    void setProgressDelayMs(int ms);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Computes and shows the chosen period (the tab does so itself when first shown).
    void recompute();
    void computationDone();
    void fill(QTreeWidget *list, const QList<CompareRow> &rows);

    QLabel *m_headline;
    QComboBox *m_periodChoice; // this month, this year, the summary's period
    QTreeWidget *m_phoneList;
    QTreeWidget *m_netList;
    QHBoxLayout *m_lists; // the two lists side by side
    QString m_dataDir;
    int m_language;
    Clock m_now;
    bool m_computed = false;
    int m_computations = 0;
    QFutureWatcher<CompareResult> *m_computation;
    bool m_computing = false;
    bool m_periodChanged = false; // while computing: the chosen period is another one now
    QProgressBar *m_progress;
    QTimer *m_progressDelay;
};

// Adds the tab, with its title in `language`, as the last tab of `pages`.
CompareTab *AddCompareTab(QTabWidget *pages, const QString &dataDir, int language, const Clock &now);

} // namespace linjemon
