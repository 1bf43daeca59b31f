// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/diceform.h"

#include "widgets/accessibility.h"
#include "widgets/designfonts.h"
#include "widgets/designlabel.h"
#include "widgets/focusframe.h"
#include "widgets/windowdesign.h"

#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

using WindowDesign::px;

namespace {

const QColor DiceRed(0xC0, 0x00, 0x00);
const QColor BoardGrey(0x80, 0x80, 0x80);

// One fixed place for a die. The order of the table is the index order of the labels and of the
// random draw.
struct Place
{
    QPoint topLeft; // units
    const char *where; // for assistive technology
};

// Label1(k) in index order: the centre, and six places ringing it inside the board.
constexpr std::array<Place, DiceForm::Places> DiePlaces {{
    {{720, 705}, "centre"},
    {{1335, 945}, "lower right"},
    {{120, 345}, "upper left"},
    {{720, 105}, "top"},
    {{1320, 360}, "upper right"},
    {{720, 1245}, "bottom"},
    {{120, 945}, "lower left"},
}};

} // namespace

// A given seed makes the rolls repeatable; without one the generator is seeded from the system's
// random source.
DiceForm::DiceForm(QWidget *parent, std::optional<std::uint32_t> seed)
    : QWidget(parent)
    , m_random(seed ? QRandomGenerator(*seed) : QRandomGenerator::securelySeeded())
{
    WindowDesign::setUp(this, "DiceForm", tr("Dice Roller"), QSize(px(1875), px(2190)),
                        WindowDesign::Frame::FixedSingle);

    const QFont placeFont = DesignFonts::comic(true, 15.75);
    // The labels start empty, which is how a roll recognises a free place. The window owns them;
    // m_places only points to them.
    for (int k = 0; k < Places; ++k) {
        const Place &place = DiePlaces[static_cast<std::size_t>(k)];
        DesignLabel *label = WindowDesign::makeLabel(
            this, WindowDesign::arrayName("Label1", k), QString(),
            QRect(px(place.topLeft.x(), place.topLeft.y()), QSize(px(375), px(375))), placeFont,
            Qt::AlignCenter);
        label->setTextColour(DiceRed);
        label->setMeaning(tr("Die on the %1 place").arg(QLatin1String(place.where)));
        m_places[static_cast<std::size_t>(k)] = label;
    }

    m_coun = WindowDesign::makeLabel(this, QStringLiteral("Coun"), QStringLiteral("1"),
                                     px(135, 1800, 375, 375), DesignFonts::comic(true, 12),
                                     Qt::AlignCenter);
    m_coun->setTextColour(DiceRed);
    m_coun->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_coun->setMeaning(tr("Number of dice"));

    m_scroll = new QScrollBar(Qt::Vertical, this);
    m_scroll->setObjectName(QStringLiteral("Scroll"));
    m_scroll->setGeometry(px(495, 1800, 255, 375));
    // The bar runs against the count: value 0, at the top, is MaxDice dice and the highest value
    // is one die. So the up arrow, which lowers the value, adds a die.
    m_scroll->setRange(0, MaxDice - 1);
    m_scroll->setSingleStep(1);
    // A click beside the slider also changes the count by a single die.
    m_scroll->setPageStep(1);
    m_scroll->setAccessibleName(tr("Number of dice"));
    // A tab stop: Up and Down change the number of dice.
    m_scroll->setFocusPolicy(Qt::TabFocus);
    FocusFrame::follow(m_scroll);
    // Read as the number of dice it shows.
    Accessibility::reverseValue(m_scroll, MaxDice);

    m_roll = new QPushButton(tr("Roll!"), this);
    m_roll->setObjectName(QStringLiteral("Command1"));
    m_roll->setGeometry(px(1005, 1815, 735, 375));
    DesignFonts::apply(m_roll, DesignFonts::comic(false, 12));

    // Connected before the starting value is set below, so that this change already updates the
    // count shown.
    connect(m_scroll, &QScrollBar::valueChanged, this, &DiceForm::Scroll_Change);
    connect(m_roll, &QPushButton::clicked, this, &DiceForm::Command1_Click);

    // One die to begin with.
    m_scroll->setValue(MaxDice - 1);

    WindowDesign::closeOnEscape(this);

    if (parent)
        move(positionBeside(parent->window()->frameGeometry()));
}

// A fixed offset from the main frame's top-left corner; the main window's size plays no part.
QPoint DiceForm::positionBeside(const QRect &mainFrame)
{
    return mainFrame.topLeft() + px(8400, 500);
}

// Turns the bar's value round. With the range 0 to MaxDice - 1 the result stays between 1 and
// MaxDice.
int DiceForm::diceCount() const
{
    return MaxDice - m_scroll->value();
}

// Changes only the number shown; dice already on the board stay until the next roll.
void DiceForm::Scroll_Change()
{
    m_coun->setText(QString::number(diceCount()));
}

// Empties the board, then draws places at random until every die has a free one. The clearing has
// to come first, because a place with text counts as taken. The loop ends only if there are at
// least as many places as dice, so MaxDice must not exceed Places.
void DiceForm::Command1_Click()
{
    for (DesignLabel *place : m_places)
        place->setText(QString()); // unlike clear(), tells assistive technology
    const int dice = diceCount();
    for (int placed = 0; placed < dice;) {
        DesignLabel *place = m_places[static_cast<std::size_t>(m_random.bounded(Places))];
        // A taken place is drawn again without counting the die: draws of 3, 3 and 5 put two dice
        // on places 3 and 5.
        if (!place->text().isEmpty())
            continue;
        // The upper bound is exclusive, so a die shows 1 to 10.
        place->setText(QString::number(m_random.bounded(1, 11)));
        ++placed;
    }
}

void DiceForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(BoardGrey, 1));
    painter.setBrush(Qt::NoBrush);
    // Shape1, the board: the largest circle in its rectangle, centred in it.
    const QRectF board(px(-15, 30, 1860, 1740));
    // The rectangle is 1860 by 1740 units, so the height decides. Centred at x = -15 + 930 = 915,
    // the circle runs from 45 to 1785, the same width as the ellipse below.
    const qreal diameter = std::min(board.width(), board.height());
    QRectF circle(0, 0, diameter, diameter);
    circle.moveCenter(board.center());
    // Half a pixel inwards on each side keeps the one-pixel outline, which is centred on its path,
    // inside the rectangle.
    painter.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
    // Shape2, the ellipse across it.
    painter.drawEllipse(QRectF(px(45, 540, 1740, 735)).adjusted(0.5, 0.5, -0.5, -0.5));
}
