#pragma once
// Texts of the reports: the cell texts of durations and amounts (and reading them back), and
// the texts that depend on the program's language (1 Norwegian, 2 Swedish, 3 Danish; any other
// code shows the Norwegian texts the windows are designed with). Day and month names come from
// the locale of the program's language, never from the system's.

#include "reports/periods.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace linjemon {

enum class Measure; // reports/log_reading.h

// Cell texts. FormatDuration: "h:mm:ss", "m:ss" or "s", padded on the left to 9 characters,
// empty for 0. FormatAmount: two decimals with a decimal comma, padded to 9, empty for 0.
QString FormatDuration(qint64 seconds);
QString FormatAmount(double amount);
// An amount with exactly two decimals and a decimal comma, unpadded ("12,50").
QString FixedTwoDecimals(double amount);
// The inverse, as the graphs read the table texts back.
qint64 ParseDuration(const QString &text);
double ParseAmount(const QString &text);

// A whole number as the reports round it (halves to the even neighbour).
qint64 RoundWhole(double v);

// `v` rounded up to a multiple of `step` (a value already on a multiple stays).
qint64 RoundUpTo(qint64 v, qint64 step);

// nb_NO, sv_SE or da_DK.
QLocale LanguageLocale(int language);

// The short month name without a closing point ("sep", "mars", "maj").
QString ShortMonthName(int month, int language);

// "16.sep 1996": day without a leading zero, short month name, four-digit year.
QString HeadlineDate(const QDate &date, int language);

// "16.sep 1996 - 22.sep 1996".
QString PeriodHeadline(const DateRange &range, int language);

// The measure buttons: "Tidsforbruk" (by language), "Telefonkostnad", "Internetkostnad".
QString MeasureCaption(Measure measure, int language);

// The trend legend of the measure ("Samlet tidsforbruk" ...) and of the average line.
QString TrendLegend(Measure measure, int language);
QString AverageLegend(int language);

// Row titles of the week table ("Mandag  " .. "Søndag  ", two trailing spaces) and its sum row.
QStringList WeekRowTitles(int language);
QString SumRowTitle(); // "    Sum"

// Month row titles of the half-year table: first-half names end in two spaces, second-half
// names in one.
QStringList HalfYearRowTitles(int language, int half);

// The half-year switch's caption, naming the other half ("Vis andre halvår" on half 1).
QString SwitchHalfCaption(int half, int language);

// The summary's row captions "I dag:", "Denne uken:" and "Periode:", and the captions of its
// period's dates "Fra" and "Til", in the language.
QString SummaryTodayCaption(int language);
QString SummaryWeekCaption(int language);
QString SummaryPeriodCaption(int language);
QString PeriodFromCaption(int language);
QString PeriodToCaption(int language);

// The name of the user filter meaning all users in the language.
QString AllUsersText(int language);

} // namespace linjemon
