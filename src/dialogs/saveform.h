// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// SaveForm, the "Save Game" dialog: the user picks or types the name of a
// saved-game file, and the dialog runs the main window's save action for it.
//
// Opened modally, built afresh each time:
//     SaveForm form(documentsFolder, [this](const QString &path, const FileDone &done) {
//         ... done("") once written, done(reason) when it failed ...
//     }, this);
//     form.exec();
// exec() returns QDialog::Accepted once the action has succeeded; while the file
// is being written the dialog waits, its buttons disabled. Saving over a
// file that exists first asks "Replace <name>?"; No leaves the dialog open and
// runs nothing. A failure shows "An error occured saving the file." with the
// action's reason. The rest as FileForm tells.

#include "dialogs/fileform.h"

#include <functional>

class SaveForm : public FileForm
{
    Q_OBJECT

public:
    // Asks whether to save over the file of this name, over the dialog: true to go on.
    using AskReplace = std::function<bool(const QString &name, QWidget *dialog)>;

    // folder: the folder the list shows and bare names refer to.
    // save: writes the game to the path, then answers "" or the reason it could not.
    // askReplace: the question before saving over a file; askToReplace unless given.
    SaveForm(const QString &folder, FileWork save, QWidget *parent = nullptr,
             AskReplace askReplace = {});

    // "Replace <name>?" in a message box over the dialog, No by default.
    static bool askToReplace(const QString &name, QWidget *dialog);

private:
    bool mayProceed(const QString &name, const QString &path) override;

    AskReplace m_askReplace;
};
