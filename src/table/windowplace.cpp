// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/windowplace.h"

#include "table/programsettings.h"

#include <algorithm>
#include <cstdlib>

namespace {

// No screen is this large or this far out: coordinates past it are no place,
// and keep every sum below well clear of the int's range.
constexpr int Farthest = 1 << 20;
// A screen's name ("HDMI-1", "DP-3-1"): longer is no name of one.
constexpr qsizetype LongestScreenName = 256;

QRect readGeometry(const QString &text)
{
    if (text.size() > 64)
        return {};
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return {};
    int values[4] = {};
    for (int k = 0; k < 4; ++k) {
        bool ok = false;
        values[k] = parts[k].trimmed().toInt(&ok);
        if (!ok || values[k] < -Farthest || values[k] > Farthest)
            return {};
    }
    if (values[2] <= 0 || values[3] <= 0)
        return {};
    return QRect(values[0], values[1], values[2], values[3]);
}

QString key(const QString &group, const char *name)
{
    return group + QLatin1Char('/') + QLatin1String(name);
}

} // namespace

WindowPlace placeWindow(const SavedPlace &saved, const QList<ScreenArea> &screens, int fallback,
                        QSize usual, QSize least)
{
    WindowPlace place;
    place.fullScreen = saved.fullScreen;
    int found = -1;
    if (!saved.screen.isEmpty()) {
        for (qsizetype s = 0; s < screens.size(); ++s) {
            if (screens[s].name == saved.screen)
                found = int(s);
        }
    }
    place.screen = found >= 0 ? found : std::clamp(fallback, 0, int(screens.size()) - 1);
    const QRect area = screens[place.screen].available;

    const QRect &was = saved.geometry;
    const bool kept = was.width() > 0 && was.height() > 0 && was.width() <= Farthest
        && was.height() <= Farthest && std::abs(was.x()) <= Farthest
        && std::abs(was.y()) <= Farthest;
    QSize size = kept ? saved.geometry.size() : usual;
    size = size.expandedTo(least).boundedTo(area.size());
    QRect geometry(QPoint(), size);
    // The place it had, on the screen it had, while that still shows it; else
    // the middle of the screen.
    if (found >= 0 && kept && area.intersects(was)) {
        geometry.moveTopLeft(was.topLeft());
        geometry.moveLeft(
            std::clamp(geometry.left(), area.left(), area.right() - size.width() + 1));
        geometry.moveTop(std::clamp(geometry.top(), area.top(), area.bottom() - size.height() + 1));
    } else {
        geometry.moveCenter(area.center());
    }
    place.geometry = geometry;
    return place;
}

SavedPlace placeFromSettings(const ProgramSettings &settings, const QString &group)
{
    SavedPlace place;
    const QString screen = settings.value(key(group, "screen")).toString();
    if (screen.size() <= LongestScreenName)
        place.screen = screen;
    place.geometry = readGeometry(settings.value(key(group, "geometry")).toString());
    // Only what keepPlace writes; any other word is no full screen.
    place.fullScreen = settings.value(key(group, "fullScreen")).toString() == QLatin1String("true");
    return place;
}

void keepPlace(ProgramSettings &settings, const QString &group, const SavedPlace &place)
{
    const QRect &g = place.geometry;
    settings.setValue(key(group, "screen"), place.screen);
    settings.setValue(
        key(group, "geometry"),
        QStringLiteral("%1,%2,%3,%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()));
    settings.setValue(key(group, "fullScreen"), place.fullScreen);
}
