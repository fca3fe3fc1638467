#pragma once
// AboutBox: the about box. A front page with the program's name, version, picture, home page
// and support note, and a second page behind it about who makes the program; "..and the
// Author is" uncovers the second page and "Tilbake" brings the front back.

#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace linjemon {

// Where the program lives and how to reach its makers.
inline constexpr const char *kHomePage = "https://linjemon.example.org/";
inline constexpr const char *kSupportMail = "linjemon@example.org";

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);

    // Whether the front page is the one showing.
    bool frontShown() const;

    // "..and the Author is": uncovers the page behind the front.
    void showAuthorPage();
    // "Tilbake": brings the front page back.
    void showFrontPage();

    // The texts in language `code`; see ApplyAboutTexts.
    void applyTexts(int code);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildAuthorPage();
    void buildFrontPage();
    void buildSupportPanel();

    // The front page and what changes on it.
    QFrame *m_frontPage = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_supportHeading = nullptr;
    QLabel *m_projectName = nullptr;
    QLabel *m_authorNote = nullptr;
    QLabel *m_versionDate = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_authorButton = nullptr;
    // The support note in Norwegian, Swedish and Danish: two parts each.
    std::array<QLabel *, 3> m_supportNote {};
    std::array<QLabel *, 3> m_supportNoteEnd {};
    // The page behind it.
    QFrame *m_authorPage = nullptr;
    QPushButton *m_backButton = nullptr;
};

// The texts of the about box in language `code` (1 Norwegian, 2 Swedish, 3 Danish), after the
// message table; the support note of that language is the one shown. Any other code changes
// nothing.
void ApplyAboutTexts(int code, AboutBox *form);

// Opens the about box modally in language `code`.
void ShowAboutBox(QWidget *parent, int code);

} // namespace linjemon
