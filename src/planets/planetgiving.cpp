// SPDX-License-Identifier: GPL-3.0-or-later
#include "planets/planetgiving.h"

#include "planets/planetdrag.h"
#include "widgets/accessibility.h"
#include "widgets/notice.h"

#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>

PlanetGiving::PlanetGiving(QWidget *panel)
    : QObject(panel)
    , m_panel(panel)
{
}

void PlanetGiving::startDrag(QWidget *name, int row, const QPixmap &picture)
{
    auto *drag = new QDrag(name);
    drag->setMimeData(PlanetDrag::data(row));
    drag->setPixmap(picture);
    drag->setHotSpot(name->mapFromGlobal(QCursor::pos()));
    drag->exec(Qt::MoveAction);
}

// Every owner label takes the drop, so none reaches the background; the rules
// decide whether it does anything.
bool PlanetGiving::ownerDragEvent(const GameModel &game, int owner, QDropEvent *event,
                                  const RowSlots &rowSlots)
{
    const int row = PlanetDrag::row(event->mimeData(), PanelRows);
    if (row < 0)
        return false;
    event->acceptProposedAction();
    if (event->type() == QEvent::Drop)
        InvasionPlayer_DragDrop(game, owner, rowSlots[std::size_t(row)]);
    else
        InvasionPlayer_DragOver(game, owner, row);
    return true;
}

// The panel's background is the panel itself and its shape; a drag over a row
// or the scroll bar cannot be dropped there.
void PlanetGiving::panelDragEvent(QDropEvent *event, bool onBackground)
{
    const bool planetRow = PlanetDrag::row(event->mimeData(), PanelRows) >= 0;
    if (event->type() == QEvent::DragEnter) {
        if (planetRow)
            event->acceptProposedAction();
        return;
    }
    if (!planetRow || !onBackground) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (event->type() == QEvent::Drop)
        InvasionPic_DragDrop();
}

void PlanetGiving::InvasionPlayer_DragOver(const GameModel &game, int index, int row)
{
    if (index == game.PanelPlayer || index == GameModel::AllPlanets)
        return;
    emit dragOver(index, row);
}

void PlanetGiving::InvasionPlayer_DragDrop(const GameModel &game, int index, int slot)
{
    if (!dropApplies(game, slot, index))
        return; // the highlights stay
    emit dragDone(index);
    emit planetDropped(slot, index);
}

void PlanetGiving::InvasionPic_DragDrop()
{
    emit dragCalledOff();
}

void PlanetGiving::showGiveMenu(const GameModel &game, int slot, const Owners &owners,
                                const QPoint &globalPos)
{
    if (slot == EmptyRow)
        return;
    QMenu menu(m_panel);
    menu.setObjectName(QStringLiteral("PlanetMenu"));
    QMenu *give = menu.addMenu(tr("Give to"));
    give->setObjectName(QStringLiteral("GiveTo"));
    Accessibility::tellCheckMarks(give);
    const int holder = game.Planets[std::size_t(slot)].Owner;
    const QString planet = QString::fromStdString(game.Planets[std::size_t(slot)].Name);
    for (int k = 0; k <= GameModel::MaxPlayers; ++k) {
        if (!dropApplies(game, slot, k))
            continue;
        const Owner &owner = owners[std::size_t(k)];
        QAction *action = give->addAction(owner.caption);
        action->setObjectName(QStringLiteral("GiveTo(%1)").arg(k));
        // The holder is shown checked: giving the planet to it changes nothing.
        action->setCheckable(true);
        action->setChecked(k == holder);
        connect(action, &QAction::triggered, this, [this, &game, k, slot, holder, planet, owner] {
            InvasionPlayer_DragDrop(game, k, slot);
            // The drop's refresh has set the game as it now is.
            if (k != holder && game.Planets[std::size_t(slot)].Owner == k)
                tellGiven(planet, owner);
        });
    }
    give->setEnabled(!give->isEmpty());
    // An item pressed by assistive technology closes the menu as a click does.
    connect(give, &QMenu::triggered, &menu, &QMenu::close);
    menu.exec(globalPos);
}

void PlanetGiving::tellGiven(const QString &planet, const Owner &to)
{
    const QString told = tr("%1 given to %2").arg(planet, to.caption);
    if (!m_notice)
        m_notice = new Notice("GivenNotice", m_panel);
    // Seen; a screen reader hears it from the window, as every step's news.
    m_notice->tell(told, to.beneath, NoticeTime);
}
