// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/picturecache.h"

#include <QStyle>

namespace {

// Room for the pictures of a long game's planet rows, scroll bar positions and
// history rows together, beside what the style keeps there (KiB).
constexpr int CacheLimit = 32 * 1024;

} // namespace

PictureCache::Key &PictureCache::Key::operator<<(qint64 number)
{
    // Four units of 16 bits each: exact, and cheaper than writing digits.
    const auto bits = quint64(number);
    const QChar units[] = {QChar(char16_t(bits)), QChar(char16_t(bits >> 16)),
                           QChar(char16_t(bits >> 32)), QChar(char16_t(bits >> 48))};
    m_text.append(units, 4);
    return *this;
}

PictureCache::Key &PictureCache::Key::operator<<(QSize size)
{
    return *this << qint64(size.width()) << qint64(size.height());
}

PictureCache::Key &PictureCache::Key::operator<<(const QString &text)
{
    *this << qint64(text.size());
    m_text.append(text);
    return *this;
}

PictureCache::Key &PictureCache::Key::operator<<(QLatin1String text)
{
    *this << qint64(text.size());
    m_text.append(text);
    return *this;
}

QPixmap PictureCache::blank(QSize size, qreal ratio)
{
    QPixmap picture((QSizeF(size) * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    return picture;
}

PictureCache::PictureCache(QLatin1String kind)
    : m_kind(kind)
{
    if (QPixmapCache::cacheLimit() < CacheLimit)
        QPixmapCache::setCacheLimit(CacheLimit);
}

PictureCache::Key PictureCache::key(const QStyle *style, qreal ratio) const
{
    const QString styleName = style ? style->name() : QString();
    if (m_start.isEmpty() || styleName != m_styleName || ratio != m_ratio) {
        Key start;
        start << m_kind << styleName << qRound64(ratio * 100);
        m_start = start.m_text;
        m_styleName = styleName;
        m_ratio = ratio;
    }
    Key key;
    // Room for what the caller adds, most often a text and a few numbers.
    key.m_text.reserve(m_start.size() + 128);
    key.m_text.append(m_start);
    return key;
}
