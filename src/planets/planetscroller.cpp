// SPDX-License-Identifier: GPL-3.0-or-later
#include "planets/planetscroller.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

// A look of the bar: everything the style draws it from.
struct Look
{
    int minimum;
    int maximum;
    int position;
    int pageStep;
    int state; // QStyle::State
    QSize size;
    int ratio; // device pixels per pixel, in hundredths
    QRgb background;
    qint64 palette; // QPalette::cacheKey()
    bool operator==(const Look &) const = default;
};

size_t qHash(const Look &l, size_t seed = 0)
{
    return qHashMulti(seed, l.minimum, l.maximum, l.position, l.pageStep, l.state, l.size.width(),
                      l.size.height(), l.ratio, l.background, l.palette);
}

} // namespace

PlanetScroller::PlanetScroller(QWidget *parent)
    : QScrollBar(Qt::Vertical, parent)
{
    // Every pixel is the bar's: the panel beneath is not painted again for it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlanetScroller::paintEvent(QPaintEvent *event)
{
    // Under the mouse or pressed, the bar shows which part the mouse is on or
    // holds: it is drawn as any bar.
    if (underMouse() || isSliderDown() || QGuiApplication::mouseButtons() != Qt::NoButton) {
        QPainter(this).fillRect(rect(), m_background);
        QScrollBar::paintEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    // As QScrollBar draws itself with no part under the mouse or pressed.
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    const qreal ratio = devicePixelRatioF();
    const Look look {option.minimum,      option.maximum,      option.sliderPosition,
                     option.pageStep,     int(option.state),   size(),
                     qRound(ratio * 100), m_background.rgba(), palette().cacheKey()};
    static QHash<Look, QPixmap> drawnBefore; // the GUI thread only
    auto known = drawnBefore.constFind(look);
    if (known == drawnBefore.constEnd()) {
        QPixmap picture((QSizeF(size()) * ratio).toSize());
        picture.setDevicePixelRatio(ratio);
        picture.fill(m_background);
        {
            QPainter onPicture(&picture);
            onPicture.setFont(font());
            style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &onPicture, this);
        }
        // The positions of one list, in its few states: never more than this.
        if (drawnBefore.size() >= 1000)
            drawnBefore.clear();
        known = drawnBefore.insert(look, picture);
    }
    QPainter(this).drawPixmap(0, 0, *known);
}
