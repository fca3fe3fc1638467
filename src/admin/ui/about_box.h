#pragma once
// TForm13: the about box. A front page with the program's name, version, picture, home page
// and support note, and a second page behind it about who makes the program; "..and the
// Author is" uncovers the second page and "Tilbake" brings the front back.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace linjemon {

class TUrlLabel;

// Where the program lives and how to reach its makers.
inline constexpr const char *kHomePage = "https://linjemon.example.org/";
inline constexpr const char *kSupportMail = "linjemon@example.org";

class TForm13 : public QDialog {
    Q_OBJECT
public:
    explicit TForm13(QWidget *parent = nullptr);

    // Front page.
    QFrame *Panel3;
    QLabel *Label1;
    QFrame *Bevel1;
    QFrame *Panel4;
    QLabel *Image2;
    TUrlLabel *UrlLabel1;
    QPushButton *BitBtn1;
    QPushButton *Button1;
    QFrame *Panel5;
    QLabel *Label2, *Label3, *Label4, *Label5;
    QLabel *Norsk1, *Norsk2, *Svensk1, *Svensk2, *dansk1, *Dansk2;
    TUrlLabel *UrlLabel2;

    // Second page.
    QFrame *Panel2;
    QLabel *Image1;
    QLabel *Label6, *Label7;
    QPushButton *BitBtn2;

    // Whether the front page is the one showing.
    bool frontShown() const;

    void Button1Click();
    void BitBtn2Click();
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildBackPage();
    void buildFrontPage();
    void buildSupportPanel();
};

// The texts of the about box in language `code` (1 Norwegian, 2 Swedish, 3 Danish), after the
// message table; the support note of that language is the one shown. Any other code changes
// nothing.
void ApplyAboutTexts(int code, TForm13 *form);

// Opens the about box modally in language `code`.
void ShowAboutBox(QWidget *parent, int code);

} // namespace linjemon
