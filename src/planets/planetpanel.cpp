// SPDX-License-Identifier: GPL-3.0-or-later
#include "planets/planetpanel.h"

#include "model/spokennames.h"
#include "planets/planetgiving.h"
#include "planets/planetpanelcolours.h"
#include "planets/planetscroller.h"
#include "widgets/accessibility.h"
#include "widgets/designfonts.h"
#include "widgets/designlabel.h"
#include "widgets/playerlayout.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

using namespace PlanetPanelColours;

namespace {

constexpr int OwnerWidth = 70;
constexpr int OwnerHeight = 14;
constexpr int NameLeft = 75;
constexpr int ResInfLeft = 139;
// The row labels keep these widths (wider only for a text that needs it): a
// label that changes its size makes Qt work out the window's opaque parts
// again, which costs more than drawing the rows.
constexpr int NameWidth = ResInfLeft - NameLeft;
constexpr int ScrollerLeft = 158;
constexpr int ResInfWidth = ScrollerLeft - ResInfLeft; // up to the scroll bar
// Figures wider than their place (a planet list may hold values up to 255) end
// at the scroll bar instead, this far at least from the end of the name.
constexpr int FiguresGap = 3;

// The tops of the planet name rows; the first two sit a little closer.
constexpr std::array<int, PlanetPanel::Rows> NameTops {5,  18,  33,  47,  61,  75,
                                                       89, 103, 117, 131, 145, 159};

// Gives the same tops as NameTops except in row 1, where it gives 19 against 18.
int resInfTop(int row)
{
    return 5 + 14 * row;
}

// The last two players sit lower than the 16-pixel pitch; the window
// moves them again when it lays out the players of the game.
int ownerTop(int index)
{
    switch (index) {
    case GameModel::AllPlanets:
        return 1;
    case 9:
        return 156;
    case 10:
        return 168;
    default:
        return 16 + 16 * index;
    }
}

bool validRow(int row)
{
    return row >= 0 && row < PlanetPanel::Rows;
}

} // namespace

PlanetPanel::PlanetPanel(QWidget *parent)
    : DrawnPanel(parent)
{
    DesignFonts::load();
    setObjectName(QStringLiteral("InvasionPic"));
    setAccessibleName(tr("Planet panel"));
    resize(172, 180);
    // The planet rows inherit their font from the panel.
    setFont(DesignFonts::arial(false, 8.25));

    addShape({QRect(-20, 0, 192, 180), normalBack()});
    // Grey lines take the colour of disabled (greyed) text, the desktop's grey text.
    const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    addLine({QLine(70, 30, 0, 30), grey});
    addLine({QLine(0, 0, 0, 184), Qt::black});
    addLine({QLine(96, 179, 0, 179), Qt::black});
    addLine({QLine(70, 0, 70, 180), grey});

    const auto makeOwner = [this](int index, const QString &caption, const QFont &font,
                                  const QColor &back) {
        auto *label = new DesignLabel(caption, this);
        label->setObjectName(QStringLiteral("InvasionPlayer(%1)").arg(index));
        label->setGeometry(0, ownerTop(index), OwnerWidth, OwnerHeight);
        DesignFonts::apply(label, font);
        label->setAlignment(Qt::AlignCenter);
        label->setElidesLongText(true); // a player's caption is the name
        label->setColours(back, textOn(back));
        label->setMeaning(tr("Planet list"));
        label->setFocusPolicy(Qt::TabFocus);
        label->setClickable(true);
        label->setAcceptDrops(true);
        label->installEventFilter(this);
        connect(label, &DesignLabel::clicked, this, [this, index] { emit ownerClicked(index); });
        m_owners[std::size_t(index)] = label;
    };
    makeOwner(GameModel::AllPlanets, tr("All planets"), DesignFonts::arial(true, 8.25), ViewYellow);
    makeOwner(0, tr("Neutral"), DesignFonts::sansSerif(true), normalBack());
    for (int slot = 1; slot <= GameModel::MaxPlayers; ++slot)
        makeOwner(slot, QString::fromStdString(defaultInvasionCaption(slot)),
                  DesignFonts::sansSerif(), normalBack());

    for (int row = 0; row < Rows; ++row) {
        auto *name = new DesignLabel(QString(), this);
        if (row == 0) {
            // The height of a label with a line of text, which every row label keeps.
            name->setText(QStringLiteral("Xg"));
            DesignFonts::apply(name, DesignFonts::arial(false, 8.25));
            m_rowHeight = name->sizeHint().height();
            name->clear();
        }
        name->setObjectName(QStringLiteral("InvasionPlanet(%1)").arg(row));
        DesignFonts::apply(name, DesignFonts::arial(false, 8.25));
        name->move(NameLeft, NameTops[std::size_t(row)]);
        name->setMeaning(tr("Row %1 planet").arg(row + 1));
        name->setDrawnByContainer(true);
        // Filled with the panel's own face, so that the panel copies a name it
        // has drawn before rather than laying it out again.
        name->setColours(normalBack(), normalText());
        name->installEventFilter(this);
        m_names[std::size_t(row)] = name;

        auto *resInf = new DesignLabel(QString(), this);
        resInf->setObjectName(QStringLiteral("InvasionResInf(%1)").arg(row));
        DesignFonts::apply(resInf, DesignFonts::arial(false, 8.25));
        resInf->move(ResInfLeft, resInfTop(row));
        resInf->setMeaning(tr("Row %1 resources and influence").arg(row + 1));
        resInf->setDrawnByContainer(true);
        m_resInf[std::size_t(row)] = resInf;

        showEmptyRow(row);
    }

    auto *scroller = new PlanetScroller(this);
    scroller->setBackground(normalBack()); // the panel's face
    m_scroller = scroller;
    m_scroller->setObjectName(QStringLiteral("PlanetScroller"));
    m_scroller->setGeometry(158, 16, 10, 148);
    m_scroller->setRange(0, 92);
    m_scroller->setPageStep(12);
    m_scroller->setSingleStep(1);
    m_scroller->setValue(0);
    m_scroller->setFocusPolicy(Qt::NoFocus);
    m_scroller->setAccessibleName(tr("Planet list position"));
    connect(m_scroller, &QScrollBar::valueChanged, this, [this](int position) {
        if (!m_showing)
            emit positionChanged(position);
    });

    m_giving = new PlanetGiving(this);
    connect(m_giving, &PlanetGiving::dragOver, this, &PlanetPanel::highlightDrag);
    connect(m_giving, &PlanetGiving::dragDone, this, &PlanetPanel::endDrag);
    connect(m_giving, &PlanetGiving::dragCalledOff, this, &PlanetPanel::callOffDrag);
    connect(m_giving, &PlanetGiving::planetDropped, this, &PlanetPanel::planetDropped);
    // Drops on the panel's own background clear the drag highlights.
    setAcceptDrops(true);
}

