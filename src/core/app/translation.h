#pragma once

#include <QLocale>
#include <QTranslator>

#include <atomic>

class QCoreApplication;

namespace pelorin {

// The program's texts and Qt's own (dialog buttons, file and print dialogs) in the desktop's language.
// Keep the object alive as long as the application it was installed into.
class Translation {
public:
    Translation() = default;
    Translation(const Translation &) = delete;
    Translation &operator=(const Translation &) = delete;
    // Its translators leave the application with it.
    ~Translation();

    // Loads the translation that fits QLocale::system().uiLanguages() (LANGUAGE, LC_MESSAGES, LANG)
    // from `folder` (":/i18n" in the program), installs it with Qt's own into `app` and makes the
    // language QLocale's default, so that every QLocale() speaks the language of the windows.
    // Without a fitting translation the program speaks English, and so does QLocale().
    void install(QCoreApplication &app, const QString &folder = QStringLiteral(":/i18n"));

    // The language the windows speak once installed: QLocale::English when no translation fitted.
    QLocale::Language language() const { return m_language; }

    // The locale install() makes the default for a translation of `language`.
    static QLocale LocaleFor(QLocale::Language language);

private:
    QTranslator m_program;
    QTranslator m_qt;
    QLocale::Language m_language = QLocale::English;
};

// Counts the installs and removals of a Translation: a change means texts looked up before may be
// in another language now.
int TranslationChanges();

// What `make` returns, kept until the translation changes: for translated texts looked up at every
// dive of an export. Each lambda keeps its own copy, per thread. The translation changes once in
// the program and more often only in tests, which build a window in English and then in German.
template <typename Make> const auto &PerLanguage(Make make)
{
    thread_local int seen = -1;
    thread_local decltype(make()) value;
    if (const int now = TranslationChanges(); now != seen) {
        value = make();
        seen = now;
    }
    return value;
}

} // namespace pelorin
