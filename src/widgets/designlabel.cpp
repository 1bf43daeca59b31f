#include "widgets/designlabel.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QPainter>
#include <QStyle>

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

// A bitmap face without a bold style: Qt reports the weight asked for but draws
// the regular strike.
bool lacksBold(const QFont &font)
{
    static QHash<QString, bool> known; // by font key; the GUI thread only
    const QString key = font.key();
    auto it = known.constFind(key);
    if (it != known.constEnd())
        return *it;
    const QFontInfo info(font);
    const bool lacks = !QFontDatabase::isSmoothlyScalable(info.family(), info.styleName())
        && !info.styleName().contains(QLatin1String("Bold"), Qt::CaseInsensitive);
    known.insert(key, lacks);
    return lacks;
}

} // namespace

void DesignLabel::updateOverstrike()
{
    const bool overstrike = font().bold() && lacksBold(font());
    if (overstrike != m_overstrike) {
        m_overstrike = overstrike;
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
    QLabel::paintEvent(event);
    if (!m_flatFrame && !m_overstrike)
        return;
    QPainter painter(this);
    if (m_overstrike && !text().isEmpty()) {
        int flags = QStyle::visualAlignment(layoutDirection(), alignment());
        if (wordWrap())
            flags |= Qt::TextWordWrap;
        style()->drawItemText(&painter, contentsRect().translated(1, 0), flags, palette(),
                              isEnabled(), text(), foregroundRole());
    }
    if (m_flatFrame) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
