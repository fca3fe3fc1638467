#pragma once
// The setup dialog's "Tilkobling" page: the network interfaces, NetworkManager connections and
// programs whose presence means the line is up (lm.ini [TILKOBLING]). Each name is picked from
// what is present now or typed; under each group of fields, whether that source can be
// watched. The page sits in a window of its own, opened from the Oppstart tab under the window
// titles; what it holds is written when the setup dialog is saved.

#include "monitor/online_sources.h"

#include <QDialog>
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace linjemon {

class OnlineTab : public QWidget {
    Q_OBJECT
public:
    explicit OnlineTab(QWidget *parent = nullptr);

    // Asks what is present to pick from, and calls `fill` with it (once or more, in this
    // thread, not after `context` is gone).
    using CandidateSource = std::function<void(QObject *context, const std::function<void(const OnlineCandidates &)> &fill)>;
    // What is present to pick from; asked the first time the tab is shown. May be left empty.
    void setCandidateSource(CandidateSource source) { m_candidateSource = std::move(source); }
    // As setCandidateSource, for lists known at once.
    void setListCandidates(std::function<OnlineCandidates()> list);

    void load(const OnlineSettings &online);
    // The names as typed or picked, without blanks at either end.
    OnlineSettings values() const;
    void applyTexts(int code);
    // Fills the lists from the candidate source, keeping what each field holds.
    void fillLists();
    // Offers `present` in the lists, keeping what each field holds, and shows the states.
    void showCandidates(const OnlineCandidates &present);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showStates();

    QLabel *m_heading;
    QLabel *m_note;
    QGroupBox *m_interfaceBox, *m_networkBox, *m_programBox;
    std::array<QComboBox *, 4> m_interfaces {}, m_networks {}, m_programs {};
    QCheckBox *m_metered;
    std::array<QLabel *, 3> m_states {}; // interfaces, networks, programs
    std::array<SourceState, 3> m_shownStates {SourceState::Unknown, SourceState::Unknown, SourceState::Unknown};
    int m_code = 1;
    CandidateSource m_candidateSource;
    QObject *m_asking = nullptr; // the context of the question in flight
    bool m_filled = false;
};

// The window around the page, in the setup dialog's colours. OK keeps what the page holds,
// Avbryt (or Escape) puts back what it held when it opened.
class OnlineDialog : public QDialog {
    Q_OBJECT
public:
    explicit OnlineDialog(QWidget *parent = nullptr);

    OnlineTab *page() const { return m_page; }
    void applyTexts(int code);

public slots:
    int exec() override;

private:
    QLabel *m_heading;
    OnlineTab *m_page;
    QPushButton *m_okButton, *m_cancelButton;
};

} // namespace linjemon
