#pragma once
// Parts that the program's dialogs share: the title band across the top and the row of OK and
// Avbryt buttons at the bottom.

#include <QString>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace linjemon {

// The title band: `text` centred, bold serif in yellow on navy, `height` pixels high (0: as
// the layout gives it) with letters of `pointSize` points.
QLabel *MakeTitleBand(QWidget *parent, const char *objectName, const QString &text, int height, int pointSize);

// The buttons "OK" (BitBtn1, the default button) and "Avbryt" (BitBtn2), right-aligned, with
// `sideMargin` pixels at either side.
QHBoxLayout *MakeOkCancelRow(QWidget *parent, int sideMargin, QPushButton *&ok, QPushButton *&cancel);

} // namespace linjemon
