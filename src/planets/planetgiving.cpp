// SPDX-License-Identifier: GPL-3.0-or-later
// The planet panel's giving of planets: a row dragged onto an owner, dropped on
// the panel's background to call the drag off, or given through its "Give to"
// menu, and the notice that tells what was given.

#include "planets/planetdrag.h"
#include "planets/planetpanel.h"
#include "planets/planetpanelcolours.h"
#include "widgets/accessibility.h"
#include "widgets/designlabel.h"
#include "widgets/notice.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>

using namespace PlanetPanelColours;

void PlanetPanel::startDrag(int row)
{
    if (rowTag(row) == EmptyRow)
        return; // nothing to hand over
    DesignLabel *name = m_names[std::size_t(row)];
    auto *drag = new QDrag(name);
    drag->setMimeData(PlanetDrag::data(row));
    drag->setPixmap(grab(drawnPlace(name))); // the row is drawn by the panel
    drag->setHotSpot(name->mapFromGlobal(QCursor::pos()));
    drag->exec(Qt::MoveAction);
}

// The panel's background is the panel itself and its shape; a drag over a row
// or the scroll bar cannot be dropped there.
void PlanetPanel::dragEnterEvent(QDragEnterEvent *event)
{
    if (PlanetDrag::row(event->mimeData(), Rows) >= 0)
        event->acceptProposedAction();
}

void PlanetPanel::dragMoveEvent(QDragMoveEvent *event)
{
    if (PlanetDrag::row(event->mimeData(), Rows) >= 0 && isBackground(event->position().toPoint()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void PlanetPanel::dropEvent(QDropEvent *event)
{
    if (PlanetDrag::row(event->mimeData(), Rows) < 0
        || !isBackground(event->position().toPoint())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    InvasionPic_DragDrop();
}

bool PlanetPanel::isBackground(QPoint at) const
{
    for (int row = 0; row < Rows; ++row) {
        if (drawnPlace(m_names[std::size_t(row)]).contains(at)
            || drawnPlace(m_resInf[std::size_t(row)]).contains(at))
            return false;
    }
    // Beside a row's texts is background too.
    const auto *child = qobject_cast<const DesignLabel *>(childAt(at));
    return !childAt(at) || (child && child->isDrawnByContainer());
}

void PlanetPanel::InvasionPlayer_DragOver(int index, int row)
{
    if (!m_game || index == m_game->PanelPlayer || index == GameModel::AllPlanets)
        return;
    setBack(m_owners[std::size_t(index)], DragRed);
    for (int k = 0; k <= GameModel::MaxPlayers; ++k) {
        if (k != index && k != m_game->PanelPlayer)
            setBack(m_owners[std::size_t(k)], normalBack());
    }
    setBack(m_names[std::size_t(row)], DragRed);
}

void PlanetPanel::InvasionPlayer_DragDrop(int index, int row)
{
    const int slot = rowTag(row);
    if (!m_game || !dropApplies(*m_game, slot, index))
        return; // the highlights stay
    for (DesignLabel *name : m_names)
        setBack(name, normalBack());
    setBack(m_owners[std::size_t(index)], normalBack());
    emit planetDropped(slot, index);
}

void PlanetPanel::InvasionPic_DragDrop()
{
    for (DesignLabel *name : m_names)
        setBack(name, normalBack());
    for (int k = 0; k <= GameModel::MaxPlayers; ++k) {
        if (m_owners[std::size_t(k)]->backColour() == DragRed)
            setBack(m_owners[std::size_t(k)], normalBack());
    }
}

void PlanetPanel::showGiveMenu(int row, const QPoint &globalPos)
{
    const int slot = rowTag(row);
    if (!m_game || slot == EmptyRow)
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PlanetMenu"));
    QMenu *give = menu.addMenu(tr("Give to"));
    give->setObjectName(QStringLiteral("GiveTo"));
    Accessibility::tellCheckMarks(give);
    const int holder = m_game->Planets[std::size_t(slot)].Owner;
    const QString planet = QString::fromStdString(m_game->Planets[std::size_t(slot)].Name);
    for (int k = 0; k <= GameModel::MaxPlayers; ++k) {
        if (!dropApplies(*m_game, slot, k))
            continue;
        QAction *action = give->addAction(m_owners[std::size_t(k)]->text());
        action->setObjectName(QStringLiteral("GiveTo(%1)").arg(k));
        // The holder is shown checked: giving the planet to it changes nothing.
        action->setCheckable(true);
        action->setChecked(k == holder);
        connect(action, &QAction::triggered, this, [this, k, row, slot, holder, planet] {
            InvasionPlayer_DragDrop(k, row);
            if (k != holder && m_game->Planets[std::size_t(slot)].Owner == k)
                tellGiven(planet, k);
        });
    }
    give->setEnabled(!give->isEmpty());
    // An item pressed by assistive technology closes the menu as a click does.
    connect(give, &QMenu::triggered, &menu, &QMenu::close);
    menu.exec(globalPos);
}

void PlanetPanel::tellGiven(const QString &planet, int owner)
{
    DesignLabel *to = m_owners[std::size_t(owner)];
    const QString told = tr("%1 given to %2").arg(planet, to->text());
    if (!m_notice)
        m_notice = new Notice("GivenNotice", this);
    // Seen; a screen reader hears it from the window, as every step's news.
    m_notice->tell(told, to->mapToGlobal(QPoint(0, to->height())), NoticeTime);
}
