#pragma once
// The controls of the setup dialog as built (setup_dialog_build.cpp), kept by the dialog. Each
// control's object name is its name in the form's design, given in the comments where it is
// not plain from the field.

#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QHeaderView;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace linjemon {

class OnlineDialog;

// One row of a band grid: a time band, its tick and price, and its days (tlfFra1 .. betSondag4).
struct BandRowControls {
    QLineEdit *from = nullptr;
    QLineEdit *to = nullptr;
    QLineEdit *tick = nullptr;
    QLineEdit *price = nullptr;
    QLineEdit *freeMinutes = nullptr; // the internet grid only
    QCheckBox *weekdays = nullptr;
    QCheckBox *saturday = nullptr;
    QCheckBox *sunday = nullptr;
};

// One watched window title: its label, the field and the button that picks it from the open
// windows (tiLab1, tittel1, Button2 .. tiLab4, tittel4, Button5).
struct TitleRowControls {
    QLabel *label = nullptr;
    QLineEdit *title = nullptr;
    QPushButton *pickButton = nullptr;
};

// The explanations shown in one language only: Norwegian, Swedish, Danish.
using PerLanguage = std::array<QLabel *, 3>;

// The window around the tabs.
struct SetupFrameControls {
    QLabel *heading = nullptr;           // Panel1
    QTabWidget *tabs = nullptr;          // PageControl1
    QPushButton *cancelButton = nullptr; // BitBtn1
    QPushButton *saveButton = nullptr;   // BitBtn2
    QLabel *creditLine = nullptr;        // Panel3
};

// Oppstart: the watched window titles, the Tilkobling page and the start at login.
struct StartTabControls {
    QWidget *page = nullptr;   // Tjeneste
    QLabel *heading = nullptr; // Label1
    PerLanguage note {};       // Norsk1, Svensk1, dansk1
    std::array<TitleRowControls, 4> titles {};
    QPushButton *onlineButton = nullptr;  // tilkoblingKnapp
    OnlineDialog *onlineDialog = nullptr; // TilkoblingDialog
    QCheckBox *autostartBox = nullptr;
};

// Telefon: the tariff groups and the bands of the one chosen.
struct PhoneTabControls {
    QWidget *page = nullptr;             // Telefon
    QLabel *heading = nullptr;           // Label38
    QComboBox *groups = nullptr;         // tlfNavn
    QPushButton *deleteButton = nullptr; // tlfSlett
    QLabel *startCostLabel = nullptr;    // tlfStartLabel
    QLineEdit *startCost = nullptr;      // tlfStart
    QHeaderView *header = nullptr;       // tlfHead1
    QHeaderView *columns = nullptr;      // tlfHead2
    std::array<BandRowControls, 4> rows {};
};

// Betaling for internet: whether the user pays, the providers and the bands of the one chosen.
struct ProviderTabControls {
    QWidget *page = nullptr;             // Betaling
    QLabel *heading = nullptr;           // Label5
    QRadioButton *paysYes = nullptr;     // betJa
    QRadioButton *paysNo = nullptr;      // betNei
    QComboBox *providers = nullptr;      // betNavn
    QPushButton *deleteButton = nullptr; // betSlett
    QLabel *startCostLabel = nullptr;    // betLabel2
    QLineEdit *startCost = nullptr;      // betStart
    QLabel *freeMinutesLabel = nullptr;  // betLabel1
    QLineEdit *freeMinutes = nullptr;    // betFriTot
    QHeaderView *header = nullptr;       // betHead1
    QHeaderView *columns = nullptr;      // betHead2
    std::array<BandRowControls, 4> rows {};
};

