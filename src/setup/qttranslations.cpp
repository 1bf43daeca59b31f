// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The comparison is exact, so "system", an empty string and "DE" all fail; callers lower-case
// system tags first.
bool spoken(const QString &language)
{
    return language == LanguageChoice::English || language == LanguageChoice::German
        || language == LanguageChoice::French;
}

} // namespace

QString programLanguageChoice(const QString &kept)
{
    return spoken(kept) ? kept : LanguageChoice::System;
}

QString programLanguage(const QString &choice, const QStringList &systemLanguages)
{
    if (spoken(choice))
        return choice;
    // With "it-IT", "de_AT", "fr", the first is skipped and "de" returned; "fr" is not reached.
    for (const QString &system : systemLanguages) {
        // "de-AT" and "de_AT" alike: the language is the part before the region.
        QString language = system.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (spoken(language))
            return language;
    }
    return LanguageChoice::English;
}

QTranslator *installQtTranslations(QCoreApplication &app)
{
    auto *qt = new QTranslator(&app);
    if (!qt->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(qt)) {
        // Deleting the child also removes it from the application's children, so no unused
        // translator lingers.
        delete qt;
        return nullptr;
    }
    return qt;
}

QString installTranslations(QCoreApplication &app, const QString &choice)
{
    QString language = programLanguage(choice, QLocale::system().uiLanguages());
    // Tests the choice, not the resolved language: an Italian system resolves to "en" but keeps
    // its Italian default locale. This must precede installQtTranslations, which reads that
    // default.
    if (spoken(choice))
        QLocale::setDefault(QLocale(language));
    installQtTranslations(app);
    // Installed after Qt's, because Qt searches the latest translator first.
    auto *own = new QTranslator(&app);
    if (!own->load(QStringLiteral(":/i18n/quellar-manager_%1.qm").arg(language))
        || !QCoreApplication::installTranslator(own))
        delete own;
    return language;
}
