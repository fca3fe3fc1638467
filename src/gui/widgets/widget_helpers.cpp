/*
 * Creates labels and buttons on a parent and names them. The geometry overloads build on the
 * layout-placed ones, and MakeNote builds on MakeLabel, so naming happens in one place.
 */
#include "gui/widgets/widget_helpers.h"

#include <QLabel>
#include <QPushButton>
#include <QRect>

namespace linjemon {

QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    // The geometry is set after the plain overload has made and named the label.
    QLabel *label = MakeLabel(parent, name, text);
    label->setGeometry(geometry);
    return label;
}

QLabel *MakeNote(QWidget *parent, const QString &name, const QString &text)
{
    QLabel *label = MakeLabel(parent, name, text);
    // Wrapping with top-left alignment makes long notes start at the corner instead of being
    // vertically centred.
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel *MakeNote(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    QLabel *label = MakeNote(parent, name, text);
    label->setGeometry(geometry);
    return label;
}

QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    // Parented to `parent`, so Qt deletes the button with it.
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

} // namespace linjemon
