#include "texts/volume_text.h"

#include "texts/messages.h"

#include <QLocale>

#include <cmath>

namespace linjemon {

namespace {

// `value` with `decimals` decimals, rounded half up, with a decimal comma. Whole numbers of
// tenths or hundredths are counted exactly, so no value is shown one step too low.
QString decimalComma(quint64 units, int decimals)
{
    const quint64 scale = decimals == 1 ? 10 : 100;
    return QString::number(units / scale) + u',' + QString::number(units % scale).rightJustified(decimals, u'0');
}

} // namespace

QString VolumeText(quint64 bytes)
{
    // Tenths of MB are 10^5 bytes, hundredths of GB 10^7 bytes; rounded without adding first,
    // so that the largest counts do not wrap round to nothing.
    const quint64 tenthsMB = bytes / 100000 + (bytes % 100000 >= 50000 ? 1 : 0);
    if (tenthsMB < 10000)
        return decimalComma(tenthsMB, 1) + QStringLiteral(" MB");
    const quint64 hundredthsGB = bytes / 10000000 + (bytes % 10000000 >= 5000000 ? 1 : 0);
    return decimalComma(hundredthsGB, 2) + QStringLiteral(" GB");
}

QString GigabyteText(double gigabytes)
{
    if (!std::isfinite(gigabytes))
        gigabytes = 0;
    const bool negative = gigabytes < 0;
    const quint64 hundredths = quint64(std::llround(std::fabs(gigabytes) * 100));
    return (negative && hundredths > 0 ? QStringLiteral("-") : QString()) + decimalComma(hundredths, 2);
}

QString SessionToolTipText(int language, qint64 seconds, bool volumeKnown, quint64 rx, quint64 tx)
{
    seconds = std::max<qint64>(0, seconds);
    const QString time = QStringLiteral("%1:%2:%3")
                             .arg(seconds / 3600)
                             .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                             .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    QString text = In(language).translate("Volume", "Linjemon - online %1").arg(time);
    if (volumeKnown)
        text += u'\n'
            + In(language).translate("Volume", "Received %1, sent %2").arg(VolumeText(rx), VolumeText(tx));
    return text;
}

QString VolumeHeadline(const QDate &date, int language)
{
    const QLocale locale = LocaleOf(LanguageOrNorwegian(language));
    return In(language).translate("Volume", "Data volume - %1").arg(locale.toString(date, QStringLiteral("d.MMMM yyyy")));
}

QStringList VolumeColumnTitles(int language)
{
    return {In(language).translate("Volume", "Received"), In(language).translate("Volume", "Sent"),
            In(language).translate("Volume", "Total")};
}

} // namespace linjemon
