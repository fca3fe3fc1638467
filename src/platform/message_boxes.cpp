#include "platform/message_boxes.h"

#include <QMessageBox>

namespace linjemon {

namespace {

// Shows a box modal to the window of `parent`, above other windows, and returns the button
// pressed. A box without a window on screen (the tray's question) holds the whole program.
QMessageBox::StandardButton run(QMessageBox &box, QWidget *parent)
{
    const bool ownWindow = parent && parent->window()->isVisible();
    box.setWindowModality(ownWindow ? Qt::WindowModal : Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

bool QtMessageBoxes::askYesNo(QWidget *parent, const QString &caption, const QString &text, Default preset)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(preset == Default::Yes ? QMessageBox::Yes : QMessageBox::No);
    return run(box, parent) == QMessageBox::Yes;
}

void QtMessageBoxes::warn(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    run(box, parent);
}

void QtMessageBoxes::inform(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, parent);
    run(box, parent);
}

} // namespace linjemon
