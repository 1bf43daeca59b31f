#pragma once

// SaveForm, the "Save Game" dialog: the user picks or types the name of a
// saved-game file, and the dialog runs the main window's save action for it.
//
// Opened modally, built afresh each time:
//     SaveForm form(documentsFolder, [this](const QString &path) { return ...; }, this);
//     form.exec();
// exec() returns QDialog::Accepted once the action has succeeded. Saving over a
// file that exists first asks "Replace <name>?"; No leaves the dialog open and
// runs nothing. A failure shows "An error occured saving the file." with the
// action's reason. The rest as FileForm tells.

#include "dialogs/fileform.h"

class SaveForm : public FileForm
{
    Q_OBJECT

public:
    // folder: the folder the list shows and bare names refer to.
    // save: writes the game to the path; "" or the reason it could not.
    SaveForm(const QString &folder, FileAction save, QWidget *parent = nullptr);

private:
    bool mayProceed(const QString &name, const QString &path) override;
};
