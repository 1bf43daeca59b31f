#include "dialogs/saveform.h"

#include <QFileInfo>
#include <QMessageBox>

SaveForm::SaveForm(const QString &folder, FileAction save, QWidget *parent)
    : FileForm({.objectName = "SaveForm",
                .caption = "Save Game",
                .listAt = {150, 120},
                .labelAt = {135, 1305},
                .nameWidth = 1170,
                .buttonName = "Sav",
                .buttonText = "Save",
                .buttonWidth = 750,
                .shapeLeft = 30,
                .errorTitle = "Error Saving File",
                .errorText = "An error occured saving the file."},
               folder, std::move(save), parent)
{
}

bool SaveForm::mayProceed(const QString &name, const QString &path)
{
    if (!QFileInfo(path).isFile())
        return true;
    // A saved game holds hours of play: replacing one is never the default.
    QMessageBox ask(QMessageBox::Question, windowTitle(), QStringLiteral("Replace %1?").arg(name),
                    QMessageBox::Yes | QMessageBox::No, this);
    ask.setDefaultButton(QMessageBox::No);
    ask.setTextFormat(Qt::PlainText);
    return ask.exec() == QMessageBox::Yes;
}
