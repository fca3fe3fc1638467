#pragma once
// JSON written by hand, so that the keys keep their documented order.

#include <QString>

namespace linjemon {

// A string with its quotes, escaped as JSON requires.
QString JsonString(const QString &text);
// A number: whole numbers without a fraction, others in the shortest form that reads back to
// the same double; a value that is no finite number as 0.
QString JsonNumber(double value);

} // namespace linjemon
