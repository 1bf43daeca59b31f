// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/historyexport.h"

#include "model/historycsv.h"
#include "model/regularfile.h"
#include "model/scorehistory.h"
#include "table/programsettings.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QThreadPool>

#include <memory>

namespace {

// Exports a game's history as CSV in two stages: the dialog runs on the caller's thread, then a
// pool thread works out the scores, builds the text and writes the file. The stages share one
// constant HistoryCopy, so the game can change meanwhile. A failure travels back as text through
// the application's event queue, where the message box is opened; success is silent.
const QString FolderKey = QStringLiteral("export/folder");

// The history as it was when the export was asked for, owned: the steps of the
// game in play change with its next step.
struct HistoryCopy
{
    GameModel game;
    std::vector<GameDelta> steps;
    std::vector<QDateTime> made;
    std::vector<QString> names;

    // The steps are copied by value through their pointers, since copying the pointers alone would
    // still lead to the session's own steps.
    explicit HistoryCopy(const GameHistory &history)
        : game(*history.game)
        , made(history.made)
        , names(history.names)
    {
        steps.reserve(history.steps.size());
        for (const GameDelta *step : history.steps)
            steps.push_back(*step);
    }

    GameHistory view() const
    {
        // The view points into this copy's game and steps, so it is valid only as long as the copy
        // lives.
        GameHistory history {&game, {}, made, names};
        history.steps.reserve(steps.size());
        for (const GameDelta &step : steps)
            history.steps.push_back(&step);
        return history;
    }
};

void sayFailure(QWidget *window, const QString &problem)
{
    QMessageBox box(QMessageBox::Warning, window->windowTitle(),
                    QObject::tr("The history was not exported: %1.").arg(problem), QMessageBox::Ok,
                    window);
    box.setObjectName(QStringLiteral("ExportHistoryFailed"));
    // The problem text holds a file path, and plain text keeps any markup-like characters in it
    // from being interpreted.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

namespace HistoryExport {

QString folder()
{
    const QString last = ProgramSettings().value(FolderKey).toString();
    // A folder deleted since the last export falls back to the documents, as does one never set.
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
    // Labels are matched to steps by index, so `made` and `names` need an entry for each step.
    // Times are written in UTC: a step made at 16:30:38 in a UTC+2 zone is labelled 14:30:38Z.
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
    // A name typed without an ending gets this one: "scores" becomes "scores.csv".
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(QStringLiteral("history.csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    // Remembered before the write starts, so the choice is kept even if the export then fails.
    rememberFolder(QFileInfo(path).absolutePath());
    exportTo(window, path, history);
}

void exportTo(QWidget *window, const QString &path, const GameHistory &history)
{
    // Taken before the task is queued, because the caller's history may change once this returns;
    // the task's share keeps it alive until the file is written.
    auto copy = std::make_shared<const HistoryCopy>(history);
    const QPointer<QWidget> over(window);
    QThreadPool::globalInstance()->start([path, copy, over] {
        const QString problem = write(path, copy->view());
        if (problem.isEmpty())
            return;
        // Widgets belong to the GUI thread, so the message is queued to qApp there. The window is
        // tested in that same thread just before use, as it may have been closed during the write.
        QMetaObject::invokeMethod(
            qApp,
            [over, problem] {
                if (over)
                    sayFailure(over, problem);
            },
            Qt::QueuedConnection);
    });
}

} // namespace HistoryExport
