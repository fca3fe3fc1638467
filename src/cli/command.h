#pragma once
// What the verbs `linjemon report` and `linjemon export` share: the arguments after the verb,
// --help, a bad option answered with the usage (status 2), the data directory found and checked
// (status 1 when it cannot be read), and then the verb's own work.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace linjemon {

class Command {
public:
    // `who` begins every line on stderr ("linjemon report"); `usage`, marked
    // QT_TRANSLATE_NOOP("CommandLine", …), is printed for --help and after a bad option.
    Command(const char *who, const char *usage);
    virtual ~Command();
    Command(const Command &) = delete;
    Command &operator=(const Command &) = delete;

    // Runs the verb on `argv` (the program, the verb, then its arguments); the exit status.
    int run(int argc, char *argv[]);

protected:
    // Reads the verb's arguments; the error in the program's words, empty when they are sound.
    virtual QString parse(const QStringList &args) = 0;
    // After the options were read and before anything is read: a status to stop with (its line
    // said), or -1 to go on.
    virtual int refusal() { return -1; }
    // Whether the verb needs the QtCore application object made here (false when it makes an
    // application of its own later, or none).
    virtual bool wantsCoreApplication() const { return true; }
    // The verb's work on the checked data directory; the exit status.
    virtual int execute() = 0;

    // The option --data-dir: its value, or the error text.
    QString takeDataDir(const QString &value);
    // The data directory, checked and ending in "/", once execute() runs.
    const QString &dataDir() const { return m_dataDir; }
    const char *who() const { return m_who; }
    // One line "who: what" on stderr; returns `status`.
    int fail(const QString &what, int status = 1) const;
    // Writes the whole output to stdout; the exit status (1, and said, when it did not arrive).
    int writeOut(const QByteArray &bytes) const;

private:
    const char *m_who;
    const char *m_usage;
    QString m_dataDir;
    bool m_haveDataDir = false;
};

} // namespace linjemon
