/*
 * Reads and writes the program's data files through POSIX descriptors. openForReading is the one
 * rule for opening: non-blocking, regular files only, at most kMaxDataFileSize bytes, with a
 * missing file told apart from an unreadable one; readDataFile and the line helpers build on it.
 * Every write goes through writeFileAtomicFrom, which fills a randomly named temporary file beside
 * the target, syncs it, renames it over the target and syncs the directory. A replaceable fault
 * hook is asked before and after the fill. The rest converts between Windows-1252 bytes and text
 * and compares bytes under a case fold of that code page.
 */
#include "storage/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace linjemon {

namespace {

// A function-local static, so the hook exists on first use whatever the order of static
// initialisation; it is empty until setWriteFaultHook gives it one.
WriteFaultHook &faultHook()
{
    static WriteFaultHook hook;
    return hook;
}

// The empty text means no fault; anything else is the message of the failure to report.
QString injectedFault(const QString &path)
{
    if (faultHook())
        return faultHook()(path);
    return {};
}

// Reads errno as it stands, so it must be called before any later call can change it; the text is
// "what path: reason".
QString errnoText(const char *what, const QString &path)
{
    return QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(what), path, QString::fromLocal8Bit(std::strerror(errno)));
}

// Unicode code points of the bytes 0x80..0x9F in Windows-1252.
constexpr char16_t kCp1252High[32] = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

} // namespace

void setWriteFaultHook(WriteFaultHook hook)
{
    // An empty hook turns the injected faults off again.
    faultHook() = std::move(hook);
}

// Delegates to the move assignment, which takes the descriptor and leaves -1 behind.
OpenedFile::OpenedFile(OpenedFile &&other) noexcept { *this = std::move(other); }

OpenedFile &OpenedFile::operator=(OpenedFile &&other) noexcept
{
    // Closes its own descriptor before taking the other's, and leaves -1 in the other, so each
    // descriptor is closed by one owner only.
    if (this != &other) {
        if (fd >= 0)
            ::close(fd);
        status = other.status;
        fd = std::exchange(other.fd, -1);
        size = other.size;
        mode = other.mode;
        error = std::move(other.error);
    }
    return *this;
}

OpenedFile::~OpenedFile()
{
    if (fd >= 0)
        ::close(fd);
}

OpenedFile openForReading(const QString &path)
{
    OpenedFile f;
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK keeps a FIFO from holding the open; reads of a regular file are not affected by
    // it.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A dangling symbolic link is as good as missing: writing replaces the link.
        f.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable;
        if (f.status == ReadStatus::Unreadable)
            f.error = errnoText("cannot read", path);
        return f;
    }
    f.fd = fd;
    struct stat st;
    // Starts as Unreadable and becomes Read only when every check passes; the descriptor stays in
    // `f` either way and is closed by its destructor.
    f.status = ReadStatus::Unreadable;
    if (::fstat(fd, &st) != 0)
        f.error = errnoText("cannot read", path);
    else if (!S_ISREG(st.st_mode))
        f.error = QStringLiteral("cannot read %1: it is not a regular file").arg(path);
    else if (st.st_size > kMaxDataFileSize)
        f.error = QStringLiteral("cannot read %1: it is larger than %2 bytes").arg(path).arg(kMaxDataFileSize);
    else
        f.status = ReadStatus::Read;
    f.size = st.st_size;
    // Only the permission bits are kept, so that writeFileAtomicFrom can give them to the file
    // that replaces this one.
    f.mode = st.st_mode & 07777;
    return f;
}

FileContent readDataFile(const QString &path)
{
    FileContent c;
    OpenedFile f = openForReading(path);
    c.status = f.status;
    c.error = f.error;
    if (f.status != ReadStatus::Read)
        return c;
    // The file may grow while it is read: read to its end, within the bound.
    QByteArray data(qsizetype(std::min<qint64>(f.size, kMaxDataFileSize)) + 1, Qt::Uninitialized);
    qsizetype have = 0;
    for (;;) {
        if (have == data.size()) {
            // The buffer already holds kMaxDataFileSize + 1 bytes, so the file has passed the
            // bound while it was read.
            if (have > kMaxDataFileSize) {
                c.status = ReadStatus::Unreadable;
                c.error = QStringLiteral("cannot read %1: it is larger than %2 bytes").arg(path).arg(kMaxDataFileSize);
                return c;
            }
            // Capped at one byte past the bound, so that reaching the cap shows the file to be too
            // large.
            data.resize(std::min<qsizetype>(have * 2 + 4096, kMaxDataFileSize + 1));
        }
        const ssize_t n = ::read(f.fd, data.data() + have, size_t(data.size() - have));
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            c.status = ReadStatus::Unreadable;
            c.error = errnoText("cannot read", path);
            return c;
        }
        have += n;
    }
    data.truncate(have);
    c.bytes = std::move(data);
    return c;
}

