// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/designlabel.h"

#include "widgets/designfonts.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <cmath>

QColor toQColor(const Colour &colour)
{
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
    : QLabel(text, parent)
{
    updateOverstrike();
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
    static QHash<QString, bool> known; // by font key and style; the GUI thread only
    const QString key = font.key() + style;
    auto it = known.constFind(key);
    if (it != known.constEnd())
        return *it;
    const QFontInfo info(font);
    const bool lacks = !QFontDatabase::isSmoothlyScalable(info.family(), info.styleName())
        && !info.styleName().contains(style, Qt::CaseInsensitive);
    known.insert(key, lacks);
    return lacks;
}

} // namespace

void DesignLabel::updateOverstrike()
{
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
    if (autoFillBackground() && backColour() == back && textColour() == fore)
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, fore);
    setPalette(pal);
    setAutoFillBackground(true);
}

void DesignLabel::setColours(const Colour &back, const Colour &fore)
{
    setColours(toQColor(back), toQColor(fore));
}

void DesignLabel::setTextColour(const QColor &fore)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, fore);
    setPalette(pal);
}

QColor DesignLabel::backColour() const
{
    return palette().color(QPalette::Window);
}

QColor DesignLabel::textColour() const
{
    return palette().color(QPalette::WindowText);
}

void DesignLabel::paintEvent(QPaintEvent *event)
{
    if (!m_slant)
        QLabel::paintEvent(event);
    if (!m_flatFrame && !m_overstrike && !m_slant && !hasFocus())
        return;
    QPainter painter(this);
    if ((m_overstrike || m_slant) && !text().isEmpty()) {
        int flags = QStyle::visualAlignment(layoutDirection(), alignment());
        if (wordWrap())
            flags |= Qt::TextWordWrap;
        auto drawText = [&](QPainter &p, int firstStrike) {
            for (int dx = firstStrike; dx < (m_overstrike ? 2 : 1); ++dx)
                style()->drawItemText(&p, contentsRect().translated(dx, 0), flags, palette(),
                                      isEnabled(), text(), foregroundRole());
        };
        if (!m_slant) {
            drawText(painter, 1); // the label drew the first strike
        } else {
            // A bitmap face is not drawn transformed, so the text is drawn upright
            // and each pixel row is shifted: rows above the middle go right.
            const qreal ratio = devicePixelRatioF();
            QImage upright((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
            upright.setDevicePixelRatio(ratio);
            upright.fill(Qt::transparent);
            {
                QPainter p(&upright);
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
    if (hasFocus()) {
        // A label that takes the keyboard focus shows it as the desktop does.
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        focus.backgroundColor = backColour();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void DesignLabel::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (listensForClicks()
        && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void DesignLabel::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    update();
}

void DesignLabel::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    update();
}

bool DesignLabel::listensForClicks() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&DesignLabel::clicked));
}

void DesignLabel::mousePressEvent(QMouseEvent *event)
{
    if (listensForClicks() && event->button() == Qt::LeftButton)
        event->accept();
    else
        QLabel::mousePressEvent(event);
}

void DesignLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (listensForClicks() && event->button() == Qt::LeftButton) {
        event->accept();
        if (rect().contains(event->position().toPoint()))
            emit clicked();
    } else {
        QLabel::mouseReleaseEvent(event);
    }
}