void PlanetPanel::setGame(const GameModel &game)
{
    // Not the notes, the trade, the races or the rest: the main window sets the
    // game at every refresh, and the panel draws only this of it.
    if (!m_game)
        m_game.emplace();
    GameModel &shown = *m_game;
    shown.PlanetCount = game.PlanetCount;
    shown.Planets = game.Planets;
    shown.PanelPlayer = game.PanelPlayer;
    shown.PanelPosition = game.PanelPosition;
    shown.PlayerCount = game.PlayerCount;
    for (std::size_t slot = 1; slot <= GameModel::MaxPlayers; ++slot) {
        shown.Players[slot].Name = game.Players[slot].Name;
        shown.Setup[slot].Named = game.Setup[slot].Named;
    }
}

// An invalid row gives the same answer as an empty one, so callers need a single test before using
// the slot.
int PlanetPanel::rowTag(int row) const
{
    return validRow(row) ? m_tags[std::size_t(row)] : EmptyRow;
}

// A planet with resources 4 and influence 2 shows "4 2" on its specialty's colour. The slot
// becomes the row's tag, which later drags and menus rely on.
void PlanetPanel::showPlanet(int row, int slot, const PlanetRecord &planet)
{
    setRow(row, QString::fromStdString(planet.Name),
           QStringLiteral("%1 %2").arg(planet.Resources).arg(planet.Influence),
           specialtyColour(planet.Specialty), slot);
}

void PlanetPanel::showEmptyRow(int row)
{
    setRow(row, QString(), QString(), normalBack(), EmptyRow);
}

