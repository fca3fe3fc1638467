#include "storage/number_text.h"

#include "storage/text_file.h"

#include <charconv>
#include <limits>

namespace linjemon {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a decimal amount from the start of `text`; `used` is the count of characters taken and
// `digits` the count of digits among them.
double readDecimal(QByteArrayView text, qsizetype &used, int &digits)
{
    qsizetype i = 0;
    digits = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        qsizetype j = i + 1;
        int fracDigits = 0;
        while (j < text.size() && isDigit(text[j])) {
            ++j;
            ++fracDigits;
        }
        if (digits > 0 || fracDigits > 0) {
            i = j;
            digits += fracDigits;
        }
    }
    used = digits > 0 ? i : 0;
    if (digits == 0)
        return 0;
    // from_chars wants a point, no plus sign and no trailing point.
    char buf[80];
    qsizetype n = 0;
    for (qsizetype k = 0; k < i && n < qsizetype(sizeof buf); ++k) {
        const char c = text[k];
        if (c == '+')
            continue;
        buf[n++] = c == ',' ? '.' : c;
    }
    if (n > 0 && buf[n - 1] == '.')
        --n;
    double value = 0;
    std::from_chars(buf, buf + n, value);
    return value;
}

} // namespace

double DecimalPrefix(QByteArrayView text)
{
    qsizetype used = 0;
    int digits = 0;
    return readDecimal(text, used, digits);
}

double DecimalPrefix(const QString &text)
{
    return DecimalPrefix(QByteArrayView(toCp1252(text)));
}

bool IsWholeDecimal(QByteArrayView text)
{
    qsizetype used = 0;
    int digits = 0;
    readDecimal(text, used, digits);
    return digits > 0 && used == text.size();
}

std::optional<int> WholeNumber(QByteArrayView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    long long v = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return std::nullopt;
        v = v * 10 + (text[i] - '0');
        if (v > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    return static_cast<int>(negative ? -v : v);
}

std::optional<int> WholeNumber(const QString &text)
{
    return WholeNumber(QByteArrayView(toCp1252(text)));
}

int FixedDigits(QByteArrayView text, qsizetype from, int count)
{
    if (from < 0 || from + count > text.size())
        return -1;
    int v = 0;
    for (int k = 0; k < count; ++k) {
        const char c = text[from + k];
        if (!isDigit(c))
            return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

} // namespace linjemon
