// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a window of the table opens again: on the screen it was on last, where
// it was and as large, full screen if it was; when that screen is gone, on the
// main window's screen. It never opens larger than the screen's free area nor
// off it, whatever the settings say: they are outside input, so a place that
// cannot be read, is out of bounds or lies on no screen is left aside.
//
// The place as the settings keep it (see placeFromSettings):
//   screen "HDMI-1", geometry "1930,40,1200,700", full screen false
// and what comes of it, the screens' free areas in device-independent pixels:
//   HDMI-1 at 1920,0 1920x1040 is there     -> HDMI-1, 1930,40 1200x700
//   HDMI-1 is gone, main window on eDP-1     -> eDP-1, 1200x700 centred on it
//   HDMI-1 at 200 %: 960x520                 -> HDMI-1, 960x520 at its corner
//   geometry "9999999,0,10,10" or "a,b,c,d" -> the usual size, centred

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class ProgramSettings;

struct SavedPlace
{
    QString screen; // the screen's name; "" when none was kept
    QRect geometry; // the window's normal place, without its frame; null when none
    bool fullScreen = false;
};

struct ScreenArea
{
    QString name;
    QRect available; // the screen's free area, device-independent pixels
};

struct WindowPlace
{
    int screen = 0; // index into the screens
    QRect geometry; // the normal place, within that screen's free area
    bool fullScreen = false;
};

// Where the window opens on these screens (at least one); `fallback` is the
// index of the main window's screen, `usual` the size of a first opening and
// `least` the window's minimum size, both shrunk to the screen where needed.
WindowPlace placeWindow(const SavedPlace &saved, const QList<ScreenArea> &screens, int fallback,
                        QSize usual, QSize least);

// The place kept under `group` ("standings/screen", ".../geometry",
// ".../fullScreen"); what cannot be read is left empty.
SavedPlace placeFromSettings(const ProgramSettings &settings, const QString &group);
void keepPlace(ProgramSettings &settings, const QString &group, const SavedPlace &place);
