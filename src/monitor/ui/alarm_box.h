#pragma once
// AlarmBox: the alarm box, a frameless window on top that tells how long the user has been
// online and closes by itself after the box seconds (and one more).

#include <QDialog>

class QFrame;
class QLabel;
class QTimer;

namespace linjemon {

class AlarmBox : public QDialog {
    Q_OBJECT
public:
    explicit AlarmBox(QWidget *parent = nullptr);

    QFrame *Panel1;
    QLabel *Panel2;
    QLabel *Label1;
    QLabel *Label2;
    QTimer *Timer1;
    QTimer *Timer2;

    void onFirstSecond();
    void onBoxTimeEnded();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace linjemon
