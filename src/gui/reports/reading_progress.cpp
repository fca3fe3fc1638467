/*
 * Shows a framed, borderless, modal box with a caption and a progress bar while the user names are
 * scanned. Showing the box starts a one-second timer. When it fires, scanLog runs the scan on this
 * thread, reports percentages to the bar, fills every given combo box with the all-users entry
 * plus the sorted names, and starts a second one-second timer that accepts the dialog. setPauseMs
 * changes both pauses.
 */
#include "gui/reports/reading_progress.h"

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

ReadingProgress::ReadingProgress(const QString &dataDir, const QByteArray &openLine, int language,
                                 const QList<QComboBox *> &lists, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_dataDir(dataDir)
    , m_openLine(openLine)
    , m_language(language)
    , m_lists(lists)
{
    setObjectName(QStringLiteral("LesDatFil"));
    setModal(true);
    setFixedSize(260, 70);
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(0, 0, 260, 70);
    auto *layout = new QVBoxLayout(frame);
    // The caption starts in language 1 and is replaced only when the constructor's code is a valid
    // language.
    m_caption = new QLabel(ReadingDataFileText(1), frame);
    m_caption->setObjectName(QStringLiteral("Label1"));
    QFont f = m_caption->font();
    f.setBold(true);
    m_caption->setFont(f);
    m_progressBar = new QProgressBar(frame);
    m_progressBar->setObjectName(QStringLiteral("pb1"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    layout->addWidget(m_caption);
    layout->addWidget(m_progressBar);

    m_beforeScanTimer = new QTimer(this);
    m_beforeScanTimer->setObjectName(QStringLiteral("Timer1"));
    m_beforeScanTimer->setSingleShot(true);
    m_beforeScanTimer->setInterval(1000);
    // The pause lets the event loop show the window first, because the scan runs on this thread
    // and holds the loop until it is done.
    connect(m_beforeScanTimer, &QTimer::timeout, this, &ReadingProgress::scanLog);
    m_afterScanTimer = new QTimer(this);
    m_afterScanTimer->setObjectName(QStringLiteral("Timer2"));
    m_afterScanTimer->setSingleShot(true);
    m_afterScanTimer->setInterval(1000);
    connect(m_afterScanTimer, &QTimer::timeout, this, &ReadingProgress::closeAfterScan);

    if (IsLanguageCode(language)) {
        ApplyLanguage(language);
        m_caption->setText(ReadingDataFileText(language));
    }
}

void ReadingProgress::setPauseMs(int ms)
{
    m_beforeScanTimer->setInterval(ms);
    m_afterScanTimer->setInterval(ms);
}

void ReadingProgress::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred on the screen.
    if (QScreen *screen = this->screen())
        move(screen->geometry().center() - rect().center());
    // Reset on each show, so a window shown again starts from zero.
    m_progressBar->setValue(0);
    m_beforeScanTimer->start();
}

void ReadingProgress::scanLog()
{
    m_beforeScanTimer->stop();
    const auto progress = [this](int percent) {
        // Only a changed percentage is set, so repeated reports of the same value do not touch the
        // bar.
        if (m_progressBar->value() != percent)
            m_progressBar->setValue(percent);
    };
    // A scan given through setScan takes the place of ScanUserNames.
    const QList<QByteArray> names = m_scan ? m_scan(progress) : ScanUserNames(m_dataDir, m_openLine, progress);
    QStringList items {AllUsersName(m_language)};
    for (const QByteArray &name : names)
        items << fromCp1252(name);
    items = SortedUserList(m_language, items);
    for (QComboBox *list : m_lists) {
        // Signals are blocked so that clearing, refilling and choosing index 0 (whatever
        // SortedUserList puts first) emit no change signals to the lists' owners.
        list->blockSignals(true);
        list->clear();
        list->addItems(items);
        list->setCurrentIndex(0);
        list->blockSignals(false);
    }
    // Shown as full for the closing pause, even when the scan never reported 100.
    m_progressBar->setValue(100);
    m_afterScanTimer->start();
}

void ReadingProgress::closeAfterScan()
{
    m_afterScanTimer->stop();
    accept();
}

} // namespace linjemon
