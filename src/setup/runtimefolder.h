// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The folder that holds the one-copy lock and the hand-off socket. Whoever can
// write in it can answer a second copy in the running copy's place (and swallow
// the game handed over) or plant a lock that keeps the program from starting,
// so it is a folder no other user can write, own or replace:
//
//   - a directory itself, not a link to one, owned by this user (the effective
//     one), mode exactly 0700;
//   - in a parent folder no other user can write (owned by this user or root,
//     without group or other write permission unless it is sticky, as /tmp is),
//     so nobody can rename it away and put his own in its place.
//
// The places, in order: the runtime folder the system gives (used only when it
// already is such a folder, never made or mended here), then
// <cache>/quellar-manager/runtime and <data>/quellar-manager/runtime, made with
// mode 0700 when missing. A folder in the way that fails a rule (another user's,
// mode 0755, a link, a file) is refused and left as it is.
//
// The socket's whole path must fit a Unix socket address (107 bytes): a safe
// place too deep for it is passed over for the next one. When every safe place
// is too deep, the first is used all the same: the lock still keeps a second
// copy out, and only the hand-off of games is lost, which the warning says.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace RuntimeFolder {

struct Places
{
    QString runtime; // may be empty: the system gave none
    QStringList ownFolders; // made when missing
};

struct Choice
{
    QString folder; // empty: no safe folder; the program runs without a lock
    // Empty when all is well; otherwise one line for the terminal saying what was
    // refused and why, file names shown as shownFileName shows them.
    QString warning;
};

// The runtime folder of QStandardPaths (empty when it gives none), then the
// program's own folders under the cache and data folders.
Places defaultPlaces();

// Empty when `path` is a folder only this user can reach (the rules above);
// otherwise why not, e.g. "owned by another user", "mode 0755, not 0700".
QString problemWith(const QString &path);

// Makes `path` (and its missing parents) when missing, the last with mode 0700,
// then checks it as problemWith does. A folder already there is never changed.
QString makeOwn(const QString &path);

// The first place that is safe and where `socketName` fits a socket address.
Choice choose(const Places &places, QStringView socketName);

} // namespace RuntimeFolder
