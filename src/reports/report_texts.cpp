#include "reports/report_texts.h"

#include "texts/messages.h"

#include <array>

namespace linjemon {

namespace {

int lang(int language) { return IsLanguageCode(language) ? language : 1; }

} // namespace

// The three locales are made once: every view's headline and every summary reads them.
QLocale LanguageLocale(int language)
{
    static const QLocale norwegian(QLocale::NorwegianBokmal, QLocale::Norway);
    static const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    static const QLocale danish(QLocale::Danish, QLocale::Denmark);
    switch (lang(language)) {
    case 2: return swedish;
    case 3: return danish;
    default: return norwegian;
    }
}

namespace {

QString shortMonthNameOf(const QLocale &locale, int month)
{
    QString name = locale.monthName(month, QLocale::ShortFormat);
    // The headline puts its own point after the day; "16.sep. 1996" would read twice dotted.
    if (name.endsWith(u'.'))
        name.chop(1);
    return name;
}

// "16.sep 1996" appended to `out`, for a valid date of a year of at most four digits.
void appendHeadlineDate(QString &out, const QDate &date, const QString &month)
{
    const int day = date.day();
    if (day >= 10)
        out += QLatin1Char(char('0' + day / 10));
    out += QLatin1Char(char('0' + day % 10));
    out += u'.';
    out += month;
    out += u' ';
    const int year = date.year();
    for (int unit = 1000; unit >= 1; unit /= 10)
        out += QLatin1Char(char('0' + year / unit % 10));
}

bool plainYear(const QDate &date)
{
    return date.isValid() && date.year() >= 1 && date.year() <= 9999;
}

} // namespace

QString ShortMonthName(int month, int language)
{
    // The twelve names of each language are looked up once.
    static const auto names = [] {
        std::array<std::array<QString, 12>, 3> table;
        for (int l = 1; l <= 3; ++l)
            for (int m = 1; m <= 12; ++m)
                table[l - 1][m - 1] = shortMonthNameOf(LanguageLocale(l), m);
        return table;
    }();
    if (month < 1 || month > 12)
        return shortMonthNameOf(LanguageLocale(language), month);
    return names[lang(language) - 1][month - 1];
}

QString HeadlineDate(const QDate &date, int language)
{
    if (!plainYear(date))
        return QStringLiteral("%1.%2 %3").arg(date.day()).arg(ShortMonthName(date.month(), language)).arg(date.year(), 4, 10, QLatin1Char('0'));
    // Built in one string: every view makes two of these each time it is computed.
    const QString month = ShortMonthName(date.month(), language);
    QString out;
    out.reserve(month.size() + 8);
    appendHeadlineDate(out, date, month);
    return out;
}

QString PeriodHeadline(const DateRange &range, int language)
{
    if (!plainYear(range.first) || !plainYear(range.last))
        return HeadlineDate(range.first, language) + QStringLiteral(" - ") + HeadlineDate(range.last, language);
    const QString firstMonth = ShortMonthName(range.first.month(), language);
    const QString lastMonth = ShortMonthName(range.last.month(), language);
    QString out;
    out.reserve(firstMonth.size() + lastMonth.size() + 19);
    appendHeadlineDate(out, range.first, firstMonth);
    out += QLatin1String(" - ");
    appendHeadlineDate(out, range.last, lastMonth);
    return out;
}

QString MeasureCaption(Measure measure, int language)
{
    switch (measure) {
    case Measure::PhoneCost: return QStringLiteral("Telefonkostnad");
    case Measure::NetCost: return QStringLiteral("Internetkostnad");
    case Measure::Time: break;
    }
    return InLanguage(language, u"Tidsforbruk", u"Tidsförbrukning", u"Tidsforbrug");
}

QString TrendLegend(Measure measure, int language)
{
    const int number = measure == Measure::Time ? 4 : measure == Measure::PhoneCost ? 5 : 6;
    return MessageText(lang(language), number);
}

QString AverageLegend(int language)
{
    return InLanguage(language, u"Gjennomsnitt", u"Genomsnitt", u"Gennemsnit");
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
