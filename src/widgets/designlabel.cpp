// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/designlabel.h"

#include "widgets/accessibility.h"
#include "widgets/contrast.h"
#include "widgets/designfonts.h"
#include "widgets/picturecache.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QToolTip>

#include <cmath>

QColor toQColor(const Colour &colour)
{
    // System roles are looked up at the moment of the call. The result is a fixed colour, so a
    // label follows a later change of the desktop palette only when its colours are set again.
    switch (colour.role) {
    case Colour::Role::WindowText:
        return QApplication::palette().color(QPalette::WindowText);
    case Colour::Role::ButtonFace:
        return QApplication::palette().color(QPalette::Window);
    case Colour::Role::Rgb:
        break;
    }
    return QColor::fromRgb(static_cast<QRgb>(colour.rgb));
}

QColor shownTextColour(const Colour &back, const Colour &fore)
{
    const bool fixedBack = back.role == Colour::Role::Rgb;
    const bool fixedText = fore.role == Colour::Role::Rgb;
    if (fixedBack == fixedText)
        return toQColor(fore);
    return fixedBack ? desktopTextOn(toQColor(back), toQColor(fore))
                     : readableTextOn(toQColor(back), toQColor(fore));
}

// For example, "TradePlayer" and 3 give "TradePlayer(3)".
QString arrayName(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

DesignLabel *makeLabel(QWidget *parent, const QString &objectName, const QString &text,
                       const QRect &geometry, const QFont &font, Qt::Alignment alignment)
{
    auto *label = new DesignLabel(text, parent);
    label->setObjectName(objectName);
    label->setGeometry(geometry);
    DesignFonts::apply(label, font);
    label->setAlignment(alignment);
    return label;
}

DesignLabel::DesignLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
{
    // The text comes once the label is a DesignLabel: setting it tells assistive
    // technology, which describes the label as it is at that moment.
    Accessibility::install();
    setText(text);
    updateOverstrike();
}

void DesignLabel::setMeaning(const QString &meaning)
{
    if (meaning == m_meaning)
        return;
    m_meaning = meaning;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QString DesignLabel::spokenName() const
{
    const QString shown = text().simplified();
    if (m_meaning.isEmpty() || shown.isEmpty())
        return m_meaning.isEmpty() ? shown : m_meaning;
    return m_meaning + QLatin1String(", ") + shown;
}

void DesignLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateOverstrike();
}

namespace {

// A bitmap face without the bold or italic style asked for: Qt reports the
// style but draws the regular strike.
bool bitmapFaceLacks(const QFont &font, QLatin1String style)
{
    // Bold and italic are asked about separately for the same font, so the style is part of the
    // key.
    static QHash<QString, bool> known; // by font key and style; the GUI thread only
    const QString key = font.key() + style;
    auto it = known.constFind(key);
    if (it != known.constEnd())
        return *it;
    // QFontInfo describes the face Qt actually matched, not the one requested. A bitmap face whose
    // style name is "Regular" lacks "Bold"; one named "Bold Italic" lacks neither style. A
    // scalable face never counts as lacking, since Qt can synthesise the style for it.
    const QFontInfo info(font);
    const bool lacks = !QFontDatabase::isSmoothlyScalable(info.family(), info.styleName())
        && !info.styleName().contains(style, Qt::CaseInsensitive);
    known.insert(key, lacks);
    return lacks;
}

} // namespace

void DesignLabel::updateOverstrike()
{
    m_fontKey = font().key();
    const bool overstrike = font().bold() && bitmapFaceLacks(font(), QLatin1String("Bold"));
    const bool slant = font().italic() && bitmapFaceLacks(font(), QLatin1String("Italic"));
    if (overstrike != m_overstrike || slant != m_slant) {
        m_overstrike = overstrike;
        m_slant = slant;
        update();
    }
}

void DesignLabel::setFlatFrame(bool on)
{
    if (m_flatFrame == on)
        return;
    m_flatFrame = on;
    // Keep the text clear of the frame line.
    setContentsMargins(on ? QMargins(1, 1, 1, 1) : QMargins());
    update();
}

void DesignLabel::setColours(const QColor &back, const QColor &fore)
{
    // Written at every refresh: colours as they were cost no repaint.
    if (fillsBackground() && backColour() == back && textColour() == fore)
        return;
    if (m_drawnByContainer) {
        // Kept aside: a new palette would make Qt work out the window's opaque
        // parts again, and a label that Qt filled would count as opaque, its
        // place left unpainted beneath it.
        m_drawnColours.setColor(QPalette::Window, back);
        m_drawnColours.setColor(QPalette::WindowText, fore);
        m_filled = true;
        return;
    }
    QPalette pal = palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, fore);
    setPalette(pal);
    setAutoFillBackground(true);
}

void DesignLabel::setDrawnByContainer(bool on)
{
    if (m_drawnByContainer == on)
        return;
    m_drawnByContainer = on;
    if (on) {
        m_drawnColours = palette();
        m_filled = autoFillBackground();
        setAutoFillBackground(false);
    } else {
        setPalette(m_drawnColours);
        setAutoFillBackground(m_filled);
    }
    // Qt paints no child whose updates are off, and skips its updates.
    setUpdatesEnabled(!on);
}

