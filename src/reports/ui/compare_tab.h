#pragma once
// The "Sammenlign" tab of the reports window: what the period's telephone and internet use
// would have cost with each tariff group and provider, cheapest first. It is computed when the
// tab is first shown (and when its period changes), so that opening the reports window reads
// no log for it.

#include "platform/clock.h"
#include "reports/tariff_compare.h"

#include <QWidget>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QTabWidget;
class QTreeWidget;

namespace linjemon {

class CompareTab : public QWidget {
    Q_OBJECT
public:
    CompareTab(const QString &dataDir, int language, const Clock &now, QWidget *parent = nullptr);

    // How many times the logs were read for the tab.
    int computations() const { return m_computations; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Computes and shows the chosen period (the tab does so itself when first shown).
    void recompute();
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
};

// Adds the tab, with its title in `language`, as the last tab of `pages`.
CompareTab *AddCompareTab(QTabWidget *pages, const QString &dataDir, int language, const Clock &now);

} // namespace linjemon
