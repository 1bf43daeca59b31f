// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The folder the running program lies in, as a path the program can open even
// when the folder's name is not UTF-8 (as an old archive or a USB stick gives,
// "Spiele-M\xFCller"): Qt decodes such a name with U+FFFD in place of the bytes it
// cannot read, and that spelling leads nowhere.

#include <QByteArray>
#include <QString>

namespace ProgramFolder {

// The folder of the executable whose real path is `executable`, bytes as the
// system gives them. A folder whose name survives decoding is returned as it is;
// any other is opened and named by its descriptor ("/proc/self/fd/7"), which stays
// open for the life of the program.
QString ofExecutable(const QByteArray &executable);

// The running program's folder, from /proc/self/exe; Qt's applicationDirPath()
// where the system does not say.
QString current();

// A path as the user knows it, for messages: absolute and cleaned, a folder named
// by its descriptor spelt out ("/proc/self/fd/7/../share/Original.pln" ->
// "/media/Spiele-M\uFFFDller/share/Original.pln").
QString shown(const QString &path);

} // namespace ProgramFolder
