#include "texts/language.h"

#include <QTranslator>

#include <array>
#include <memory>
#include <mutex>

namespace linjemon {

std::optional<Language> LanguageOfCode(int code)
{
    if (code >= 1 && code <= 4)
        return Language(code);
    return std::nullopt;
}

Language LanguageOrNorwegian(int code) { return LanguageOfCode(code).value_or(Language::Norwegian); }

Language LanguageOfLocale(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::C:
    case QLocale::NorwegianBokmal:
    case QLocale::NorwegianNynorsk:
        return Language::Norwegian;
    case QLocale::Swedish:
        return Language::Swedish;
    case QLocale::Danish:
        return Language::Danish;
    default:
        return Language::English;
    }
}

QLocale LocaleOf(Language language)
{
    switch (language) {
    case Language::Swedish: return QLocale(QLocale::Swedish, QLocale::Sweden);
    case Language::Danish: return QLocale(QLocale::Danish, QLocale::Denmark);
    case Language::English: return QLocale(QLocale::English, QLocale::UnitedKingdom);
    case Language::Norwegian: break;
    }
    return QLocale(QLocale::NorwegianBokmal, QLocale::Norway);
}

QString LanguageFileName(Language language)
{
    switch (language) {
    case Language::Swedish: return QStringLiteral("sv");
    case Language::Danish: return QStringLiteral("da");
    case Language::English: return QStringLiteral("en");
    case Language::Norwegian: break;
    }
    return QStringLiteral("nb");
}

namespace {

// Each language's translations, loaded from the program's resources when first asked.
const QTranslator *translatorOf(Language language)
{
    static std::array<std::unique_ptr<QTranslator>, 5> loaded;
    static std::array<std::once_flag, 5> once;
    const size_t i = size_t(language);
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
