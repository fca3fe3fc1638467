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
    if (!IsLanguageCode(code))
        return;
    ApplyLanguage(code);
    if (form1) {
        form1->openAction()->setText(OpenMenuText(code));
        if (form1->trayIcon())
            form1->trayIcon()->setToolTip(TrayController::ToolTipText(code));
    }
    if (lesDatFil) {
        if (auto *label = lesDatFil->findChild<QLabel *>(QStringLiteral("Label1")))
            label->setText(ReadingDataFileText(code));
        lesDatFil->update();
    }
    if (form7) {
        form7->setTexts(
            InLanguage(code, u"Linjemon - Oppstart", u"Linjemon", u"Linjemon - Start"),
            InLanguage(code, u"Oppkopling registrert....", u"Uppkoppling registrerad", u"Tilkobling registreret...."),
            InLanguage(code, u"Velg bruker:", u"Välj användare:", u"Vælg bruger:"), CreditLine(code));
        form7->update();
    }
}

void ApplyPickerTexts(int code, ProgramPicker *form10)
{
    if (!IsLanguageCode(code) || !form10)
        return;
    ApplyLanguage(code);
    form10->setTexts(InLanguage(code, u"Aktive program", u"Aktiva program", u"Aktive programmer"),
                     InLanguage(code, u"Dobbelklikk på den riktige tittelen som du ønsker å bruke",
                                u"Dubbelklicka på den titel du vill använda",
                                u"Dobbeltklik på det program du ønsker at bruge"),
                     InLanguage(code, u"Oppdater", u"Uppdatera", u"Opdatér"));
    form10->showExplanationIn(code);
    form10->update();
}

} // namespace linjemon
