#pragma once
// TForm9: asks for the name of a new tariff group or internet provider. The caller sets the
// header and the label, shows it modally and reads `Edit1`: a name, or empty when cancelled.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace linjemon {

class TForm9 : public QDialog {
    Q_OBJECT
public:
    explicit TForm9(QWidget *parent = nullptr);

    QLabel *Panel1;
    QLabel *Label1;
    QLineEdit *Edit1;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

    // "OK": closes only when a name is typed.
    void BitBtn1Click();
    // "Avbryt": empties the name and closes.
    void BitBtn2Click();
    // Escape and the close box cancel as "Avbryt" does.
    void reject() override;
};

// Shows TForm9 with `header` and `label` and returns the name typed, or empty when cancelled.
QString AskNewName(QWidget *parent, const QString &header, const QString &label);

} // namespace linjemon
