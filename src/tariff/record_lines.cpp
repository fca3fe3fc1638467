#include "tariff/record_lines.h"

#include "storage/text_file.h"

namespace linjemon {

QByteArray RecordHead(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyyMMdd HHmmss")).toLatin1();
}

QByteArray UserField(const QString &user, const QString &fallback)
{
    QString u = user.isEmpty() ? fallback : user;
    u.replace(QLatin1Char(' '), QChar(0xA0));
    return toCp1252(u);
}

namespace {

// A tariff text copied into a record line holds no space, so the line keeps its fields.
QByteArray tariffText(const QString &text)
{
    QByteArray b = toCp1252(text);
    b.replace(' ', QByteArray());
    return b.isEmpty() ? QByteArrayLiteral("0") : b;
}

QByteArray buildLine(const QByteArray &head, const QDateTime &segmentStart, int band,
                     const Tariff &tariff, bool net, const QDateTime &now, const QByteArray &user)
{
    const QDateTime end = now < segmentStart ? segmentStart : now;
    QByteArray line;
    line.reserve(64);
    line.append(head);
    line.append(' ');
    line.append(end.toString(QStringLiteral("HHmmss")).toLatin1());
    if (band < 1 || band > 4) {
        line.append(net ? " 0 0 0 0 " : " 0 0 0 ");
    } else {
        const BandRecord &b = tariff.bands[band - 1];
        line.append(' ');
        line.append(QByteArray::number(b.tick));
        line.append(' ');
        line.append(FormatPrice(b.price));
        line.append(' ');
        line.append(tariffText(tariff.startCost));
        line.append(' ');
        if (net) {
            line.append(tariffText(tariff.freeMinutes));
            line.append(' ');
        }
    }
    line.append(user);
    return line;
}

} // namespace

QByteArray BuildPhoneRecord(const TrackState &track, int band, const Tariff &phone,
                            const QDateTime &now, const QByteArray &userField)
{
    return buildLine(track.head, track.segmentStart, band, phone, false, now, userField);
}

QByteArray BuildNetRecord(const TrackState &net, const TrackState &phone, int band,
                          const Tariff &provider, const QDateTime &now, const QByteArray &userField)
{
    const TrackState &own = net.head.isEmpty() ? phone : net;
    return buildLine(own.head, own.segmentStart, band, provider, true, now, userField);
}

} // namespace linjemon
