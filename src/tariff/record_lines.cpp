/*
 * Builds the record line of an open Segment. The band number picks the tariff values,
 * BuildRecordLine writes them into their fields, and the end time is never earlier than the
 * Segment start. BuildNetRecord uses the telephone track's head and start until the internet track
 * has a head of its own.
 */
#include "tariff/record_lines.h"

namespace linjemon {

namespace {

QByteArray buildLine(const QByteArray &head, const QDateTime &segmentStart, int band,
                     const Tariff &tariff, bool net, const QDateTime &now, const QByteArray &user)
{
    // A clock set back during the Segment never gives an end before its start.
    const QByteArray endTime = RecordEndTime(now < segmentStart ? segmentStart : now);
    const Track track = net ? Track::Net : Track::Phone;
    // Band 0 means no band holds the moment; it and any value outside 1..4 write "0" into the
    // tick, price, start-cost and free-minutes fields.
    if (band < 1 || band > 4)
        return BuildRecordLine(track, {head, endTime, "0", "0", "0", "0", user});
    // Bands 1..4 are indexes 0..3.
    const BandRecord &b = tariff.bands[band - 1];
    const QByteArray tick = QByteArray::number(b.tick);
    const QByteArray price = FormatPrice(b.price);
    const QByteArray startCost = RecordTariffText(tariff.startCost);
    // Telephone lines get an empty free-minutes field.
    const QByteArray freeMinutes = net ? RecordTariffText(tariff.freeMinutes) : QByteArray();
    return BuildRecordLine(track, {head, endTime, tick, price, startCost, freeMinutes, user});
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
