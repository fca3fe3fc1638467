#pragma once
// ReadingProgress: the small borderless window that shows while the reports window reads the
// telephone log for the user names its four user lists offer.

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QProgressBar;
class QTimer;

namespace linjemon {

class ReadingProgress : public QDialog {
    Q_OBJECT
public:
    // `lists` are filled with the all-users entry and the names found in the telephone log of
    // `dataDir` (and in `openLine`, the open Segment's line, when not empty).
    ReadingProgress(const QString &dataDir, const QByteArray &openLine, int language,
                    const QList<QComboBox *> &lists, QWidget *parent = nullptr);

    // How long the window stays before and after the scan (one second each); tests shorten it.
    void setPauseMs(int ms);

    // The scan itself, told the progress 0..100: the user names of the telephone log and the
    // open line. By default ScanUserNames; the reports window reads its tabs' records in the
    // same pass.
    using Scan = std::function<QList<QByteArray>(const std::function<void(int)> &progress)>;
    void setScan(Scan scan) { m_scan = std::move(scan); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The scan, then the lists filled with what it found; the window closes after the pause.
    void scanLog();
    void closeAfterScan();

    QLabel *m_caption = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QTimer *m_beforeScanTimer = nullptr;
    QTimer *m_afterScanTimer = nullptr;
    Scan m_scan;
    QString m_dataDir;
    QByteArray m_openLine;
    int m_language;
    QList<QComboBox *> m_lists;
};

} // namespace linjemon
