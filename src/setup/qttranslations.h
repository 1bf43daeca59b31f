// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program speaks English, German and French. Its own texts follow the
// user's choice (Options > Language, kept in the settings), which is "as the
// system" unless the user picks one: then the first of the locale's languages
// the program speaks, and English when it speaks none of them. Its translations
// are built into the program (":/i18n/quellar-manager_<code>.qm"); the English
// one holds the plural forms alone ("1 step", "2 steps").
//
// Qt's own texts (the buttons and dialogs Qt draws: "Yes", "No", "Cancel" of a
// message box, the help of the command line) follow the locale once Qt's
// translation for it (qtbase_de.qm, in Qt's translations folder, from the
// package qt6-translations-l10n) is installed. With the system's language they
// follow the system even where the program itself stays English; with a
// language picked, they speak that one too.

#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

// The choices of Options > Language, as the settings keep them.
namespace LanguageChoice {
inline const QString System = QStringLiteral("system");
inline const QString English = QStringLiteral("en");
inline const QString German = QStringLiteral("de");
inline const QString French = QStringLiteral("fr");
} // namespace LanguageChoice

// The settings' key of the choice.
inline const QString LanguageKey = QStringLiteral("language");

// The choice as the menu shows it: one of LanguageChoice's, the system's for
// anything else (a settings file may hold anything).
QString programLanguageChoice(const QString &kept);

// The language the program speaks for `choice` ("en", "de" or "fr"), with the
// system's languages in their order of preference (QLocale::uiLanguages(): "de-AT",
// "fr", "en-US"). An unknown choice counts as the system's.
QString programLanguage(const QString &choice, const QStringList &systemLanguages);

// Installs Qt's translation for the default locale (QLocale()) in `app`, which
// owns it; returns it, or nullptr when there is none (English, or no such file).
QTranslator *installQtTranslations(QCoreApplication &app);

// Installs the program's and Qt's translations for `choice`, owned by `app`;
// a language picked becomes the default locale first. Returns the language the
// program speaks now.
QString installTranslations(QCoreApplication &app, const QString &choice);
