#include "reports/report_texts.h"

#include "reports/log_reading.h"
#include "storage/number_text.h"
#include "texts/messages.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace linjemon {

namespace {

int lang(int language) { return IsLanguageCode(language) ? language : 1; }

} // namespace

// The languages' locales are made once: every view's headline and every summary reads them.
QLocale LanguageLocale(int language)
{
    static const QList<QLocale> locales = [] {
        QList<QLocale> all;
        for (Language l : Languages())
            all.append(LocaleOf(l));
        return all;
    }();
    return locales.value(Languages().indexOf(LanguageOrNorwegian(language)), locales.first());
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
        QList<std::array<QString, 12>> table;
        for (Language l : Languages()) {
            std::array<QString, 12> row;
            for (int m = 1; m <= 12; ++m)
                row[size_t(m - 1)] = shortMonthNameOf(LocaleOf(l), m);
            table.append(row);
        }
        return table;
    }();
    const qsizetype row = Languages().indexOf(LanguageOrNorwegian(language));
    if (month < 1 || month > 12 || row < 0)
        return shortMonthNameOf(LanguageLocale(language), month);
    return names[row][size_t(month - 1)];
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
    case Measure::PhoneCost: return In(language).translate("ReportTexts", "Phone cost");
    case Measure::NetCost: return In(language).translate("ReportTexts", "Internet cost");
    case Measure::Time: break;
    }
    return In(language).translate("ReportTexts", "Time online");
}

QString TrendLegend(Measure measure, int language)
{
    const MessageId id = measure == Measure::Time ? MessageId::TotalTime : measure == Measure::PhoneCost ? MessageId::TotalPhoneCost
                                                                                                         : MessageId::TotalInternetCost;
    return MessageText(lang(language), id);
}

QString AverageLegend(int language)
{
    return In(language).translate("ReportTexts", "Average");
}

QString SummaryTodayCaption(int language) { return In(language).translate("ReportTexts", "Today:"); }

QString SummaryWeekCaption(int language)
{
    return In(language).translate("ReportTexts", "This week:");
}

QString SummaryPeriodCaption(int language) { return In(language).translate("ReportTexts", "Period:"); }

QString PeriodFromCaption(int language) { return In(language).translate("ReportTexts", "From"); }

QString PeriodToCaption(int language) { return In(language).translate("ReportTexts", "To"); }

QStringList WeekRowTitles(int language)
{
    // The rows' titles carry the padding that sets them off from the grid.
    const Words words = In(language);
    return {words.translate("ReportTexts", "Monday  "), words.translate("ReportTexts", "Tuesday  "),
            words.translate("ReportTexts", "Wednesday  "), words.translate("ReportTexts", "Thursday  "),
            words.translate("ReportTexts", "Friday  "), words.translate("ReportTexts", "Saturday  "),
            words.translate("ReportTexts", "Sunday  ")};
}

QString SumRowTitle() { return QStringLiteral("    Sum"); }

// The months' row titles carry the padding that sets them off from the grid.
QStringList HalfYearRowTitles(int language, int half)
{
    const Words words = In(language);
    if (half == 2)
        return {words.translate("ReportTexts", "July "), words.translate("ReportTexts", "August "),
                words.translate("ReportTexts", "September "), words.translate("ReportTexts", "October "),
                words.translate("ReportTexts", "November "), words.translate("ReportTexts", "December ")};
    return {words.translate("ReportTexts", "January  "), words.translate("ReportTexts", "February  "),
            words.translate("ReportTexts", "March  "), words.translate("ReportTexts", "April  "),
            words.translate("ReportTexts", "May  "), words.translate("ReportTexts", "June  ")};
}

QString SwitchHalfCaption(int half, int language)
{
    return MessageText(lang(language), half == 1 ? MessageId::ShowSecondHalf : MessageId::ShowFirstHalf);
}

QString AllUsersText(int language) { return AllUsersName(lang(language)); }

namespace {

QString padLeft9(const QString &s)
{
    return s.size() >= 9 ? s : QString(9 - s.size(), u' ') + s;
}

} // namespace

QString FormatDuration(qint64 n)
{
    if (n == 0)
        return {};
    const qint64 h = n / 3600;
    const int m = static_cast<int>(n % 3600 / 60);
    const int s = static_cast<int>(n % 60);
    QString text;
    if (h > 0)
        text = QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
    else if (m > 0)
        text = QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
    else
        text = QString::number(s);
    return padLeft9(text);
}

QString FormatAmount(double x)
{
    if (x == 0)
        return {};
    return padLeft9(FixedTwoDecimals(x));
}

// Amounts are rounded as by hand: a half øre away from zero. The value is taken in øre and
// nudged away from zero by a trillionth of itself before rounding, so that the noise the binary
// arithmetic leaves in the last bits (2.675 is stored as 2.67499999..., 3 * 0.145 comes out as
// 0.43499999...) never decides the last øre. The nudge lies far above that noise (a few parts in
// 10^16 per step, even over thousands of summed lines) and far below any difference an amount
// can really have: it moves 10^8 kroner by a hundredth of an øre.
// to_chars never follows the process locale.
QString FixedTwoDecimals(double x)
{
    char buf[400];
    if (!std::isfinite(x)) {
        const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 2);
        return QString::fromLatin1(buf, res.ec == std::errc() ? res.ptr - buf : 0);
    }
    constexpr double kNoise = 1e-12;
    const double ore = x * 100.0;
    const double rounded = std::round(ore + std::copysign(std::abs(ore) * kNoise, ore));
    const auto res = std::to_chars(buf, buf + sizeof buf, std::abs(rounded), std::chars_format::fixed, 0);
    QString digits = QString::fromLatin1(buf, res.ec == std::errc() ? res.ptr - buf : 0);
    if (digits.size() < 3)
        digits = QString(3 - digits.size(), u'0') + digits;
    digits.insert(digits.size() - 2, u',');
    return std::signbit(rounded) ? QLatin1Char('-') + digits : digits;
}

qint64 ParseDuration(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    const QString t = text.mid(i);
    const auto num = [](const QString &s) -> qint64 {
        bool ok = false;
        const qint64 v = s.toLongLong(&ok);
        return ok ? v : 0;
    };
    const qsizetype n = t.size();
    if (n == 0)
        return 0;
    if (n <= 2)
        return num(t);
    const qint64 seconds = num(t.right(2));
    if (n >= 6) {
        const qsizetype lastColon = t.lastIndexOf(u':');
        const qsizetype firstColon = t.indexOf(u':');
        const qint64 minutes = lastColon >= 2 ? num(t.mid(lastColon - 2, 2)) : 0;
        const qint64 hours = firstColon >= 0 ? num(t.left(firstColon)) : 0;
        return hours * 3600 + minutes * 60 + seconds;
    }
    const qsizetype colon = t.indexOf(u':');
    const qint64 minutes = colon >= 0 ? num(t.left(colon)) : 0;
    return minutes * 60 + seconds;
}

double ParseAmount(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    return DecimalPrefix(t);
}

qint64 RoundWhole(double v)
{
    // A hand-edited log can give absurd figures (a price of 10^58): they stop at a bound far
    // beyond any real one, which leaves room for the arithmetic of the scales built on them.
    constexpr double kBound = 1e15;
    if (std::isnan(v))
        return 0;
    return static_cast<qint64>(std::nearbyint(std::clamp(v, -kBound, kBound)));
}

qint64 RoundUpTo(qint64 v, qint64 step)
{
    if (step <= 0)
        return v;
    const qint64 q = v / step + (v % step > 0 ? 1 : 0);
    return q * step;
}

} // namespace linjemon
