/*
 * A modal, borderless 260×70 box with a bold label and a 0..100 bar, shown while user names are
 * scanned. Each show resets the bar and starts Timer1. When Timer1 fires, Timer1Timer runs the
 * scan (the `scan` hook if set, otherwise ScanUserNames). It then refills every given combo box
 * with the all-users entry and the sorted names, fills the bar and starts Timer2. Timer2 accepts
 * the dialog, which ends exec. Both timers are single-shot; each pause is one second unless
 * setPauseMs changes it.
 */
#include "reports/ui/reading_progress.h"

#include "texts/messages.h"
#include "storage/text_file.h"
#include "storage/usage_log.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace linjemon {

TLesDatFil::TLesDatFil(const QString &dataDir, const QByteArray &openLine, int language,
                       const QList<QComboBox *> &lists, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_dataDir(dataDir), m_openLine(openLine),
      m_language(language), m_lists(lists)
{
    setObjectName(QStringLiteral("LesDatFil"));
    setModal(true);
    setFixedSize(260, 70);
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(0, 0, 260, 70);
    auto *layout = new QVBoxLayout(frame);
    Label1 = new QLabel(QStringLiteral("Leser datafilen..."), frame);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    pb1 = new QProgressBar(frame);
    pb1->setObjectName(QStringLiteral("pb1"));
    pb1->setRange(0, 100);
    pb1->setValue(0);
    layout->addWidget(Label1);
    layout->addWidget(pb1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TLesDatFil::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setSingleShot(true);
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &TLesDatFil::Timer2Timer);

    // The label and language are changed only for a valid code; otherwise the built-in text stays.
    if (IsLanguageCode(language)) {
        ApplyLanguage(language);
        Label1->setText(ReadingDataFileText(language));
    }
}

void TLesDatFil::setPauseMs(int ms)
{
    Timer1->setInterval(ms);
    Timer2->setInterval(ms);
}

void TLesDatFil::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred on the screen.
    if (QScreen *screen = this->screen())
        move(screen->geometry().center() - rect().center());
    pb1->setValue(0);
    Timer1->start();
}

void TLesDatFil::Timer1Timer()
{
    Timer1->stop();
    // Passes each percentage on to the bar only when it differs from the shown value.
    const auto progress = [this](int percent) {
        if (pb1->value() != percent)
            pb1->setValue(percent);
    };
    m_names = scan ? scan(progress) : ScanUserNames(m_dataDir, m_openLine, progress);
    // Language 2 gets its own all-users name; any other code uses that of language 1.
    QStringList items{AllUsersName(m_language == 2 ? 2 : 1)};
    for (const QByteArray &name : m_names)
        items << fromCp1252(name);
    items = SortedUserList(m_language, items);
    // Signals are blocked while a list is cleared and refilled, so its change handlers do not
    // fire; each list ends at its first entry.
    for (QComboBox *list : m_lists) {
        list->blockSignals(true);
        list->clear();
        list->addItems(items);
        list->setCurrentIndex(0);
        list->blockSignals(false);
    }
    pb1->setValue(100);
    Timer2->start();
}

void TLesDatFil::Timer2Timer()
{
    Timer2->stop();
    accept();
}

} // namespace linjemon
