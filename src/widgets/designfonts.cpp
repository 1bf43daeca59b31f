// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/designfonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QWidget>

namespace DesignFonts {

namespace {

QFont makeFont(const QString &family, bool bold, double points)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    // A bitmap face is drawn with its one-times glyphs on scaled advances, so
    // wherever pixels are not device pixels it gives way to the scalable faces
    // that stand in for it. The ratio is the highest of the screens: a window
    // moved to another screen keeps its face.
    if (qGuiApp && qGuiApp->devicePixelRatio() != 1.0) {
        const QFontInfo face(font);
        if (!QFontDatabase::isSmoothlyScalable(face.family(), face.styleName()))
            font.setFamilies(QFont::substitutes(family));
    }
    return font;
}

} // namespace

void load()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;

    // The bitmap faces of fonts-wine, wherever the system's data folders hold
    // them (wine/fonts/ of ~/.local/share and of each of $XDG_DATA_DIRS); a
    // missing file just leaves the substitutes.
    for (const char *file : {"wine/fonts/ms_sans_serif.ttf", "wine/fonts/small_fonts.ttf"}) {
        const QString path
            = QStandardPaths::locate(QStandardPaths::GenericDataLocation, QLatin1String(file));
        if (!path.isEmpty())
            QFontDatabase::addApplicationFont(path);
    }

    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial Narrow"),
                               {QStringLiteral("Liberation Sans Narrow"),
                                QStringLiteral("Liberation Sans"),
                                QStringLiteral("DejaVu Sans Condensed")});
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Small Fonts"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QFont smallFonts()
{
    return makeFont(QStringLiteral("Small Fonts"), false, 6.75);
}

QFont sansSerif(bool bold, double points)
{
    return makeFont(QStringLiteral("MS Sans Serif"), bold, points);
}

QFont arial(bool bold, double points)
{
    return makeFont(QStringLiteral("Arial"), bold, points);
}

QFont arialNarrow(bool bold, double points)
{
    return makeFont(QStringLiteral("Arial Narrow"), bold, points);
}

void apply(QWidget *widget, const QFont &font)
{
    // A widget left alone goes on inheriting, so a later font change in its container still
    // reaches it.
    if (widget->font() != font)
        widget->setFont(font);
}

QFont comic(bool bold, double points)
{
    return makeFont(QStringLiteral("Comic Sans MS"), bold, points);
}

} // namespace DesignFonts
