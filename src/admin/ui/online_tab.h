#pragma once
// The setup dialog's "Tilkobling" page: the network interfaces, NetworkManager connections and
// programs whose presence means the line is up (lm.ini [TILKOBLING]). Each name is picked from
// what is present now or typed. The page sits in a window of its own, opened from the Oppstart
// tab under the window titles; what it holds is written when the setup dialog is saved.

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

    // What is present to pick from; asked the first time the tab is shown. May be left empty.
    void setListCandidates(std::function<OnlineCandidates()> list) { m_listCandidates = std::move(list); }

    void load(const OnlineSettings &online);
    // The names as typed or picked, without blanks at either end.
    OnlineSettings values() const;
    void applyTexts(int code);
    // Fills the lists from `listCandidates`, keeping what each field holds.
    void fillLists();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_heading;
    QLabel *m_note;
    QGroupBox *m_interfaceBox, *m_networkBox, *m_programBox;
    std::array<QComboBox *, 4> m_interfaces {}, m_networks {}, m_programs {};
    QCheckBox *m_metered;
    std::function<OnlineCandidates()> m_listCandidates;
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
