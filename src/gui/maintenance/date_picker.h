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

class DatePicker : public QDialog {
    Q_OBJECT
public:
    // The years the picker offers: from before the first records of the program's previous
    // version to well past today.
    static constexpr int kFirstYear = 1990;
    static constexpr int kLastYear = 2099;

    // `today` is the date the calendar shows when the picker opens.
    DatePicker(QWidget *parent, const QDate &today);

    // The day chosen in the calendar.
    QDate date() const;
    void setHeading(const QString &heading);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The month list and the year field follow the calendar's day.
    void showCalendarDayInFields();
    void onMonthChosen();
    void onYearChanged();
    void showDay(int year, int month);

    QLabel *m_heading = nullptr;
    QComboBox *m_monthList = nullptr;
    QSpinBox *m_yearField = nullptr;
    QCalendarWidget *m_calendar = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    bool m_syncing = false;
};

// Shows the picker with `header` as its heading (message 37 for the callers), opened on `today`,
// and returns the chosen date, or nothing when it was cancelled.
std::optional<QDate> PickDate(QWidget *parent, const QString &header, const QDate &today);

} // namespace linjemon
