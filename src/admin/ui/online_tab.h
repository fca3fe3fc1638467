#pragma once
// The setup dialog's "Tilkobling" tab: the network interfaces, NetworkManager connections and
// programs whose presence means the line is up (lm.ini [TILKOBLING]). Each name is picked from
// what is present now or typed.

#include "monitor/online_sources.h"

#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

namespace linjemon {

class OnlineTab : public QWidget {
    Q_OBJECT
public:
    explicit OnlineTab(QWidget *parent = nullptr);

    QLabel *Heading;
    QLabel *Note;
    QGroupBox *InterfaceBox, *NetworkBox, *ProgramBox;
    std::array<QComboBox *, 4> interfaces{}, networks{}, programs{};
    QCheckBox *metered;

    // What is present to pick from; asked the first time the tab is shown. May be left empty.
    std::function<OnlineCandidates()> listCandidates;

    void load(const OnlineSettings &online);
    // The names as typed or picked, without blanks at either end.
    OnlineSettings values() const;
    void applyTexts(int code);
    // Fills the lists from `listCandidates`, keeping what each field holds.
    void fillLists();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_filled = false;
};

} // namespace linjemon
