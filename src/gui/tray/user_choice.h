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

    // The texts of the chosen language: the header, the notice shown when no users are asked,
    // the prompt before the user list and the credit line at the bottom.
    void setTexts(const QString &header, const QString &noUsersNotice, const QString &prompt,
                  const QString &creditLine);

    // Fills the window for a new Session from the registered names (empty: no users asked).
    void PrepareUserChoice(const QStringList &names);

    // Whether users were offered, and the selected entry: the user of the lines built now.
    bool usersOffered() const;
    QString selectedUser() const;

    // Starts the 3 s after which the window closes by itself when no users are asked.
    void startAnnouncement();

    void onAnnouncementEnded();
    void onOk();

private:
    QLabel *m_header;
    QLabel *m_prompt;
    QComboBox *m_userList;
    QPushButton *m_okButton;
    QLabel *m_noUsersNotice;
    QLabel *m_creditLine;
    QTimer *m_announcementTimer;
};

} // namespace linjemon
