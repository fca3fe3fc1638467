#pragma once
// Data volumes as the user reads them: GB are 10^9 bytes, as operators bill them; below 1 GB
// in MB (10^6 bytes). A decimal comma in every language.

#include <QDate>
#include <QString>
#include <QStringList>

namespace linjemon {

constexpr double kBytesPerGB = 1e9;
constexpr double kBytesPerMB = 1e6;

// "0,0 MB", "12,3 MB", "999,9 MB", "1,00 GB", "12,35 GB": MB with one decimal, GB with two,
// rounded half up.
QString VolumeText(quint64 bytes);

// A number of GB with two decimals and a decimal comma ("5,00").
QString GigabyteText(double gigabytes);

// The tray tooltip while online: the Session's time (h:mm:ss) and, when known, what it
// received and sent so far.
QString SessionToolTipText(int language, qint64 seconds, bool volumeKnown, quint64 rx, quint64 tx);

// The volume report's headline "Datavolum - 11.juni 2024" and its column titles: received,
// sent and total.
QString VolumeHeadline(const QDate &date, int language);
QStringList VolumeColumnTitles(int language);

} // namespace linjemon
