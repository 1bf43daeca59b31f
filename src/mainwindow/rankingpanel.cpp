// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/rankingpanel.h"

#include "model/spokennames.h"
#include "model/turnorder.h"
#include "widgets/designfonts.h"
#include "widgets/designlabel.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>

namespace {

// The rows' places: rank r at top 16 r + 1, with the few that sit otherwise.
struct RowPlace
{
    int nameWidth = 65;
    int resourcesTop = -1; // -1: the row's top
    int resourcesHeight = 17;
    int influenceLeft = 128;
};
// Each case names only the members that differ; the rest keep their defaults. Row 8 starts at 129,
// so a resources height of 15 ends it at 144, exactly where row 9's resources label begins, one
// pixel above that row's own top of 145.
RowPlace rowPlace(int rank)
{
    switch (rank) {
    case 8:
        return {.resourcesHeight = 15};
    case 9:
        return {.nameWidth = 53, .resourcesTop = 144};
    case 10:
        return {.influenceLeft = 129};
    default:
        return {};
    }
}

constexpr int NameLeft = 16;
constexpr int NameRule = 80; // Line16, the dotted rule after the names

// The width a name may take. The column's widths suit the bitmap face, whose
// letters end within their advance: "Bartholomew" ends two pixels before the
// rule. The scalable face that stands in for it on a high-density desktop is
// wider, and its letters (italics most) reach up to two pixels past their
// advance, so there a name is shortened sooner and keeps a pixel clear of the
// rule.
int nameWidth(const RowPlace &place, const QFont &font)
{
    const QFontInfo face(font);
    if (!QFontDatabase::isSmoothlyScalable(face.family(), face.styleName()))
        return place.nameWidth;
    constexpr int overhang = 2;
    return std::min(place.nameWidth, NameRule - 1 - overhang - NameLeft);
}

} // namespace

RankingPanel::RankingPanel(QWidget *parent)
    : DrawnPanel(parent)
{
    setObjectName(QStringLiteral("UpLefPic"));
    setGeometry(0, 0, 160, 180);
    setAccessibleName(tr("Turn order"));
    // Shape1 reaches past the panel's right edge; the panel clips it.
    addShape({QRect(1, 0, 180, 180), toQColor(Colour::buttonFace()), Qt::black});
    const QColor dotted(0x80, 0x40, 0x40);
    addLine({QLine(9, 16, 154, 16), dotted, Qt::DotLine}); // Line15
    addLine({QLine(80, 0, 80, 176), dotted, Qt::DotLine}); // Line16
    addLine({QLine(120, 0, 120, 176), dotted, Qt::DotLine}); // Line17
    addLine({QLine(159, 0, 159, 180), Qt::black, Qt::SolidLine}); // Line4

    const QFont bold = DesignFonts::sansSerif(true);
    const QFont font = DesignFonts::sansSerif();
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    makeLabel(this, QStringLiteral("Label8"), tr("Player"), QRect(16, 2, 65, 17), bold, centred);
    makeLabel(this, QStringLiteral("Label10"), tr("Res"), QRect(80, 2, 41, 17), bold, centred);
    makeLabel(this, QStringLiteral("Label9"), tr("Inf"), QRect(121, 1, 41, 17), bold, centred);

    for (int rank = 1; rank <= GameModel::MaxPlayers; ++rank) {
        Row &row = m_rows[static_cast<std::size_t>(rank)];
        const RowPlace place = rowPlace(rank);
        const int top = 16 * rank + 1;
        row.player = makeLabel(this, arrayName("PolPlay", rank), tr("Player"),
                               QRect(NameLeft, top, nameWidth(place, font), 17), font);
        row.player->setElidesLongText(true);
        row.player->setMeaning(tr("Rank %1 player").arg(rank));
        row.resources = makeLabel(
            this, arrayName("PRes", rank), QStringLiteral("0"),
            QRect(88, place.resourcesTop < 0 ? top : place.resourcesTop, 25, place.resourcesHeight),
            font, centred);
        row.resources->setMeaning(tr("Rank %1 resources").arg(rank));
        row.influence = makeLabel(this, arrayName("PInf", rank), QStringLiteral("0"),
                                  QRect(place.influenceLeft, top, 25, 17), font, centred);
        row.influence->setMeaning(tr("Rank %1 influence").arg(rank));
    }
}

void RankingPanel::showGame(const GameModel &game, const Statistics &stats, bool asAtStart)
{
    const TurnOrderList order = rankPlayers(game, stats);
    for (int rank = 1; rank <= GameModel::MaxPlayers; ++rank) {
        const Row &row = m_rows[static_cast<std::size_t>(rank)];
        const bool shown = rank <= game.PlayerCount;
        for (DesignLabel *label : {row.player, row.resources, row.influence})
            label->setVisible(shown);
        const int p = order[static_cast<std::size_t>(rank)];
        const PlayerFigures &figures = stats.Player[static_cast<std::size_t>(p)];
        if (asAtStart) {
            row.player->setText(tr("Player"));
            row.resources->setText(QStringLiteral("0"));
            row.influence->setText(QStringLiteral("0"));
        } else {
            row.player->setText(QString::fromStdString(tableName(game, p)));
            row.resources->setText(QString::number(figures.Resources));
            row.influence->setText(QString::number(figures.Influence));
        }
        const bool italic = showsLetnevItalics(game, p);
        for (DesignLabel *label : {row.player, row.resources, row.influence}) {
            if (label->font().italic() != italic) {
                QFont font = label->font();
                font.setItalic(italic);
                DesignFonts::apply(label, font);
                // What the italics say, for those who do not see them.
                label->setAccessibleDescription(
                    italic ? tr("In italics: a Letnev player with no trade agreement yet")
                           : QString());
            }
        }
    }
    const QString italics = QString::fromStdString(italicsSummary(game));
    if (accessibleDescription() != italics)
        setAccessibleDescription(italics);
}
