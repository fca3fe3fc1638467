#pragma once
// The standard message boxes, behind an interface so that tests answer them. Every box of the
// program goes through here, so that they all behave alike: modal to the window they belong
// to, and kept above other programs' windows, since a tray program's windows are often behind
// others when a box comes up. A box whose window is not on screen (the question of "Avslutt"
// from the tray) is modal to the whole program and opens in the middle of the screen. The
// buttons speak the language last applied to the message table (Norwegian before any).

#include <QString>

class QFileDialog;
class QWidget;

namespace linjemon {

class MessageBoxes {
public:
    // The button a Yes/No question has as its default (what Enter answers).
    enum class Default { No,
                         Yes };

    virtual ~MessageBoxes() = default;
    // A Yes/No question with the exclamation icon; true for Yes.
    virtual bool askYesNo(QWidget *parent, const QString &caption, const QString &text, Default preset) = 0;
    // The same with No as the default.
    bool askYesNo(QWidget *parent, const QString &caption, const QString &text)
    {
        return askYesNo(parent, caption, text, Default::No);
    }
    // A Yes/No/Cancel question with the question icon, Yes the default; Escape and the close
    // box answer Cancel.
    enum class Answer { Yes,
                        No,
                        Cancel };
    virtual Answer askYesNoCancel(QWidget *parent, const QString &caption, const QString &text) = 0;
    // A message with an OK button and the exclamation icon.
    virtual void warn(QWidget *parent, const QString &caption, const QString &text) = 0;
    // A message with an OK button and the information icon.
    virtual void inform(QWidget *parent, const QString &caption, const QString &text) = 0;
};

class QtMessageBoxes : public MessageBoxes {
public:
    using MessageBoxes::askYesNo;
    bool askYesNo(QWidget *parent, const QString &caption, const QString &text, Default preset) override;
    Answer askYesNoCancel(QWidget *parent, const QString &caption, const QString &text) override;
    void warn(QWidget *parent, const QString &caption, const QString &text) override;
    void inform(QWidget *parent, const QString &caption, const QString &text) override;
};

// Gives Qt's own file dialog (not the platform's) the words of language `code` (1 Norwegian,
// 2 Swedish, 3 Danish): "Søk i:", "Filnavn:", "Filtype:", "Åpne", "Avbryt", in the list view.
void SetFileDialogTexts(QFileDialog &dialog, int code);

} // namespace linjemon
