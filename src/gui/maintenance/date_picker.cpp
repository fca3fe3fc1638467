/*
 * Implements a modal date picker whose month list and year spin box stand in for the calendar's
 * own navigation bar. The `m_syncing` flag keeps the two directions apart. Changes made in the
 * fields move the calendar through `showDay`. Changes in the calendar copy its month and year back
 * into the fields. Whichever side is writing sets the flag, so the other side's handler returns at
 * once instead of echoing back. `PickDate` builds the dialog, runs it and returns the calendar's
 * selected date only when it is accepted.
 */
#include "gui/maintenance/date_picker.h"

#include "texts/messages.h"

#include "gui/widgets/dialog_parts.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

namespace linjemon {

namespace {

// The calendar's day names follow the program's language.
QLocale languageLocale(int code) { return LocaleOf(LanguageOrNorwegian(code)); }

// The month list's names: the design's Norwegian ones in every Nordic language.
QStringList monthNames(int code)
{
    // The twelve names come back in calendar order, so list index 0 is month 1. The handlers
    // depend on that when they add or subtract one.
    const Words words = In(code);
    return {words.translate("DatePicker", "January"), words.translate("DatePicker", "February"),
            words.translate("DatePicker", "March"), words.translate("DatePicker", "April"),
            words.translate("DatePicker", "May"), words.translate("DatePicker", "June"),
            words.translate("DatePicker", "July"), words.translate("DatePicker", "August"),
            words.translate("DatePicker", "September"), words.translate("DatePicker", "October"),
            words.translate("DatePicker", "November"), words.translate("DatePicker", "December")};
}

} // namespace

// Signals are connected only after every widget has its first value. The year field's initial
// value therefore never reaches `onYearChanged` while `m_calendar` is still unset.
DatePicker::DatePicker(QWidget *parent, const QDate &today)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("Linjemon"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);

    m_heading = MakeTitleBand(this, "Head", In(AppliedLanguage()).translate("DatePicker", "Choose date"), 30, 12);
    layout->addWidget(m_heading);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(10, 4, 10, 0);
    m_monthList = new QComboBox(this);
    m_monthList->setObjectName(QStringLiteral("mnd"));
    m_monthList->addItems(monthNames(AppliedLanguage()));
    m_yearField = new QSpinBox(this);
    m_yearField->setObjectName(QStringLiteral("aar"));
    m_yearField->setRange(kFirstYear, kLastYear);
    // This value does not survive to the first view, because `showEvent` overwrites the fields
    // from the calendar's selected day.
    m_yearField->setValue(1996);
    row->addWidget(m_monthList, 1);
    row->addWidget(m_yearField);
    layout->addLayout(row);

    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("cal1"));
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setLocale(languageLocale(AppliedLanguage()));
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The month list and the year field above take the place of the calendar's own navigation.
    m_calendar->setNavigationBarVisible(false);
    m_calendar->setDateRange(QDate(kFirstYear, 1, 1), QDate(kLastYear, 12, 31));
    m_calendar->setMinimumSize(300, 190);
    m_calendar->setSelectedDate(today);
    // The page is moved to the selected day's month, so the calendar opens on `today` and not on
    // whatever page it had.
    m_calendar->setCurrentPage(m_calendar->selectedDate().year(), m_calendar->selectedDate().month());
    auto *calRow = new QHBoxLayout;
    calRow->setContentsMargins(10, 0, 10, 0);
    calRow->addWidget(m_calendar);
    layout->addLayout(calRow);

    layout->addLayout(MakeOkCancelRow(this, 10, m_okButton, m_cancelButton));

    connect(m_monthList, &QComboBox::currentIndexChanged, this, [this] { onMonthChosen(); });
    connect(m_yearField, &QSpinBox::valueChanged, this, [this] { onYearChanged(); });
    // Paging in the calendar with the keyboard moves the month list and the year with it.
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, [this] {
        // This handler also fires when `showDay` selects a day. The flag stops it from writing
        // back into the fields that caused the move.
        if (m_syncing)
            return;
        m_syncing = true;
        // Months are 1–12 and list indices are 0–11, hence the minus one.
        m_monthList->setCurrentIndex(m_calendar->selectedDate().month() - 1);
        m_yearField->setValue(m_calendar->selectedDate().year());
        m_syncing = false;
    });
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // A fixed-size constraint keeps the dialog at the size its contents need.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QDate DatePicker::date() const
{
    return m_calendar->selectedDate();
}

void DatePicker::setHeading(const QString &heading) { m_heading->setText(heading); }

void DatePicker::showCalendarDayInFields()
{
    // The flag makes the month list and year field handlers ignore these programmatic changes, so
    // they do not call `showDay` again.
    m_syncing = true;
    m_monthList->setCurrentIndex(m_calendar->selectedDate().month() - 1);
    m_yearField->setValue(m_calendar->selectedDate().year());
    m_syncing = false;
}

void DatePicker::onMonthChosen()
{
    // An index of -1 (an empty list) is ignored, so `showDay` is never asked for month 0.
    if (!m_syncing && m_monthList->currentIndex() >= 0)
        showDay(m_calendar->selectedDate().year(), m_monthList->currentIndex() + 1);
}

void DatePicker::onYearChanged()
{
    // The year changes while the calendar's current month is kept.
    if (!m_syncing)
        showDay(m_yearField->value(), m_calendar->selectedDate().month());
}

// Moves the calendar to `month` of `year`, keeping the chosen day where the month has it.
void DatePicker::showDay(int year, int month)
{
    // The day is clamped to the target month's length. For example, day 31 moved to a 30-day month
    // becomes day 30, and the same day moved into a 28-day February becomes day 28.
    const int day = std::min(m_calendar->selectedDate().day(), QDate(year, month, 1).daysInMonth());
    m_syncing = true;
    m_calendar->setSelectedDate(QDate(year, month, day));
    // The page is set explicitly as well as the selection, so the grid shows the month just
    // chosen.
    m_calendar->setCurrentPage(year, month);
    m_syncing = false;
}

void DatePicker::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only shows triggered by the program, such as `exec()`, resync the fields. Window-system
    // shows like restoring from minimised leave them as they are.
    if (!event->spontaneous())
        showCalendarDayInFields();
}

std::optional<QDate> PickDate(QWidget *parent, const QString &header, const QDate &today)
{
    // The wait cursor covers only the construction of the dialog and is restored before the modal
    // loop starts.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DatePicker picker(parent, today);
    picker.setHeading(header);
    QApplication::restoreOverrideCursor();
    // Any result other than Accepted, including closing through the close box, returns nothing.
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.date();
}

} // namespace linjemon
