#pragma once
// AlarmBox: the alarm box, a frameless window on top that tells how long the user has been
// online and closes by itself after the box seconds (and one more).

#include <QDialog>

class QLabel;
class QTimer;

namespace linjemon {

class AlarmBox : public QDialog {
    Q_OBJECT
public:
    explicit AlarmBox(QWidget *parent = nullptr);

    // The line above the time online, and the time online itself.
    void setMessage(const QString &text);
    void setOnlineTime(const QString &text);
    // How long the box stays up after its first second (negative counts as 0).
    void setBoxSeconds(int seconds);

    void onFirstSecond();
    void onBoxTimeEnded();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_message;
    QLabel *m_onlineTime;
    QTimer *m_firstSecondTimer;
    QTimer *m_closeTimer;
};

} // namespace linjemon
