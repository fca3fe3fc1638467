#pragma once
// The language texts of the main window group and of the program picker.

#include "texts/messages.h"

#include <QString>

class QWidget;

namespace linjemon {

class TrayController;
class UserChoiceDialog;
class ProgramPicker;

// The message table, then the tray menu of `form1`, the user-choice window `form7` and the
// reading-progress window `lesDatFil` (its `Label1`), each when given. A code other than
// 1, 2 or 3 changes nothing.
void ApplyMainTexts(int code, TrayController *form1, UserChoiceDialog *form7, QWidget *lesDatFil = nullptr);

// The message table, then the texts of the program picker and its explanation label.
void ApplyPickerTexts(int code, ProgramPicker *form10);

} // namespace linjemon
