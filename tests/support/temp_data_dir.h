#pragma once
// A temporary data directory for tests, with helpers to write and read raw file bytes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <initializer_list>

namespace linjemon::testsupport {

class TempDataDir {
public:
    TempDataDir() { m_dir.setAutoRemove(true); }
    // In memory (tmpfs) where the machine has one: for tests that write thousands of files.
    struct InMemory { };
    explicit TempDataDir(InMemory);

    // The directory, with a trailing slash, as the program takes a data directory.
    QString path() const { return m_dir.path() + QLatin1Char('/'); }
    QString file(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    // Writes the file whole, making the folders on its path.
    void write(const QString &name, const QByteArray &bytes) const;
    // The file's bytes; empty when it cannot be read.
    QByteArray read(const QString &name) const;
    bool exists(const QString &name) const;
    // Names of every file in the directory, hidden ones included.
    QStringList entries() const;

private:
    QTemporaryDir m_dir;
};

// Joins lines with CR LF after each, as the program stores them.
QByteArray crlf(std::initializer_list<const char *> lines);

} // namespace linjemon::testsupport
