#pragma once
// UserChoiceDialog: who is online, asked at each connection (or the connection announced for 3 s).

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace linjemon {

class UserChoiceDialog : public QDialog {
    Q_OBJECT
public:
    explicit UserChoiceDialog(QWidget *parent = nullptr);

    QLabel *Panel1;
    QLabel *Label1;
    QComboBox *Brukere;
    QPushButton *BitBtn1;
    QLabel *Panel3;
    QLabel *IngenBruker;
    QLabel *Panel2;
    QTimer *Timer1;

    // Fills the window for a new Session from the registered names (empty: no users asked).
    void PrepareUserChoice(const QStringList &names);

    // Whether users were offered, and the selected entry: the user of the lines built now.
    bool usersOffered() const;
    QString selectedUser() const;

    void onAnnouncementEnded();
    void onOk();
};

} // namespace linjemon
