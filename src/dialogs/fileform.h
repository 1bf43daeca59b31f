// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// FileForm, what the two saved-game dialogs share: SaveForm ("Save Game") and
// LoadForm ("Load Game") each show the "*.kor" files of one folder and a name
// box, and carry out an action for the file the user names. They know nothing
// of what a saved game holds: the main window passes the action in.
//
// The name box starts as "savegame.kor", selected, with the keyboard focus, so
// that typing replaces it and Enter carries the dialog out. A mouse click in the
// box replaces the whole name with ".kor" and leaves the caret at the start, so
// that the name typed next stands before the extension; moving into the box
// with the keyboard (Tab) leaves the name as it is.
//
// Carrying out (the Save or Load button, Enter, a double-click in the list):
//   1. A name whose last four characters are not exactly ".kor" gets ".kor"
//      appended, and the box shows it: "game" -> "game.kor", "game.kor" is kept,
//      "game.KOR" -> "game.KOR.kor".
//   2. A name without a folder refers to the dialog's folder; an absolute path
//      stays as given.
//   3. The save dialog asks before replacing a file; the load dialog refuses a
//      file that does not exist.
//   4. The action runs with the absolute path. On success the dialog closes,
//      accepted; on failure it shows the error box with the action's reason and
//      stays open with the name as the box shows it.
// An action may answer later (a file written on another thread): until it does,
// the dialog stays open with its controls disabled and cannot be closed, while
// the event loop runs on.
// Cancel, Escape and the close button end the dialog, rejected, and run nothing.

#include <QDialog>

#include <functional>

class QLineEdit;
class QListWidget;

// Carries a dialog out for the absolute path chosen: returns "" when it worked,
// otherwise one line that says what went wrong. Must be callable.
using FileAction = std::function<QString(const QString &path)>;
// The same, answering through `done`, once: at once or later from the event loop.
using FileDone = std::function<void(const QString &reason)>;
using FileWork = std::function<void(const QString &path, const FileDone &done)>;

class FileForm : public QDialog
{
    Q_OBJECT

public:
    // The window's top-left corner (of its frame) for a main window whose frame
    // has the given screen geometry: left + 50, top + 660 units.
    static QPoint positionOver(const QRect &mainFrame);

protected:
    // Where the two dialogs differ. Positions and sizes in units of 1/1440 inch.
    struct Design
    {
        const char *objectName;
        const char *caption;
        QPoint listAt; // File1
        QPoint labelAt; // Label1
        int nameWidth; // FileNam
        const char *buttonName; // "Sav" or "Loa"
        const char *buttonText;
        int buttonWidth;
        int shapeLeft; // Shape1
        const char *errorTitle;
        const char *errorText;
    };

    // Lists the "*.kor" files of folder as they are now. With a parent the
    // window stands over the parent's window.
    FileForm(const Design &design, const QString &folder, FileAction act, QWidget *parent);
    FileForm(const Design &design, const QString &folder, FileWork work, QWidget *parent);

    // The error box: the dialog's error text, and on a line of its own the reason.
    void showError(const QString &reason);

    bool eventFilter(QObject *watched, QEvent *event) override;
    // Refused while the action is under way.
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Step 3 above, for a name as the box shows it and its absolute path:
    // false stops here and leaves the dialog open.
    virtual bool mayProceed(const QString &name, const QString &path) = 0;

    void File1_Click();
    void File1_DblClick();
    void FileNam_Click();
    // Sav_Click of the save dialog, Loa_Click of the load dialog.
    void carryOut();
    // The action's answer.
    void carriedOut(const QString &reason);
    void setWaiting(bool waiting);

    QString m_folder;
    FileWork m_work;
    bool m_waiting = false; // the action has not answered yet
    QWidget *m_focusBefore = nullptr; // where the keyboard was when it began
    QString m_errorTitle;
    QString m_errorText;
    QListWidget *m_file1 = nullptr;
    QLineEdit *m_fileNam = nullptr;
};
