#pragma once
// Small makers of named widgets that the forms share: each creates the widget on `parent`,
// gives it its object name (the name tests and the language routines find it by) and, where
// the form is laid out by hand, its place.

#include <QString>

class QLabel;
class QPushButton;
class QRect;
class QWidget;

namespace linjemon {

// A widget of type W on `parent` named `name`, otherwise as W makes it.
template<typename W>
W *MakeNamed(QWidget *parent, const QString &name)
{
    auto *w = new W(parent);
    w->setObjectName(name);
    return w;
}

// A label showing `text`; without `geometry` a layout places it.
QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text);
QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry);

// A label whose text wraps and starts at the top left: the notes and explanations of the forms.
QLabel *MakeNote(QWidget *parent, const QString &name, const QString &text);
QLabel *MakeNote(QWidget *parent, const QString &name, const QString &text, const QRect &geometry);

// A push button showing `text` at `geometry`.
QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &text, const QRect &geometry);

// The property of a field whose text a check painted red: the setup dialog and the budget
// window mark their fields with it and find a marked field by it.
inline const char *const kBadProperty = "linjemonBad";

} // namespace linjemon