void PlanetPanel::setRow(int row, const QString &name, const QString &resInf, const QColor &back,
                         int tag)
{
    if (!validRow(row))
        return;
    const auto r = std::size_t(row);
    // Most refreshes leave most rows as they are: sizing a label again is what costs.
    if (m_tags[r] == tag && m_names[r]->text() == name && m_resInf[r]->text() == resInf
        && m_resInf[r]->backColour() == back)
        return;
    // The row is drawn by the panel: its place before and after is painted again,
    // and no other row.
    const QRect before = drawnPlace(m_names[r]) | drawnPlace(m_resInf[r]);
    m_names[r]->setShownText(name);
    fitRowLabel(m_names[r], fittedSize(m_nameSizes, m_names[r]), NameWidth);
    m_resInf[r]->setShownText(resInf);
    m_resInf[r]->setColours(back, textOn(back));
    placeFigures(row);
    m_tags[r] = tag;
    // An empty row has nothing to give, so the keyboard passes it by.
    m_names[r]->setFocusPolicy(tag != EmptyRow && m_tabStops ? Qt::TabFocus : Qt::NoFocus);
    m_names[r]->setOpensMenu(tag != EmptyRow);
    m_names[r]->setToolTip(
        tag == EmptyRow ? QString() : tr("Drag onto a player, or press the Menu key, to give it"));
    update(before | drawnPlace(m_names[r]) | drawnPlace(m_resInf[r]));
}

// Figures that fit before the scroll bar keep their place and face. Wider ones
// (three digits, or two twice) are moved left to end at the scroll bar, and
// drawn in the narrow face where the normal one would reach the name; a name
// too long even for those is covered at its end, as a name wider than its
// column always was: every figure shows whole.
void PlanetPanel::placeFigures(int row)
{
    DesignLabel *figures = m_resInf[std::size_t(row)];
    const QFont &normal = font(); // the rows' face, the panel's
    const bool wasNarrow = figures->font() != normal;
    // The normal face's size, measured in it once for each text.
    const auto known = m_resInfSizes.constFind(figures->text());
    QSize fitted;
    if (known != m_resInfSizes.constEnd()) {
        fitted = *known;
    } else {
        if (wasNarrow)
            figures->setFont(normal);
        fitted = fittedSize(m_resInfSizes, figures);
    }
    int left = ResInfLeft;
    bool narrow = false;
    if (ResInfLeft + fitted.width() > ScrollerLeft) {
        left = ScrollerLeft - fitted.width();
        const DesignLabel *name = m_names[std::size_t(row)];
        narrow = name->x() + name->drawnRect().width() + FiguresGap > left;
    }
    if (narrow) {
        DesignFonts::apply(figures, DesignFonts::arialNarrow(false, normal.pointSizeF()));
        fitted = fittedSize(m_narrowSizes, figures);
        left = ScrollerLeft - fitted.width();
    } else if (figures->font() != normal) {
        figures->setFont(normal);
    }
    fitRowLabel(figures, fitted, ResInfWidth);
    if (figures->x() != left)
        figures->move(left, figures->y());
}

// The label draws a label fitted to its text; it keeps its width unless the text
// needs more.
void PlanetPanel::fitRowLabel(DesignLabel *label, const QSize &fitted, int width)
{
    label->setDrawnSize(fitted);
    const QSize box(std::max(width, fitted.width()), std::max(m_rowHeight, fitted.height()));
    if (label->size() != box)
        label->resize(box);
}

QRect PlanetPanel::drawnPlace(const DesignLabel *label)
{
    return label->drawnRect().translated(label->pos());
}

void PlanetPanel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRegion &dirty = event->region();
    paintDesign(painter, dirty);
    for (int row = 0; row < Rows; ++row) {
        for (const DesignLabel *label : {m_names[std::size_t(row)], m_resInf[std::size_t(row)]}) {
            if (label->isDrawnByContainer() && dirty.intersects(drawnPlace(label)))
                label->drawInContainer(painter);
        }
    }
}

// A label sized to its text, as adjustSize() would; the size of each text is
// worked out once, since laying a text out is the dearest part of a scroll.
QSize PlanetPanel::fittedSize(QHash<QString, QSize> &sizes, const DesignLabel *label)
{
    // The text is the whole key, so labels sharing a map must share a font, and a stored size
    // holds only as long as that font stays.
    const auto known = sizes.constFind(label->text());
    if (known != sizes.constEnd())
        return *known;
    const QSize size = label->sizeHint();
    sizes.insert(label->text(), size);
    return size;
}

// Draws from the game passed in, not from m_game, and leaves the scroll bar and the owner colours
// as they are.
void PlanetPanel::showAllPlanets(const GameModel &game, int position)
{
    showRowTags(game, viewRows(game, GameModel::AllPlanets, position));
}

void PlanetPanel::showRowTags(const GameModel &game, const std::array<int, Rows> &tags)
{
    for (int row = 0; row < Rows; ++row) {
        const int slot = tags[std::size_t(row)];
        // Tags outside the catalogue become empty rows: with 5 planets, slots 0..4 are shown,
        // while -1 and 5 are not.
        if (slot >= 0 && slot < game.PlanetCount)
            showPlanet(row, slot, game.Planets[std::size_t(slot)]);
        else
            showEmptyRow(row);
    }
}

