// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// NoteForm, the notes window: a scratch pad whose text lasts for the whole run
// of the program (the game keeps it; nothing is written to disk).
//
// Opened by the main window's "&Notes" command, non-modal beside it:
//     WindowDesign::showOnce(m_notes, [this] {
//         auto *notes = new NoteForm(QString::fromStdString(m_game.NotesText), this);
//         connect(notes, &NoteForm::notesChanged, this, ...); // store the text
//         return notes;
//     });
// It shows the text it is given and emits notesChanged with the whole text after
// every change the user makes (keystroke, paste, cut, deletion), so the game's
// copy is always current. The text holds at most NotesLimit characters
// (savedgame.h): what a key or a paste adds beyond is cut. It stands at the main window's left +
// 560, top + 220 pixels (8400 and 3300 units). Escape closes it.
//
// The box keeps its editing keys: Ctrl+X cuts, Ctrl+Z undoes typing, Ctrl+Y and
// Ctrl+Shift+Z redo it, even where the window that opened the notes shares its
// own keys (Exit, the game's Undo and Redo) with this one.

#include <QWidget>

class QKeyEvent;
class QPlainTextEdit;

class NoteForm : public QWidget
{
    Q_OBJECT

public:
    // Lines are separated by "\n". With a parent the window stands beside the
    // parent's window.
    explicit NoteForm(const QString &notes, QWidget *parent = nullptr);

    // Shows other notes, as a loaded game brings them; reports no change.
    void setNotes(const QString &notes);

    // The window's top-left corner (of its frame) for a main window whose frame
    // has the given screen geometry.
    static QPoint positionBeside(const QRect &mainFrame);

signals:
    void notesChanged(const QString &notes);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool isRedoKey(const QKeyEvent *key);
    void Aant_Change();

    QPlainTextEdit *m_aant = nullptr;
};
