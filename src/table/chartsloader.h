// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Loads the charts' plugin (tablecharts.h) on first use: beside the program in
// the build tree, or in its installed folder. Once loaded it stays, and has the
// program's look (programlook.h).

#include <QString>

class TableCharts;

// The charts, or nullptr with the reason in one line in `why`. Looked for in
// the installed folder, from the program's own, then beside the program, and
// nowhere else; a plugin refused once is asked for again at the next call.
TableCharts *loadTableCharts(QString *why);

// The charts of the plugin file at `path`, or nullptr with the reason in one
// line in `why`: the file is missing, is not a Qt plugin, was made for another
// version of the program (another interface or program version in its
// metadata), or does not offer the charts. A plugin refused is not run: its
// metadata is read before any of its code. Loaded, it stays loaded.
TableCharts *loadTableCharts(const QString &path, QString *why);
