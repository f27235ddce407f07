#include "core/app/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace pelorin {

namespace {

std::atomic<int> changes{0};

} // namespace

int TranslationChanges() { return changes.load(std::memory_order_acquire); }

Translation::~Translation() { changes.fetch_add(1, std::memory_order_acq_rel); }

void Translation::install(QCoreApplication &app, const QString &folder)
{
    m_language = QLocale::English;
    // The desktop's languages in the order the user prefers them: English, the source language,
    // wins over a translation listed after it.
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QLocale wanted(name);
        if (wanted.language() == QLocale::English)
            break;
        if (m_program.load(wanted, QStringLiteral("pelorin"), QStringLiteral("_"), folder)) {
            m_language = QLocale(m_program.language()).language();
            app.installTranslator(&m_program);
            // Qt's own texts in the same language; without qt6-translations-l10n they stay English.
            if (m_qt.load(QLocale(m_program.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                app.installTranslator(&m_qt);
            break;
        }
    }
    QLocale::setDefault(LocaleFor(m_language));
    changes.fetch_add(1, std::memory_order_acq_rel);
}

QLocale Translation::LocaleFor(QLocale::Language language)
{
    // English keeps the program's own M/D/Y habits; a translation takes its language's main country.
    if (language == QLocale::English)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return QLocale(language);
}

} // namespace pelorin
