#include "texts/language.h"

#include <QTranslator>

#include <array>
#include <memory>
#include <mutex>

namespace linjemon {

namespace {

// The languages the program speaks, in the order of their codes. A language a translator adds
// is a row here, a value of Language and a .ts file in share/translations/words.
struct LanguageRow {
    Language language;
    const char *fileName;     // its translation file: share/translations/words/<name>.ts
    QLocale::Language spoken; // a desktop locale of this language speaks it at a first start
    QLocale::Territory territory;
};

constexpr LanguageRow kLanguages[] = {
    {Language::Norwegian, "nb", QLocale::NorwegianBokmal, QLocale::Norway},
    {Language::Swedish, "sv", QLocale::Swedish, QLocale::Sweden},
    {Language::Danish, "da", QLocale::Danish, QLocale::Denmark},
    {Language::English, "en", QLocale::English, QLocale::UnitedKingdom},
};

const LanguageRow *rowOf(Language language)
{
    for (const LanguageRow &row : kLanguages)
        if (row.language == language)
            return &row;
    return nullptr;
}

} // namespace

QList<Language> Languages()
{
    QList<Language> all;
    for (const LanguageRow &row : kLanguages)
        all.append(row.language);
    return all;
}

std::optional<Language> LanguageOfCode(int code)
{
    if (rowOf(Language(code)))
        return Language(code);
    return std::nullopt;
}

Language LanguageOrNorwegian(int code) { return LanguageOfCode(code).value_or(Language::Norwegian); }

Language LanguageOfLocale(const QLocale &locale)
{
    // Nynorsk (and "no", which Qt reads as Bokmål) speak Norwegian, as does a desktop that names
    // no language at all.
    if (locale.language() == QLocale::C || locale.language() == QLocale::NorwegianNynorsk)
        return Language::Norwegian;
    for (const LanguageRow &row : kLanguages)
        if (row.spoken == locale.language())
            return row.language;
    return Language::English;
}

QLocale LocaleOf(Language language)
{
    const LanguageRow *row = rowOf(language);
    return row ? QLocale(row->spoken, row->territory) : QLocale(QLocale::NorwegianBokmal, QLocale::Norway);
}

QString LanguageFileName(Language language)
{
    const LanguageRow *row = rowOf(language);
    return QString::fromLatin1(row ? row->fileName : "nb");
}

namespace {

// Each language's translations, loaded from the program's resources when first asked.
const QTranslator *translatorOf(Language language)
{
    static std::array<std::unique_ptr<QTranslator>, std::size(kLanguages)> loaded;
    static std::array<std::once_flag, std::size(kLanguages)> once;
    const LanguageRow *row = rowOf(language);
    if (!row)
        return nullptr;
    const size_t i = size_t(row - kLanguages);
    std::call_once(once[i], [&] {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral(":/i18n/") + LanguageFileName(language)))
            loaded[i] = std::move(translator);
    });
    return loaded[i].get();
}

} // namespace

QString Words::translate(const char *context, const char *source, const char *disambiguation) const
{
    if (const QTranslator *t = translatorOf(m_language)) {
        const QString text = t->translate(context, source, disambiguation);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}

} // namespace linjemon
