// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/saveform.h"

#include <QFileInfo>
#include <QMessageBox>

// Fills in what sets the saving dialog apart from FileForm and puts a question between the user
// and an existing file. The save action is a FileWork, so it may answer after carryOut has
// returned. An empty askReplace is swapped for askToReplace here, because calling an empty
// std::function throws.
SaveForm::SaveForm(const QString &folder, FileWork save, QWidget *parent, AskReplace askReplace)
    : FileForm({.objectName = "SaveForm",
                .caption = QT_TRANSLATE_NOOP("FileForm", "Save Game"),
                .listAt = {150, 120},
                .labelAt = {135, 1305},
                .nameWidth = 1170,
                .buttonName = "Sav",
                .buttonText = QT_TRANSLATE_NOOP("FileForm", "Save"),
                .buttonWidth = 750,
                .shapeLeft = 30,
                .errorTitle = QT_TRANSLATE_NOOP("FileForm", "Error Saving File"),
                .errorText = QT_TRANSLATE_NOOP("FileForm", "An error occured saving the file.")},
               folder, std::move(save), parent)
    , m_askReplace(askReplace ? std::move(askReplace) : AskReplace(&SaveForm::askToReplace))
{
}

bool SaveForm::mayProceed(const QString &name, const QString &path)
{
    // The question comes up only when a regular file has this path; a new name goes straight on.
    return !QFileInfo(path).isFile() || m_askReplace(name, this);
}

bool SaveForm::askToReplace(const QString &name, QWidget *dialog)
{
    // A saved game holds hours of play: replacing one is never the default.
    QMessageBox ask(QMessageBox::Question, dialog->windowTitle(), tr("Replace %1?").arg(name),
                    QMessageBox::Yes | QMessageBox::No, dialog);
    ask.setDefaultButton(QMessageBox::No);
    ask.setTextFormat(Qt::PlainText);
    // Escape counts as No, the only button with that role, so dismissing the box replaces nothing.
    return ask.exec() == QMessageBox::Yes;
}
