#pragma once
// Texts of the reports that depend on the program's language (1 Norwegian, 2 Swedish,
// 3 Danish; any other code shows the Norwegian texts the windows are designed with). Day and
// month names come from the locale of the program's language, never from the system's.

#include "reports/log_reading.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace linjemon {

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

// The name of the user filter meaning all users in the language.
QString AllUsersText(int language);

} // namespace linjemon
