// SPDX-License-Identifier: GPL-3.0-or-later
#include "planets/planetscroller.h"

#include "widgets/picturecache.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionSlider>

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
    // A look of the bar: everything the style draws it from. The positions of
    // one list, in its few states.
    static const PictureCache looks(QLatin1String("PlanetScroller"));
    const qreal ratio = devicePixelRatioF();
    PictureCache::Key key = looks.key(style(), ratio);
    key << option.minimum << option.maximum << option.sliderPosition << option.pageStep
        << qint64(option.state) << size() << qint64(m_background.rgba()) << palette().cacheKey();
    const QPixmap picture = looks.picture(key, [&] {
        QPixmap onto = PictureCache::blank(size(), ratio);
        onto.fill(m_background);
        QPainter onPicture(&onto);
        onPicture.setFont(font());
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &onPicture, this);
        onPicture.end();
        return onto;
    });
    QPainter(this).drawPixmap(0, 0, picture);
}
