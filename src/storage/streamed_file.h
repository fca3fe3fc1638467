#pragma once
// Reading a data file as a stream of lines through a small buffer, and copying one file to
// another in the kernel.
//
// A Usage log of decades holds millions of lines; the readers that only add up what they find
// pass it through a buffer of a few hundred kilobytes instead of holding it whole. The lines
// are those of splitLines (CR LF, LF or a lone CR end a line), handed out as views that stay
// valid only during the call.
//
// Only a regular file is read. It is opened without blocking (a FIFO planted in place of a log
// would otherwise hold the reader forever), and a file that exists but cannot be read is told
// apart from one that is missing.

#include "storage/text_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstring>

namespace linjemon {

enum class FileOpening { Opened,
                         Missing,
                         Unreadable };

class StreamedFile {
public:
    explicit StreamedFile(const QString &path);
    ~StreamedFile();
    StreamedFile(const StreamedFile &) = delete;
    StreamedFile &operator=(const StreamedFile &) = delete;

    FileOpening opening() const { return m_opening; }
    bool isOpen() const { return m_opening == FileOpening::Opened; }
    // The size when opened, in bytes.
    qint64 size() const { return m_size; }
    int descriptor() const { return m_fd; }
    // Why the file is Unreadable, naming it.
    const QString &error() const { return m_error; }

    // Calls f(QByteArrayView line) for every line of the file, from where the file stands now
    // to its end. False when the file is not open or a read failed; the lines read before the
    // failure have been given.
    template<typename F>
    bool forEachLine(F &&f);

    // The bytes given out so far by forEachLine (their line ends included).
    qint64 consumed() const { return m_consumed; }

private:
    // Reads into `to`, up to `room` bytes: the count read, 0 at the end, -1 on an error.
    qint64 readSome(char *to, qint64 room);

    int m_fd = -1;
    FileOpening m_opening = FileOpening::Missing;
    qint64 m_size = 0;
    qint64 m_consumed = 0;
    QString m_error;
};

// Whether `bytes` is in the stored form: not empty, every line ending in CR LF and no other CR.
bool IsStoredStretch(QByteArrayView bytes);

// The positions of the LF bytes of `bytes[from, from + 16)` as bits (bit k: byte from + k);
// `bytes` has at least from + 16 bytes.
unsigned LineFeedBits(const char *from);

// Calls f(line) for the lines of `bytes` as forEachSplitLine does. A stretch in the stored
// form, as a log's stretches nearly always are, is split at its LFs alone, sixteen bytes at a
// look.
template<typename F>
void forEachLineOfStretch(QByteArrayView bytes, F &&f)
{
    if (!IsStoredStretch(bytes)) {
        forEachSplitLine(bytes, f);
        return;
    }
    const char *const begin = bytes.data();
    const char *const end = begin + bytes.size();
    const char *line = begin;
    const char *block = begin;
    for (; end - block >= 16; block += 16) {
        for (unsigned bits = LineFeedBits(block); bits != 0; bits &= bits - 1) {
            const char *lf = block + __builtin_ctz(bits);
            f(QByteArrayView(line, lf - 1 - line));
            line = lf + 1;
        }
    }
    forEachSplitLine(QByteArrayView(line, end - line), f);
}

// Where the complete lines of `data` end: just after its last line end, where a CR that is
// the last byte does not count (its LF may follow); 0 when there is none.
qsizetype CompleteLinesEnd(QByteArrayView data);

template<typename F>
bool StreamedFile::forEachLine(F &&f)
{
    if (m_fd < 0)
        return false;
    constexpr qsizetype kChunk = 256 * 1024;
    QByteArray buffer(kChunk, Qt::Uninitialized);
    qsizetype held = 0; // bytes at the front of the buffer that are not yet given out
    for (;;) {
        if (held == buffer.size())
            buffer.resize(buffer.size() * 2); // a line longer than the buffer
        const qint64 got = readSome(buffer.data() + held, buffer.size() - held);
        if (got < 0)
            return false;
        if (got == 0) {
            forEachSplitLine(QByteArrayView(buffer.constData(), held), f);
            m_consumed += held;
            return true;
        }
        const qsizetype filled = held + qsizetype(got);
        const qsizetype cut = CompleteLinesEnd(QByteArrayView(buffer.constData(), filled));
        forEachLineOfStretch(QByteArrayView(buffer.constData(), cut), f);
        m_consumed += cut;
        held = filled - cut;
        std::memmove(buffer.data(), buffer.constData() + cut, size_t(held));
    }
}

// Calls f(line) for every line of the file at `path`; the outcome of opening it in `opening`
// (optional). True when the file was opened and read to its end.
template<typename F>
bool ForEachLineOfFile(const QString &path, F &&f, FileOpening *opening = nullptr)
{
    StreamedFile file(path);
    if (opening)
        *opening = file.opening();
    return file.forEachLine(f);
}

// Replaces `to` atomically with a copy of the file open as `from` (read from its start), made
// by the kernel (copy_file_range, or read and write where that is not possible). Asks the
// write-fault seam of text_file as writeFileAtomic does.
WriteResult CopyFileAtomic(StreamedFile &from, const QString &to);

} // namespace linjemon
