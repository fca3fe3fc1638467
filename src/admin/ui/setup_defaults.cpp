/*
 * Fills the setup dialog's hooks with working implementations: message boxes, the name dialogs,
 * the program picker, the WAV file dialog and check, and a sound test. Each hook captures a
 * pointer to the form and uses it as the parent of the windows it opens. ConnectSetupToMainWindow
 * replaces the sound test and the text hook afterwards, so it has to be called after
 * InstallSetupDefaults, or its hooks are overwritten.
 */
#include "admin/ui/setup_defaults.h"

#include "texts/messages.h"
#include "admin/ui/new_name_dialog.h"
#include "admin/ui/setup_dialog.h"
#include "monitor/alarm.h"
#include "monitor/ui/main_texts.h"
#include "monitor/ui/main_window.h"
#include "monitor/ui/new_user_dialog.h"
#include "monitor/ui/program_picker.h"
#include "platform/message_boxes.h"
#include "platform/sound.h"
#include "platform/window_list.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace linjemon {

namespace {

// The sound test of a dialog opened without a main window: beeps one a second, or plays the
// file the given number of times, with the alarm's own countdown.
class SoundTester : public QObject {
public:
    // Timer and player are children of the tester, which is itself a child of the form, so all of
    // them go with the form.
    explicit SoundTester(QObject *parent) : QObject(parent), m_timer(new QTimer(this)), m_player(new QtWavPlayer(this))
    {
        m_timer->setInterval(1000);
        // Each tick beeps first and then steps the alarm countdown; the timer stops on the step
        // that returns false.
        connect(m_timer, &QTimer::timeout, this, [this] {
            m_beeper.beep();
            if (!m_sound.beepStep())
                m_timer->stop();
        });
        // While playEnded reports plays left, the file is started again; a failing player silences
        // the countdown.
        connect(m_player, &WavPlayer::finished, this, [this] {
            if (m_sound.playEnded())
                m_player->play();
        });
        connect(m_player, &WavPlayer::failed, this, [this] { m_sound.silence(); });
    }

    void start(int beeps, int plays, const QString &file)
    {
        // A beep count above zero wins over the file; the file plays only when it is named and
        // startPlays accepts the count.
        if (beeps > 0) {
            m_sound.startBeeps(beeps);
            m_timer->start();
        } else if (!file.isEmpty() && m_sound.startPlays(plays)) {
            m_player->setFile(file);
            m_player->play();
        }
    }

private:
    QTimer *m_timer;
    QtWavPlayer *m_player;
    QtBeeper m_beeper;
    AlarmSound m_sound;
};

} // namespace

void InstallSetupDefaults(TForm8 &form)
{
    TForm8 *f = &form;
    form.askYesNo = [f](const QString &caption, const QString &text, bool yesDefault) {
        // The default button follows yesDefault, so Enter answers as the caller chose.
        QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Yes | QMessageBox::No, f);
        box.setDefaultButton(yesDefault ? QMessageBox::Yes : QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    };
    form.warn = [f](const QString &caption, const QString &text) {
        QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, f);
        box.exec();
    };
    form.askNewName = [f](const QString &header, const QString &label) { return AskNewName(f, header, label); };
    form.askUserName = [f](const QString &header, const QString &label, const QString &name) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QtMessageBoxes boxes;
        // The boxes object is declared before the dialog on this frame, so it outlives the dialog
        // that uses it.
        TForm4 dialog(&boxes, f);
        dialog.Panel1->setText(header);
        dialog.Label1->setText(label);
        dialog.Edit1->setText(name);
        QApplication::restoreOverrideCursor();
        dialog.exec();
        return dialog.Edit1->text();
    };
    form.pickProgramTitle = [f](int code) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        X11WindowSystem windows;
        // As with the user-name dialog, the window system object outlives the picker that uses it.
        TForm10 picker(&windows, f);
        ApplyPickerTexts(code, &picker);
        QApplication::restoreOverrideCursor();
        picker.exec();
        return picker.chosenTitle();
    };
    form.chooseWavFile = [f](const QString &title) {
        QFileDialog dialog(f, title);
        dialog.setObjectName(QStringLiteral("alLydWavFilopen"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(QStringLiteral("wav"));
        dialog.setNameFilters({QStringLiteral("WAV-filer (*.wav)"), QStringLiteral("Alle filer (*)")});
        dialog.selectFile(QStringLiteral("*.wav"));
        // An empty string means cancelled or no file returned, which the caller treats as no
        // choice.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
    form.checkWavFile = [](const QString &path) { return WavFileProblem(path); };
    // The tester is parented to the form, so the pointer captured below stays valid for the form's
    // lifetime.
    auto *tester = new SoundTester(f);
    form.playSoundTest = [tester](int beeps, int plays, const QString &file) { tester->start(beeps, plays, file); };
    form.applyMainTexts = [](int code) { ApplyLanguage(code); };
}

void ConnectSetupToMainWindow(TForm8 &form, TForm1 &mainWindow)
{
    TForm1 *w = &mainWindow;
    // Same choice as SoundTester::start, but on the main window's alarm countdown, beep timer and
    // WAV player; a missing WAV player skips the file.
    form.playSoundTest = [w](int beeps, int plays, const QString &file) {
        if (beeps > 0) {
            w->alarmSound().startBeeps(beeps);
            w->AlarmBeep->start();
        } else if (w->alLydWavSpill && !file.isEmpty() && w->alarmSound().startPlays(plays)) {
            w->alLydWavSpill->setFile(file);
            w->alLydWavSpill->play();
        }
    };
    // Language changes re-apply the texts of the main window and of its form7 window together.
    form.applyMainTexts = [w](int code) { ApplyMainTexts(code, w, w->form7()); };
}

} // namespace linjemon
