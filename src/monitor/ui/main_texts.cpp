/*
 * Applies a language code first to the message table and then to whichever of the given windows
 * are not null. ApplyMainTexts covers the tray menu, the user-choice window and the
 * reading-progress window. ApplyPickerTexts covers the program picker.
 */
#include "monitor/ui/main_texts.h"

#include "texts/messages.h"
#include "monitor/ui/main_window.h"
#include "monitor/ui/program_picker.h"
#include "monitor/ui/user_choice.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace linjemon {

void ApplyMainTexts(int code, MainWindow *form1, UserChoiceDialog *form7, QWidget *lesDatFil)
{
    // An unknown code changes nothing, not even the message table.
    if (!IsLanguageCode(code))
        return;
    ApplyLanguage(code);
    if (form1)
        form1->openAction()->setText(OpenMenuText(code));
    if (lesDatFil) {
        // The label is found by its object name; a window without `Label1` only gets the repaint.
        if (auto *label = lesDatFil->findChild<QLabel *>(QStringLiteral("Label1")))
            label->setText(ReadingDataFileText(code));
        lesDatFil->update();
    }
    if (form7) {
        // Each InLanguage call takes one text for each of codes 1, 2 and 3, in that order.
        form7->setTexts(
            InLanguage(code, u"Linjemon - Oppstart", u"Linjemon", u"Linjemon - Start"),
            InLanguage(code, u"Oppkopling registrert....", u"Uppkoppling registrerad", u"Tilkobling registreret...."),
            InLanguage(code, u"Velg bruker:", u"Välj användare:", u"Vælg bruger:"), CreditLine(code));
        form7->update();
    }
}

void ApplyPickerTexts(int code, ProgramPicker *form10)
{
    // A null picker also leaves the message table unchanged.
    if (!IsLanguageCode(code) || !form10)
        return;
    ApplyLanguage(code);
    form10->Label2->setText(InLanguage(code, u"Dobbelklikk på den riktige tittelen som du ønsker å bruke",
                                 u"Dubbelklicka på den titel du vill använda",
                                 u"Dobbeltklik på det program du ønsker at bruge"));
    form10->Panel1->setText(InLanguage(code, u"Aktive program", u"Aktiva program", u"Aktive programmer"));
    form10->Oppdater->setText(InLanguage(code, u"Oppdater", u"Uppdatera", u"Opdatér"));
    // Exactly one of the three flag entries is visible: the one for the code.
    form10->Norsk1->setVisible(code == 1);
    form10->Svensk1->setVisible(code == 2);
    form10->Dansk1->setVisible(code == 3);
    form10->update();
}

} // namespace linjemon
