// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's own settings (the folders last used for the exports), in
// ~/.config/quellar-manager/quellar-manager.conf. The program names no
// organisation, and QSettings() alone would keep them under "Unknown
// Organization" with an access error.

#include <QCoreApplication>
#include <QSettings>

class ProgramSettings : public QSettings
{
public:
    ProgramSettings()
        : QSettings(QSettings::NativeFormat, QSettings::UserScope,
                    QCoreApplication::applicationName(), QCoreApplication::applicationName())
    {
    }
};
