// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading and writing the program's files. Every reader goes through
// readRegularFile, so that no file, whatever it is, can make the program wait
// forever or read without end; every writer through writeFileAtomically, so that
// a write cut short by a full disk, a kill or a power cut never costs the old file.

#include <QByteArray>
#include <QString>

#include <sys/types.h>

struct RegularFileResult
{
    QByteArray bytes; // the whole file when it was read
    QString error; // when refused: one line saying why; empty otherwise
    bool ok() const { return error.isEmpty(); }
};

// Reads the whole file at path when it is a regular file (a symbolic link to one
// is followed) of at most `limit` bytes. A device, a FIFO, a socket or a folder is
// refused before a byte is read and without waiting for anything; a file that
// holds more than `limit` bytes is refused after reading limit + 1 of them, what
// its size claims notwithstanding. For example:
//   a missing file                     -> "No such file or directory" (the system's words)
//   a folder                           -> "it is not a regular file (a folder)"
//   a link to /dev/zero                -> "it is not a regular file (a device)"
//   a FIFO, a socket                   -> "it is not a regular file (a FIFO)", "... (a socket)"
//   2 MiB with a limit of 1 MiB        -> "it is larger than 1 MiB"
//   11 bytes with a limit of 10 bytes  -> "it is larger than 10 bytes"
RegularFileResult readRegularFile(const QString &path, qint64 limit);
// The same for a file name as the file system holds it: any bytes, UTF-8 or not
// (a name given on the command line or handed over by a second copy).
RegularFileResult readRegularFile(const QByteArray &fileName, qint64 limit);

// Whether the file at path can be read and replaced as a regular file without
// opening it: "" when it is one (a symbolic link to one is followed) or when
// nothing is there yet; otherwise why not, in readRegularFile's words:
//   a FIFO, a folder, a link to /dev/null -> "it is not a regular file (a FIFO)", ...
//   a link to nothing                     -> "it is a link to a missing file"
//   a folder on the way is a file         -> "Not a directory" (the system's words)
QString regularFileOrNothing(const QString &path);

// Replaces the file at path with `bytes`, whole or not at all, and puts the new
// file and its place in the folder on the disk, so that it is still there after a
// power cut. "" or the reason in the system's words ("File too large", "No space
// left on device"); on failure an existing file stays as it was, byte for byte.
QString writeFileAtomically(const QString &path, const QByteArray &bytes);

// Writes all of `bytes` to an open file: "" or the file's reason for
// the first write that failed (a short write is followed by one that says why).
class QFileDevice;
QString writeWhole(QFileDevice &file, const QByteArray &bytes);

// Why a file of this kind (st_mode) is refused, in readRegularFile's words:
//   a folder -> "it is not a regular file (a folder)"
//   a FIFO   -> "it is not a regular file (a FIFO)"
QString notRegular(mode_t mode);

// The system's words for an errno value, as strerror gives them in the user's
// language (English without one):
//   ENOENT       -> "No such file or directory"
//   EFBIG        -> "File too large"
//   ENAMETOOLONG -> "File name too long"
QString systemReason(int error);

// Writes the folder that holds `path` to the disk, so that a file just made or
// renamed in it is still there after a power cut. "" or the system's reason; a
// file system that cannot flush a folder at all is no failure.
QString syncFolderOf(const QString &path);
