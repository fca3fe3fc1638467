#pragma once
// TBudsjettForm: the month's budget for time, telephone cost and internet cost, what is used,
// a bar for each, where the month ends at this pace and the day the budget runs out. The
// budgets are edited here, with the setup dialog's check of a number.

#include "reports/budget.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace linjemon {

class TBudsjettForm : public QDialog {
    Q_OBJECT
public:
    // `figures` computes the figures as they stand now (the open Segments included); it is
    // asked at the start, every 30 s while the window is open and after each save.
    TBudsjettForm(const QString &dataDir, int language, std::function<BudgetFigures()> figures,
                  QWidget *parent = nullptr);

    QLabel *Overskrift;
    std::array<QLabel *, kBudgetTrackCount> sporNavn;
    std::array<QLineEdit *, kBudgetTrackCount> budsjettFelt;
    std::array<QLabel *, kBudgetTrackCount> enhet;
    std::array<QLabel *, kBudgetTrackCount> brukt;
    std::array<QLabel *, kBudgetTrackCount> prosent;
    std::array<QProgressBar *, kBudgetTrackCount> stolpe;
    std::array<QLabel *, kBudgetTrackCount> prognose;
    std::array<QLabel *, kBudgetTrackCount> tomDato;
    QLabel *Merknad;
    QPushButton *LagreBtn;
    QPushButton *LukkBtn;
    QTimer *Timer1;

    // Checks the three fields (a bad one turns red and is told through `warn`) and stores them
    // in lm.ini; true when stored.
    bool LagreBtnClick();
    // Shows the figures anew.
    void Refresh();
    // Whether a field is marked as holding no number.
    static bool IsMarkedBad(const QWidget *field);

    // Tells the user something (a bad number, a failed write); unset: nothing is told.
    std::function<void(const QString &caption, const QString &text)> warn;

private:
    void build();
    void applyTexts();
    QString m_dataDir;
    int m_language;
    std::function<BudgetFigures()> m_figures;
};

// The text of a budget field: "budget" column title and unit, as the window shows them, for the
// track's kind (hours or kroner).
QString BudgetUnitText(BudgetTrack track, int language);

} // namespace linjemon
