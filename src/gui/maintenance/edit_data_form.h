#pragma once
// The data maintenance dialog "Endre data": removes a user's records by date range into the
// reset backups, and converts the data file of version 2.0 into telephone records. The work on
// the files is done by the core (admin/data_maintenance.h); the dialog gathers the choices and
// tells the user what happened.

#include "platform/clock.h"

#include <QDate>
#include <QDialog>
#include <QString>

#include <array>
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

class EditDataForm : public QDialog {
    Q_OBJECT
public:
    explicit EditDataForm(const QString &dataDir, QWidget *parent = nullptr);

    // Set by whoever opens the dialog (EditDataBoxes::standard, or a test's answers).
    void setBoxes(const EditDataBoxes &boxes) { m_boxes = boxes; }
    const EditDataBoxes &boxes() const { return m_boxes; }

    // "Nullstill": moves the chosen user's records of the chosen range into the reset backups.
    void onResetClicked();
    // "Konverter datafil fra versjon 2.0": converts the old data file the user picks.
    void onConvertClicked();

    // The texts in language `code`; see ApplyEditDataTexts.
    void applyTexts(int code);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildResetArea(QWidget *areas);
    QWidget *buildConvertArea(QWidget *areas);
    void buildRateRows(QWidget *convert, QVBoxLayout *conv);
    QWidget *buildClosePanel();
    void buildFileDialog();
    // The user list filled from the logs, the first range chosen and no dates picked.
    void resetChoices();
    // The designed rates of the tariff group chosen.
    void onTariffChosen();
    void chooseDate(QPushButton *button, QRadioButton *range);
    // Puts the date buttons over the gaps left for them in the captions of the ranges.
    void placeDateButtons();

    QString m_dataDir;
    EditDataBoxes m_boxes;

    QLabel *m_title = nullptr;
    QLabel *m_creditLine = nullptr;
    QPushButton *m_closeButton = nullptr;

    // The reset: the user, the four ranges and their date buttons.
    QGroupBox *m_resetBox = nullptr;
    QLabel *m_userLabel = nullptr;
    QComboBox *m_userList = nullptr;
    QRadioButton *m_rangeAll = nullptr;
    QRadioButton *m_rangeUpTo = nullptr;
    QRadioButton *m_rangeFrom = nullptr;
    QRadioButton *m_rangeBetween = nullptr;
    QPushButton *m_upToDateButton = nullptr;
    QPushButton *m_fromDateButton = nullptr;
    QPushButton *m_betweenFromButton = nullptr;
    QPushButton *m_betweenToButton = nullptr;
    QPushButton *m_resetButton = nullptr;

    // The conversion: its explanation in Norwegian, Swedish and Danish (two parts each), the
    // tariff group and the two rates (tick length and price).
    QLabel *m_convertHeading = nullptr;
    QLabel *m_price1Label = nullptr; // Label5
    QLabel *m_price2Label = nullptr; // Label8
    std::array<QLabel *, 3> m_convertNote {};
    std::array<QLabel *, 3> m_convertNoteEnd {};
    QLabel *m_tariffLabel = nullptr;
    QComboBox *m_tariffList = nullptr;
    QLabel *m_rate1Heading = nullptr;
    QLabel *m_rate1TickLabel = nullptr;
    QLineEdit *m_rate1Tick = nullptr;
    QLineEdit *m_rate1Price = nullptr;
    QLabel *m_rate2Heading = nullptr;
    QLabel *m_rate2TickLabel = nullptr;
    QLineEdit *m_rate2Tick = nullptr;
    QLineEdit *m_rate2Price = nullptr;
    QPushButton *m_convertButton = nullptr;
    QFileDialog *m_oldFileDialog = nullptr;
};

// The texts of the data maintenance dialog in language `code` (1 Norwegian, 2 Swedish,
// 3 Danish), after the message table. Any other code changes nothing.
void ApplyEditDataTexts(int code, EditDataForm *form);

} // namespace linjemon
