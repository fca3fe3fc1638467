#pragma once
// NewUserDialog: enter a user's name (new user or rename), opened by the setup dialog.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace linjemon {

class MessageBoxes;

class NewUserDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewUserDialog(MessageBoxes *boxes, QWidget *parent = nullptr);

    QLabel *Panel1;
    QLabel *Label1;
    QLineEdit *Edit1;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    QLabel *Panel2;

    void onOk();
    void onCancel();
    void reject() override;

private:
    MessageBoxes *m_boxes;
};

} // namespace linjemon
