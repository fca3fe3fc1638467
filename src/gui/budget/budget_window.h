#pragma once
// BudgetWindow: the month's budget for time, telephone cost and internet cost, what is used,
// a bar for each, where the month ends at this pace and the day the budget runs out. The
// budgets are edited here, with the setup dialog's check of a number.

#include "reports/budget.h"
#include "reports/data_budget.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace linjemon {

class DataBudgetRow;

class BudgetWindow : public QDialog {
    Q_OBJECT
public:
    // `figures` computes the figures as they stand now (the open Segments included); it is
    // asked at the start, every 30 s while the window is open and after each save.
    BudgetWindow(const QString &dataDir, int language, std::function<BudgetFigures()> figures,
                 QWidget *parent = nullptr);

    // Checks every field (each is red while it holds no budget; a bad one is told through the
    // warning) and stores them in lm.ini; true when stored. The "Lagre" button.
    bool save();
    // Adds the data budget's row; `figures` is asked as the other figures are.
    void showDataBudget(std::function<DataBudget()> figures);
    // Whether a field is marked as holding no number.
    static bool IsMarkedBad(const QWidget *field);

    // Tells the user something (a bad number, a failed write); unset: nothing is told.
    void setWarn(std::function<void(const QString &caption, const QString &text)> warn) { m_warn = std::move(warn); }

    // Closing (Lukk, Escape, the close box) with budgets edited and not saved asks whether to save
    // them: Yes saves and closes (a save that fails keeps the window open), No closes without,
    // Cancel stays. Unset: the window closes without asking.
    enum class CloseAnswer { Save,
                             Discard,
                             Stay };
    void setAskSave(std::function<CloseAnswer(const QString &caption, const QString &text)> ask) { m_askSave = std::move(ask); }
    // Whether a field holds something else than what is stored.
    bool hasUnsavedEdits() const;

    void done(int result) override;

private:
    void build();
    // Every column as wide as its widest text in any of the three languages, so that no figure
    // is cut and the window keeps its size as the figures change.
    void sizeColumns();
    void applyTexts();
    // Shows the figures anew.
    void refresh();

    QLabel *m_headline;
    std::array<QLabel *, kBudgetTrackCount> m_trackNames;
    std::array<QLineEdit *, kBudgetTrackCount> m_budgetFields;
    std::array<QLabel *, kBudgetTrackCount> m_units;
    std::array<QLabel *, kBudgetTrackCount> m_used;
    std::array<QLabel *, kBudgetTrackCount> m_percents;
    std::array<QProgressBar *, kBudgetTrackCount> m_bars;
    std::array<QLabel *, kBudgetTrackCount> m_projections;
    std::array<QLabel *, kBudgetTrackCount> m_runsOut;
    QLabel *m_note;
    QPushButton *m_saveButton;
    QPushButton *m_closeButton;
    QTimer *m_refreshTimer; // the figures anew every 30 s
    std::function<void(const QString &caption, const QString &text)> m_warn;
    std::function<CloseAnswer(const QString &caption, const QString &text)> m_askSave;
    std::array<QString, kBudgetTrackCount> m_stored; // the budget texts as lm.ini holds them
    QString m_dataDir;
    int m_language;
    std::function<BudgetFigures()> m_figures;
    DataBudgetRow *m_dataRow = nullptr;
};

// The text of a budget field: "budget" column title and unit, as the window shows them, for the
// track's kind (hours or kroner).
QString BudgetUnitText(BudgetTrack track, int language);

} // namespace linjemon