namespace {

// QLabel makes its text document for a label that takes the focus when a text
// is set and when the label is polished (and when it takes the focus, which
// focusInEvent keeps from QLabel): it reads the focus policy only then, and the
// policy itself is a plain value of the widget.
class FocusHiddenFromLabel
{
public:
    explicit FocusHiddenFromLabel(QWidget *label)
        : m_label(label)
        , m_policy(label->focusPolicy())
    {
        m_label->setFocusPolicy(Qt::NoFocus);
    }
    ~FocusHiddenFromLabel() { m_label->setFocusPolicy(m_policy); }
    FocusHiddenFromLabel(const FocusHiddenFromLabel &) = delete;
    FocusHiddenFromLabel &operator=(const FocusHiddenFromLabel &) = delete;

private:
    QWidget *m_label;
    Qt::FocusPolicy m_policy;
};

} // namespace

void DesignLabel::setText(const QString &text)
{
    const FocusHiddenFromLabel hidden(this);
    QLabel::setText(text);
}

QRect DesignLabel::drawnRect() const
{
    return m_drawnSize.isValid() ? QRect(QPoint(), m_drawnSize) : rect();
}

void DesignLabel::drawInContainer(QPainter &painter) const
{
    const QRect drawn = drawnRect();
    if (!m_filled || hasFocus()) {
        painter.save();
        painter.translate(pos());
        drawContents(painter, drawn);
        drawFocusFrame(painter, drawn);
        painter.restore();
        return;
    }
    // A label that fills its background looks the same wherever it stands: its
    // picture is drawn once for each text, size and colours (laying a text out is
    // what costs), and then copied. A game has a few hundred: the rows of a whole
    // planet list, in their few colours.
    static const PictureCache pictures(QLatin1String("DesignLabel"));
    const qreal ratio = painter.device()->devicePixelRatio();
    PictureCache::Key key = pictures.key(style(), ratio);
    key << text() << qint64(colours().color(QPalette::Window).rgba())
        << qint64(colours().color(QPalette::WindowText).rgba()) << drawn.size()
        << qint64(alignment()) << m_fontKey;
    const QPixmap picture = pictures.picture(key, [&] {
        QPixmap pixmap = PictureCache::blank(drawn.size(), ratio);
        QPainter onPixmap(&pixmap);
        drawContents(onPixmap, drawn);
        onPixmap.end();
        return pixmap;
    });
    painter.drawPixmap(pos(), picture);
}

void DesignLabel::drawContents(QPainter &painter, const QRect &drawn) const
{
    if (m_filled)
        painter.fillRect(drawn, backColour());
    // As QLabel draws plain text: within the contents, in the label's alignment.
    if (text().isEmpty())
        return;
    const QRect place = drawn.marginsRemoved(contentsMargins())
                            .adjusted(margin(), margin(), -margin(), -margin());
    const int flags = QStyle::visualAlignment(layoutDirection(), alignment())
        | (text().isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    painter.setFont(font());
    style()->drawItemText(&painter, place, flags, colours(), isEnabled(), text(), foregroundRole());
}

void DesignLabel::drawFocusFrame(QPainter &painter, const QRect &frame) const
{
    if (!hasFocus())
        return;
    // A label that takes the keyboard focus shows it as the desktop does.
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.palette = colours();
    focus.rect = frame.adjusted(1, 1, -1, -1);
    focus.backgroundColor = backColour();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void DesignLabel::setColours(const Colour &back, const Colour &fore)
{
    setColours(toQColor(back), shownTextColour(back, fore));
}

void DesignLabel::setTextColour(const QColor &fore)
{
    if (m_drawnByContainer) {
        m_drawnColours.setColor(QPalette::WindowText, fore);
        return;
    }
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, fore);
    setPalette(pal);
}

void DesignLabel::setElidesLongText(bool on)
{
    if (m_elides == on)
        return;
    m_elides = on;
    update();
}

namespace {

// The text, or the longest start of it that fits the width followed by "...";
// the start ends between two characters, and blanks before the dots go.
QString elided(const QString &text, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    // The ends of the characters before the last, searched by halves: a longer
    // start is never narrower.
    QList<qsizetype> ends;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype end = characters.toNextBoundary(); end > 0 && end < text.size();
         end = characters.toNextBoundary())
        ends.append(end);
    const QString dots = QStringLiteral("...");
    auto withDots = [&](qsizetype k) { return text.first(ends[k]).trimmed() + dots; };
    qsizetype fits = 0; // how many of the ends fit
    qsizetype tooWide = ends.size() + 1;
    while (tooWide - fits > 1) {
        const qsizetype k = (fits + tooWide) / 2;
        if (metrics.horizontalAdvance(withDots(k - 1)) <= width)
            fits = k;
        else
            tooWide = k;
    }
    return fits == 0 ? dots : withDots(fits - 1);
}

} // namespace

