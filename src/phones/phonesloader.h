// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Loads the phones' plugin (tablephones.h) on first use, from where the program
// keeps its plugins (table/programplugin.h). Once loaded it stays.

#include <QString>

class TablePhones;

// The phones' page, or nullptr with the reason in one line in `why`; a plugin
// refused once is asked for again at the next call.
TablePhones *loadTablePhones(QString *why);

// The phones' page of the plugin file at `path`, or nullptr with the reason in
// one line in `why` (as loadProgramPlugin, or the plugin does not offer it).
TablePhones *loadTablePhones(const QString &path, QString *why);