void PlanetPanel::setTabStops(bool on)
{
    if (m_tabStops == on)
        return;
    m_tabStops = on;
    const Qt::FocusPolicy policy = on ? Qt::TabFocus : Qt::NoFocus;
    for (DesignLabel *owner : m_owners) {
        if (owner)
            owner->setFocusPolicy(policy);
    }
    for (int row = 0; row < Rows; ++row)
        m_names[std::size_t(row)]->setFocusPolicy(
            m_tags[std::size_t(row)] != EmptyRow ? policy : Qt::NoFocus);
}

// Repainting all owners also removes a red highlight left on one of them. AllPlanets is set apart
// because the loop ends at the last player slot.
void PlanetPanel::showView()
{
    if (!m_game)
        return;
    const int view = m_game->PanelPlayer;
    for (int k = 0; k <= GameModel::MaxPlayers; ++k)
        setBack(m_owners[std::size_t(k)], k == view ? ViewYellow : normalBack());
    setBack(m_owners[GameModel::AllPlanets],
            view == GameModel::AllPlanets ? ViewYellow : normalBack());
    showRows();
}

void PlanetPanel::showOwners()
{
    if (!m_game)
        return;
    const int players = m_game->PlayerCount;
    for (int slot = 1; slot <= GameModel::MaxPlayers; ++slot) {
        DesignLabel *label = m_owners[std::size_t(slot)];
        const bool inGame = slot <= players;
        label->setVisible(inGame);
        if (!inGame)
            continue;
        label->setText(QString::fromStdString(ownerCaption(*m_game, slot)));
        // Read as who the player is: "Player 1 named Player 3", "Bob, player 2".
        Accessibility::setSpokenText(label, QString::fromStdString(spokenPlayer(*m_game, slot)));
        // A move, even to where the label is, makes Qt work out the window's
        // opaque parts again at the next paint.
        const int top = PlayerLayout::invasionTop(players, slot);
        if (label->y() != top)
            label->move(label->x(), top);
    }
}

void PlanetPanel::showRows()
{
    if (!m_game)
        return;
    // The main window keeps the position within the view's largest one.
    const int view = m_game->PanelPlayer;
    const int position = m_game->PanelPosition;
    // Covers both calls below, since setMaximum can also emit valueChanged when it has to pull the
    // current value down.
    m_showing = true;
    // The maximum goes first because setValue clamps to the range: coming from a view with maximum
    // 0, position 40 would otherwise end up as 0.
    m_scroller->setMaximum(largestPosition(*m_game, view));
    m_scroller->setValue(position);
    m_showing = false;
    showRowTags(*m_game, viewRows(*m_game, view, position));
}

void PlanetPanel::setBack(DesignLabel *label, const QColor &back)
{
    if (label->backColour() == back && label->fillsBackground())
        return;
    label->setColours(back, textOn(back));
    if (label->isDrawnByContainer())
        update(drawnPlace(label));
}

int PlanetPanel::ownerIndexOf(QObject *watched) const
{
    for (int k = 0; k < int(m_owners.size()); ++k) {
        if (m_owners[std::size_t(k)] && m_owners[std::size_t(k)] == watched)
            return k;
    }
    return -1;
}

// Searches the name labels alone; the resource labels have no event filter, so a press on them
// starts no drag.
int PlanetPanel::rowOf(QObject *watched) const
{
    for (int row = 0; row < Rows; ++row) {
        if (m_names[std::size_t(row)] == watched)
            return row;
    }
    return -1;
}

