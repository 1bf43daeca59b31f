// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's own plugins (the charts', the phones'), each loaded on first
// use from the program's private folder and nowhere else, and only when made
// for this version of the program.

#include <QString>

class QObject;

// Where the plugin file `file` is: in the installed folder, from the program's
// own, else beside the program, as in the build tree (that place when it is in
// neither). Never searched for along the system's paths.
QString programPluginPath(const QString &file);

// The object of the plugin file at `path`, or nullptr with the reason in one
// line in `why`: the file is missing, is not a Qt plugin, was made for another
// version of the program (another interface than `iid` or another program
// version in its metadata), or cannot be loaded. A plugin refused is not run:
// its metadata is read before any of its code. Loaded, it stays loaded.
QObject *loadProgramPlugin(const QString &path, const char *iid, QString *why);
