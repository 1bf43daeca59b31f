// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/standingsexport.h"

#include "model/regularfile.h"
#include "model/standingscsv.h"
#include "table/historyexport.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace StandingsExport {

// Turns standings into CSV text and puts it in a file, at a given path or at one asked for in a
// save dialog, which passes its path on to the same writing. An empty result means success from
// write, but no file written from exportWithDialog.
QString write(const QString &path, const Standings &standings)
{
    return writeFileAtomically(path, QByteArray::fromStdString(standingsCsv(standings)));
}

QString exportWithDialog(QWidget *parent, const Standings &standings)
{
    QFileDialog dialog(parent, QObject::tr("Export Standings"), HistoryExport::folder(),
                       QObject::tr("Comma-separated values (*.csv)"));
    dialog.setObjectName(QStringLiteral("ExportStandingsDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Added to a name typed without a suffix: "final" becomes final.csv.
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(QStringLiteral("standings.csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString path = dialog.selectedFiles().constFirst();
    // Remembered before the writing, so the next export starts in this folder even if this one
    // fails.
    HistoryExport::rememberFolder(QFileInfo(path).absolutePath());

    const QString error = write(path, standings);
    if (!error.isEmpty()) {
        QMessageBox::warning(parent, QObject::tr("Export Standings"),
                             QObject::tr("The standings could not be written to %1: %2")
                                 .arg(QDir::toNativeSeparators(path), error));
        return {};
    }
    return path;
}

} // namespace StandingsExport
