/*
 * Gathers the setup dialog's values from `lm.ini` through the schema and writes them back, and
 * holds the dialog's rules on user names, new tariff names and WAV files. ReadSetupValues and
 * WriteSetupValues work on a SettingsFile that is already open. ReadSetupFile, ReadTariffRows,
 * SaveSetupValues and DeleteTariffEntry each open the file, do their work and close it once,
 * returning what IniClose reports. The other functions are free of the file and work only on the
 * values they are given.
 */
#include "admin/setup_model.h"

#include "texts/messages.h"
#include "storage/data_dir.h"
#include "storage/settings_schema.h"

#include <QFile>

namespace linjemon {

QString UpperNordic(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        // Only the code unit is inspected, so the loop works on UTF-16 units; for example 'b'
        // (0x62) becomes 0x62 - 0x61 + 0x41 = 0x42, 'B'.
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            c = QChar(u - u'a' + u'A');
        // The Nordic letters (ae, o with a stroke, a with a ring, a and o with diaeresis) have their
        // capitals 0x20 below them in Latin-1; other letters are left as they are.
        else if (u == 0xE6 || u == 0xF8 || u == 0xE5 || u == 0xE4 || u == 0xF6)
            c = QChar(char16_t(u - 0x20));
    }
    return out;
}

QString WavPrompt(int code)
{
    return In(code).translate("Setup", "Choose WAV file");
}

QString WavButtonCaption(const QString &stored, int code)
{
    // The stored caption is compared with the prompt of all three language codes, so a prompt
    // saved under another language is swapped for the current one instead of being taken for a
    // file name.
    if (stored.isEmpty() || stored == WavPrompt(1) || stored == WavPrompt(2) || stored == WavPrompt(3))
        return WavPrompt(code);
    return stored;
}

QString FileNamePart(const QString &path)
{
    // lastIndexOf gives -1 when a separator is absent, so with neither present cut is -1 and
    // mid(0) returns the whole path; for "snd\a.wav" cut is 3 and the result is "a.wav".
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
    using namespace lmini;
    // The fallback handed to every readInt call, and so the value a key takes when it holds no
    // whole number.
    const int zero = kSetupIntegerDefault;
    // Collects the failing keys from every readInt call and from ReadUsers; it is turned into
    // names only at the end, and only when the caller passed a list.
    SettingProblems found;
    SetupValues v;
    for (int i = 0; i < kTitleCount; ++i)
        v.titles[i] = read(ini, {Setting::Title, i + 1});

    v.phoneGroups = TariffNames(ini, TariffList::PhoneGroups);
    v.phoneActive = read(ini, Setting::ActivePhoneGroup);
    v.providers = TariffNames(ini, TariffList::Providers);
    v.providerActive = read(ini, Setting::ActiveProvider);

    v.payer = readChoice(ini, Setting::Payer);
    v.firstAlarm = readFlag(ini, Setting::FirstAlarm);
    v.firstMinutes = readInt(ini, Setting::FirstMinutes, &found, zero);
    v.repeatAlarm = readFlag(ini, Setting::RepeatAlarm);
    v.repeatMinutes = readInt(ini, Setting::RepeatMinutes, &found, zero);
    v.sound = readChoice(ini, Setting::SoundChoice);
    v.beepCount = readInt(ini, Setting::BeepCount, &found, zero);
    v.wavCount = readInt(ini, Setting::WavCount, &found, zero);
    // The stored caption defaults to the current prompt when the key is missing, then goes through
    // WavButtonCaption so that a prompt in another language is replaced too.
    v.wavCaption = WavButtonCaption(read(ini, Setting::WavCaption, WavPrompt(code)), code);
    v.wavFile = read(ini, Setting::WavFile);
    v.box = readFlag(ini, Setting::AlarmBox);
    v.boxSeconds = readInt(ini, Setting::BoxSeconds, &found, zero);

    v.login = readChoice(ini, Setting::Login);
    v.users = ReadUsers(ini, &found);

    v.phoneDelay = readInt(ini, Setting::PhoneDelay, &found, zero);
    v.netDelay = readInt(ini, Setting::NetDelay, &found, zero);
    v.language = readChoice(ini, Setting::LanguageChoice);
    v.online = ReadOnlineSettings(ini);
    if (problems)
        for (const SettingProblem &p : found)
            problems->append(p.name());
    return v;
}

