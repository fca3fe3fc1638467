/*
 * Sums the received and sent byte counts of the volume file's internet-track lines into the
 * summary's five periods, totals them between two dates for all users, and indexes the lines by
 * Segment for lookup. Each entry point walks the file with ForEachVolumeLine. Every sum goes
 * through addBytes, so a total saturates at the largest quint64 instead of wrapping.
 */
#include "reports/volume_figures.h"

#include "storage/volume_file.h"

namespace linjemon {

namespace {

// A sum of byte counts that stops at the largest count instead of wrapping round: a planted
// file cannot make a month of terabytes read as a few bytes.
void addBytes(quint64 &sum, quint64 n)
{
    // __builtin_add_overflow returns true when the true sum does not fit; the sum is then pinned
    // to all ones and stays there on later additions, e.g. a sum 5 below the maximum plus 10 gives
    // the maximum.
    if (__builtin_add_overflow(sum, n, &sum))
        sum = ~quint64(0);
}

} // namespace

VolumeFigures ComputeVolumeFigures(QByteArrayView volumeFile, const QDate &today, const QByteArray &user,
                                   const std::array<QString, 6> &periodTexts)
{
    const SummaryDates d = MakeSummaryDates(today, periodTexts);
    // Only the third of the summary's periods applies here: the internet period, which fills the
    // fifth row.
    const PeriodNumbers &period = d.periods[2];
    VolumeFigures f;
    f.periodChosen = period.chosen();
    ForEachVolumeLine(volumeFile, [&](const VolumeLine &v) {
        // A non-empty user must equal the line's user field; an empty one takes every user.
        if (v.track != Track::Net || (!user.isEmpty() && v.user != user))
            return;
        const int date = v.date();
        // The flags follow SummaryRow order. A yyyymmdd date such as 19960905 gives 199609 for the
        // month test and 1996 for the year test, so one line can count in several rows at once.
        const bool in[5] = {date == d.today, d.weekFirst <= date && date <= d.weekLast, date / 100 == d.month,
                            date / 10000 == d.year, period.holds(date)};
        for (int i = 0; i < 5; ++i) {
            if (in[i]) {
                addBytes(f.rx[i], v.rx);
                addBytes(f.tx[i], v.tx);
            }
        }
    });
    return f;
}

VolumeFigures ReadVolumeFigures(const QString &dataDir, const QDate &today, const QByteArray &user,
                                const std::array<QString, 6> &periodTexts)
{
    const FileContent file = readDataFile(VolumePath(dataDir));
    VolumeFigures f = ComputeVolumeFigures(file.bytes, today, user, periodTexts);
    // Only an unreadable file clears the flag; the figures are still computed from whatever bytes
    // came back.
    f.readable = file.status != ReadStatus::Unreadable;
    return f;
}

VolumeTotal VolumeBetween(QByteArrayView volumeFile, int first, int last)
{
    VolumeTotal t;
    ForEachVolumeLine(volumeFile, [&](const VolumeLine &v) {
        if (v.track != Track::Net)
            return;
        // Every internet-track line sets it, even one outside the range, so it tells whether the
        // track appears at all.
        t.any = true;
        if (first <= v.date() && v.date() <= last) {
            addBytes(t.rx, v.rx);
            addBytes(t.tx, v.tx);
        }
    });
    return t;
}

VolumeIndex::VolumeIndex(QByteArrayView volumeFile)
    : m_present(true)
{
    ForEachVolumeLine(volumeFile, [&](const VolumeLine &v) {
        // Three two-digit fields at offsets 9, 11 and 13 of the head become seconds, e.g. 14, 05
        // and 30 give 50730.
        const int start = FixedDigits(v.head, 9, 2) * 3600 + FixedDigits(v.head, 11, 2) * 60 + FixedDigits(v.head, 13, 2);
        // QHash::insert replaces an entry with the same key, so of duplicate Segments the last in
        // the file is kept.
        m_lines.insert(key(v.track, v.date(), start, v.user), v);
    });
}

QByteArray VolumeIndex::key(Track track, int date, int startSeconds, QByteArrayView user)
{
    // Fields are joined by spaces, the track as 0 for phone and 1 otherwise, and the user is
    // folded to one case so lookups ignore letter case.
    QByteArray k = QByteArray::number(track == Track::Phone ? 0 : 1) + ' ' + QByteArray::number(date) + ' '
        + QByteArray::number(startSeconds) + ' ';
    for (const char c : user)
        k.append(char(foldCase(static_cast<unsigned char>(c))));
    return k;
}

const VolumeLine *VolumeIndex::find(Track track, int date, int startSeconds, QByteArrayView user) const
{
    const auto it = m_lines.constFind(key(track, date, startSeconds, user));
    // The pointer points into this index's hash and is valid only while the index lives unchanged.
    return it == m_lines.constEnd() ? nullptr : &*it;
}

VolumeIndex ReadVolumeIndex(const QString &dataDir, QString *error)
{
    const FileContent file = readDataFile(VolumePath(dataDir));
    if (error)
        *error = file.status == ReadStatus::Unreadable ? file.error : QString();
    // Only a fully read file gives a present index; the error text is set only for an unreadable
    // one.
    return file.status == ReadStatus::Read ? VolumeIndex(file.bytes) : VolumeIndex();
}

} // namespace linjemon
