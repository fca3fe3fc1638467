#pragma once
// NewNameDialog: asks for the name of a new tariff group or internet provider. The caller sets
// the header and the prompt, shows it modally and reads `name()`: a name, or empty when
// cancelled.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace linjemon {

class NewNameDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewNameDialog(QWidget *parent = nullptr);

    void setHeader(const QString &header);
    void setPrompt(const QString &prompt);
    // The name typed; empty after a cancel.
    QString name() const;

    // "OK": closes only when a name is typed.
    void onOkClicked();
    // "Avbryt": empties the name and closes.
    void onCancelClicked();
    // Escape and the close box cancel as "Avbryt" does.
    void reject() override;

private:
    QLabel *m_header;
    QLabel *m_prompt;
    QLineEdit *m_nameEdit;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};

// Shows NewNameDialog with `header` and `prompt` and returns the name typed, or empty when
// cancelled.
QString AskNewName(QWidget *parent, const QString &header, const QString &prompt);

} // namespace linjemon