// Alarm: the first and repeated alarm, its sound and its window.
struct AlarmTabControls {
    QWidget *page = nullptr;                // Alarm
    QLabel *heading = nullptr;              // Label9
    QGroupBox *alarmBox = nullptr;          // Aboksen
    QCheckBox *first = nullptr;             // alForst
    QSpinBox *firstMinutes = nullptr;       // alForstLengde
    QLabel *firstMinutesLabel = nullptr;    // alForstLabel
    QCheckBox *repeat = nullptr;            // alEtter
    QSpinBox *repeatMinutes = nullptr;      // alEtterLengde
    QLabel *repeatMinutesLabel = nullptr;   // alEtterLabel
    QGroupBox *soundBox = nullptr;          // Lydvarsel
    QRadioButton *noSound = nullptr;        // alLydIngen
    QRadioButton *beep = nullptr;           // alLydBeep
    QRadioButton *wav = nullptr;            // alLydWav
    QSpinBox *beepSeconds = nullptr;        // alLydBeepLengde
    QLabel *beepSecondsLabel = nullptr;     // alLydLabel1
    QSpinBox *wavPlays = nullptr;           // alLydWavLengde
    QLabel *wavPlaysLabel = nullptr;        // alLydLabel2
    QPushButton *wavFileButton = nullptr;   // alLydWavVelgfil
    QPushButton *soundTestButton = nullptr; // alLydTest
    QGroupBox *windowBox = nullptr;         // GroupBox1
    QCheckBox *window = nullptr;            // alBoks
    QSpinBox *windowSeconds = nullptr;      // alBoksLengde
    QLabel *windowSecondsLabel = nullptr;   // alBoksLabel
    QString wavDialogTitle;                 // of the WAV file dialog alLydWavFilopen
};

// Brukere: login at start and the user list.
struct UsersTabControls {
    QWidget *page = nullptr;               // Brukere
    QLabel *heading = nullptr;             // Label10
    QRadioButton *noLogin = nullptr;       // brukIngen
    QRadioButton *login = nullptr;         // brukLogin
    QLabel *listLabel = nullptr;           // brukLabel1
    QListWidget *users = nullptr;          // brukAlle
    QPushButton *addButton = nullptr;      // brukNy
    QPushButton *renameButton = nullptr;   // brukEndre
    QPushButton *deleteButton = nullptr;   // brukSlett
    std::array<QWidget *, 3> notePanel {}; // Norsk2, Svensk2, Dansk2
    PerLanguage note {};                   // Label23, Label2, Label4
};

// Forsinkelse: the start delays of the telephone and the internet costs.
struct DelayTabControls {
    QWidget *page = nullptr;        // Forsinkelse
    QLabel *heading = nullptr;      // Label12
    PerLanguage note {};            // Norsk3, Svensk3, Dansk3
    PerLanguage noteEnd {};         // norsk3b, Svensk3b, Dansk3b
    QGroupBox *phoneBox = nullptr;  // GroupBox2
    QSlider *phoneDelay = nullptr;  // forsTlfBryter
    QLabel *phoneSeconds = nullptr; // forsTlfSekund
    QGroupBox *netBox = nullptr;    // GroupBox3
    QSlider *netDelay = nullptr;    // forsBetBryter
    QLabel *netSeconds = nullptr;   // forsBetSekund
};

// Språk.
struct LanguageTabControls {
    QWidget *page = nullptr;           // TabSheet1
    QLabel *heading = nullptr;         // Label13
    QRadioButton *norwegian = nullptr; // norsk
    QRadioButton *swedish = nullptr;   // svensk
    QRadioButton *danish = nullptr;    // dansk
    QRadioButton *english = nullptr;   // engelsk
    QLabel *translators = nullptr;     // Panel14
    // The choices in the order of the codes lm.ini stores: 1 Norwegian ... 4 English.
    std::array<QRadioButton *, 4> choices() const { return {norwegian, swedish, danish, english}; }
};

struct SetupDialogUi {
    SetupFrameControls frame;
    StartTabControls start;
    PhoneTabControls phone;
    ProviderTabControls provider;
    AlarmTabControls alarm;
    UsersTabControls users;
    DelayTabControls delay;
    LanguageTabControls language;
};

// Builds every control of the setup dialog on `dialog`, with its designed place and value.
SetupDialogUi BuildSetupDialogUi(QDialog *dialog);

// Every text of the dialog's controls in the language `code` (1, 2 or 3).
void ApplySetupUiTexts(int code, SetupDialogUi &ui);
// The Language tab's credits of the translations.
QString TranslatorsText(int code);

} // namespace linjemon