void WriteSetupValues(SettingsFile &ini, const SetupValues &v)
{
    using namespace lmini;
    for (int i = 0; i < kTitleCount; ++i)
        write(ini, {Setting::Title, i + 1}, v.titles[i]);
    writeChoice(ini, Setting::Payer, v.payer);

    writeFlag(ini, Setting::FirstAlarm, v.firstAlarm);
    writeInt(ini, Setting::FirstMinutes, v.firstMinutes);
    writeFlag(ini, Setting::RepeatAlarm, v.repeatAlarm);
    writeInt(ini, Setting::RepeatMinutes, v.repeatMinutes);
    writeChoice(ini, Setting::SoundChoice, v.sound);
    writeInt(ini, Setting::BeepCount, v.beepCount);
    writeInt(ini, Setting::WavCount, v.wavCount);
    write(ini, Setting::WavCaption, v.wavCaption);
    write(ini, Setting::WavFile, v.wavFile);
    writeFlag(ini, Setting::AlarmBox, v.box);
    writeInt(ini, Setting::BoxSeconds, v.boxSeconds);

    // The login choice and the user list are handed over together, so the BRUKERE section is
    // written by one call.
    WriteUsers(ini, v.login, v.users);

    writeInt(ini, Setting::PhoneDelay, v.phoneDelay);
    writeInt(ini, Setting::NetDelay, v.netDelay);
    writeChoice(ini, Setting::LanguageChoice, v.language);
    // The two active names go out after LAND, while the lists they refer to (phoneGroups,
    // providers) are never written here.
    write(ini, Setting::ActivePhoneGroup, v.phoneActive);
    write(ini, Setting::ActiveProvider, v.providerActive);
    WriteOnlineSettings(ini, v.online);
}

SetupRead ReadSetupFile(const QString &dataDir, int code)
{
    SettingsFile ini;
    ini.IniOpen(SettingsPath(dataDir));
    SetupRead read;
    // The values are read before IniClose, while the file is still open; the problem names go
    // straight into the returned struct.
    read.values = ReadSetupValues(ini, code, &read.problems);
    read.tidied = ini.IniClose();
    return read;
}

TariffRows ReadTariffRows(const QString &dataDir, const QString &group, const QString &provider)
{
    using namespace lmini;
    SettingsFile ini;
    ini.IniOpen(SettingsPath(dataDir));
    TariffRows rows;
    rows.phoneStart = read(ini, {Setting::StartCostField, group});
    for (int n = 0; n < kBandCount; ++n)
        rows.phone[n] = PhoneBandRowFromString(read(ini, {Setting::Band, group, n + 1}));
    rows.freeMinutes = read(ini, {Setting::FreeMinutesField, provider});
    rows.providerStart = read(ini, {Setting::StartCostField, provider});
    for (int n = 0; n < kBandCount; ++n)
        rows.net[n] = ProviderBandRowFromString(read(ini, {Setting::Band, provider, n + 1}));
    rows.tidied = ini.IniClose();
    return rows;
}

WriteResult SaveSetupValues(const QString &dataDir, const SetupValues &values)
{
    SettingsFile ini;
    ini.IniOpen(SettingsPath(dataDir));
    WriteSetupValues(ini, values);
    return ini.IniClose();
}

QString SettingsUnreadable(const QString &dataDir)
{
    const OpenedFile f = openForReading(SettingsPath(dataDir));
    // Only the Unreadable status yields a text; every other status, including a missing file,
    // gives an empty string.
    return f.status == ReadStatus::Unreadable ? f.error : QString();
}