QString DesignLabel::shownText() const
{
    QString whole = text();
    if (!m_elides || whole.isEmpty())
        return whole;
    const QFontMetrics metrics = fontMetrics();
    // A second strike makes the text a pixel wider.
    const int width = contentsRect().width() - 2 * margin() - (m_overstrike ? 1 : 0);
    if (!wordWrap())
        return elided(whole, metrics, width);
    // A wrapping label breaks lines between words, so only a word too wide for
    // a line of its own is shortened. (No regular expression: the first paint
    // would load and compile one for this alone.)
    QString shown;
    const QStringView view(whole);
    for (qsizetype at = 0; at < view.size();) {
        qsizetype end = at;
        const bool space = view[at].isSpace();
        while (end < view.size() && view[end].isSpace() == space)
            ++end;
        if (space)
            shown += view.sliced(at, end - at);
        else
            shown += elided(view.sliced(at, end - at).toString(), metrics, width);
        at = end;
    }
    return shown;
}

bool DesignLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && shownText() != text()) {
        // The whole text, then the label's own tip if it has one.
        QString tip = text();
        if (!toolTip().isEmpty())
            tip += QLatin1Char('\n') + toolTip();
        if (Qt::mightBeRichText(tip))
            tip = Qt::convertFromPlainText(tip, Qt::WhiteSpaceNormal);
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), tip, this, rect());
        return true;
    }
    if (event->type() == QEvent::Polish) {
        const FocusHiddenFromLabel hidden(this);
        return QLabel::event(event);
    }
    return QLabel::event(event);
}

const QPalette &DesignLabel::colours() const
{
    return m_drawnByContainer ? m_drawnColours : palette();
}

QColor DesignLabel::backColour() const
{
    return colours().color(QPalette::Window);
}

QColor DesignLabel::textColour() const
{
    return colours().color(QPalette::WindowText);
}

void DesignLabel::paintEvent(QPaintEvent *event)
{
    // A shortened text is drawn here rather than by the label.
    const QString shown = shownText();
    const bool shortened = shown != text();
    if (!m_slant && !shortened)
        QLabel::paintEvent(event);
    if (!m_flatFrame && !m_overstrike && !m_slant && !shortened && !hasFocus())
        return;
    QPainter painter(this);
    if (shortened)
        drawFrame(&painter);
    if ((m_overstrike || m_slant || shortened) && !shown.isEmpty()) {
        int flags = QStyle::visualAlignment(layoutDirection(), alignment());
        if (wordWrap())
            flags |= Qt::TextWordWrap;
        // The dots ending a shortened line take one strike, the letters' second:
        // two would run them together, and the first would touch the last letter.
        int dotsLeft = -1;
        if (shortened && m_overstrike && !wordWrap()) {
            const QFontMetrics metrics = fontMetrics();
            dotsLeft = metrics.boundingRect(contentsRect(), flags, shown).left()
                + metrics.horizontalAdvance(shown.chopped(3));
        }
        auto drawText = [&](QPainter &p, int firstStrike) {
            for (int dx = firstStrike; dx < (m_overstrike ? 2 : 1); ++dx) {
                const bool lettersOnly = dx == 0 && dotsLeft >= 0;
                if (lettersOnly) {
                    p.save();
                    p.setClipRect(0, 0, dotsLeft, height());
                }
                style()->drawItemText(&p, contentsRect().translated(dx, 0), flags, palette(),
                                      isEnabled(), shown, foregroundRole());
                if (lettersOnly)
                    p.restore();
            }
        };
        if (!m_slant) {
            drawText(painter, shortened ? 0 : 1); // else the label drew the first strike
        } else {
            // A bitmap face is not drawn transformed, so the text is drawn upright
            // and each pixel row is shifted: rows above the middle go right.
            const qreal ratio = devicePixelRatioF();
            QImage upright((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
            upright.setDevicePixelRatio(ratio);
            upright.fill(Qt::transparent);
            {
                // A painter on an image starts in the application's font, which
                // a desktop theme may set larger than the label's.
                QPainter p(&upright);
                p.setFont(font());
                drawText(p, 0);
            }
            constexpr qreal lean = 0.2;
            const qreal middle = height() / 2.0;
            for (int row = 0; row < upright.height(); ++row) {
                const qreal y = row / ratio;
                const qreal shift = std::round(lean * (middle - y));
                painter.drawImage(QRectF(shift, y, width(), 1 / ratio), upright,
                                  QRectF(0, row, upright.width(), 1));
            }
        }
    }
    if (m_flatFrame) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    drawFocusFrame(painter, rect());
}

void DesignLabel::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (m_clickable && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void DesignLabel::focusInEvent(QFocusEvent *event)
{
    // QFrame's handler, not QLabel's, which would make the text document here.
    QFrame::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call): on purpose, as said
    update();
}

void DesignLabel::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    update();
}

void DesignLabel::mousePressEvent(QMouseEvent *event)
{
    if (m_clickable && event->button() == Qt::LeftButton)
        event->accept();
    else
        QLabel::mousePressEvent(event);
}

void DesignLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_clickable && event->button() == Qt::LeftButton) {
        event->accept();
        if (rect().contains(event->position().toPoint()))
            emit clicked();
    } else {
        QLabel::mouseReleaseEvent(event);
    }
}
