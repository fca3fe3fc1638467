/*
 * Wraps a QTemporaryDir that is deleted with its contents when the helper is destroyed; names are
 * resolved inside it, files are written and read as raw bytes, and crlf builds file contents line
 * by line.
 */
#include "support/temp_data_dir.h"

#include <QFile>
#include <QFileInfo>

namespace linjemon::testsupport {

// QTemporaryDir replaces the XXXXXX with a unique suffix; /dev/shm is used only when that folder
// exists, otherwise the system temp path.
TempDataDir::TempDataDir(InMemory)
    : m_dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/linjemon-test-XXXXXX")
                                                      : QDir::tempPath() + QStringLiteral("/linjemon-test-XXXXXX"))
{
    m_dir.setAutoRemove(true);
}

void TempDataDir::write(const QString &name, const QByteArray &bytes) const
{
    const QString path = file(name);
    // Makes the subfolders for names such as "a/b.vol".
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // If the file cannot be opened, nothing is written and no error is reported.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QByteArray TempDataDir::read(const QString &name) const
{
    QFile f(file(name));
    // A missing or unreadable file gives the same empty array as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool TempDataDir::exists(const QString &name) const { return QFile::exists(file(name)); }

QStringList TempDataDir::entries() const
{
    // Only files are listed, dotfiles included, sorted by name; subfolders are left out.
    return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The last line also gets CR LF, and an empty list gives an empty array.
QByteArray crlf(std::initializer_list<const char *> lines)
{
    QByteArray out;
    for (const char *l : lines) {
        out.append(l);
        out.append("\r\n");
    }
    return out;
}

} // namespace linjemon::testsupport
