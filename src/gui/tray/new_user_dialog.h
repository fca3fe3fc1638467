#pragma once
// NewUserDialog: enter a user's name (new user or rename), opened by the setup dialog.

#include <QDialog>

class QLabel;
class QLineEdit;

namespace linjemon {

class MessageBoxes;

class NewUserDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewUserDialog(MessageBoxes *boxes, QWidget *parent = nullptr);

    void setHeader(const QString &header);
    void setPrompt(const QString &prompt);
    // The name in the field: the one to change when the dialog opens; after it closes, the
    // name typed, or empty when cancelled.
    void setName(const QString &name);
    QString name() const;

    void onOk();
    void onCancel();
    void reject() override;

private:
    MessageBoxes *m_boxes;
    QLabel *m_header;
    QLabel *m_prompt;
    QLineEdit *m_nameEdit;
};

} // namespace linjemon
