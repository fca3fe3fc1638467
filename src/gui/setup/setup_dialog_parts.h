#pragma once
// What the files of the setup dialog share, and no other part of the program includes.

#include <QListWidget>
#include <QStringList>

namespace linjemon {

// The texts of a list's entries, in their order.
inline QStringList ListEntries(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

} // namespace linjemon
