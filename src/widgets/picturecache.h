// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pictures kept between paints: what a widget repaints again and again in the
// same few looks (a planet row, a scroll bar position, a step's name) is drawn
// once into a picture and then copied. The pictures live in Qt's pixmap cache,
// which every window shares and which drops the least used first, so nothing
// here grows without end.
//
// A picture is known by what it is drawn from: the caller's key (the text, the
// colours, the size, the font...), the kind of picture, and the style's name and
// the device pixel ratio, which every picture depends on:
//
//     static const PictureCache rows(QLatin1String("PlanetRow"));
//     PictureCache::Key key = rows.key(style(), ratio);
//     key << text() << back.rgba() << size();
//     const QPixmap row = rows.picture(key, [&] {
//         QPixmap picture = PictureCache::blank(size(), ratio);
//         QPainter painter(&picture);
//         ...
//         return picture;
//     });
//
// The GUI thread only, as Qt's pixmap cache.

#include <QPixmap>
#include <QPixmapCache>
#include <QSize>
#include <QString>

class QStyle;

class PictureCache
{
public:
    // What a picture is drawn from, in order: numbers and texts.
    class Key
    {
    public:
        Key &operator<<(qint64 number);
        Key &operator<<(QSize size);
        // The text and its length: two texts never run into one.
        Key &operator<<(const QString &text);
        Key &operator<<(QLatin1String text);

        const QString &text() const { return m_text; }

    private:
        friend class PictureCache;
        QString m_text;
    };

    // `kind` tells apart pictures of different widgets with the same key.
    explicit PictureCache(QLatin1String kind);

    // A key of this kind of picture for `style` at `ratio` device pixels per
    // pixel, to which the caller adds what the picture is drawn from.
    Key key(const QStyle *style, qreal ratio) const;

    // The picture of `key`; the first time, draw() makes it (a QPixmap at the
    // key's ratio).
    template<typename Draw> QPixmap picture(const Key &key, Draw &&draw) const
    {
        QPixmap picture;
        if (QPixmapCache::find(key.text(), &picture))
            return picture;
        picture = draw();
        QPixmapCache::insert(key.text(), picture);
        return picture;
    }

    // A picture of `size` pixels at `ratio`, its pixels undefined until drawn.
    static QPixmap blank(QSize size, qreal ratio);

private:
    QLatin1String m_kind;
    // The start of every key, for the style and ratio of the last one: a window
    // paints with one of each.
    mutable QString m_styleName;
    mutable qreal m_ratio = 0;
    mutable QString m_start;
};
