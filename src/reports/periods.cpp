/*
 * Converts dates to yyyymmdd numbers and back, and gives the first and last day of the week,
 * half-year, month and year around a date.
 */
#include "reports/periods.h"

namespace linjemon {

int DateNumber(const QDate &date)
{
    // An invalid date gives 0.
    return date.isValid() ? date.year() * 10000 + date.month() * 100 + date.day() : 0;
}

QDate NumberDate(int n)
{
    // For example, 19960916 gives 1996, 9, 16.
    return QDate(n / 10000, n / 100 % 100, n % 100);
}

QDate WeekStart(const QDate &date)
{
    // Monday (1) stays put; Sunday (7) goes back six days.
    return date.addDays(1 - date.dayOfWeek());
}

DateRange WeekRange(const QDate &date)
{
    const QDate monday = WeekStart(date);
    return {monday, monday.addDays(6)};
}

DateRange HalfYearRange(int year, int half)
{
    if (half == 2)
        return {QDate(year, 7, 1), QDate(year, 12, 31)};
    return {QDate(year, 1, 1), QDate(year, 6, 30)};
}

DateRange MonthRange(const QDate &date)
{
    return {QDate(date.year(), date.month(), 1), QDate(date.year(), date.month(), date.daysInMonth())};
}

DateRange YearRange(const QDate &date)
{
    return {QDate(date.year(), 1, 1), QDate(date.year(), 12, 31)};
}

} // namespace linjemon
