// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/colorselectform.h"

#include "model/gamemodel.h"
#include "widgets/designfonts.h"
#include "widgets/designlabel.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// A colour swatch: a box of the colour with a thin black border. It is a button,
// so it takes the keyboard focus and Space chooses it. The swatch of the colour in
// use is checked, which assistive technology reads; it looks the same.
class ColourSwatch : public QAbstractButton
{
public:
    ColourSwatch(const QColor &colour, QWidget *parent)
        : QAbstractButton(parent)
        , m_colour(colour)
    {
        setFocusPolicy(Qt::StrongFocus);
        setCheckable(true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_colour);
        painter.setPen(Qt::black);
        // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, so it
        // is shrunk by one to keep them inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        if (hasFocus()) {
            // The dots must show on the swatch's own colour: navy has lightness 64 and gets white
            // ones, light red has 191 and gets black ones.
            painter.setPen(
                QPen(m_colour.lightness() < 128 ? Qt::white : Qt::black, 1, Qt::DotLine));
            // One pixel of the colour stays between border and dots: in a swatch 22 wide the
            // border is at 0 and 21, the dots at 2 and 19.
            painter.drawRect(rect().adjusted(2, 2, -3, -3));
        }
    }

private:
    QColor m_colour;
};

// The table's columns are 24 pixels apart, which leaves 2 between swatches; its rows are 16 apart,
// so neighbours in a column share 2 lines of pixels. A change of size needs new positions in
// swatches().
constexpr int SwatchWidth = 22;
constexpr int SwatchHeight = 18;

} // namespace

// The index is the k of the constructor's loop and of NameColor_Click(), so the order here is free
// of the order on screen, which comes from the positions alone. The names are only marked for
// translation here; the constructor translates them when it makes the buttons.
const std::array<ColorSelectForm::Swatch, 13> &ColorSelectForm::swatches()
{
    // In the dialog they form three columns of four rows: white, grey, black;
    // yellow, green, navy; orange, dark green, blue; red, light red, magenta.
    static const std::array<Swatch, 13> table {{
        {},
        {0xFF8000, 0x000000, QT_TRANSLATE_NOOP("ColorSelectForm", "Orange"), {16, 88}},
        {0xFFFFFF, 0x000000, QT_TRANSLATE_NOOP("ColorSelectForm", "White"), {16, 56}},
        {0xFFFF00, 0x000000, QT_TRANSLATE_NOOP("ColorSelectForm", "Yellow"), {16, 72}},
        {0x000000, 0xFFFFFF, QT_TRANSLATE_NOOP("ColorSelectForm", "Black"), {64, 56}},
        {0x008000, 0xFFFFFF, QT_TRANSLATE_NOOP("ColorSelectForm", "Dark green"), {40, 88}},
        {0x0000FF, 0xFFFFFF, QT_TRANSLATE_NOOP("ColorSelectForm", "Blue"), {64, 88}},
        {0x808080, 0xFFFFFF, QT_TRANSLATE_NOOP("ColorSelectForm", "Grey"), {40, 56}},
        {0xFF00FF, 0x000000, QT_TRANSLATE_NOOP("ColorSelectForm", "Magenta"), {64, 104}},
        {0xFF8080, 0x000000, QT_TRANSLATE_NOOP("ColorSelectForm", "Light red"), {40, 104}},
        {0xFF0000, 0xFFFFFF, QT_TRANSLATE_NOOP("ColorSelectForm", "Red"), {16, 104}},
        {0x00FF00, 0x000000, QT_TRANSLATE_NOOP("ColorSelectForm", "Green"), {40, 72}},
        {0x000080, 0xFFFFFF, QT_TRANSLATE_NOOP("ColorSelectForm", "Navy"), {64, 72}},
    }};
    return table;
}

