#include "admin/setup_model.h"

#include "texts/messages.h"
#include "storage/data_dir.h"
#include "storage/number_text.h"

#include <QFile>

namespace linjemon {

namespace {

const QString kOppstart = QStringLiteral("OPPSTART");
const QString kTakster = QStringLiteral("TAKSTER");
const QString kLeverandor = QStringLiteral("LEVERANDOR");
const QString kTele = QStringLiteral("TELE");
const QString kInternet = QStringLiteral("INTERNET");
const QString kAlarm = QStringLiteral("ALARM");
const QString kBrukere = QStringLiteral("BRUKERE");
const QString kForsinkelse = QStringLiteral("FORSINKELSE");
const QString kLand = QStringLiteral("LAND");
const QString kAktiv = QStringLiteral("Aktiv");

// The code of the radio button whose value is `text` (its first character when `firstOnly`),
// or 0 when it names none of the `count` buttons.
int RadioCode(const QString &text, int count, bool firstOnly = false)
{
    const QString v = firstOnly ? text.left(1) : text;
    for (int c = 1; c <= count; ++c)
        if (v == QString::number(c))
            return c;
    return 0;
}

QString Flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

QString UpperNordic(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            c = QChar(u - u'a' + u'A');
        else if (u == u'æ')
            c = QChar(u'Æ');
        else if (u == u'ø')
            c = QChar(u'Ø');
        else if (u == u'å')
            c = QChar(u'Å');
        else if (u == u'ä')
            c = QChar(u'Ä');
        else if (u == u'ö')
            c = QChar(u'Ö');
    }
    return out;
}

QString WavPrompt(int code)
{
    switch (code) {
    case 2: return QStringLiteral("Välj WAV-fil");
    case 3: return QStringLiteral("Vælg WAV-fil");
    default: return QStringLiteral("Velg WAV-fil");
    }
}

QString WavButtonCaption(const QString &stored, int code)
{
    if (stored.isEmpty() || stored == WavPrompt(1) || stored == WavPrompt(2) || stored == WavPrompt(3))
        return WavPrompt(code);
    return stored;
}

QString FileNamePart(const QString &path)
{
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

QString DelayText(int seconds) { return QString::number(seconds) + QStringLiteral(" sek"); }

int FindIgnoringCase(const QStringList &entries, const QString &name)
{
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

SetupValues ReadSetupValues(const SettingsFile &ini, int code, QStringList *problems)
{
    auto integer = [&](const QString &section, const QString &key) {
        const QString v = ini.IniReadString(section, key, QStringLiteral("0"));
        if (const auto n = WholeNumber(v))
            return *n;
        if (problems)
            problems->append(section + QLatin1Char('/') + key);
        return 0;
    };
    auto text = [&](const QString &section, const QString &key, const QString &def = QString()) {
        return ini.IniReadString(section, key, def);
    };

    SetupValues v;
    for (int i = 0; i < 4; ++i)
        v.titles[i] = text(kOppstart, QStringLiteral("Alt%1").arg(i + 1));

    ini.IniReadSection(kTakster, v.phoneGroups);
    v.phoneActive = text(kTele, kAktiv);
    ini.IniReadSection(kLeverandor, v.providers);
    v.providerActive = text(kInternet, kAktiv);

    v.payer = RadioCode(text(kInternet, QStringLiteral("Betaler"), QStringLiteral("2")), 2);
    v.firstAlarm = text(kAlarm, QStringLiteral("Varsel-1")) == u"1";
    v.firstMinutes = integer(kAlarm, QStringLiteral("Lengde-1"));
    v.repeatAlarm = text(kAlarm, QStringLiteral("Varsel-2")) == u"1";
    v.repeatMinutes = integer(kAlarm, QStringLiteral("Lengde-2"));
    v.sound = RadioCode(text(kAlarm, QStringLiteral("Lydvalg"), QStringLiteral("1")), 3, true);
    v.beepCount = integer(kAlarm, QStringLiteral("Beep"));
    v.wavCount = integer(kAlarm, QStringLiteral("Wav"));
    v.wavCaption = WavButtonCaption(text(kAlarm, QStringLiteral("WavFilCaption"), WavPrompt(code)), code);
    v.wavFile = text(kAlarm, QStringLiteral("WavFil"));
    v.box = text(kAlarm, QStringLiteral("Visuell")) == u"1";
    v.boxSeconds = integer(kAlarm, QStringLiteral("VisuellLengde"));

    v.login = RadioCode(text(kBrukere, QStringLiteral("Login"), QStringLiteral("1")), 2);
    const int count = integer(kBrukere, QStringLiteral("Antall"));
    for (int i = 1; i <= count; ++i)
        v.users.append(text(kBrukere, QString::number(i)));

    v.phoneDelay = integer(kForsinkelse, QStringLiteral("Telefon"));
    v.netDelay = integer(kForsinkelse, QStringLiteral("Internet"));
    v.language = RadioCode(text(kLand, QStringLiteral("Valg"), QStringLiteral("1")), 3);
    return v;
}

void WriteSetupValues(SettingsFile &ini, const SetupValues &v)
{
    for (int i = 0; i < 4; ++i)
        ini.IniWriteString(kOppstart, QStringLiteral("Alt%1").arg(i + 1), v.titles[i]);
    if (v.payer != 0)
        ini.IniWriteString(kInternet, QStringLiteral("Betaler"), QString::number(v.payer));

    ini.IniWriteString(kAlarm, QStringLiteral("Varsel-1"), Flag(v.firstAlarm));
    ini.IniWriteString(kAlarm, QStringLiteral("Lengde-1"), QString::number(v.firstMinutes));
    ini.IniWriteString(kAlarm, QStringLiteral("Varsel-2"), Flag(v.repeatAlarm));
    ini.IniWriteString(kAlarm, QStringLiteral("Lengde-2"), QString::number(v.repeatMinutes));
    if (v.sound != 0)
        ini.IniWriteString(kAlarm, QStringLiteral("Lydvalg"), QString::number(v.sound));
    ini.IniWriteString(kAlarm, QStringLiteral("Beep"), QString::number(v.beepCount));
    ini.IniWriteString(kAlarm, QStringLiteral("Wav"), QString::number(v.wavCount));
    ini.IniWriteString(kAlarm, QStringLiteral("WavFilCaption"), v.wavCaption);
    ini.IniWriteString(kAlarm, QStringLiteral("WavFil"), v.wavFile);
    ini.IniWriteString(kAlarm, QStringLiteral("Visuell"), Flag(v.box));
    ini.IniWriteString(kAlarm, QStringLiteral("VisuellLengde"), QString::number(v.boxSeconds));

    ini.IniEraseSection(kBrukere);
    ini.IniWriteString(kBrukere, QStringLiteral("Login"), v.login == 1 ? QStringLiteral("1") : QStringLiteral("2"));
    ini.IniWriteString(kBrukere, QStringLiteral("Antall"), QString::number(v.users.size()));
    for (int i = 0; i < v.users.size(); ++i)
        ini.IniWriteString(kBrukere, QString::number(i + 1), v.users[i]);

    ini.IniWriteString(kForsinkelse, QStringLiteral("Telefon"), QString::number(v.phoneDelay));
    ini.IniWriteString(kForsinkelse, QStringLiteral("Internet"), QString::number(v.netDelay));
    if (v.language != 0)
        ini.IniWriteString(kLand, QStringLiteral("Valg"), QString::number(v.language));
    ini.IniWriteString(kTele, kAktiv, v.phoneActive);
    ini.IniWriteString(kInternet, kAktiv, v.providerActive);
}

WriteResult DeleteTariffEntry(const QString &dataDir, TariffKind kind, const QString &name,
                              const QString &newActive)
{
    const QString &list = kind == TariffKind::Phone ? kTakster : kLeverandor;
    const QString &active = kind == TariffKind::Phone ? kTele : kInternet;
    SettingsFile ini;
    ini.IniOpen(SettingsPath(dataDir));
    ini.IniEraseSection(name);
    QStringList names;
    ini.IniReadSection(list, names);
    ini.IniEraseSection(list);
    names.removeAll(name);
    // The list is made anew at the end of the file, where each further key goes in front of the
    // section's last line: the last name goes in first, so that the others keep their order.
    if (!names.isEmpty()) {
        ini.IniWriteString(list, names.constLast(), QString());
        for (qsizetype i = 0; i + 1 < names.size(); ++i)
            ini.IniWriteString(list, names[i], QString());
    }
    ini.IniWriteString(active, kAktiv, newActive);
    return ini.IniClose();
}

NameProblem CheckNewTariffName(const QString &name, const QStringList &phoneGroups,
                               const QStringList &providers)
{
    if (name.contains(QLatin1Char('=')))
        return NameProblem::BadCharacter;
    static const QStringList reserved = {kOppstart, kTakster, kLeverandor, kTele, kInternet,
                                         kAlarm, kBrukere, kForsinkelse, kLand,
                                         QStringLiteral("PERIODE")};
    if (IsRegisterNewText(name) || FindIgnoringCase(reserved, name) >= 0)
        return NameProblem::Reserved;
    if (FindIgnoringCase(phoneGroups, name) >= 0 || FindIgnoringCase(providers, name) >= 0)
        return NameProblem::Exists;
    return NameProblem::None;
}

bool HasBlank(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

bool HasUser(const QStringList &users, const QString &name)
{
    const QString key = UpperNordic(name);
    return std::any_of(users.begin(), users.end(),
                       [&](const QString &u) { return UpperNordic(u) == key; });
}

bool AddUser(QStringList &users, const QString &name)
{
    if (HasUser(users, name))
        return false;
    users.append(name);
    return true;
}

bool RenameUser(QStringList &users, int index, const QString &newName)
{
    if (index < 0 || index >= users.size())
        return false;
    const QString old = users.takeAt(index);
    if (HasUser(users, newName)) {
        users.append(old);
        return false;
    }
    users.append(newName);
    return true;
}

QString SetupNoticeText(int code, SetupNotice notice)
{
    switch (notice) {
    case SetupNotice::NameExists:
        return InLanguage(code, u"Navnet finnes allerede. Velg et annet navn.",
                    u"Namnet finns redan. Välj ett annat namn.",
                    u"Navnet findes allerede. Vælg et andet navn.");
    case SetupNotice::NameReserved:
        return InLanguage(code, u"Navnet brukes av Linjemon selv og kan ikke velges.",
                    u"Namnet används av Linjemon själv och kan inte väljas.",
                    u"Navnet bruges af Linjemon selv og kan ikke vælges.");
    case SetupNotice::NameBadCharacter:
        return InLanguage(code, u"Navnet kan ikke inneholde tegnet \"=\".",
                    u"Namnet kan inte innehålla tecknet \"=\".",
                    u"Navnet må ikke indeholde tegnet \"=\".");
    case SetupNotice::BlankInCost:
        return InLanguage(code, u"Oppstartkostnad og fri bruk kan ikke inneholde mellomrom. Aktuelle felter er merket med rød skrift.",
                    u"Kopplingskostnad och fritt bruk får inte innehålla mellanslag. Aktuella fält är markerade med röd text.",
                    u"Opkaldsafgift og fri brug må ikke indeholde mellemrum. Felterne er markeret med rød skrift.");
    case SetupNotice::LoadProblems:
        return InLanguage(code, u"Disse innstillingene i lm.ini var ikke tall og har fått standardverdien:",
                    u"Dessa inställningar i lm.ini var inte tal och har fått standardvärdet:",
                    u"Disse indstillinger i lm.ini var ikke tal og har fået standardværdien:");
    case SetupNotice::WavUnplayable:
        return InLanguage(code, u"Lydfilen kan ikke spilles av og er tatt bort fra oppsettet:",
                    u"Ljudfilen kan inte spelas upp och har tagits bort från inställningarna:",
                    u"Lydfilen kan ikke afspilles og er fjernet fra indstillingerne:");
    }
    return QString();
}

QString WavFileProblem(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return f.errorString();
    const QByteArray head = f.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return QStringLiteral("not a WAV file");
    return QString();
}

} // namespace linjemon
