// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/loadform.h"

#include <QDir>
#include <QFileInfo>

// Fills in what sets the loading dialog apart from FileForm and turns away a path that does not
// exist before the action runs. The texts are only marked for translation here; FileForm's
// constructor translates them. Passing a FileAction picks the constructor that reports its result
// at once.
LoadForm::LoadForm(const QString &folder, FileAction load, QWidget *parent)
    : FileForm({.objectName = "LoadForm",
                .caption = QT_TRANSLATE_NOOP("FileForm", "Load Game"),
                .listAt = {150, 135},
                .labelAt = {150, 1320},
                .nameWidth = 1185,
                .buttonName = "Loa",
                .buttonText = QT_TRANSLATE_NOOP("FileForm", "Load"),
                .buttonWidth = 765,
                .shapeLeft = 45,
                .errorTitle = QT_TRANSLATE_NOOP("FileForm", "Error Loading File"),
                .errorText = QT_TRANSLATE_NOOP("FileForm", "An error occured loading the file.")},
               folder, std::move(load), parent)
{
}

bool LoadForm::mayProceed(const QString &, const QString &path)
{
    if (QFileInfo::exists(path))
        return true;
    // This returns once the box is closed; false then stops carryOut before it disables the
    // controls.
    showError(tr("The file %1 does not exist.").arg(QDir::toNativeSeparators(path)));
    return false;
}
