#include "monitor/settings.h"

#include "storage/data_dir.h"
#include "storage/settings_file.h"
#include "storage/number_text.h"

#include <QDir>

namespace linjemon {

namespace {

class Loader {
public:
    explicit Loader(SettingsFile &ini, LoadReport &report) : m_ini(ini), m_report(report) {}

    QString text(const QString &section, const QString &key, const QString &def = QString()) const
    {
        return m_ini.IniReadString(section, key, def);
    }
    QString textOrZero(const QString &section, const QString &key) const
    {
        const QString v = text(section, key, QStringLiteral("0"));
        return v.isEmpty() ? QStringLiteral("0") : v;
    }
    bool flag(const QString &section, const QString &key) const { return text(section, key) == u"1"; }
    int integer(const QString &section, const QString &key, int def)
    {
        const QString v = text(section, key, QString::number(def));
        if (const auto n = WholeNumber(v))
            return *n;
        m_report.problems.append(QStringLiteral("%1/%2: \"%3\" is not a whole number; %4 is used")
                                     .arg(section, key, v)
                                     .arg(def));
        return def;
    }

private:
    SettingsFile &m_ini;
    LoadReport &m_report;
};

} // namespace

LoadReport LoadSettings(const QString &dataDir, Settings &s)
{
    LoadReport report;
    SettingsFile ini;
    ini.IniOpen(SettingsPath(dataDir));
    Loader in(ini, report);

    for (int i = 0; i < 4; ++i)
        s.titles[i] = in.text(QStringLiteral("OPPSTART"), QStringLiteral("Alt%1").arg(i + 1));

    s.phone.name = in.text(QStringLiteral("TELE"), QStringLiteral("Aktiv"));
    s.phone.startCost = in.textOrZero(s.phone.name, QStringLiteral("Start"));
    for (int n = 0; n < 4; ++n)
        ParsePhoneBand(in.text(s.phone.name, QStringLiteral("Tid%1").arg(n + 1)), s.phone.bands[n]);

    s.internetOn = in.flag(QStringLiteral("INTERNET"), QStringLiteral("Betaler"));
    if (s.internetOn) {
        s.provider.name = in.text(QStringLiteral("INTERNET"), QStringLiteral("Aktiv"));
        s.provider.freeMinutes = in.textOrZero(s.provider.name, QStringLiteral("Fritot"));
        s.provider.startCost = in.textOrZero(s.provider.name, QStringLiteral("Start"));
        for (int n = 0; n < 4; ++n)
            ParseProviderBand(in.text(s.provider.name, QStringLiteral("Tid%1").arg(n + 1)),
                              s.provider.bands[n]);
    }

    s.users.clear();
    if (in.text(QStringLiteral("BRUKERE"), QStringLiteral("Login")) == u"2") {
        const int count = in.integer(QStringLiteral("BRUKERE"), QStringLiteral("Antall"), 0);
        for (int i = 1; i <= count; ++i)
            s.users.append(in.text(QStringLiteral("BRUKERE"), QString::number(i)));
    }

    s.phoneDelay = in.integer(QStringLiteral("FORSINKELSE"), QStringLiteral("Telefon"), 0);
    s.netDelay = in.integer(QStringLiteral("FORSINKELSE"), QStringLiteral("Internet"), 0);

    const QString alarm = QStringLiteral("ALARM");
    s.alarm.firstOn = in.flag(alarm, QStringLiteral("Varsel-1"));
    s.alarm.repeatOn = in.flag(alarm, QStringLiteral("Varsel-2"));
    s.alarm.boxOn = in.flag(alarm, QStringLiteral("Visuell"));
    s.alarm.firstMinutes = in.integer(alarm, QStringLiteral("Lengde-1"), 1);
    s.alarm.repeatMinutes = in.integer(alarm, QStringLiteral("Lengde-2"), 1);
    s.alarm.boxSeconds = in.integer(alarm, QStringLiteral("VisuellLengde"), 1);
    s.alarm.wavFile = in.text(alarm, QStringLiteral("WavFil"));
    s.alarm.soundChoice = in.integer(alarm, QStringLiteral("Lydvalg"), 1);
    if (s.alarm.soundChoice == 2)
        s.alarm.soundCount = in.integer(alarm, QStringLiteral("Beep"), 1);
    else if (s.alarm.soundChoice == 3)
        s.alarm.soundCount = in.integer(alarm, QStringLiteral("Wav"), 1);

    s.language = in.integer(QStringLiteral("LAND"), QStringLiteral("Valg"), 1);

    static const char *const periodKeys[6] = {"Fratid", "Tiltid", "Frapris", "Tilpris", "Fraisp", "Tilisp"};
    for (int i = 0; i < 6; ++i) {
        const QString v = in.text(QStringLiteral("PERIODE"), QString::fromLatin1(periodKeys[i]));
        s.periods[i] = v.startsWith(u'(') ? QString() : v;
    }

    report.saved = ini.IniClose();
    return report;
}

} // namespace linjemon
