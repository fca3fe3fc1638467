/*
 * Opens a data file for streamed reading through openForReading, keeping its descriptor and size,
 * and supplies the non-template helpers that the forEachLine template in the header uses: a check
 * that a buffer stretch holds only CR LF lines, a sixteen-byte LF finder, and the end of the last
 * complete line. CopyFileAtomic passes the open descriptor to writeFileAtomicFrom, which fills a
 * temporary file with the copy and renames it over the target.
 */
#include "storage/streamed_file.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace linjemon {

StreamedFile::StreamedFile(const QString &path)
{
    // Opened by the rule every reader of the data files follows.
    OpenedFile f = openForReading(path);
    // The status maps one to one: Read to Opened, Missing to Missing, anything else to Unreadable;
    // the error text comes along unchanged.
    m_opening = f.status == ReadStatus::Read ? FileOpening::Opened
        : f.status == ReadStatus::Missing    ? FileOpening::Missing
                                             : FileOpening::Unreadable;
    m_error = f.error;
    if (!isOpen())
        return;
    // Taking the descriptor leaves -1 in the OpenedFile, so its destructor does not close what
    // this object now owns.
    m_fd = std::exchange(f.fd, -1);
    m_size = f.size;
#ifdef POSIX_FADV_SEQUENTIAL
    ::posix_fadvise(m_fd, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
}

StreamedFile::~StreamedFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

qint64 StreamedFile::readSome(char *to, qint64 room)
{
    for (;;) {
        // A read cut short by a signal is retried; 0 at the end of the file is passed on as it is.
        const ssize_t n = ::read(m_fd, to, size_t(room));
        if (n >= 0)
            return n;
        if (errno != EINTR)
            return -1;
    }
}

bool IsStoredStretch(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    // Byte 0 has no byte before it, so an LF there cannot be checked by the loop from 1. A last CR
    // LF means every CR has its LF.
    if (n < 2 || p[n - 1] != '\n' || p[n - 2] != '\r' || p[0] == '\n')
        return false;
    // Byte i is an LF exactly when byte i - 1 is a CR: then every LF ends a CR LF, and every CR
    // (the last byte is an LF) begins one.
    qsizetype i = 1;
#ifdef __SSE2__
    __m128i odd = _mm_setzero_si128();
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    // Each lane compares byte i with byte i - 1; the XOR is set in any lane where the rule fails,
    // and the OR keeps it across blocks.
    for (; i + 16 <= n; i += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i - 1));
        odd = _mm_or_si128(odd, _mm_xor_si128(_mm_cmpeq_epi8(here, lf), _mm_cmpeq_epi8(before, cr)));
    }
    if (_mm_movemask_epi8(odd) != 0)
        return false;
#endif
    // The bytes left over by the blocks, or all of them without SSE2. Example "a\r\n": i = 1 finds
    // '\r' with no LF and 'a' not CR, so it agrees; i = 2 finds LF after CR.
    for (; i < n; ++i)
        if ((p[i] == '\n') != (p[i - 1] == '\r'))
            return false;
    return true;
}

// Always reads sixteen bytes from `from`.
unsigned LineFeedBits(const char *from)
{
#ifdef __SSE2__
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
    return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8('\n'))));
#else
    unsigned bits = 0;
    for (int k = 0; k < 16; ++k)
        bits |= unsigned(from[k] == '\n') << k;
    return bits;
#endif
}

qsizetype CompleteLinesEnd(QByteArrayView data)
{
    qsizetype i = data.size();
    // Example "a\r\nb": i = 4, 'b' is passed, data[2] is the LF, so the result is 3. Example
    // "a\r": the last CR is skipped, nothing remains, so the result is 0.
    if (i > 0 && data[i - 1] == '\r')
        --i;
    while (i > 0) {
        const char c = data[i - 1];
        if (c == '\n' || c == '\r')
            return i;
        --i;
    }
    return 0;
}

namespace {

// Copies `from` (from its start) to `to` until the end of `from`; false on an error (errno set).
bool copyContent(int from, int to)
{
    // The copy starts at the file's start whatever forEachLine has already read.
    if (::lseek(from, 0, SEEK_SET) != 0)
        return false;
    bool kernelCopy = true;
    for (;;) {
        if (kernelCopy) {
            // With null offsets the kernel moves both files' offsets, up to 1 GiB a call. If it
            // falls back later, read continues from the offset where the kernel copy stopped.
            const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, 1 << 30, 0);
            if (n > 0)
                continue;
            if (n == 0)
                return true;
            if (errno == EINTR)
                continue;
            // Not between these files (another file system on an old kernel, no support).
            if (errno != EXDEV && errno != ENOSYS && errno != EOPNOTSUPP && errno != EINVAL)
                return false;
            kernelCopy = false;
        }
        char buffer[64 * 1024];
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A short write goes on from where it stopped; an interrupted one counts as zero bytes.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(to, buffer + done, size_t(n - done));
            if (w < 0 && errno != EINTR)
                return false;
            done += std::max<ssize_t>(w, 0);
        }
    }
}

} // namespace

WriteResult CopyFileAtomic(StreamedFile &from, const QString &to)
{
    return writeFileAtomicFrom(to, [&from](int fd) {
        if (!from.isOpen()) {
            // Sets errno so that the caller's "cannot write" message names a reason.
            errno = EBADF;
            return false;
        }
        return copyContent(from.descriptor(), fd);
    });
}

} // namespace linjemon