QByteArray readFileBytes(const QString &path, bool *readable)
{
    FileContent c = readDataFile(path);
    // `readable` may be null; the bytes are empty whenever the file was not read.
    if (readable)
        *readable = c.status == ReadStatus::Read;
    return std::move(c.bytes);
}

QList<QByteArray> splitLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    // Each view is copied, since it stays valid only during the call.
    forEachSplitLine(bytes, [&lines](QByteArrayView l) { lines.append(QByteArray(l.data(), l.size())); });
    return lines;
}

QList<QByteArray> readLines(const QString &path, bool *readable)
{
    return splitLines(readFileBytes(path, readable));
}

QByteArray joinLines(const QList<QByteArray> &lines)
{
    // Every line gets CR LF, the last included, so the size is known ahead; an empty list gives
    // the empty bytes.
    qsizetype size = 0;
    for (const QByteArray &l : lines)
        size += l.size() + 2;
    QByteArray out;
    out.reserve(size);
    for (const QByteArray &l : lines) {
        out.append(l);
        out.append("\r\n", 2);
    }
    return out;
}

WriteResult writeFileAtomic(const QString &path, const QByteArray &content)
{
    return writeFileAtomic(path, {QByteArrayView(content)});
}

bool writeAll(int fd, QByteArrayView bytes)
{
    // Retries after a short or interrupted write; an interrupted one counts as zero bytes.
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno != EINTR)
            return false;
        done += std::max<ssize_t>(n, 0);
    }
    return true;
}

WriteResult writeFileAtomicFrom(const QString &path, const std::function<bool(int fd)> &fill)
{
    // A fault from the hook fails the write before anything is opened or made.
    if (QString fault = injectedFault(path); !fault.isEmpty())
        return WriteResult::failure(fault);

    // A file that cannot be read is never replaced: what it holds is not known.
    std::optional<unsigned> oldMode;
    {
        // Scoped so that the old descriptor is closed again before the rename.
        const OpenedFile old = openForReading(path);
        if (old.status == ReadStatus::Unreadable)
            return WriteResult::failure(old.error + QStringLiteral("; it is left as it is"));
        if (old.status == ReadStatus::Read)
            oldMode = old.mode;
    }
    const QFileInfo info(path);
    const QString dir = info.absolutePath();
    // ".NAME.xxxxxxxx.tmp" in the target's own directory, as isAtomicTempName recognises it, so
    // the rename stays within one file system. Example: "/d/lm.ini" gives
    // "/d/.lm.ini.00a1b2c3.tmp".
    const QString tmp = QStringLiteral("%1/.%2.%3.tmp")
                            .arg(dir, info.fileName())
                            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    const QByteArray tmpName = QFile::encodeName(tmp);
    // O_EXCL never opens a file that already exists under the temporary name.
    int fd = ::open(tmpName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return WriteResult::failure(errnoText("cannot create", tmp));

    // Must be called while errno still holds the failed step's error; it closes and removes the
    // temporary file, and the target stays as it was.
    auto fail = [&](const char *what) {
        WriteResult r = WriteResult::failure(errnoText(what, path));
        ::close(fd);
        ::unlink(tmpName.constData());
        return r;
    };

    // A file that is replaced keeps its permissions.
    if (oldMode)
        ::fchmod(fd, *oldMode);

    if (!fill(fd))
        return fail("cannot write");
    // The content reaches the disk before the rename makes it the target.
    if (::fsync(fd) != 0)
        return fail("cannot flush");
    if (::close(fd) != 0) {
        WriteResult r = WriteResult::failure(errnoText("cannot close", path));
        ::unlink(tmpName.constData());
        return r;
    }
    // A fault reported after the fill also leaves the target untouched, and the finished temporary
    // file is removed.
    if (QString fault = injectedFault(path); !fault.isEmpty()) {
        ::unlink(tmpName.constData());
        return WriteResult::failure(fault);
    }
    // The rename replaces the target in one step: a reader sees either the old file or the new one
    // whole.
    if (::rename(tmpName.constData(), QFile::encodeName(path).constData()) != 0) {
        WriteResult r = WriteResult::failure(errnoText("cannot replace", path));
        ::unlink(tmpName.constData());
        return r;
    }
    // Make the rename itself durable.
    int dfd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A directory that cannot be opened or synced does not fail the write.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return {};
}

WriteResult writeFileAtomic(const QString &path, std::initializer_list<QByteArrayView> parts)
{
    return writeFileAtomicFrom(path, [parts](int fd) {
        for (const QByteArrayView part : parts) {
            const char *p = part.data();
            qsizetype left = part.size();
            while (left > 0) {
                const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
                if (n < 0) {
                    if (errno == EINTR)
                        continue;
                    return false;
                }
                p += n;
                left -= n;
            }
        }
        return true;
    });
}

WriteResult writeLinesAtomic(const QString &path, const QList<QByteArray> &lines)
{
    return writeFileAtomic(path, joinLines(lines));
}

bool removeFile(const QString &path)
{
    // An unreadable file is refused, by the rule writing keeps; a file that is already missing
    // counts as removed.
    if (openForReading(path).status == ReadStatus::Unreadable)
        return false;
    if (::unlink(QFile::encodeName(path).constData()) == 0)
        return true;
    return errno == ENOENT;
}

bool isAtomicTempName(QStringView name, QString *target)
{
    // ".NAME.xxxxxxxx.tmp", as writeFileAtomic names them.
    constexpr qsizetype kTail = 1 + 8 + 4; // ".xxxxxxxx.tmp"
    // Example ".lm.ini.00a1b2c3.tmp" (20 characters, kTail 13): the hex digits are at 8..15,
    // name[7] must be '.', and the base is the 6 characters from 1, "lm.ini". The minimum length
    // leaves room for a base of at least one character.
    if (name.size() < 1 + 1 + kTail || !name.startsWith(u'.') || !name.endsWith(u".tmp"))
        return false;
    const QStringView hex = name.sliced(name.size() - kTail + 1, 8);
    if (name[name.size() - kTail] != u'.')
        return false;
    // Only lowercase hex digits count, as the 16-base argument produces them.
    for (const QChar c : hex)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    const QStringView base = name.sliced(1, name.size() - 1 - kTail);
    if (base.isEmpty() || base.contains(u'/'))
        return false;
    if (target)
        *target = base.toString();
    return true;
}

QString fromCp1252(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // One byte gives one UTF-16 unit: bytes below 0x80 and from 0xA0 keep their value as a
        // code point, and 0x80..0x9F come from the table.
        d[i] = (c >= 0x80 && c < 0xA0) ? QChar(kCp1252High[c - 0x80]) : QChar(c);
    }
    return out;
}

