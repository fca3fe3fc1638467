#pragma once
// ProgramPicker: lists the titles of the windows open right now, so that the user can pick the
// window that means "online" instead of typing its title.

#include "platform/window_list.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace linjemon {

class ProgramPicker : public QDialog {
    Q_OBJECT
public:
    explicit ProgramPicker(WindowSystem *windows, QWidget *parent = nullptr);

    QLabel *Panel1;
    QLabel *Norsk1;
    QLabel *Svensk1;
    QLabel *Dansk1;
    QLabel *Label2;
    QListWidget *lb;
    QPushButton *Oppdater;
    QPushButton *BitBtn2;
    QPushButton *BitBtn1;
    WindowsList wl;

    // The title chosen: the selected entry of `lb`, or empty.
    QString chosenTitle() const;

    void onRefresh();
    void onChoose();
    void onCancel();

    // Titles holding one of these (case-sensitively, anywhere) are not offered.
    static const QStringList &SkipWords();

protected:
    bool event(QEvent *e) override;
};

} // namespace linjemon
