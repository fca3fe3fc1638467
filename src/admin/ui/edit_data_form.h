#pragma once
// The data maintenance dialog "Endre data": removes a user's records by date range into the
// reset backups, and converts the data file of version 2.0 into telephone records. The work on
// the files is done by the core (admin/data_maintenance.h); the dialog gathers the choices and
// tells the user what happened.

#include "platform/clock.h"

#include <QDate>
#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace linjemon {

class MessageBoxes;

// The message boxes and the file choice of the dialog, kept in one place so that tests answer
// them and another implementation can take their place.
struct EditDataBoxes {
    // A Yes/No question, exclamation icon, No the default; true for Yes.
    std::function<bool(QWidget *parent, const QString &caption, const QString &text)> ask;
    // An error with an OK button and the exclamation icon.
    std::function<void(QWidget *parent, const QString &caption, const QString &text)> error;
    // Information with an OK button.
    std::function<void(QWidget *parent, const QString &caption, const QString &text)> inform;
    // Runs the file dialog; the chosen file, or empty when cancelled.
    std::function<QString(QFileDialog *dialog)> chooseFile;
    // The date picker with its heading; nothing when cancelled.
    std::function<std::optional<QDate>(QWidget *parent, const QString &header)> pickDate;

    // The program's message boxes `boxes` (which must outlive the dialog), the real file
    // dialog and the date picker, which opens on the day of `clock` (the system clock when empty).
    static EditDataBoxes standard(MessageBoxes &boxes, const Clock &clock);
};

class TEndreDataForm : public QDialog {
    Q_OBJECT
public:
    explicit TEndreDataForm(const QString &dataDir, QWidget *parent = nullptr);

    // Set by whoever opens the dialog (EditDataBoxes::standard, or a test's answers).
    EditDataBoxes boxes;

    // Header, footer and button panel.
    QLabel *Panel1 = nullptr;
    QLabel *Panel3 = nullptr;
    QWidget *Panel6 = nullptr;
    QPushButton *lukk = nullptr;
    QWidget *Panel2 = nullptr;

    // The reset.
    QGroupBox *GroupBox1 = nullptr;
    QLabel *Label1 = nullptr;
    QComboBox *brukere = nullptr;
    QRadioButton *v1 = nullptr;
    QRadioButton *v2 = nullptr;
    QRadioButton *v3 = nullptr;
    QRadioButton *v4 = nullptr;
    QPushButton *v2Tildato = nullptr;
    QPushButton *v3Fradato = nullptr;
    QPushButton *v4Fradato = nullptr;
    QPushButton *v4TilDato = nullptr;
    QPushButton *Button5 = nullptr;

    // The conversion.
    QLabel *Norsk1 = nullptr;
    QLabel *svensk1 = nullptr;
    QLabel *Dansk1 = nullptr;
    QLabel *Norsk2 = nullptr;
    QLabel *Svensk2 = nullptr;
    QLabel *Dansk2 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label11 = nullptr;
    QComboBox *takst = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *r1T = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *r1P = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLineEdit *r2T = nullptr;
    QLabel *Label8 = nullptr;
    QLineEdit *r2P = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QFileDialog *op1 = nullptr;

    void FormActivate();
    void takstChange();
    void v2TildatoClick();
    void v3FradatoClick();
    void v4FradatoClick();
    void v4TilDatoClick();
    void Button5Click();
    void BitBtn1Click();
    void lukkClick();

    // Puts the date buttons over the gaps left for them in the captions of v2, v3 and v4.
    void placeDateButtons();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildResetArea();
    QWidget *buildConvertArea();
    void buildRateRows(QWidget *convert, QVBoxLayout *conv);
    void buildClosePanel();
    void buildFileDialog();
    void chooseDate(QPushButton *button, QRadioButton *range);
    QString m_dataDir;
};

// The texts of the data maintenance dialog in language `code` (1 Norwegian, 2 Swedish,
// 3 Danish), after the message table. Any other code changes nothing.
void ApplyEditDataTexts(int code, TEndreDataForm *form);

} // namespace linjemon