namespace {

// The byte of one character; '?' for a character Windows-1252 does not have.
char cp1252Byte(char16_t u)
{
    // The reverse of fromCp1252, so that bytes read and written again come out as they were; any
    // unit that is not found, surrogates included, becomes '?'.
    if (u < 0x80 || (u >= 0xA0 && u < 0x100))
        return static_cast<char>(u);
    for (int k = 0; k < 32; ++k)
        if (kCp1252High[k] == u)
            return static_cast<char>(0x80 + k);
    return '?';
}

} // namespace

QByteArray toCp1252(const QString &text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char *d = out.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        d[i] = cp1252Byte(text[i].unicode());
    return out;
}

void appendCp1252(QByteArray &out, QStringView text)
{
    // Grows `out` by one byte for each UTF-16 unit of `text`.
    const qsizetype at = out.size();
    out.resize(at + text.size());
    char *d = out.data() + at;
    for (qsizetype i = 0; i < text.size(); ++i)
        d[i] = cp1252Byte(text[i].unicode());
}

namespace {

unsigned char foldByRule(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return c - 32;
    // Latin-1 lower-case letters lie 32 above their capitals; 0xF7 is the division sign and has
    // none. Example: 0xE9 folds to 0xC9.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 32;
    switch (c) {
    case 0x9A: return 0x8A; // š
    case 0x9C: return 0x8C; // œ
    case 0x9E: return 0x8E; // ž
    case 0xFF: return 0x9F; // ÿ
    default: return c;
    }
}

// Log order compares every line of a log on each commit: the folding is a table look-up.
struct FoldTable {
    unsigned char map[256];
    FoldTable()
    {
        for (int c = 0; c < 256; ++c)
            map[c] = foldByRule(static_cast<unsigned char>(c));
    }
};

// Built once during static initialisation; foldCase and compareFolded only read it.
const FoldTable kFold;

} // namespace

unsigned char foldCase(unsigned char c)
{
    return kFold.map[c];
}

int compareFolded(QByteArrayView a, QByteArrayView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const auto *pa = reinterpret_cast<const unsigned char *>(a.data());
    const auto *pb = reinterpret_cast<const unsigned char *>(b.data());
    for (qsizetype i = 0; i < n; ++i) {
        // Equal bytes skip the look-up. Example "abc" and "ABD": a and b fold equal, then C (0x43)
        // is less than D (0x44), so the result is -1.
        if (pa[i] == pb[i])
            continue;
        const unsigned char fa = kFold.map[pa[i]];
        const unsigned char fb = kFold.map[pb[i]];
        if (fa != fb)
            return fa < fb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    // When one text is a prefix of the other under the fold, the shorter one sorts first.
    return a.size() < b.size() ? -1 : 1;
}

} // namespace linjemon
