#pragma once
// Reading and atomic writing of the program's data files.
//
// Every data file is Windows-1252 text whose lines end in CR LF. Reading accepts CR, LF and
// CR LF; a missing or unreadable file reads as empty (`readDataFile` tells the two apart).
// A file that exists but cannot be read is never replaced or deleted. Writing replaces the file atomically:
// the whole new content goes to a temporary file in the same directory, is flushed to disk
// and renamed over the old file, so a crash leaves either the old or the new file.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstring>
#include <functional>
#include <initializer_list>

namespace linjemon {

// The outcome of a write. `ok` false carries the reason in `error`; the old file is untouched.
struct [[nodiscard]] WriteResult {
    bool ok = true;
    QString error;
    explicit operator bool() const { return ok; }
    static WriteResult failure(const QString &why) { return WriteResult {false, why}; }
};

// What opening a data file for reading found.
enum class ReadStatus {
    Read,       // a regular file, opened
    Missing,    // no such file: it may be created
    Unreadable, // it exists but cannot be read: no permission, not a regular file (a FIFO, a
                // device, a directory), larger than kMaxDataFileSize, or a read error
};

// The largest data file read. A log of a million Segments is some 50 MB.
constexpr qint64 kMaxDataFileSize = qint64(1) << 30;

// A data file opened for reading; closes its descriptor when it goes.
class [[nodiscard]] OpenedFile {
public:
    OpenedFile() = default;
    OpenedFile(OpenedFile &&other) noexcept;
    OpenedFile &operator=(OpenedFile &&other) noexcept;
    OpenedFile(const OpenedFile &) = delete;
    OpenedFile &operator=(const OpenedFile &) = delete;
    ~OpenedFile();

    ReadStatus status = ReadStatus::Missing;
    int fd = -1;       // open when status is Read
    qint64 size = 0;   // the size when opened
    unsigned mode = 0; // the permission bits when opened
    QString error;     // why the file is Unreadable, naming it
};

// The one rule by which every reader of the data files opens them: O_RDONLY | O_NONBLOCK |
// O_CLOEXEC, so that a FIFO or a device cannot make the program wait; then fstat, and only a
// regular file of at most kMaxDataFileSize bytes is taken. Anything else is Unreadable, with
// a reason that names the file. (Non-blocking reads of a regular file behave as blocking.)
OpenedFile openForReading(const QString &path);

struct [[nodiscard]] FileContent {
    ReadStatus status = ReadStatus::Missing;
    QByteArray bytes; // empty unless Read
    QString error;    // why it is Unreadable, naming the file
};

// Reads a whole data file opened by openForReading.
FileContent readDataFile(const QString &path);

// Reads a whole file. `readable` (optional) tells whether it could be read at all.
QByteArray readFileBytes(const QString &path, bool *readable = nullptr);

// Splits bytes into lines at CR LF, LF or a lone CR. A final line end gives no empty last line.
QList<QByteArray> splitLines(const QByteArray &bytes);

// Calls f(QByteArrayView line) for every line of `bytes` as splitLines splits them, without
// copying the lines. Scans for the line ends with memchr: logs of 10^6 lines pass through here.
template<typename F>
void forEachSplitLine(QByteArrayView bytes, F &&f)
{
    const char *p = bytes.data();
    const char *const end = p + bytes.size();
    while (p < end) {
        const char *nl = static_cast<const char *>(std::memchr(p, '\n', end - p));
        const char *stop = nl ? nl : end;
        // A lone CR inside the stretch ends a line too.
        const char *cr;
        while ((cr = static_cast<const char *>(std::memchr(p, '\r', stop - p))) && cr + 1 < stop) {
            f(QByteArrayView(p, cr - p));
            p = cr + 1;
        }
        f(QByteArrayView(p, (cr ? cr : stop) - p));
        p = nl ? nl + 1 : end;
    }
}

// Reads a file as lines (empty when missing or unreadable).
QList<QByteArray> readLines(const QString &path, bool *readable = nullptr);

// Joins lines, each followed by CR LF.
QByteArray joinLines(const QList<QByteArray> &lines);

// Replaces `path` atomically with `content`. A `path` that exists but cannot be read (see
// openForReading) is left as it is and the write fails.
WriteResult writeFileAtomic(const QString &path, const QByteArray &content);
// The same with the content given in parts, written one after the other (no joined copy).
WriteResult writeFileAtomic(const QString &path, std::initializer_list<QByteArrayView> parts);

// Replaces `path` atomically with what `fill` writes to the descriptor of the new file; `fill`
// returns false, with errno set, when it could not write it all.
WriteResult writeFileAtomicFrom(const QString &path, const std::function<bool(int fd)> &fill);
// Writes all of `bytes` to `fd` (for a `fill` above); false, with errno set, when it could not.
bool writeAll(int fd, QByteArrayView bytes);

// Replaces `path` atomically with `lines`, each ending in CR LF.
WriteResult writeLinesAtomic(const QString &path, const QList<QByteArray> &lines);

// Deletes a file; a missing file is not an error. Returns false only when it exists and stays;
// a file that cannot be read stays.
bool removeFile(const QString &path);

// The name writeFileAtomic gives its temporary file for `fileName`: ".NAME.xxxxxxxx.tmp" with
// eight lower-case hex digits. True (and `target` set to NAME) when `name` is such a name.
bool isAtomicTempName(QStringView name, QString *target = nullptr);

// The file-writing seam. When set, it is asked before every write and every rename of
// `writeFileAtomic`; returning a non-empty text makes that write fail with that reason.
// Tests use it to inject disk-full and permission failures.
using WriteFaultHook = std::function<QString(const QString &path)>;
void setWriteFaultHook(WriteFaultHook hook);

// Windows-1252 conversion at the boundary between the files and the user interface.
// Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D map to the control characters of the same value,
// so that every byte string survives a round trip.
QString fromCp1252(QByteArrayView bytes);
QByteArray toCp1252(const QString &text);
// The same encoding appended to `out`.
void appendCp1252(QByteArray &out, QStringView text);

// Case folding used for the order of Usage logs: ASCII and Windows-1252 letters compare
// without regard to letter case.
unsigned char foldCase(unsigned char c);
int compareFolded(QByteArrayView a, QByteArrayView b);

} // namespace linjemon
