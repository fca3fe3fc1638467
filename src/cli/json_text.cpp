/*
 * Turns text and numbers into JSON literals, which the reports join by hand.
 */
#include "cli/json_text.h"

#include <charconv>
#include <cmath>

namespace linjemon {

QString JsonString(const QString &s)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + u'"';
}

QString JsonNumber(double v)
{
    if (!std::isfinite(v))
        return QStringLiteral("0");
    // Below 1e15 a whole double fits qint64 exactly, so 3.0 prints as "3". Other values take the
    // shortest form from to_chars.
    if (v == std::trunc(v) && std::fabs(v) < 1e15)
        return QString::number(static_cast<qint64>(v));
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return QString::fromLatin1(buf, res.ptr - buf);
}

} // namespace linjemon
