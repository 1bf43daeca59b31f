// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/tablewindows.h"

#include "dialogs/diceform.h"
#include "dialogs/noteform.h"
#include "mainwindow/mainmenus.h"
#include "model/standings.h"
#include "model/statistics.h"
#include "phones/phonescontrol.h"
#include "session/gamesession.h"
#include "table/chartsloader.h"
#include "table/historyexport.h"
#include "table/historyview.h"
#include "table/standingsexport.h"
#include "table/standingswindow.h"
#include "table/tablecharts.h"
#include "widgets/windowdesign.h"

#include <QAction>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>

namespace {

QString toQString(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

TableWindows::TableWindows(GameSession &session, QWidget *window, QList<QAction *> keys)
    : QObject(window)
    , m_session(session)
    , m_window(window)
    , m_keys(std::move(keys))
    , m_phones(new PhonesControl(window, m_keys))
{
    connect(&session, &GameSession::changed, this, &TableWindows::follow);
    // A page that starts shows the standings at once.
    connect(m_phones, &PhonesControl::servingChanged, this, &TableWindows::showStandings);
}

void TableWindows::connectMenus(const MainMenus &menus)
{
    connect(menus.notes, &QAction::triggered, this, &TableWindows::Notes_Click);
    connect(menus.dice, &QAction::triggered, this, &TableWindows::Dice_Click);
    connect(menus.viewHistory, &QAction::triggered, this, &TableWindows::ViewHistory_Click);
    connect(menus.viewStandings, &QAction::triggered, this, &TableWindows::ViewStandings_Click);
    connect(menus.exportStandings, &QAction::triggered, this, &TableWindows::ExportStandings_Click);
    connect(menus.viewCharts, &QAction::triggered, this, &TableWindows::ViewCharts_Click);
    connect(menus.exportHistory, &QAction::triggered, this, &TableWindows::ExportHistory_Click);
    connect(menus.printStandings, &QAction::triggered, this, &TableWindows::PrintStandings_Click);
    m_phones->setMenuItem(menus.viewPhones);
}

void TableWindows::follow(const SessionChange &change)
{
    // The notes are the user's own text: a step shows what was typed already.
    if (change.whole() && m_noteForm)
        m_noteForm->setNotes(toQString(m_session.game().NotesText));
    showStandings();
    if (m_chartsForm)
        m_chartsForm->gameChanged(change);
    if (m_historyView)
        m_historyView->follow(change, m_session.steps(), m_session.done());
}

void TableWindows::Dice_Click()
{
    WindowDesign::showOnce(m_diceForm, [this] {
        auto *dice = new DiceForm(m_window);
        // The main window's keys work while the dice roller has the keyboard.
        dice->addActions(m_keys);
        return dice;
    });
}

void TableWindows::Notes_Click()
{
    WindowDesign::showOnce(m_noteForm, [this] {
        auto *notes = new NoteForm(toQString(m_session.game().NotesText), m_window);
        // The main window's keys work while the notes have the keyboard; the box
        // keeps its editing keys.
        notes->addActions(m_keys);
        connect(notes, &NoteForm::notesChanged, this, [this](const QString &text) {
            m_session.act(tr("Notes"),
                          [text = text.toStdString()](GameModel &g) { g.NotesText = text; });
        });
        return notes;
    });
}

void TableWindows::ViewHistory_Click()
{
    WindowDesign::showOnce(m_historyView, [this] {
        auto *view = new HistoryView(m_window);
        view->follow({SessionChange::Kind::Replaced}, m_session.steps(), m_session.done());
        // The main window's keys work while the history has the keyboard.
        view->addActions(m_keys);
        connect(view, &HistoryView::stepChosen, &m_session, &GameSession::goToStep);
        return view;
    });
}

void TableWindows::ViewStandings_Click()
{
    const bool opening = !m_standings;
    WindowDesign::showOnce(m_standings, [this] {
        auto *standings = new StandingsWindow(m_window);
        // The main window's keys work while the standings have the keyboard.
        standings->addActions(m_keys);
        return standings;
    });
    if (opening)
        showStandings();
}

void TableWindows::showStandings()
{
    // One computation for the window and the phones.
    if (!m_standings && !m_phones->serving())
        return;
    const GameModel &game = m_session.game();
    StandingsWindow::LastChange last;
    if (const std::size_t done = m_session.done(); done > 0) {
        const HistoryStep &step = m_session.step(int(done - 1));
        last = {toQString(step.Name), step.Made};
    }
    const Standings standings = computeStandings(game, computeStatistics(game));
    if (m_standings)
        m_standings->showStandings(game, standings, last);
    m_phones->showStandings(game, standings, last.name, last.made);
}

void TableWindows::ExportStandings_Click()
{
    const GameModel &game = m_session.game();
    StandingsExport::exportWithDialog(m_window, computeStandings(game, computeStatistics(game)));
}

void TableWindows::ViewCharts_Click()
{
    TableCharts *table = tableCharts();
    if (!table)
        return;
    WindowDesign::showOnce(m_chartsForm, [this, table] {
        ScoreChartsWindow *charts = table->scoreCharts(
            [this] { return m_session.stepsDone(GameSession::StepNames::Left); }, m_window);
        // The main window's keys work while the charts have the keyboard.
        charts->addActions(m_keys);
        return charts;
    });
}

void TableWindows::ExportHistory_Click()
{
    HistoryExport::run(m_window, m_session.stepsDone());
}

void TableWindows::PrintStandings_Click()
{
    TableCharts *table = tableCharts();
    if (!table)
        return;
    // The chart printed is the one the table is looking at.
    const QString pdf = table->printStandings(
        m_window, m_session.stepsDone(), m_chartsForm ? m_chartsForm->choice() : ChartChoice {},
        HistoryExport::folder());
    if (!pdf.isEmpty())
        HistoryExport::rememberFolder(QFileInfo(pdf).absolutePath());
}

TableCharts *TableWindows::tableCharts()
{
    QString why;
    TableCharts *table = loadTableCharts(&why);
    if (!table) {
        QMessageBox box(QMessageBox::Warning, m_window->windowTitle(),
                        tr("The score charts cannot be shown: %1.").arg(why), QMessageBox::Ok,
                        m_window);
        box.setObjectName(QStringLiteral("ChartsMissing"));
        box.exec();
    }
    return table;
}

void TableWindows::closeAll()
{
    // The dice roller first and the notes last; the modal windows in between
    // cannot be open while the main window takes a close.
    if (m_diceForm)
        m_diceForm->close();
    for (QWidget *window : m_window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (window->isWindow() && window != m_noteForm)
            window->close();
    }
    if (m_noteForm)
        m_noteForm->close();
}
