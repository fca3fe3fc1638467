#pragma once
// The data volume of the summary's periods: today, this week, this month, this year and the
// chosen internet period, received and sent, from the volume file `lm.vol`. A Segment counts on
// the date it began, as its time does in the summary.

#include "reports/summary_figures.h"
#include "storage/volume_file.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <array>

namespace linjemon {

struct VolumeFigures {
    bool readable = true;         // the volume file could be read (a missing one reads as empty)
    bool periodChosen = false;    // the internet box has a period
    std::array<quint64, 5> rx {}; // SummaryRow order
    std::array<quint64, 5> tx {};
};

// Over the lines of the internet track in `volumeFile` (the bytes of lm.vol); `user` is the
// user field to match, empty for all users; `periodTexts` the six chosen-period texts.
VolumeFigures ComputeVolumeFigures(QByteArrayView volumeFile, const QDate &today, const QByteArray &user,
                                   const std::array<QString, 6> &periodTexts);
VolumeFigures ReadVolumeFigures(const QString &dataDir, const QDate &today, const QByteArray &user,
                                const std::array<QString, 6> &periodTexts);

// The bytes received and sent on the internet track from `first` to `last` (yyyymmdd), all
// users; nothing known when the file has no line of the track at all.
struct VolumeTotal {
    quint64 rx = 0;
    quint64 tx = 0;
    bool any = false; // the file has volume lines
};
VolumeTotal VolumeBetween(QByteArrayView volumeFile, int first, int last);

// The volume lines of a file by Segment: track, date, start and user (its letter case aside).
class VolumeIndex {
public:
    VolumeIndex() = default;
    explicit VolumeIndex(QByteArrayView volumeFile);
    // There is a volume file (its Segments may be none).
    bool present() const { return m_present; }
    const VolumeLine *find(Track track, int date, int startSeconds, QByteArrayView user) const;

private:
    static QByteArray key(Track track, int date, int startSeconds, QByteArrayView user);
    bool m_present = false;
    QHash<QByteArray, VolumeLine> m_lines;
};
// The index of the data directory's lm.vol; not present when there is none or it cannot be
// read, and then, when `error` is given, the reason of a file that is there but cannot be read
// ("cannot read …/lm.vol: it is not a regular file"), empty for a missing one.
VolumeIndex ReadVolumeIndex(const QString &dataDir, QString *error = nullptr);

} // namespace linjemon
