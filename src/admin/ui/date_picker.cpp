/*
 * A date-picking dialog: a month list and a year field drive a calendar whose own navigation bar
 * is hidden, and paging in the calendar moves them back. The m_syncing flag is raised around every
 * programmatic change, so each of the three controls can update the others without their signals
 * feeding back. PickDate runs the dialog modally and returns the chosen date, or nothing when it
 * is cancelled.
 */
#include "admin/ui/date_picker.h"

#include "texts/messages.h"

#include "widgets/dialog_parts.h"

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
QLocale languageLocale(int code)
{
    switch (code) {
    case 2: return QLocale(QLocale::Swedish, QLocale::Sweden);
    case 3: return QLocale(QLocale::Danish, QLocale::Denmark);
    // Code 1 and any unknown code fall back to Norwegian Bokmål.
    default: return QLocale(QLocale::NorwegianBokmal, QLocale::Norway);
    }
}

} // namespace

TForm2::TForm2(QWidget *parent, const QDate &today) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("Linjemon"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);

    Head = MakeTitleBand(this, "Head", QStringLiteral("Velg dato"), 30, 12);
    layout->addWidget(Head);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(10, 4, 10, 0);
    mnd = new QComboBox(this);
    mnd->setObjectName(QStringLiteral("mnd"));
    // The month names are the same in every language.
    mnd->addItems({QStringLiteral("Januar"), QStringLiteral("Februar"), QStringLiteral("Mars"),
                   QStringLiteral("April"), QStringLiteral("Mai"), QStringLiteral("Juni"), QStringLiteral("Juli"),
                   QStringLiteral("August"), QStringLiteral("September"), QStringLiteral("Oktober"),
                   QStringLiteral("November"), QStringLiteral("Desember")});
    aar = new QSpinBox(this);
    aar->setObjectName(QStringLiteral("aar"));
    aar->setRange(kFirstYear, kLastYear);
    // This runs before the valueChanged connection and before cal1 exists, so no handler fires
    // yet; FormActivate later sets the year from the calendar.
    aar->setValue(1996);
    row->addWidget(mnd, 1);
    row->addWidget(aar);
    layout->addLayout(row);

    cal1 = new QCalendarWidget(this);
    cal1->setObjectName(QStringLiteral("cal1"));
    cal1->setFirstDayOfWeek(Qt::Monday);
    cal1->setLocale(languageLocale(AppliedLanguage()));
    cal1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The month list and the year field above take the place of the calendar's own navigation.
    cal1->setNavigationBarVisible(false);
    cal1->setDateRange(QDate(kFirstYear, 1, 1), QDate(kLastYear, 12, 31));
    cal1->setMinimumSize(300, 190);
    cal1->setSelectedDate(today);
    // The page is taken from selectedDate() rather than `today`, so it shows whatever date the
    // calendar actually kept.
    cal1->setCurrentPage(cal1->selectedDate().year(), cal1->selectedDate().month());
    auto *calRow = new QHBoxLayout;
    calRow->setContentsMargins(10, 0, 10, 0);
    calRow->addWidget(cal1);
    layout->addLayout(calRow);

    layout->addLayout(MakeOkCancelRow(this, 10, BitBtn1, BitBtn2));

    connect(mnd, &QComboBox::currentIndexChanged, this, [this] { mndChange(); });
    connect(aar, &QSpinBox::valueChanged, this, [this] { aarChange(); });
    // Paging in the calendar with the keyboard moves the month list and the year with it.
    connect(cal1, &QCalendarWidget::selectionChanged, this, [this] {
        // Set while the combo or spin box is being moved by the code, so their own handlers do
        // nothing.
        if (m_syncing)
            return;
        m_syncing = true;
        mnd->setCurrentIndex(cal1->selectedDate().month() - 1);
        aar->setValue(cal1->selectedDate().year());
        m_syncing = false;
    });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    // The dialog is held at the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QDate TForm2::date() const
{
    return cal1->selectedDate();
}

void TForm2::FormActivate()
{
    // The flag stops the two setters from calling showDay and moving the calendar while the
    // controls are only being brought into line.
    m_syncing = true;
    mnd->setCurrentIndex(cal1->selectedDate().month() - 1);
    aar->setValue(cal1->selectedDate().year());
    m_syncing = false;
}

void TForm2::mndChange()
{
    // currentIndex is -1 when the combo has no current item; that case is ignored.
    if (!m_syncing && mnd->currentIndex() >= 0)
        showDay(cal1->selectedDate().year(), mnd->currentIndex() + 1);
}

void TForm2::aarChange()
{
    if (!m_syncing)
        showDay(aar->value(), cal1->selectedDate().month());
}

// Moves the calendar to `month` of `year`, keeping the chosen day where the month has it.
void TForm2::showDay(int year, int month)
{
    // The day is clamped to the target month, so 31 January moved to February 1997 becomes 28
    // February, and 29 February 1996 moved to 1997 becomes 28 February.
    const int day = std::min(cal1->selectedDate().day(), QDate(year, month, 1).daysInMonth());
    // Raised so that selectionChanged does not write the month and year back while they are the
    // source of the change.
    m_syncing = true;
    cal1->setSelectedDate(QDate(year, month, day));
    cal1->setCurrentPage(year, month);
    m_syncing = false;
}

void TForm2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only shows asked for by the program reset the month and year; window-system shows leave them
    // as they are.
    if (!event->spontaneous())
        FormActivate();
}

std::optional<QDate> PickDate(QWidget *parent, const QString &header, const QDate &today)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TForm2 picker(parent, today);
    // The header replaces the title band's default text.
    picker.Head->setText(header);
    QApplication::restoreOverrideCursor();
    // A rejected dialog, or one closed without OK, returns no date.
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.date();
}

} // namespace linjemon
