// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/contrast.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor textColourOn(const QColor &back)
{
    return contrastRatio(back, Qt::black) >= contrastRatio(back, Qt::white) ? QColor(Qt::black)
                                                                            : QColor(Qt::white);
}

namespace {

// What the two choices below give, worked out once for each pair of colours.
QColor chosenText(const QColor &back, const QColor &text, bool blackIsEnough)
{
    const QRgb backRgb = back.rgb();
    const QRgb textRgb = text.rgb();
    // A few colours of a game and a desktop or two: never more than this. Each
    // thread keeps its own, so any thread may ask.
    thread_local std::array<QHash<quint64, QRgb>, 2> known;
    QHash<quint64, QRgb> &pairs = known[blackIsEnough ? 1 : 0];
    const quint64 key = quint64(backRgb) << 32 | textRgb;
    if (const auto it = pairs.constFind(key); it != pairs.constEnd())
        return QColor::fromRgb(*it);
    if (pairs.size() >= 1000)
        pairs.clear();
    const double ratio = contrastRatio(text, back);
    const bool kept = ratio >= 4.5 || (blackIsEnough && ratio >= contrastRatio(Qt::black, back));
    const QRgb chosen = kept ? textRgb : textColourOn(back).rgb();
    pairs.insert(key, chosen);
    return QColor::fromRgb(chosen);
}

} // namespace

QColor readableTextOn(const QColor &back, const QColor &text)
{
    return chosenText(back, text, false);
}

QColor desktopTextOn(const QColor &back, const QColor &desktopText)
{
    return chosenText(back, desktopText, true);
}
