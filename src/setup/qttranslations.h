// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's own texts in the user's language: the buttons and dialogs Qt draws
// ("Yes", "No", "Cancel" of a message box, the help of the command line) follow
// the locale once Qt's translation for it (qtbase_de.qm, in Qt's translations
// folder, from the package qt6-translations-l10n) is installed. The program's
// own texts are wrapped in tr() for a translation of their own to follow.

class QCoreApplication;
class QTranslator;

// Installs Qt's translation for the default locale (QLocale()) in `app`, which
// owns it; returns it, or nullptr when there is none (English, or no such file).
QTranslator *installQtTranslations(QCoreApplication &app);