bool PlanetPanel::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        const int index = ownerIndexOf(watched);
        return index >= 0 && m_game
            && m_giving->ownerDragEvent(*m_game, index, static_cast<QDropEvent *>(event), m_tags);
    }
    case QEvent::MouseButtonPress: {
        // A press beside the name falls on the panel, as it did before the name
        // took its row's width.
        const int row = rowOf(watched);
        auto *press = static_cast<QMouseEvent *>(event);
        if (row < 0 || press->button() != Qt::LeftButton
            || !m_names[std::size_t(row)]->drawnRect().contains(press->position().toPoint()))
            return false;
        if (rowTag(row) != EmptyRow) { // else nothing to hand over
            DesignLabel *name = m_names[std::size_t(row)];
            // The row is drawn by the panel.
            m_giving->startDrag(name, row, grab(drawnPlace(name)));
        }
        return true;
    }
    case QEvent::ContextMenu: {
        // The Menu key opens the menu of the row that has the focus; a right click
        // only on the name.
        const int row = rowOf(watched);
        auto *request = static_cast<QContextMenuEvent *>(event);
        if (row < 0
            || (request->reason() == QContextMenuEvent::Mouse
                && !m_names[std::size_t(row)]->drawnRect().contains(request->pos())))
            return false;
        showGiveMenu(row, request->globalPos());
        return true;
    }
    case QEvent::KeyPress: {
        const int row = rowOf(watched);
        return row >= 0 && rowKey(row, static_cast<QKeyEvent *>(event)->key());
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // The row's focus frame is the panel's to draw.
        const int row = rowOf(watched);
        if (row >= 0)
            update(drawnPlace(m_names[std::size_t(row)]));
        return false;
    }
    default:
        return DrawnPanel::eventFilter(watched, event);
    }
}

bool PlanetPanel::rowKey(int row, int key)
{
    auto focusRow = [this](int r) {
        if (validRow(r) && m_tags[std::size_t(r)] != EmptyRow)
            m_names[std::size_t(r)]->setFocus(Qt::TabFocusReason);
    };
    switch (key) {
    case Qt::Key_Up:
        if (row > 0)
            focusRow(row - 1);
        else
            m_scroller->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
    case Qt::Key_Down:
        if (row + 1 < Rows && m_tags[std::size_t(row) + 1] != EmptyRow)
            focusRow(row + 1);
        else if (row + 1 == Rows)
            m_scroller->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
    case Qt::Key_PageUp:
        m_scroller->triggerAction(QAbstractSlider::SliderPageStepSub);
        return true;
    case Qt::Key_PageDown:
        m_scroller->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return true;
    case Qt::Key_Menu:
        // The desktop may also send the menu request the key makes; it reaches
        // the menu, which is open by then, and does nothing.
        showGiveMenu(
            row,
            m_names[std::size_t(row)]->mapToGlobal(m_names[std::size_t(row)]->rect().center()));
        return true;
    default:
        return false;
    }
}

void PlanetPanel::showGiveMenu(int row, const QPoint &globalPos)
{
    PlanetGiving::Owners owners;
    for (int k = 0; k <= GameModel::MaxPlayers; ++k) {
        const DesignLabel *label = m_owners[std::size_t(k)];
        owners[std::size_t(k)] = {label->text(), label->mapToGlobal(QPoint(0, label->height()))};
    }
    if (m_game)
        m_giving->showGiveMenu(*m_game, rowTag(row), owners, globalPos);
}

// The panel's background is the panel itself and its shape; a drag over a row
// or the scroll bar cannot be dropped there.
void PlanetPanel::dragEnterEvent(QDragEnterEvent *event)
{
    m_giving->panelDragEvent(event, false);
}

void PlanetPanel::dragMoveEvent(QDragMoveEvent *event)
{
    m_giving->panelDragEvent(event, isBackground(event->position().toPoint()));
}

void PlanetPanel::dropEvent(QDropEvent *event)
{
    m_giving->panelDragEvent(event, isBackground(event->position().toPoint()));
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

void PlanetPanel::highlightDrag(int owner, int row)
{
    setBack(m_owners[std::size_t(owner)], DragRed);
    for (int k = 0; k <= GameModel::MaxPlayers; ++k) {
        if (k != owner && k != m_game->PanelPlayer)
            setBack(m_owners[std::size_t(k)], normalBack());
    }
    setBack(m_names[std::size_t(row)], DragRed);
}

void PlanetPanel::endDrag(int owner)
{
    for (DesignLabel *name : m_names)
        setBack(name, normalBack());
    setBack(m_owners[std::size_t(owner)], normalBack());
}

void PlanetPanel::callOffDrag()
{
    for (DesignLabel *name : m_names)
        setBack(name, normalBack());
    for (int k = 0; k <= GameModel::MaxPlayers; ++k) {
        if (m_owners[std::size_t(k)]->backColour() == DragRed)
            setBack(m_owners[std::size_t(k)], normalBack());
    }
}

QColor PlanetPanel::specialtyColour(int specialty)
{
    switch (specialty) {
    case BlueSpecialty:
        return QColor(64, 64, 255);
    case GreenSpecialty:
        return QColor(0, 160, 0);
    case RedSpecialty:
        return QColor(255, 96, 0);
    default:
        // A planet without a specialty gets the same background as an empty row.
        return normalBack();
    }
}
