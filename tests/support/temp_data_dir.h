#pragma once
// A temporary data directory for tests, with helpers to write and read raw file bytes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace linjemon::testsupport {

class TempDataDir {
public:
    TempDataDir() { m_dir.setAutoRemove(true); }
    // In memory (tmpfs) where the machine has one: for tests that write thousands of files.
    struct InMemory { };
    explicit TempDataDir(InMemory)
        : m_dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/linjemon-test-XXXXXX")
                                                          : QDir::tempPath() + QStringLiteral("/linjemon-test-XXXXXX"))
    {
        m_dir.setAutoRemove(true);
    }
    QString path() const { return m_dir.path() + QLatin1Char('/'); }
    QString file(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(file(name));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes);
    }
    QByteArray read(const QString &name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool exists(const QString &name) const { return QFile::exists(file(name)); }
    // Names of every file in the directory, hidden ones included.
    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

private:
    QTemporaryDir m_dir;
};

// Joins lines with CR LF after each, as the program stores them.
inline QByteArray crlf(std::initializer_list<const char *> lines)
{
    QByteArray out;
    for (const char *l : lines) {
        out.append(l);
        out.append("\r\n");
    }
    return out;
}

} // namespace linjemon::testsupport
