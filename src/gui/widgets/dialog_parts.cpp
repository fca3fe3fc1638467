/*
 * Builds the two pieces the dialogs share: a navy title label with yellow bold serif text, and a
 * parentless horizontal layout with OK and cancel buttons pushed to the right.
 */
#include "gui/widgets/dialog_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace linjemon {

QLabel *MakeTitleBand(QWidget *parent, const char *objectName, const QString &text, int height, int pointSize)
{
    auto *band = new QLabel(text, parent);
    band->setObjectName(QLatin1String(objectName));
    band->setAlignment(Qt::AlignCenter);
    // A height of zero or less leaves the label's height to the layout.
    if (height > 0)
        band->setFixedHeight(height);
    band->setStyleSheet(QStringLiteral("QLabel { background: #000080; color: #ffff00; font: bold %1pt 'DejaVu Serif'; }")
                            .arg(pointSize));
    return band;
}

QHBoxLayout *MakeOkCancelRow(QWidget *parent, int sideMargin, QPushButton *&ok, QPushButton *&cancel)
{
    // The layout has no parent; it takes effect only once the caller adds it to a layout or
    // widget.
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(sideMargin, 0, sideMargin, 0);
    ok = new QPushButton(QStringLiteral("OK"), parent);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    // The cancel text follows the language applied when the row is built.
    cancel = new QPushButton(CancelText(AppliedLanguage()), parent);
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    // The stretch before the buttons pushes them to the right edge.
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    return buttons;
}

} // namespace linjemon
