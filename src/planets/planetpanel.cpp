#include "planets/planetpanel.h"

#include "widgets/designfonts.h"
#include "widgets/designlabel.h"

#include <QApplication>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int OwnerWidth = 70;
constexpr int OwnerHeight = 14;
constexpr int NameLeft = 75;
constexpr int ResInfLeft = 139;

// The design's tops of the planet name rows; the first two sit a little closer.
constexpr std::array<int, PlanetPanel::Rows> NameTops {5,  18,  33,  47,  61,  75,
                                                       89, 103, 117, 131, 145, 159};

int resInfTop(int row)
{
    return 5 + 14 * row;
}

// The design places the last two players lower than the 16-pixel pitch; the window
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

QColor normalBack()
{
    return toQColor(Colour::buttonFace());
}

QColor normalText()
{
    return toQColor(Colour::windowText());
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

    const auto makeOwner
        = [this](int index, const QString &caption, const QFont &font, const QColor &back) {
              auto *label = new DesignLabel(caption, this);
              label->setObjectName(QStringLiteral("InvasionPlayer(%1)").arg(index));
              label->setGeometry(0, ownerTop(index), OwnerWidth, OwnerHeight);
              DesignFonts::apply(label, font);
              label->setAlignment(Qt::AlignCenter);
              label->setColours(back, normalText());
              m_owners[std::size_t(index)] = label;
          };
    makeOwner(GameModel::AllPlanets, QStringLiteral("All planets"), DesignFonts::arial(true, 8.25),
              QColor(0xFF, 0xFF, 0x00));
    makeOwner(0, QStringLiteral("Neutral"), DesignFonts::sansSerif(true), normalBack());
    for (int slot = 1; slot <= GameModel::MaxPlayers; ++slot)
        makeOwner(slot, QString::fromStdString(designInvasionCaption(slot)),
                  DesignFonts::sansSerif(), normalBack());

    for (int row = 0; row < Rows; ++row) {
        auto *name = new DesignLabel(QString(), this);
        name->setObjectName(QStringLiteral("InvasionPlanet(%1)").arg(row));
        DesignFonts::apply(name, DesignFonts::arial(false, 8.25));
        name->move(NameLeft, NameTops[std::size_t(row)]);
        name->setAccessibleDescription(QStringLiteral("Row %1 planet").arg(row + 1));
        m_names[std::size_t(row)] = name;

        auto *resInf = new DesignLabel(QString(), this);
        resInf->setObjectName(QStringLiteral("InvasionResInf(%1)").arg(row));
        DesignFonts::apply(resInf, DesignFonts::arial(false, 8.25));
        resInf->move(ResInfLeft, resInfTop(row));
        resInf->setAccessibleDescription(
            QStringLiteral("Row %1 resources and influence").arg(row + 1));
        m_resInf[std::size_t(row)] = resInf;

        showEmptyRow(row);
    }

    m_scroller = new QScrollBar(Qt::Vertical, this);
    m_scroller->setObjectName(QStringLiteral("PlanetScroller"));
    m_scroller->setGeometry(158, 16, 10, 148);
    m_scroller->setRange(0, 92);
    m_scroller->setPageStep(12);
    m_scroller->setSingleStep(1);
    m_scroller->setValue(0);
    m_scroller->setFocusPolicy(Qt::NoFocus);
    m_scroller->setAccessibleName(QStringLiteral("Planet list position"));
}

DesignLabel *PlanetPanel::ownerLabel(int index) const
{
    if (index < 0 || index >= int(m_owners.size()))
        return nullptr;
    return m_owners[std::size_t(index)];
}

DesignLabel *PlanetPanel::planetName(int row) const
{
    return validRow(row) ? m_names[std::size_t(row)] : nullptr;
}

DesignLabel *PlanetPanel::resourceInfluence(int row) const
{
    return validRow(row) ? m_resInf[std::size_t(row)] : nullptr;
}

QScrollBar *PlanetPanel::scroller() const
{
    return m_scroller;
}

int PlanetPanel::rowTag(int row) const
{
    return validRow(row) ? m_tags[std::size_t(row)] : EmptyRow;
}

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
    m_names[r]->setText(name);
    m_names[r]->adjustSize();
    m_resInf[r]->setText(resInf);
    m_resInf[r]->setColours(back, normalText());
    m_resInf[r]->adjustSize();
    m_tags[r] = tag;
}

void PlanetPanel::showAllPlanets(const GameModel &game, int position)
{
    const int loaded = std::min(game.PlanetCount, GameModel::PlanetSlots);
    for (int row = 0; row < Rows; ++row) {
        const int slot = position + row;
        if (slot >= 0 && slot < loaded)
            showPlanet(row, slot, game.Planets[std::size_t(slot)]);
        else
            showEmptyRow(row);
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
        return normalBack();
    }
}
