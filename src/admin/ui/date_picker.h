#pragma once
// The date picker: a month list, a year field and a month calendar. The caller sets the
// heading, shows it modally and reads the calendar's date after OK.

#include <QDate>
#include <QDialog>

#include <optional>

class QCalendarWidget;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace linjemon {

class TForm2 : public QDialog {
    Q_OBJECT
public:
    // The years the picker offers: from before the first records of the program's previous
    // version to well past today.
    static constexpr int kFirstYear = 1990;
    static constexpr int kLastYear = 2099;

    // `today` is the date the calendar shows when the picker opens.
    TForm2(QWidget *parent, const QDate &today);

    // The day chosen in the calendar.
    QDate date() const;

    QLabel *Head = nullptr;
    QComboBox *mnd = nullptr;
    QSpinBox *aar = nullptr;
    QCalendarWidget *cal1 = nullptr;
    QPushButton *BitBtn1 = nullptr; // OK
    QPushButton *BitBtn2 = nullptr; // Avbryt

    void FormActivate();
    void mndChange();
    void aarChange();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showDay(int year, int month);
    bool m_syncing = false;
};

// Shows the picker with `header` as its heading (message 37 for the callers), opened on `today`,
// and returns the chosen date, or nothing when it was cancelled.
std::optional<QDate> PickDate(QWidget *parent, const QString &header, const QDate &today);

} // namespace linjemon
