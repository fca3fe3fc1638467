/*
 * Switches the message table to a language code and rewrites the visible texts of the tray windows
 * in that language; every window argument may be null and is then skipped.
 */
#include "gui/tray/main_texts.h"

#include "texts/messages.h"
#include "gui/tray/tray_controller.h"
#include "gui/setup/program_picker.h"
#include "gui/tray/user_choice.h"
#include "desktop/tray_icon.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace linjemon {

void ApplyMainTexts(int code, TrayController *form1, UserChoiceDialog *form7, QWidget *lesDatFil)
{
    // A rejected code returns before the table is switched, so no text changes at all.
    if (!IsLanguageCode(code))
        return;
    ApplyLanguage(code);
    if (form1) {
        form1->openAction()->setText(OpenMenuText(code));
        form1->quitAction()->setText(QuitMenuText(code));
        // The tray icon may be absent; the menu texts still change.
        if (form1->trayIcon())
            form1->trayIcon()->setToolTip(TrayController::ToolTipText(code));
    }
    if (lesDatFil) {
        // The label is found by its object name; without it the window is only repainted.
        if (auto *label = lesDatFil->findChild<QLabel *>(QStringLiteral("Label1")))
            label->setText(ReadingDataFileText(code));
        lesDatFil->update();
    }
    if (form7) {
        form7->setTexts(
            In(code).translate("Tray", "Linjemon - Starting"),
            In(code).translate("Tray", "Connection detected...."),
            In(code).translate("Tray", "Choose user:"), CreditLine(code));
        form7->update();
    }
}

void ApplyPickerTexts(int code, ProgramPicker *form10)
{
    // Unlike ApplyMainTexts, a null picker also leaves the message table unchanged.
    if (!IsLanguageCode(code) || !form10)
        return;
    ApplyLanguage(code);
    form10->setTexts(In(code).translate("Tray", "Active programs"),
                     In(code).translate("Tray", "Double-click the title you want to use"),
                     In(code).translate("Tray", "Refresh"));
    form10->showExplanationIn(code);
    form10->update();
}

} // namespace linjemon
