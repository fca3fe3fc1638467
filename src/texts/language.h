#pragma once
// The language the program speaks, and its words in it. The words are English in the code and
// come in each language from Qt's translation files (share/translations/words/*.ts, built into
// the program): `In(language).translate("Context", "English text")`, which Qt's lupdate finds.

#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

namespace linjemon {

// As lm.ini [LAND] Valg stores it: 1 Norwegian, 2 Swedish, 3 Danish, 4 English.
enum class Language { Norwegian = 1,
                      Swedish = 2,
                      Danish = 3,
                      English = 4 };

// Every language the program speaks, in the order of their codes.
QList<Language> Languages();

// The language a stored code names; nothing for a code the program does not know.
std::optional<Language> LanguageOfCode(int code);
// A stored code, or any other number a caller holds, as the program has always read it: a code
// it does not know speaks Norwegian.
Language LanguageOrNorwegian(int code);
inline int CodeOf(Language language) { return int(language); }

// The language of a desktop's locale at a first start: nb, nn and no give Norwegian, sv
// Swedish, da Danish, and any other language English; the C/POSIX locale gives Norwegian.
Language LanguageOfLocale(const QLocale &locale);

// The locale of a language's dates and sorting: nb_NO, sv_SE, da_DK, en_GB. Numbers are written
// with the decimal comma in every language (the logs and the tariffs are), not by this locale.
QLocale LocaleOf(Language language);

// The translation files' name of a language: "nb", "sv", "da", "en".
QString LanguageFileName(Language language);

// The program's words in one language.
class Words {
public:
    explicit Words(Language language)
        : m_language(language)
    {
    }
    Language language() const { return m_language; }
    // The text `source` of `context` in this language; `source` itself where the language has
    // no translation of it (English, or a text not translated yet).
    QString translate(const char *context, const char *source, const char *disambiguation = nullptr) const;

private:
    Language m_language;
};

inline Words In(Language language) { return Words(language); }
inline Words In(int code) { return Words(LanguageOrNorwegian(code)); }

} // namespace linjemon
