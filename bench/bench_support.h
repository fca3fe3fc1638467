#pragma once
// What the benchmark programs share.

#include "storage/text_file.h"

#include <cstdio>
#include <cstdlib>

namespace linjemon {

// Writes a fixture file; a benchmark on a file that could not be written would measure nothing,
// so a failure ends the program.
inline void WriteFixture(const QString &path, const QByteArray &content)
{
    const WriteResult written = writeFileAtomic(path, content);
    if (!written) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(written.error));
        std::exit(1);
    }
}

} // namespace linjemon
