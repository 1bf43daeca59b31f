// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// LoadForm, the "Load Game" dialog: the user picks or types the name of a
// saved-game file, and the dialog runs the main window's load action for it.
//
// Opened modally, built afresh each time:
//     LoadForm form(documentsFolder, [this](const QString &path) { return ...; }, this);
//     form.exec();
// exec() returns QDialog::Accepted once the action has succeeded. A name that
// names no file fails at once, without running the action; that and every
// failure of the action show "An error occured loading the file." with the
// reason. The rest as FileForm tells.

#include "dialogs/fileform.h"

class LoadForm : public FileForm
{
    Q_OBJECT

public:
    // folder: the folder the list shows and bare names refer to.
    // load: reads the game from the path; "" or the reason it could not.
    LoadForm(const QString &folder, FileAction load, QWidget *parent = nullptr);

private:
    bool mayProceed(const QString &name, const QString &path) override;
};
