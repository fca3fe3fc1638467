#include "reports/report_texts.h"

#include "admin/messages.h"

namespace linjemon {

namespace {

int lang(int language) { return IsLanguageCode(language) ? language : 1; }

// Picks the text of the language from a Norwegian/Swedish/Danish triple.
QString pick(int language, const char16_t *no, const char16_t *sv, const char16_t *da)
{
    switch (lang(language)) {
    case 2: return QString::fromUtf16(sv);
    case 3: return QString::fromUtf16(da);
    default: return QString::fromUtf16(no);
    }
}

} // namespace

QLocale LanguageLocale(int language)
{
    switch (lang(language)) {
    case 2: return QLocale(QLocale::Swedish, QLocale::Sweden);
    case 3: return QLocale(QLocale::Danish, QLocale::Denmark);
    default: return QLocale(QLocale::NorwegianBokmal, QLocale::Norway);
    }
}

QString ShortMonthName(int month, int language)
{
    QString name = LanguageLocale(language).monthName(month, QLocale::ShortFormat);
    // The headline puts its own point after the day; "16.sep. 1996" would read twice dotted.
    if (name.endsWith(u'.'))
        name.chop(1);
    return name;
}

QString HeadlineDate(const QDate &date, int language)
{
    return QStringLiteral("%1.%2 %3").arg(date.day()).arg(ShortMonthName(date.month(), language)).arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString PeriodHeadline(const DateRange &range, int language)
{
    return HeadlineDate(range.first, language) + QStringLiteral(" - ") + HeadlineDate(range.last, language);
}

QString MeasureCaption(Measure measure, int language)
{
    switch (measure) {
    case Measure::PhoneCost: return QStringLiteral("Telefonkostnad");
    case Measure::NetCost: return QStringLiteral("Internetkostnad");
    case Measure::Time: break;
    }
    return pick(language, u"Tidsforbruk", u"Tidsförbrukning", u"Tidsforbrug");
}

QString TrendLegend(Measure measure, int language)
{
    const int number = measure == Measure::Time ? 4 : measure == Measure::PhoneCost ? 5 : 6;
    return MessageText(lang(language), number);
}

QString AverageLegend(int language)
{
    return pick(language, u"Gjennomsnitt", u"Genomsnitt", u"Gennemsnit");
}

QStringList WeekRowTitles(int language)
{
    const bool swedish = lang(language) == 2;
    return {swedish ? QStringLiteral("Måndag  ") : QStringLiteral("Mandag  "),
            swedish ? QStringLiteral("Tisdag  ") : QStringLiteral("Tirsdag  "),
            QStringLiteral("Onsdag  "),
            QStringLiteral("Torsdag  "),
            QStringLiteral("Fredag  "),
            swedish ? QStringLiteral("Lördag  ") : QStringLiteral("Lørdag  "),
            swedish ? QStringLiteral("Söndag  ") : QStringLiteral("Søndag  ")};
}

QString SumRowTitle() { return QStringLiteral("    Sum"); }

QStringList HalfYearRowTitles(int language, int half)
{
    const int l = lang(language);
    if (half == 2) {
        if (l == 2)
            return {QStringLiteral("Juli "), QStringLiteral("Augusti "), QStringLiteral("September "), QStringLiteral("Oktober "), QStringLiteral("November "), QStringLiteral("December ")};
        if (l == 3)
            return {QStringLiteral("Juli "), QStringLiteral("August "), QStringLiteral("September "), QStringLiteral("Oktober "), QStringLiteral("November "), QStringLiteral("December ")};
        return {QStringLiteral("Juli "), QStringLiteral("August "), QStringLiteral("September "), QStringLiteral("Oktober "), QStringLiteral("November "), QStringLiteral("Desember ")};
    }
    if (l == 2)
        return {QStringLiteral("Januari  "), QStringLiteral("Februari  "), QStringLiteral("Mars  "), QStringLiteral("April  "), QStringLiteral("Maj  "), QStringLiteral("Juni  ")};
    if (l == 3)
        return {QStringLiteral("Januar  "), QStringLiteral("Februar  "), QStringLiteral("Marts  "), QStringLiteral("April  "), QStringLiteral("Maj  "), QStringLiteral("Juni  ")};
    return {QStringLiteral("Januar  "), QStringLiteral("Februar  "), QStringLiteral("Mars  "), QStringLiteral("April  "), QStringLiteral("Mai  "), QStringLiteral("Juni  ")};
}

QString SwitchHalfCaption(int half, int language)
{
    return MessageText(lang(language), half == 1 ? 3 : 2);
}

QString AllUsersText(int language) { return AllUsersName(lang(language)); }

} // namespace linjemon
