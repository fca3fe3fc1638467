#include "storage/number_text.h"

#include "storage/text_file.h"

#include <QVarLengthArray>

#include <charconv>
#include <cmath>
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
    // from_chars wants a point, no plus sign and no trailing point. Every digit counts: a long
    // text is not cut ("000...0001" is 1), and leading zeros are left out.
    QVarLengthArray<char, 80> buf;
    qsizetype k = 0;
    if (text[0] == '-' || text[0] == '+') {
        if (text[0] == '-')
            buf.append('-');
        k = 1;
    }
    while (k + 1 < i && text[k] == '0' && isDigit(text[k + 1]))
        ++k;
    const bool wholePart = text[k] >= '1' && text[k] <= '9'; // not below 1
    for (; k < i; ++k)
        buf.append(text[k] == ',' ? '.' : text[k]);
    if (!buf.isEmpty() && buf.back() == '.')
        buf.removeLast();
    double value = 0;
    const auto res = std::from_chars(buf.data(), buf.data() + buf.size(), value);
    if (res.ec == std::errc::result_out_of_range) // too large, or too small to be told from 0
        value = wholePart ? (buf[0] == '-' ? -HUGE_VAL : HUGE_VAL) : 0.0;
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
