#pragma once
// The language texts of the main window group and of the program picker.

#include <QString>

class QWidget;

namespace linjemon {

class TForm1;
class TForm7;
class TForm10;

// The message table, then the tray menu of `form1`, the user-choice window `form7` and the
// reading-progress window `lesDatFil` (its `Label1`), each when given. A code other than
// 1, 2 or 3 changes nothing.
void ApplyMainTexts(int code, TForm1 *form1, TForm7 *form7, QWidget *lesDatFil = nullptr);

// The message table, then the texts of the program picker and its explanation label.
void ApplyPickerTexts(int code, TForm10 *form10);

// The caption of the tray menu entry that opens the summary: "&Åpne", "&Öppna", "&Åbne".
QString OpenMenuText(int code);

// The credit line of the footer panels, in the language `code` (Norwegian otherwise).
QString CreditLine(int code);

// Message `number` of the language last applied, or the Norwegian one before any.
QString MessageOrNorwegian(int number);

} // namespace linjemon