WriteResult DeleteTariffEntry(const QString &dataDir, TariffKind kind, const QString &name,
                              const QString &newActive)
{
    const lmini::TariffList list = kind == TariffKind::Phone ? lmini::TariffList::PhoneGroups : lmini::TariffList::Providers;
    SettingsFile ini;
    ini.IniOpen(SettingsPath(dataDir));
    lmini::RemoveTariff(ini, list, name);
    // The active name is written after the removal, in the same opening, so the list never points
    // at the deleted entry once the file is closed.
    lmini::write(ini, lmini::ActiveTariff(list), newActive);
    return ini.IniClose();
}

NameProblem CheckNewTariffName(const QString &name, const QStringList &phoneGroups,
                               const QStringList &providers)
{
    // The checks run in a fixed order, so "a=b" is reported as BadCharacter even when it also
    // matches an existing name.
    if (name.contains(QLatin1Char('=')))
        return NameProblem::BadCharacter;
    // Built once, on the first call, and kept for all later calls.
    static const QStringList reserved = lmini::OwnSections();
    if (IsRegisterNewText(name) || FindIgnoringCase(reserved, name) >= 0)
        return NameProblem::Reserved;
    // Both lists are searched, so a new phone group cannot take a provider's name either; "takst"
    // is refused when "Takst" exists.
    if (FindIgnoringCase(phoneGroups, name) >= 0 || FindIgnoringCase(providers, name) >= 0)
        return NameProblem::Exists;
    return NameProblem::None;
}

bool HasBlank(const QString &text)
{
    // QChar::isSpace also counts tabs and line breaks, not only the space character.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

bool HasUser(const QStringList &users, const QString &name)
{
    // Both sides are upper-cased with UpperNordic, so "østen" matches "ØSTEN", but letters outside
    // a..z and the five Nordic ones must match exactly.
    const QString key = UpperNordic(name);
    return std::any_of(users.begin(), users.end(),
                       [&](const QString &u) { return UpperNordic(u) == key; });
}

bool AddUser(QStringList &users, const QString &name)
{
    // A name already present leaves the list untouched.
    if (HasUser(users, name))
        return false;
    users.append(name);
    return true;
}

bool RenameUser(QStringList &users, int index, const QString &newName)
{
    // An index outside the list changes nothing and returns false.
    if (index < 0 || index >= users.size())
        return false;
    // The entry is taken out before the check, so renaming to the same name or a case variant of
    // it is not counted as a clash.
    const QString old = users.takeAt(index);
    if (HasUser(users, newName)) {
        // Even a refused rename moves the old name to the end; with {A, B, C}, renaming index 0 to
        // "b" leaves {B, C, A} and returns false.
        users.append(old);
        return false;
    }
    // The renamed entry also ends up last rather than in its old place; true here means newName
    // was appended.
    users.append(newName);
    return true;
}

QString SetupNoticeText(int code, SetupNotice notice)
{
    switch (notice) {
    case SetupNotice::NameExists:
        return In(code).translate("Setup", "That name is taken. Choose another name.");
    case SetupNotice::NameReserved:
        return In(code).translate("Setup", "Linjemon uses that name itself; it cannot be chosen.");
    case SetupNotice::NameBadCharacter:
        return In(code).translate("Setup", "The name cannot contain the character \"=\".");
    case SetupNotice::BlankInCost:
        return In(code).translate("Setup", "Start cost and free use cannot contain spaces. The fields concerned are marked in red.");
    case SetupNotice::LoadProblems:
        return In(code).translate("Setup", "These settings in lm.ini were not numbers and have been given their default value:");
    case SetupNotice::WavUnplayable:
        return In(code).translate("Setup", "The sound file cannot be played and has been removed from the setup:");
    }
    // Reached only for a value outside the listed enumerators.
    return QString();
}

QString WavFileProblem(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return f.errorString();
    // Twelve bytes cover "RIFF" at offset 0 and "WAVE" at offset 8; bytes 4 to 7 are not looked
    // at.
    const QByteArray head = f.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return QStringLiteral("not a WAV file");
    return QString();
}

} // namespace linjemon
