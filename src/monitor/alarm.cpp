#include "monitor/alarm.h"

#include "texts/messages.h"

#include <QStringList>

namespace linjemon {

AlarmState ArmAlarm(const AlarmSettings &settings, const QDateTime &reference)
{
    AlarmState state;
    state.armed = settings.firstOn;
    state.intervalMinutes = settings.firstMinutes;
    state.reference = reference;
    return state;
}

AlarmState ResumeAlarm(const AlarmSettings &settings, const QDateTime &sessionStart, const QDateTime &now)
{
    AlarmState state = ArmAlarm(settings, sessionStart);
    const qint64 elapsed = sessionStart.secsTo(now);
    const qint64 first = qint64(settings.firstMinutes) * 60;
    if (!state.armed || elapsed < first)
        return state; // the first alarm is still to come, from the Session start
    if (!settings.repeatOn) {
        state.armed = false;
        return state;
    }
    // The repeats fall at first + k * repeat (k >= 1): the reference is the last of the schedule
    // not after `now`, so the next one lies after it.
    const int repeatMinutes = qMax(1, settings.repeatMinutes);
    const qint64 repeat = qint64(repeatMinutes) * 60;
    const qint64 passed = (elapsed - first) / repeat;
    state.reference = sessionStart.addSecs(first + passed * repeat);
    state.intervalMinutes = repeatMinutes;
    return state;
}

AlarmFire CheckAlarm(AlarmState &state, const AlarmSettings &settings, const QDateTime &now,
                     const QDateTime &sessionStart)
{
    AlarmFire fire;
    if (!state.armed)
        return fire;
    // Whole seconds since the reference. A whole count (not the time of day) so that an
    // interval of a day or more is still reached.
    const qint64 elapsed = state.reference.secsTo(now);
    if (elapsed < qint64(state.intervalMinutes) * 60)
        return fire;

    state.reference = now;
    state.armed = false;
    state.waiting = true;

    fire.fired = true;
    fire.soundChoice = settings.soundChoice;
    fire.soundCount = settings.soundCount;
    fire.box = settings.boxOn;
    fire.boxSeconds = settings.boxSeconds;
    fire.onlineSeconds = qMax<qint64>(0, sessionStart.secsTo(now));
    return fire;
}

void RearmAlarm(AlarmState &state, const AlarmSettings &settings)
{
    state.waiting = false;
    if (settings.repeatOn) {
        state.intervalMinutes = settings.repeatMinutes;
        state.armed = true;
    }
}

QString DurationText(qint64 seconds, int languageCode)
{
    const qint64 ofDay = ((seconds % 86400) + 86400) % 86400;
    const int values[3] = {int(ofDay / 3600), int(ofDay % 3600 / 60), int(ofDay % 60)};
    QStringList parts;
    for (int i = 0; i < 3; ++i) {
        const int v = values[i];
        if (v == 0)
            continue;
        // Messages 31/32 hour, 33/34 minute, 35/36 second: singular, then plural.
        const int word = 31 + 2 * i + (v == 1 ? 0 : 1);
        parts.append(QString::number(v) + QLatin1Char(' ') + MessageText(languageCode, word));
    }
    switch (parts.size()) {
    case 3:
        return parts[0] + QStringLiteral(", ") + parts[1] + QStringLiteral(" og ") + parts[2];
    case 2:
        return parts[0] + QStringLiteral(" og ") + parts[1];
    case 1:
        return parts[0];
    default:
        return QString();
    }
}

} // namespace linjemon
