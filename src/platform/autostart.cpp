#include "platform/autostart.h"

#include "texts/language.h"

#include "platform/program_files.h"

#include "storage/data_dir.h"
#include "storage/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace linjemon {

namespace {

// What lstat says of a path: 0 nothing there, 'f' a file, 'l' a symbolic link, 'd' a folder,
// '?' something else.
char kindOf(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    if (S_ISLNK(st.st_mode))
        return 'l';
    if (S_ISREG(st.st_mode))
        return 'f';
    return S_ISDIR(st.st_mode) ? 'd' : '?';
}

QString errnoReason(const QString &what, const QString &path)
{
    return QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(errno)));
}

// An environment variable naming an absolute path; empty when unset, empty or relative (the
// rule: a relative path is to be ignored).
QString absoluteEnv(const char *name)
{
    const QString v = qEnvironmentVariable(name);
    return !v.isEmpty() && QDir::isAbsolutePath(v) ? v : QString();
}

// Empty without either variable: nothing is made under "/" for want of a home.
QString configHome()
{
    if (const QString xdg = absoluteEnv("XDG_CONFIG_HOME"); !xdg.isEmpty())
        return xdg;
    const QString home = absoluteEnv("HOME");
    return home.isEmpty() ? QString() : home + QStringLiteral("/.config");
}

} // namespace

QString AutostartFilePath()
{
    const QString config = configHome();
    return config.isEmpty() ? QString() : config + QStringLiteral("/autostart/linjemon.desktop");
}

QString XdgAutostart::RunningProgram()
{
    // The entry starts `linjemon`, also when the tray program writes it. A desktop entry is UTF-8
    // text: a path of other bytes cannot be named in it.
    const QByteArray target = CommandProgramFile();
    if (target.isEmpty())
        return {};
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString path = utf8(target);
    return utf8.hasError() ? QString() : path;
}

XdgAutostart::XdgAutostart(const QString &program)
    : m_program(program)
    , m_file(AutostartFilePath())
{
    m_dir = QFileInfo(m_file).path();
}

bool XdgAutostart::isOn() const
{
    return kindOf(m_file) == 'f';
}

QString XdgAutostart::setOn(bool on)
{
    if (m_file.isEmpty())
        return QStringLiteral("neither HOME nor XDG_CONFIG_HOME is set, so there is no autostart folder");
    const char dirKind = kindOf(m_dir);
    if (dirKind == 'l' || (dirKind && dirKind != 'd'))
        return QStringLiteral("%1 is not a folder of its own").arg(m_dir);
    const char kind = kindOf(m_file);
    if (kind == 'd' || kind == '?')
        return QStringLiteral("%1 is not a file").arg(m_file);
    // A link in the entry's place goes first: neither the write nor its permissions follow it.
    if ((!on || kind == 'l') && kind != 0 && ::unlink(QFile::encodeName(m_file).constData()) != 0)
        return errnoReason(QStringLiteral("cannot remove"), m_file);
    if (!on)
        return {};
    if (m_program.isEmpty())
        return QStringLiteral("this program's path cannot be read as UTF-8 text, so a desktop entry cannot name it");
    const QString exec = DesktopExecArgument(m_program);
    if (exec.isEmpty())
        return QStringLiteral("the program's path \"%1\" cannot be written in a desktop entry").arg(m_program);
    if (!dirKind && !QDir().mkpath(m_dir))
        return QStringLiteral("cannot make the folder %1").arg(m_dir);
    // What a write cut short by a kill left goes with the next one.
    RemoveLeftoverTempFiles(m_dir, {QFileInfo(m_file).fileName()});
    const WriteResult written = writeFileAtomic(m_file, AutostartEntry(m_program));
    return written.ok ? QString() : written.error;
}

QByteArray AutostartEntry(const QString &program)
{
    // The comment in English, and in each language the program speaks as its translation.
    const char *const comment = QT_TRANSLATE_NOOP("DesktopEntry", "Keeps account of time and cost online");
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=Linjemon\nComment=%1\n").arg(QString::fromLatin1(comment));
    for (Language language : Languages())
        if (language != Language::English)
            text += QStringLiteral("Comment[%1]=%2\n").arg(LanguageFileName(language), In(language).translate("DesktopEntry", comment));
    text += QStringLiteral("Exec=%1\nIcon=linjemon\nTerminal=false\nX-GNOME-Autostart-enabled=true\n").arg(DesktopExecArgument(program));
    return text.toUtf8();
}

QString DesktopExecArgument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\"'\\><~|&;$*?#()`");
    for (const QChar c : argument)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return {};
    bool quote = false;
    for (const QChar c : argument)
        quote = quote || reserved.contains(c);
    QString out;
    for (const QChar c : argument) {
        if (quote && (c == u'"' || c == u'`' || c == u'$' || c == u'\\'))
            out += u'\\';
        out += c;
    }
    // The string escapes come on top of the quoting: a backslash is written twice again.
    out.replace(u'\\', QStringLiteral("\\\\"));
    out.replace(u'%', QStringLiteral("%%"));
    return quote ? u'"' + out + u'"' : out;
}

} // namespace linjemon
