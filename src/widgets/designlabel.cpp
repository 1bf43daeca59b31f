#include "widgets/designlabel.h"

#include <QApplication>
#include <QPainter>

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
    if (!m_flatFrame)
        return;
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
