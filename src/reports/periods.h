#pragma once
// The periods the reports cover, as dates and as yyyymmdd numbers: the week, the half-year,
// the month and the year that hold a date.

#include <QDate>

namespace linjemon {

// yyyymmdd of a date, and back (an invalid QDate for a number that is no date).
int DateNumber(const QDate &date);
QDate NumberDate(int yyyymmdd);
// yyyymm of a date: the key of its month.
inline int MonthNumber(const QDate &date) { return date.year() * 100 + date.month(); }

// The Monday of the week that holds `date`.
QDate WeekStart(const QDate &date);

struct DateRange {
    QDate first, last;
    int firstNumber() const { return DateNumber(first); }
    int lastNumber() const { return DateNumber(last); }
};
DateRange WeekRange(const QDate &date);
DateRange HalfYearRange(int year, int half); // half 1: January-June, 2: July-December
DateRange MonthRange(const QDate &date);
DateRange YearRange(const QDate &date);

} // namespace linjemon
