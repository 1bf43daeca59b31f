// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Save Game writes a game beside the user's own files through a temporary file,
// so that a kill or a power cut never costs the old file; a kill at the wrong
// moment leaves that temporary file behind. So that such a leftover is removed,
// and nothing but a leftover ever is, the temporary file's name is recorded in
// a small file of the program's data folder before the file is made, and taken
// off once the new file is in place; at the next start (and before each save)
// every recorded file still there is removed. A file is never removed for the
// shape of its name: the user's own "game.kor.backup" or "game.kor.ABC123" stays.
//
// The record holds each temporary file's absolute name, its bytes as the file
// system has them, each ended by a NUL byte; it is read as outside input
// (regular file only, bounded), and one that is not such a list is ignored with
// a warning and cleared.

#include <QByteArray>
#include <QString>

class TemporaryFileRecord
{
public:
    // The record kept in `folder` (the program's data folder).
    explicit TemporaryFileRecord(const QString &folder);

    // Replaces the file at path with `bytes` as writeFileAtomically does: whole
    // or not at all, the file and its place in the folder on the disk once it
    // returns "", an existing file kept byte for byte on failure ("" or the
    // system's reason). A symbolic link at path is written through to its file.
    // When the record itself cannot be written the file is still written, with
    // a warning, as an unrecorded write would be.
    QString writeFileAtomically(const QString &path, const QByteArray &bytes) const;

    // Removes every recorded file still there that is one of ours (a regular
    // file, not a link, of this user), then clears the record. A recorded name
    // that is anything else is left alone and dropped from the record.
    void removeLeftovers() const;

    QString recordPath() const { return m_record; }

    // For tests: the next write stops once its temporary file is recorded and
    // made, before a byte is written, and leaves both as a kill there would.
    void stopOnceMadeForTesting() { m_stopOnceMade = true; }

private:
    // Appends the name to the record and puts it on the disk: "" or why not.
    QString record(const QByteArray &name) const;
    void clear() const;

    QString m_record;
    mutable bool m_stopOnceMade = false;
};
