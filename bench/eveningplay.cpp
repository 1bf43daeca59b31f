// SPDX-License-Identifier: GPL-3.0-or-later
#include "eveningplay.h"

#include "dragging.h"
#include "eventcounter.h"
#include "findcontrol.h"
#include "mainwindow/corvane.h"
#include "planets/planetlistfile.h"
#include "planets/planetpanel.h"
#include "session/gamesession.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

// The share of each kind in an evening, in per cent.
struct Share
{
    EveningPlay::Action action;
    // Whole per cents of the draws in playOne(), not of the clicks: one Agreement draw plays three
    // clicks, and an Undo draw may play up to five undos.
    int percent;
};
// The shares add up to exactly 100, which the draw in playOne() relies on. A smaller sum would
// send the leftover draws to Planet, and a larger one would starve the kinds at the end, so a
// changed share needs another changed to balance it.
constexpr std::array<Share, 9> Mix {{
    {EveningPlay::Action::Planet, 34},
    {EveningPlay::Action::Docks, 16},
    {EveningPlay::Action::Box, 10},
    {EveningPlay::Action::Agreement, 18},
    {EveningPlay::Action::Law, 4},
    {EveningPlay::Action::Scroll, 5},
    {EveningPlay::Action::Modifier, 2},
    {EveningPlay::Action::Undo, 7},
    {EveningPlay::Action::Redo, 4},
}};

} // namespace

// Reads from the source tree's path fixed at build time, so that tree must still be there when the
// program runs. An unreadable list ends the program through qFatal.
std::vector<PlanetRecord> shippedPlanets()
{
    const PlanetListResult planets
        = PlanetListFile::read(QStringLiteral(QM_SOURCE_DIR "/data/Original.pln"));
    if (!planets.ok())
        qFatal("the planet list data/Original.pln cannot be read");
    return planets.planets;
}

// The window is kept by reference and must outlive this object. The seed fixes the sequence of
// random draws. setUp() has to come before playOne(), because it fills the pointers the actions
// use.
EveningPlay::EveningPlay(Corvane &window, quint32 seed)
    : m_window(window)
    , m_random(seed)
{
}

void EveningPlay::setUp()
{
    // The set-up panel's bar counts downwards: ten players at its top.
    control<QScrollBar>(m_window, QStringLiteral("PlayNumScroll"))->setValue(1);
    settle();
    for (int i = 1; i <= 10; ++i) {
        auto *race = ::control<QComboBox>(m_window, "Race", i);
        // The remainder runs from 0 to count - 2, so adding 1 skips entry 0 and stays within the
        // list. With 11 entries, player 3 gets 1 + 21 % 10 = 2. The list needs at least two
        // entries, or the remainder would divide by zero.
        race->setCurrentIndex(1 + (i * 7) % (race->count() - 1));
        // setCurrentIndex() does not emit activated, which Qt keeps for a user's choice, so it is
        // emitted by hand for whatever listens to it.
        emit race->activated(race->currentIndex());
        settle();
    }
    QTest::mouseClick(::control(m_window, QStringLiteral("StartGameButton")), Qt::LeftButton);
    settle();
    findControls();
}

void EveningPlay::findControls()
{
    for (int i = 1; i <= 10; ++i) {
        m_docks[std::size_t(i)] = ::control<QScrollBar>(m_window, "DockScroll", i);
        m_traders[std::size_t(i)] = ::control(m_window, "TradePlayer", i);
        // Three boxes to a player, side by side: player 1 has 0 to 2, player 4 has 9 to 11.
        int box = 3 * (i - 1);
        for (const char *name : {"Enviro", "SarweenTools", "Micro"})
            m_boxes[std::size_t(box++)] = ::control<QAbstractButton>(m_window, name, i);
    }
    // Owners start at 0, unlike the players above, so there are eleven drop targets.
    for (int owner = 0; owner <= 10; ++owner)
        m_owners[std::size_t(owner)] = ::control(m_window, "InvasionPlayer", owner);
    m_planetScroller = ::control<QScrollBar>(m_window, QStringLiteral("PlanetScroller"));
    m_add = ::control(m_window, QStringLiteral("AddTAbutton"));
    m_remove = ::control(m_window, QStringLiteral("RemoveTAButton"));
    int law = 0;
    for (const char *name : {"MenuLabour", "MenuTavrin", "TFree", "TRestr"})
        m_laws[std::size_t(law++)] = ::control<QAction>(m_window, QLatin1String(name));
    m_modifiers = ::control<QAction>(m_window, QStringLiteral("MenuTechMod"));
    m_undo = ::control<QAction>(m_window, QStringLiteral("Undo"));
    m_redo = ::control<QAction>(m_window, QStringLiteral("Redo"));
}

