#pragma once
// Starting the program at login by the XDG autostart rule: a desktop entry named
// linjemon.desktop in $XDG_CONFIG_HOME/autostart (~/.config/autostart when the variable is
// unset or not an absolute path; nowhere when neither it nor HOME is an absolute path). The
// entry belongs to the user, not to the data directory.

#include <QString>

namespace linjemon {

class Autostart {
public:
    virtual ~Autostart() = default;
    // Whether the entry is there (a file of its own; a symbolic link in its place is not).
    virtual bool isOn() const = 0;
    // Writes the entry (atomically) or removes it; empty when done, else the reason.
    [[nodiscard]] virtual QString setOn(bool on) = 0;
};

class XdgAutostart final : public Autostart {
public:
    // `program`: the absolute path the entry starts; by default the running program's.
    explicit XdgAutostart(const QString &program = RunningProgram());

    QString filePath() const { return m_file; }
    bool isOn() const override;
    // A symbolic link at the entry's place is replaced or removed, never followed; an
    // autostart folder that is a symbolic link is refused.
    [[nodiscard]] QString setOn(bool on) override;

    // The path of `linjemon` (CommandProgramFile); empty when it cannot be found or is not UTF-8
    // (a desktop entry could not name it).
    static QString RunningProgram();

private:
    QString m_program;
    QString m_dir;
    QString m_file;
};

// $XDG_CONFIG_HOME/autostart/linjemon.desktop, or ~/.config/autostart/linjemon.desktop; empty
// when neither variable names an absolute path.
QString AutostartFilePath();

// The autostart entry that starts `program`.
QByteArray AutostartEntry(const QString &program);

// One argument of a desktop entry's Exec key: quoted when it holds a reserved character, with
// the escapes the Desktop Entry rules ask for ("%" as "%%"); empty for a text that cannot be
// written there (a line end or a control character).
QString DesktopExecArgument(const QString &argument);

} // namespace linjemon
