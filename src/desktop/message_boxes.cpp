#include "desktop/message_boxes.h"

#include "texts/messages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

namespace linjemon {

namespace {

// The window a box belongs to: the window of `parent` when that is on screen. A box of a hidden
// window (the tray's question) has none, so that it opens in the middle of the screen rather
// than over the hidden window's corner.
QWidget *owner(QWidget *parent)
{
    return parent && parent->window()->isVisible() ? parent : nullptr;
}

// The language of the boxes: the one last applied, Norwegian before any.
int boxLanguage() { return IsLanguageCode(AppliedLanguage()) ? AppliedLanguage() : 1; }

// A box with the standard buttons `buttons`, worded in the program's language.
void makeBox(QMessageBox &box, QMessageBox::StandardButtons buttons)
{
    box.setStandardButtons(buttons);
    const int code = boxLanguage();
    const std::pair<QMessageBox::StandardButton, DialogWord> words[] = {
        {QMessageBox::Yes, DialogWord::Yes}, {QMessageBox::No, DialogWord::No}, {QMessageBox::Ok, DialogWord::Ok}, {QMessageBox::Cancel, DialogWord::Cancel}};
    for (const auto &[button, word] : words)
        if (QAbstractButton *b = box.button(button))
            b->setText(DialogWordText(code, word));
}

// Shows a box modal to its window, above other windows, and returns the button pressed. A box
// without a window on screen holds the whole program.
QMessageBox::StandardButton run(QMessageBox &box)
{
    box.setWindowModality(box.parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// The words the file dialog puts on its buttons by itself, in the dialog's language while it
// lives: a folder selected turns the accept button into "&Open", and a change of translators
// gives the button box its platform words back.
class FileDialogWords : public QTranslator {
public:
    FileDialogWords(int code, QObject *parent)
        : QTranslator(parent)
        , m_code(code)
    { }
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // The button box of the dialog takes its buttons' words from the platform theme.
        if (qstrcmp(context, "QFileDialog") != 0 && qstrcmp(context, "QPlatformTheme") != 0)
            return QString();
        const QLatin1StringView source(sourceText);
        if (source == "&Open" || source == "&Choose")
            return DialogWordText(m_code, DialogWord::Open);
        // "Open" is also the window's title, where a mnemonic's "&" would show.
        if (source == "Open")
            return DialogWordText(m_code, DialogWord::Open).remove(u'&');
        if (source == "Cancel" || source == "&Cancel")
            return DialogWordText(m_code, DialogWord::Cancel);
        return QString();
    }

private:
    int m_code;
};

// The words of the rest of Qt's file dialog in the dialog's language: the program's own
// translation (tooltips, the side bar, column titles, the context menus, the name of a new
// folder), and before it Qt's own translation where the system has one, for anything else.
void installQtTranslations(QFileDialog &dialog, int code)
{
    const QLocale locale = LocaleOf(LanguageOrNorwegian(code));
    auto *qt = new QTranslator(&dialog);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    auto *own = new QTranslator(&dialog);
    const QString name = LanguageFileName(LanguageOrNorwegian(code));
    if (own->load(QStringLiteral(":/translations/linjemon_") + name))
        QCoreApplication::installTranslator(own);
}

// The file list's dates in the dialog's language: Qt writes them in the system's locale, which
// may be English ("9 Dec 2026") whatever language the program speaks.
class FileDatesInLanguage : public QIdentityProxyModel {
public:
    FileDatesInLanguage(int code, QObject *parent)
        : QIdentityProxyModel(parent)
        , m_locale(LocaleOf(LanguageOrNorwegian(code)))
    {
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        constexpr int kDateColumn = 3;
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (files && role == Qt::DisplayRole && index.column() == kDateColumn)
            return m_locale.toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }

private:
    QLocale m_locale;
};

} // namespace

bool QtMessageBoxes::askYesNo(QWidget *parent, const QString &caption, const QString &text, Default preset)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::NoButton, owner(parent));
    makeBox(box, QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(preset == Default::Yes ? QMessageBox::Yes : QMessageBox::No);
    return run(box) == QMessageBox::Yes;
}

MessageBoxes::Answer QtMessageBoxes::askYesNoCancel(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, owner(parent));
    makeBox(box, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    const QMessageBox::StandardButton pressed = run(box);
    return pressed == QMessageBox::Yes ? Answer::Yes : pressed == QMessageBox::No ? Answer::No
                                                                                  : Answer::Cancel;
}

void QtMessageBoxes::warn(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::NoButton, owner(parent));
    makeBox(box, QMessageBox::Ok);
    run(box);
}

void QtMessageBoxes::inform(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::NoButton, owner(parent));
    makeBox(box, QMessageBox::Ok);
    run(box);
}

void SetFileDialogTexts(QFileDialog &dialog, int code)
{
    // Qt's own dialog: the platform's one would bring its own (often English) words.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The list view, whose columns carry no headings.
    dialog.setViewMode(QFileDialog::List);
    // The translators are the dialog's children, removed from the application again when it
    // goes; a dialog kept and shown again has them already, as its property says.
    const char *const installed = "linjemonFileDialogWords";
    if (!dialog.property(installed).toBool()) {
        dialog.setProperty(installed, true);
        installQtTranslations(dialog, code);
        auto *words = new FileDialogWords(code, &dialog);
        QCoreApplication::installTranslator(words);
        // The dialog took its words when it was made; a running application tells its windows
        // of new translators, but only once its event loop has started. Told directly, the
        // dialog takes them now in any case.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&dialog, &change);
        dialog.setProxyModel(new FileDatesInLanguage(code, &dialog));
    }
    dialog.setLabelText(QFileDialog::LookIn, DialogWordText(code, DialogWord::LookIn));
    dialog.setLabelText(QFileDialog::FileName, DialogWordText(code, DialogWord::FileName));
    dialog.setLabelText(QFileDialog::FileType, DialogWordText(code, DialogWord::FileType));
    dialog.setLabelText(QFileDialog::Accept, DialogWordText(code, DialogWord::Open));
    dialog.setLabelText(QFileDialog::Reject, DialogWordText(code, DialogWord::Cancel));
    // The side bar names its places when they are set: set again, they take the words above.
    dialog.setSidebarUrls(dialog.sidebarUrls());
}

} // namespace linjemon