ColorSelectForm::ColorSelectForm(const Identity &identity, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("ColorSelectForm"));
    setWindowTitle(tr("Player %1").arg(identity.player));
    setModal(true);
    setFixedSize(106, 158);
    DesignFonts::load();
    setFont(DesignFonts::sansSerif());

    // Shape1 frames the whole dialog, which has no border of its own; it lies
    // beneath the controls.
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Shape1"));
    frame->setGeometry(0, 0, 105, 157);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    // A plain box frame is drawn in the palette's WindowText colour, so this keeps it black under
    // a dark theme too.
    QPalette black = frame->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    frame->setPalette(black);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_nameEntry = new QLineEdit(identity.name, this);
    // A longer stored name is cut to the limit in the box, but no signal is connected yet, so the
    // cut is not reported.
    m_nameEntry->setMaxLength(PlayerTextLimit);
    m_nameEntry->setObjectName(QStringLiteral("NameEntry"));
    m_nameEntry->setGeometry(3, 4, 96, 22);
    // The word "Name" shows as a hint while the box is empty.
    m_nameEntry->setPlaceholderText(tr("Name"));
    m_nameEntry->setAccessibleName(tr("Name"));

    auto *label = new DesignLabel(tr("Short name"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(4, 32, 57, 17);

    m_shortNameEntry = new QLineEdit(identity.shortName, this);
    m_shortNameEntry->setMaxLength(PlayerTextLimit);
    m_shortNameEntry->setObjectName(QStringLiteral("ShortNameEntry"));
    m_shortNameEntry->setGeometry(65, 30, 33, 19);
    m_shortNameEntry->setAccessibleName(tr("Short name"));
    label->setBuddy(m_shortNameEntry);

    for (int k = 1; k <= 12; ++k) {
        const Swatch &swatch = swatches()[static_cast<std::size_t>(k)];
        auto *button = new ColourSwatch(QColor::fromRgb(swatch.back), this);
        button->setObjectName(QStringLiteral("NameColor(%1)").arg(k));
        button->setGeometry(QRect(swatch.position, QSize(SwatchWidth, SwatchHeight)));
        button->setAccessibleName(tr(swatch.name));
        // clicked comes from the user's choice only, not from setChecked(), so checkSwatch() can
        // set the marks without reporting a colour. The lambda keeps its own copy of k, as the
        // loop's is gone by the time of a click.
        connect(button, &QAbstractButton::clicked, this, [this, k] { NameColor_Click(k); });
        m_swatches[static_cast<std::size_t>(k)] = button;
    }
    checkSwatch(identity.nameBack);

    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("ColorOK"));
    m_ok->setGeometry(24, 128, 57, 25);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &ColorSelectForm::ColorOK_Click);

    // Connected only now: filling the boxes with what is stored changes nothing.
    connect(m_nameEntry, &QLineEdit::textChanged, this, &ColorSelectForm::NameEntry_Change);
    connect(m_shortNameEntry, &QLineEdit::textChanged, this,
            &ColorSelectForm::ShortNameEntry_Change);
    connect(m_nameEntry, &QLineEdit::returnPressed, this, &ColorSelectForm::ColorOK_Click);
    connect(m_shortNameEntry, &QLineEdit::returnPressed, this, &ColorSelectForm::ColorOK_Click);

    m_nameEntry->setFocus();
}

// Steps over at most three grapheme boundaries and cuts at the last one found. An E with a
// separate combining accent followed by "mile" has boundaries at 2, 3 and 4, so four code units
// are kept. "Al" gives 1, 2 and then -1, which leaves the whole name; an empty name stays empty.
QString ColorSelectForm::shortNameOf(const QString &name)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
    int end = 0;
    for (int n = 0; n < 3; ++n) {
        const qsizetype next = characters.toNextBoundary();
        if (next < 0)
            break;
        end = static_cast<int>(next);
    }
    return name.left(end);
}

QPoint ColorSelectForm::placement(const QPoint &mainTopLeft, const QPoint &labelPos,
                                  const QSize &dialogSize, const QRect &screen)
{
    QPoint at = mainTopLeft + labelPos + QPoint(0, 67); // 1000 units of 1/1440 inch
    // QRect::right() is the last column inside, hence the + 1: on a screen 1920 wide starting at
    // 0, a dialog 106 wide goes no further right than 1814, so a wanted x of 1850 becomes 1814.
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow; a dialog wider than the screen then starts at its left edge.
    at.setX(std::clamp(at.x(), screen.left(),
                       std::max(screen.left(), screen.right() + 1 - dialogSize.width())));
    at.setY(std::clamp(at.y(), screen.top(),
                       std::max(screen.top(), screen.bottom() + 1 - dialogSize.height())));
    return at;
}

void ColorSelectForm::NameEntry_Change()
{
    const QString name = m_nameEntry->text();
    emit nameChanged(name);
    // The short name follows the name; its own change reports it.
    const QString shortName = shortNameOf(name);
    // setText() emits textChanged only when the text differs. Going from "Anna" to "Annab" leaves
    // "Ann" as it was, so the signal is sent by hand in that case. A short name typed by hand is
    // replaced at the next change of the name.
    if (m_shortNameEntry->text() != shortName)
        m_shortNameEntry->setText(shortName);
    else
        emit shortNameChanged(shortName);
}

void ColorSelectForm::ShortNameEntry_Change()
{
    emit shortNameChanged(m_shortNameEntry->text());
}

void ColorSelectForm::NameColor_Click(int k)
{
    const Swatch &swatch = swatches()[static_cast<std::size_t>(k)];
    // A click on the checked swatch unchecks it: it is checked again.
    checkSwatch(QColor::fromRgb(swatch.back));
    emit colourChosen(QColor::fromRgb(swatch.back), QColor::fromRgb(swatch.fore));
}

// The swatches form no exclusive group, so each one is set here, the old one cleared along with
// the new one checked. A colour that is not in the table leaves them all unchecked.
void ColorSelectForm::checkSwatch(const QColor &back)
{
    for (int k = 1; k <= 12; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        // An invalid QColor reads as black through rgb(), so without isValid() it would check the
        // Black swatch. The table's values have no alpha byte while rgb() returns an opaque one;
        // passing both sides through QColor makes them comparable.
        m_swatches[slot]->setChecked(back.isValid()
                                     && back.rgb() == QColor::fromRgb(swatches()[slot].back).rgb());
    }
}

void ColorSelectForm::ColorOK_Click()
{
    accept();
}

// QDialog calls this for Escape. Going through accept() means the dialog's result is Accepted here
// as well, so a caller cannot tell the two ways of closing apart.
void ColorSelectForm::reject()
{
    ColorOK_Click();
}
