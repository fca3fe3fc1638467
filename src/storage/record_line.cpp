#include "storage/record_line.h"

#include "storage/settings_file.h"
#include "storage/text_file.h"

#include <algorithm>
#include <charconv>

namespace linjemon {

namespace {

// "hhnnss" as seconds of the day, or -1.
int timeSeconds(QByteArrayView t)
{
    if (t.size() != 6)
        return -1;
    const int h = FixedDigits(t, 0, 2);
    const int m = FixedDigits(t, 2, 2);
    const int s = FixedDigits(t, 4, 2);
    if (h < 0 || m < 0 || s < 0 || h > 23 || m > 59 || s > 59)
        return -1;
    return h * 3600 + m * 60 + s;
}

// Two digits at p as a number; above 99 when one of them is not a digit.
inline unsigned twoDigits(const char *p)
{
    const unsigned a = static_cast<unsigned char>(p[0]) - unsigned('0');
    const unsigned b = static_cast<unsigned char>(p[1]) - unsigned('0');
    return a > 9 || b > 9 ? 100u : a * 10 + b;
}

// The "hhnnss" field at p (six characters) as seconds of the day, and its hhmm; false when it
// is not a time of day.
inline bool readTime(const char *p, int &seconds, int &hhmm)
{
    const unsigned h = twoDigits(p), m = twoDigits(p + 2), s = twoDigits(p + 4);
    if (h > 23 || m > 59 || s > 59)
        return false;
    seconds = int(h * 3600 + m * 60 + s);
    hhmm = int(h * 100 + m);
    return true;
}

// A field of nothing but 1 to 9 digits as its number, or -1 (the caller then takes the general
// rule, which gives the same for such a field).
inline int plainDigits(QByteArrayView f)
{
    if (f.isEmpty() || f.size() > 9)
        return -1;
    int v = 0;
    for (const char c : f) {
        const unsigned d = static_cast<unsigned char>(c) - unsigned('0');
        if (d > 9)
            return -1;
        v = v * 10 + int(d);
    }
    return v;
}

// DecimalPrefix of a field. An amount of at most 15 digits is read here: its digits as a whole
// number and a power of ten are both exact doubles, so their quotient is the correctly rounded
// value, which is what DecimalPrefix gives too. Anything longer goes to DecimalPrefix.
inline double decimalField(QByteArrayView f)
{
    static constexpr double kTen[16] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char *p = f.data();
    const char *const end = p + f.size();
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+'))
        ++p;
    long long mantissa = 0;
    int digits = 0, fraction = 0;
    for (; p != end && unsigned(static_cast<unsigned char>(*p) - '0') <= 9; ++p, ++digits)
        mantissa = digits < 18 ? mantissa * 10 + (*p - '0') : mantissa;
    if (p != end && (*p == '.' || *p == ',')) {
        for (++p; p != end && unsigned(static_cast<unsigned char>(*p) - '0') <= 9; ++p, ++fraction)
            mantissa = digits + fraction < 18 ? mantissa * 10 + (*p - '0') : mantissa;
    }
    if (digits + fraction == 0)
        return 0;
    if (digits + fraction > 15)
        return DecimalPrefix(f);
    const double value = double(mantissa) / kTen[fraction];
    return negative ? -value : value;
}

// A field of a record line: where it starts and its length. Left unset until the line is split.
struct Field {
    const char *at;
    qsizetype size;
};

// Splits a line at its spaces into at most 9 fields (the ninth holds the rest); returns the count.
// The fields are a few characters long, so a plain loop beats a library search per field. A line
// with spaces after its date and both times has those three fields at fixed places: when one of
// them holds a space after all, it is not digits, and the line is skipped all the same.
inline int splitFields(QByteArrayView line, Field (&fields)[9])
{
    const char *const begin = line.data();
    const char *const end = begin + line.size();
    const char *from = begin;
    int count = 0;
    if (line.size() >= 23 && begin[8] == ' ' && begin[15] == ' ' && begin[22] == ' ') {
        fields[0] = {begin, 8};
        fields[1] = {begin + 9, 6};
        fields[2] = {begin + 16, 6};
        from = begin + 23;
        count = 3;
    }
    for (const char *p = from; p != end && count < 8; ++p) {
        if (*p == ' ') {
            fields[count++] = {from, p - from};
            from = p + 1;
        }
    }
    fields[count++] = {from, end - from};
    return count;
}

} // namespace

bool ParseRecordLine(QByteArrayView line, Track track, RecordFields &out)
{
    // One pass splits the line; a missing field repeats the last one present. A line shorter
    // than a date has no date field.
    if (line.size() < 8)
        return false;
    Field fields[9];
    const int count = splitFields(line, fields);
    auto field = [&](int n) {
        const Field &f = fields[std::min(n, count) - 1];
        return QByteArrayView(f.at, f.size);
    };

    const QByteArrayView date = field(1);
    if (date.size() != 8)
        return false;
    const unsigned century = twoDigits(date.data()), yy = twoDigits(date.data() + 2);
    const unsigned month = twoDigits(date.data() + 4);
    const unsigned day = twoDigits(date.data() + 6);
    if (century > 99 || yy > 99 || month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    const int year = int(century * 100 + yy);
    int start = 0, end = 0, startHhmm = 0, endHhmm = 0;
    if (field(2).size() != 6 || field(3).size() != 6 || !readTime(field(2).data(), start, startHhmm)
        || !readTime(field(3).data(), end, endHhmm))
        return false;
    int tick = plainDigits(field(4));
    if (tick < 0) {
        const auto whole = WholeNumber(field(4));
        if (!whole || *whole < 0)
            return false;
        tick = *whole;
    }

    out.date = year * 10000 + int(month) * 100 + int(day);
    out.month = int(month);
    out.day = int(day);
    out.startSeconds = start;
    out.endSeconds = end;
    out.startHhmm = startHhmm;
    out.tick = tick;
    out.price = decimalField(field(5));
    out.startCost = decimalField(field(6));
    if (track == Track::Net) {
        // Free minutes are a whole number; anything else counts as far as it converts. More
        // than ten million minutes (far beyond any month) is taken as ten million, so that the
        // seconds of the allowance stay within range.
        const int plain = plainDigits(field(7));
        if (plain >= 0) {
            out.freeMinutes = std::min(plain, 10000000);
        } else {
            const auto whole = WholeNumber(field(7));
            const double free = whole.has_value() ? double(*whole) : DecimalPrefix(field(7));
            out.freeMinutes = static_cast<int>(std::clamp(free, -1.0e7, 1.0e7));
        }
        out.user = field(8);
    } else {
        out.freeMinutes = 0;
        out.user = field(7);
    }
    return true;
}

int RecordSeconds(QByteArrayView start, QByteArrayView end)
{
    const int a = timeSeconds(start);
    const int b = timeSeconds(end);
    if (a < 0 || b < 0)
        return 0;
    return RecordSeconds(a, b);
}

QByteArrayView RecordDateField(QByteArrayView line)
{
    return NthField(line, 1, ' ');
}

QByteArrayView RecordUser(QByteArrayView line, Track track)
{
    return NthField(line, UserFieldNumber(track), ' ');
}

QByteArray RecordHead(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyyMMdd HHmmss")).toLatin1();
}

QByteArray RecordEndTime(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("HHmmss")).toLatin1();
}

QByteArray UserField(const QString &user, const QString &fallback)
{
    QString u = user.isEmpty() ? fallback : user;
    u.replace(QLatin1Char(' '), QChar(0xA0));
    return toCp1252(u);
}

QByteArray FormatPrice(double price)
{
    // to_chars never follows the process locale, so the point is always a point here.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, price, std::chars_format::fixed, 5);
    QByteArray s(buf, res.ec == std::errc() ? res.ptr - buf : 0);
    if (const qsizetype dot = s.indexOf('.'); dot >= 0)
        s[dot] = ',';
    while (!s.isEmpty() && s.endsWith('0'))
        s.chop(1);
    return s;
}

QByteArray RecordTariffText(const QString &text)
{
    QByteArray b = toCp1252(text);
    b.replace(' ', QByteArray());
    return b.isEmpty() ? QByteArrayLiteral("0") : b;
}

QByteArray BuildRecordLine(Track track, const RecordLineTexts &f)
{
    QByteArray line;
    line.reserve(64);
    line.append(f.head);
    line.append(' ');
    line.append(f.end);
    line.append(' ');
    line.append(f.tick);
    line.append(' ');
    line.append(f.price);
    line.append(' ');
    line.append(f.startCost);
    line.append(' ');
    if (track == Track::Net) {
        line.append(f.freeMinutes);
        line.append(' ');
    }
    line.append(f.user);
    return line;
}

namespace {

constexpr qsizetype kHeadSize = 15;            // "yyyymmdd hhnnss"
constexpr qsizetype kTailFrom = kHeadSize + 8; // after " hhnnss "

} // namespace

std::optional<SegmentKey> RecordSegmentKey(QByteArrayView line)
{
    if (line.size() < kTailFrom || line[kHeadSize] != ' ')
        return std::nullopt;
    return SegmentKey {line.first(kHeadSize), line.sliced(kTailFrom)};
}

bool RecordsSegment(QByteArrayView line, const SegmentKey &key)
{
    return line.size() >= kTailFrom && compareFolded(line.sliced(kTailFrom), key.tail) == 0;
}

} // namespace linjemon
