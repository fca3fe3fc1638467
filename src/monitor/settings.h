#pragma once
// The settings the Monitor works with, loaded from `lm.ini` by `LoadSettings`.

#include "storage/settings_schema.h"
#include "storage/text_file.h"
#include "tariff/bands.h"

#include <QString>
#include <QStringList>
#include <array>

namespace linjemon {

struct AlarmSettings {
    bool firstOn = false;  // Varsel-1
    bool repeatOn = false; // Varsel-2
    bool boxOn = false;    // Visuell
    int firstMinutes = 1;  // Lengde-1
    int repeatMinutes = 1; // Lengde-2
    int boxSeconds = 1;    // VisuellLengde
    QString wavFile;       // WavFil
    int soundChoice = 1;   // Lydvalg: 1 none, 2 beep, 3 WAV
    int soundCount = 1;    // Beep (choice 2) or Wav (choice 3)
};

// Indexes of the chosen-period dates.
enum PeriodKey { TimeFrom,
                 TimeTo,
                 PhoneFrom,
                 PhoneTo,
                 NetFrom,
                 NetTo };

struct Settings {
    std::array<QString, 4> titles; // OPPSTART/Alt1..Alt4
    Tariff phone;                  // the active telephone tariff group
    bool internetOn = false;       // INTERNET/Betaler is "1"
    Tariff provider;               // the active internet provider
    QStringList users;             // registered users, when BRUKERE/Login is "2"
    int phoneDelay = 0;            // FORSINKELSE/Telefon, seconds
    int netDelay = 0;              // FORSINKELSE/Internet, seconds
    int language = 1;              // LAND/Valg
    AlarmSettings alarm;
    std::array<QString, 6> periods; // PERIODE: Fratid, Tiltid, Frapris, Tilpris, Fraisp, Tilisp
    OnlineSettings online;          // TILKOBLING: interfaces, connections, programs, metered
};

// What a load found that it could not take as it stood; each entry names the key and what
// was used instead. `saved` is the outcome of rewriting the file.
struct [[nodiscard]] LoadReport {
    QStringList problems;
    WriteResult saved;
};

// Loads `lm.ini` of `dataDir` into `settings`. The settings are changed in place: the internet
// values stay as they were while the internet track is off, and a band not in use keeps its
// other fields. An integer key that holds no number takes its default.
LoadReport LoadSettings(const QString &dataDir, Settings &settings);

// The [TILKOBLING] names of `dataDir`'s lm.ini, read without writing the file back: what the
// program looks at before it decides whether it can run without a window system.
OnlineSettings PeekOnlineSettings(const QString &dataDir);

} // namespace linjemon
