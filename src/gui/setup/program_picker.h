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

    // The texts of the chosen language: the header, the hint above the list and the refresh
    // button.
    void setTexts(const QString &header, const QString &hint, const QString &refreshButton);
    // Shows the explanation in language `code` (1 Norwegian, 2 Swedish, 3 Danish) and hides
    // the other two.
    void showExplanationIn(int code);

    // The title chosen: the selected entry of the list, or empty.
    QString chosenTitle() const;

    void onRefresh();
    void onChoose();
    void onCancel();

    // Titles holding one of these (case-sensitively, anywhere) are not offered.
    static const QStringList &SkipWords();

protected:
    bool event(QEvent *e) override;

private:
    QLabel *m_header;
    QLabel *m_norwegianExplanation;
    QLabel *m_swedishExplanation;
    QLabel *m_danishExplanation;
    QPushButton *m_cancelButton = nullptr;
    QLabel *m_hint;
    QListWidget *m_titleList;
    QPushButton *m_refreshButton;
    WindowsList m_windowList;
};

} // namespace linjemon
