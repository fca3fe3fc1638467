#pragma once
// Conversions of the number texts found in the Settings file and the Usage logs. They never
// depend on the system locale: a decimal amount has "," or "." as its decimal sign.

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace linjemon {

// A decimal amount: the first "," counts as ".", and the text is read as far as it converts
// (an optional sign, digits, a point, digits), every digit of it however long the text. Nothing
// convertible gives 0; an amount too large for a double gives an infinity.
double DecimalPrefix(QByteArrayView text);
double DecimalPrefix(const QString &text);

// True when the whole text is a decimal amount in the sense above (at least one digit,
// nothing left over).
bool IsWholeDecimal(QByteArrayView text);

// A whole decimal number filling the whole text (an optional leading "-" or "+", then digits).
std::optional<int> WholeNumber(QByteArrayView text);
std::optional<int> WholeNumber(const QString &text);

// Exactly `count` digits at `text[from]` as a number, or -1 when one of them is not a digit.
int FixedDigits(QByteArrayView text, qsizetype from, int count);

} // namespace linjemon
