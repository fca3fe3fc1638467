// The date picker: month list, year field and calendar kept together; OK and Cancel.
#include "gui/maintenance/date_picker.h"

#include "texts/messages.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

using namespace linjemon;

// Each test builds its own DatePicker with no parent and reaches its controls by object name, so
// renaming "mnd", "aar", "cal1", "Head", "BitBtn1" or "BitBtn2" in the dialog breaks these tests.
class TestDatePicker : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheGivenDay()
    {
        // September gives index 8 because the month list is zero-based, with January at 0. A
        // picker built without a header shows "Velg dato", and its calendar weeks start on Monday.
        DatePicker form(nullptr, QDate(1996, 9, 17));
        form.show();
        QCOMPARE(form.findChild<QComboBox *>("mnd")->count(), 12);
        QCOMPARE(form.findChild<QComboBox *>("mnd")->itemText(0), QStringLiteral("Januar"));
        QCOMPARE(form.findChild<QComboBox *>("mnd")->itemText(11), QStringLiteral("Desember"));
        QCOMPARE(form.findChild<QComboBox *>("mnd")->currentIndex(), 8);
        QCOMPARE(form.findChild<QSpinBox *>("aar")->value(), 1996);
        QCOMPARE(form.findChild<QCalendarWidget *>("cal1")->firstDayOfWeek(), Qt::Monday);
        QCOMPARE(form.date(), QDate(1996, 9, 17));
        QCOMPARE(form.findChild<QLabel *>("Head")->text(), QStringLiteral("Velg dato"));
    }

    // Each row pairs a typed year with the year expected back. The first two rows expect the value
    // to be pulled to kFirstYear or kLastYear, and the last two expect it to be kept unchanged.
    void yearStaysInRange_data()
    {
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("year");
        QTest::newRow("before the first year") << 1900 << int(DatePicker::kFirstYear);
        QTest::newRow("after the last year") << 3000 << int(DatePicker::kLastYear);
        QTest::newRow("the old program's time") << 1996 << 1996;
        QTest::newRow("today's time") << 2024 << 2024;
    }
    // Both the spin box and date() are checked, because a year set in the field must also reach
    // the date the picker returns.
    void yearStaysInRange()
    {
        QFETCH(int, typed);
        DatePicker form(nullptr, QDate(2000, 3, 15));
        form.show();
        form.findChild<QSpinBox *>("aar")->setValue(typed);
        QTEST(form.findChild<QSpinBox *>("aar")->value(), "year");
        QTEST(form.date().year(), "year");
    }

    void yearSpinStopsAtTheEnds()
    {
        // The test starts on kLastYear, so Up has nowhere to go, and then checks Down at
        // kFirstYear. The final date keeps June 1, which shows that stopping at a bound leaves the
        // month and day alone.
        DatePicker form(nullptr, QDate(DatePicker::kLastYear, 6, 1));
        form.show();
        form.findChild<QSpinBox *>("aar")->setFocus();
        QTest::keyClick(form.findChild<QSpinBox *>("aar"), Qt::Key_Up);
        QCOMPARE(form.findChild<QSpinBox *>("aar")->value(), DatePicker::kLastYear);
        form.findChild<QSpinBox *>("aar")->setValue(DatePicker::kFirstYear);
        QTest::keyClick(form.findChild<QSpinBox *>("aar"), Qt::Key_Down);
        QCOMPARE(form.findChild<QSpinBox *>("aar")->value(), DatePicker::kFirstYear);
        QCOMPARE(form.date(), QDate(DatePicker::kFirstYear, 6, 1));
    }

    // The rows cover how the day is trimmed. For example, 31 January moved to February of the leap
    // year 1996 becomes the 29th, and 29 February 1996 moved to 1997 becomes the 28th.
    void monthAndYearMoveTheCalendar_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("monthIndex");
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("shown");
        QTest::newRow("month") << QDate(1996, 9, 17) << 0 << 1996 << QDate(1996, 1, 17);
        QTest::newRow("day kept within a shorter month") << QDate(1996, 1, 31) << 1 << 1996 << QDate(1996, 2, 29);
        QTest::newRow("leap day to a common year") << QDate(1996, 2, 29) << 1 << 1997 << QDate(1997, 2, 28);
        QTest::newRow("year only") << QDate(1996, 9, 17) << 8 << 1998 << QDate(1998, 9, 17);
    }
    void monthAndYearMoveTheCalendar()
    {
        QFETCH(QDate, start);
        QFETCH(int, monthIndex);
        QFETCH(int, year);
        DatePicker form(nullptr, start);
        form.show();
        // The month is changed with key presses rather than setCurrentIndex, so it reaches the
        // picker along the same path as a user's choice.
        form.findChild<QComboBox *>("mnd")->setFocus();
        // Walk the month list with the keyboard as a user does.
        while (form.findChild<QComboBox *>("mnd")->currentIndex() > monthIndex)
            QTest::keyClick(form.findChild<QComboBox *>("mnd"), Qt::Key_Up);
        while (form.findChild<QComboBox *>("mnd")->currentIndex() < monthIndex)
            QTest::keyClick(form.findChild<QComboBox *>("mnd"), Qt::Key_Down);
        // The year is set after the month. In the leap-day row the month is already February, so
        // only the year change trims the day from 29 to 28.
        form.findChild<QSpinBox *>("aar")->setValue(year);
        QTEST(form.date(), "shown");
        // The same "shown" column is fetched again so the calendar's visible page can be checked,
        // not just the picked date.
        QFETCH(QDate, shown);
        QCOMPARE(form.findChild<QCalendarWidget *>("cal1")->monthShown(), shown.month());
        QCOMPARE(form.findChild<QCalendarWidget *>("cal1")->yearShown(), shown.year());
    }

    void calendarMovesTheListAndYear()
    {
        // Selecting 1 January 1997 from 31 December 1996 crosses a year boundary, so the month
        // list must go to index 0 and the year field to 1997.
        DatePicker form(nullptr, QDate(1996, 12, 31));
        form.show();
        form.findChild<QCalendarWidget *>("cal1")->setSelectedDate(QDate(1997, 1, 1));
        QCOMPARE(form.findChild<QComboBox *>("mnd")->currentIndex(), 0);
        QCOMPARE(form.findChild<QSpinBox *>("aar")->value(), 1997);
    }

    // BitBtn1 accepts and BitBtn2 rejects. Each dialog is shown without a modal loop, and result()
    // is read straight after the click.
    void okAndCancel()
    {
        DatePicker ok(nullptr, QDate(1996, 9, 17));
        ok.show();
        QTest::mouseClick(ok.findChild<QPushButton *>("BitBtn1"), Qt::LeftButton);
        QCOMPARE(ok.result(), int(QDialog::Accepted));

        DatePicker cancel(nullptr, QDate(1996, 9, 17));
        cancel.show();
        QTest::mouseClick(cancel.findChild<QPushButton *>("BitBtn2"), Qt::LeftButton);
        QCOMPARE(cancel.result(), int(QDialog::Rejected));
    }

    void pickDate_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("OK") << true;
        QTest::newRow("Avbryt") << false;
    }
    void pickDate()
    {
        QFETCH(bool, accept);
        QString header;
        QDate opened;
        // PickDate runs a modal loop. The zero-delay timer lets this lambda run inside that loop,
        // where it finds the picker as the active modal widget, records its header and opening
        // date, selects 17 September 1996 and presses OK or Cancel.
        QTimer::singleShot(0, [&] {
            auto *picker = qobject_cast<DatePicker *>(QApplication::activeModalWidget());
            QVERIFY(picker);
            header = picker->findChild<QLabel *>("Head")->text();
            opened = picker->date();
            picker->findChild<QCalendarWidget *>("cal1")->setSelectedDate(QDate(1996, 9, 17));
            QTest::mouseClick(accept ? picker->findChild<QPushButton *>("BitBtn1") : picker->findChild<QPushButton *>("BitBtn2"), Qt::LeftButton);
        });
        const std::optional<QDate> date = PickDate(nullptr, QStringLiteral("Välj datum"), QDate(2001, 2, 3));
        QCOMPARE(header, QStringLiteral("Välj datum"));
        QCOMPARE(opened, QDate(2001, 2, 3));
        // Cancelling gives an empty result. OK gives the date selected in the calendar, not the
        // opening date 2001-02-03.
        QCOMPARE(date.has_value(), accept);
        if (accept)
            QCOMPARE(*date, QDate(1996, 9, 17));
    }

    void dayNamesFollowTheLanguage()
    {
        // Language code 2 must give the calendar a Swedish locale. Setting code 1 afterwards
        // restores Norwegian for any test that runs later in this process.
        ApplyLanguage(2);
        DatePicker form(nullptr, QDate(1996, 9, 17));
        QCOMPARE(form.findChild<QCalendarWidget *>("cal1")->locale().language(), QLocale::Swedish);
        ApplyLanguage(1);
    }
};

// QTEST_MAIN creates the application object and runs the private slots, feeding each test the rows
// from its _data slot.
QTEST_MAIN(TestDatePicker)
#include "test_date_picker.moc"
