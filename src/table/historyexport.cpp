// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/historyexport.h"

#include "model/historycsv.h"
#include "model/regularfile.h"
#include "model/scorehistory.h"
#include "table/programsettings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

namespace {

const QString FolderKey = QStringLiteral("export/folder");

} // namespace

namespace HistoryExport {

QString folder()
{
    const QString last = ProgramSettings().value(FolderKey).toString();
    return !last.isEmpty() && QFileInfo(last).isDir()
        ? last
        : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void rememberFolder(const QString &folder)
{
    ProgramSettings().setValue(FolderKey, folder);
}

QString write(const QString &path, const GameHistory &history)
{
    ScoreHistory scores;
    scores.update(*history.game, history.steps);
    std::vector<HistoryStepLabel> labels;
    labels.reserve(history.steps.size());
    for (std::size_t n = 0; n < history.steps.size(); ++n)
        labels.push_back({history.made[n].toUTC().toString(Qt::ISODate).toStdString(),
                          history.names[n].toStdString()});
    const std::string text = historyCsv(*history.game, scores, labels);
    const QString problem
        = writeFileAtomically(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    return problem.isEmpty()
        ? QString()
        : QObject::tr("cannot write \"%1\": %2").arg(QDir::toNativeSeparators(path), problem);
}

void run(QWidget *window, const GameHistory &history)
{
    QFileDialog dialog(window, QObject::tr("Export History"), folder(),
                       QObject::tr("CSV files (*.csv)"));
    dialog.setObjectName(QStringLiteral("ExportHistoryDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(QStringLiteral("history.csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    rememberFolder(QFileInfo(path).absolutePath());
    exportTo(window, path, history);
}

void exportTo(QWidget *window, const QString &path, const GameHistory &history)
{
    const QString problem = write(path, history);
    if (problem.isEmpty())
        return;
    QMessageBox box(QMessageBox::Warning, window->windowTitle(),
                    QObject::tr("The history was not exported: %1.").arg(problem), QMessageBox::Ok,
                    window);
    box.setObjectName(QStringLiteral("ExportHistoryFailed"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace HistoryExport
