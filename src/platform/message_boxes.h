#pragma once
// The standard message boxes, behind an interface so that tests answer them.

#include <QString>

class QWidget;

namespace linjemon {

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A Yes/No question with the exclamation icon and No as the default; true for Yes.
    virtual bool askYesNo(QWidget *parent, const QString &caption, const QString &text) = 0;
    // A message with an OK button and the exclamation icon.
    virtual void warn(QWidget *parent, const QString &caption, const QString &text) = 0;
};

class QtMessageBoxes : public MessageBoxes {
public:
    bool askYesNo(QWidget *parent, const QString &caption, const QString &text) override;
    void warn(QWidget *parent, const QString &caption, const QString &text) override;
};

} // namespace linjemon