EveningPlay::Action EveningPlay::playOne()
{
    // A draw from 0 to 99 walks down the table, losing each share it passes. For 52: less 34 is
    // 18, less 16 is 2, and 2 is below Box's 10, so Box is played.
    int drawn = m_random.bounded(100);
    Action action = Action::Planet;
    for (const Share &share : Mix) {
        if (drawn < share.percent) {
            action = share.action;
            break;
        }
        drawn -= share.percent;
    }
    // Redo only where there is something to redo; otherwise the table plays on.
    if (action == Action::Redo && !m_window.session().history()->canRedo())
        action = Action::Planet;
    // An undo is now and then a few in a row: a round taken back.
    const int times
        = action == Action::Undo && m_random.bounded(4) == 0 ? m_random.bounded(2, 6) : 1;
    for (int n = 0; n < times; ++n)
        play(action);
    // An agreement's clicks follow one another: Add or Remove, then its two players.
    while (action == Action::Agreement && m_agreementClick % 3 != 0)
        play(action);
    // The kind really played: a Redo that had nothing to redo is returned as Planet.
    return action;
}

void EveningPlay::play(Action action)
{
    const auto player = [this] { return std::size_t(m_random.bounded(1, 11)); };
    switch (action) {
    case Action::Planet:
        // The row is one of the panel's visible rows, not a planet's number; the Scroll action
        // changes which planets those are.
        Drag(m_random.bounded(PlanetPanel::Rows)).drop(m_owners[std::size_t(m_random.bounded(11))]);
        break;
    case Action::Docks:
        m_docks[player()]->triggerAction(m_random.bounded(2)
                                             ? QAbstractSlider::SliderSingleStepAdd
                                             : QAbstractSlider::SliderSingleStepSub);
        break;
    case Action::Box:
        QTest::mouseClick(m_boxes[std::size_t(m_random.bounded(int(m_boxes.size())))],
                          Qt::LeftButton);
        break;
    case Action::Agreement:
        clickAgreement();
        break;
    case Action::Law:
        m_laws[std::size_t(m_random.bounded(int(m_laws.size())))]->trigger();
        break;
    case Action::Scroll: {
        // A row or a page, up or down, so that every planet comes into reach.
        static constexpr std::array<QAbstractSlider::SliderAction, 4> Scrolls {
            QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
            QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub};
        m_planetScroller->triggerAction(Scrolls[std::size_t(m_random.bounded(4))]);
        break;
    }
    case Action::Modifier:
        shiftModifier();
        break;
    case Action::Undo:
        m_undo->trigger();
        break;
    case Action::Redo:
        m_redo->trigger();
        break;
    }
    // Pending events are handled before the next draw, so that playOne() asks canRedo() of a
    // window that has caught up.
    settle();
}

void EveningPlay::clickAgreement()
{
    // Add or Remove, then the two players: three clicks, as at the table.
    switch (m_agreementClick++ % 3) {
    case 0:
        // Two draws in three add, one removes.
        QTest::mouseClick(m_random.bounded(3) ? m_add : m_remove, Qt::LeftButton);
        break;
    default:
        // Both players are drawn independently, so the same one can be clicked twice.
        QTest::mouseClick(m_traders[std::size_t(m_random.bounded(1, 11))], Qt::LeftButton);
        break;
    }
}

void EveningPlay::shiftModifier()
{
    // The dialog is modal: its bar is moved and it is closed from inside its loop.
    const int colour = m_random.bounded(4);
    const bool up = m_random.bounded(2) == 0;
    // Queued before the trigger below, which does not return while the dialog's own loop runs;
    // that loop then delivers this call. If no modal dialog is up by then, nothing is moved or
    // closed.
    QTimer::singleShot(0, &m_window, [colour, up] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        ::control<QScrollBar>(*dialog, "VScroll1", colour)
            ->triggerAction(up ? QAbstractSlider::SliderSingleStepSub
                               : QAbstractSlider::SliderSingleStepAdd);
        dialog->close();
    });
    m_modifiers->trigger();
}

void quietPlatformNotes()
{
    // The static makes the installation happen once. A second one would return this very handler
    // as the previous one, and passing a message on would then recurse without end.
    static const QtMessageHandler passOn = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            // The offscreen platform says at every window what it cannot do.
            if (!message.startsWith(QLatin1String("This plugin does not support")))
                passOn(type, context, message);
        });
}

void EveningPlay::settle()
{
    const EventCounter delivered;
    // Handling events can post new ones, so rounds repeat until one delivers nothing. The limit of
    // ten keeps a steady source of events from holding the play here.
    for (int round = 0; round < 10; ++round) {
        const long long before = delivered.count;
        QCoreApplication::processEvents();
        if (delivered.count == before)
            return;
    }
}
