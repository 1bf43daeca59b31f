// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game as it stands, kept after every change in the user's data folder, so
// that a crash, a flat battery or a closed window loses nothing: the next start
// offers to continue a game whose changes were not saved to a file since.
//
// The folder holds autosave.kor (the game, written atomically), the marker file
// "unsaved" while it has changes not saved to a file, and backup-1.kor ..
// backup-3.kor, the games the user chose not to continue, newest first.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

class Autosave
{
public:
    static constexpr int Backups = 3;

    explicit Autosave(const QString &folder);

    // The user's data folder of the program, ~/.local/share/quellar-manager/.
    static QString defaultFolder();
    // Where earlier versions kept the game: the folder named twice,
    // ~/.local/share/quellar-manager/quellar-manager/.
    static QString formerDefaultFolder();

    // Moves the game kept in `former` by an earlier version, its marker and its
    // backups into this folder, so that it is offered as before; then removes
    // `former` when nothing else is left in it. A file whose place here is taken
    // (this version kept a game of its own already) stays where it is, and so
    // does the marker of a game that stays. Once moved, nothing is moved again.
    void moveFrom(const QString &former) const;

    // Whether a store waits until the disk holds the game.
    enum class Flush { ToDisk, No };

    // Keeps the game; `unsaved` when it has changes not saved to a file since.
    // Returns "" or the reason it could not be written. Once it returns "", the
    // game is written whole and renamed into its place; with Flush::ToDisk the
    // game and its place in the folder are on the disk too, so a power cut keeps
    // it. Without the flush a kill of the program still loses nothing (the kernel
    // holds what was written), and the store takes no disk wait.
    QString store(const QByteArray &game, bool unsaved, Flush flush = Flush::ToDisk) const;

    // Removes the temporary copies of autosave.kor that a write cut short inside
    // its last step leaves behind: "autosave.kor." and six letters, as QSaveFile
    // names them ("autosave.kor.fAcJGG"). Any other file stays, "autosave.kor.bak"
    // and "backup-1.kor" included.
    void removeLeftovers() const;

    struct Pending
    {
        QByteArray game;
        QDateTime changed; // when it was last stored
        QString error; // why the game cannot be read ("it is not a regular file (a FIFO)"); or ""
    };
    // The game of the last run, when it had changes not saved to a file. It is
    // read as a saved game is, so it cannot make the program wait or read without
    // end: one that cannot be read is pending with the reason.
    std::optional<Pending> pending() const;
    // Whether a game of the last run may be pending, known without reading it:
    // false when pending() is sure to give nothing.
    bool marked() const;

    // The pending game becomes the newest backup; the oldest beyond the last
    // three is dropped, and nothing is pending any more.
    void setAside() const;

    QString gamePath() const;
    QString backupPath(int n) const; // 1 = newest

private:
    QString markerPath() const;

    QString m_folder;
};
