#pragma once
// TForm4: enter a user's name (new user or rename), opened by the setup dialog.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace linjemon {

class MessageBoxes;

class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(MessageBoxes *boxes, QWidget *parent = nullptr);

    QLabel *Panel1;
    QLabel *Label1;
    QLineEdit *Edit1;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    QLabel *Panel2;

    void BitBtn1Click();
    void BitBtn2Click();
    void reject() override;

private:
    MessageBoxes *m_boxes;
};

} // namespace linjemon
