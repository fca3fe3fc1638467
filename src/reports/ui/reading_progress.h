#pragma once
// TLesDatFil: the small borderless window that shows while the reports window reads the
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

class TLesDatFil : public QDialog {
    Q_OBJECT
public:
    // `lists` are filled with the all-users entry and the names found in the telephone log of
    // `dataDir` (and in `openLine`, the open Segment's line, when not empty).
    TLesDatFil(const QString &dataDir, const QByteArray &openLine, int language,
               const QList<QComboBox *> &lists, QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QProgressBar *pb1 = nullptr;
    QTimer *Timer1 = nullptr; // before the scan
    QTimer *Timer2 = nullptr; // after the scan

    // How long the window stays before and after the scan (one second each); tests shorten it.
    void setPauseMs(int ms);

    // The scan itself, told the progress 0..100: the user names of the telephone log and the
    // open line. By default ScanUserNames; the reports window reads its tabs' records in the
    // same pass.
    std::function<QList<QByteArray>(const std::function<void(int)> &progress)> scan;

    // The names found by the last scan, in list order (the all-users entry not included).
    const QList<QByteArray> &names() const { return m_names; }

    void Timer1Timer();
    void Timer2Timer();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_dataDir;
    QByteArray m_openLine;
    int m_language;
    QList<QComboBox *> m_lists;
    QList<QByteArray> m_names;
};

} // namespace linjemon
