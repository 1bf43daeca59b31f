// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's own settings (the folders last used for the exports, the
// places of the table windows, whether the screen is kept awake), in
// ~/.config/quellar-manager/quellar-manager.conf. The program names no
// organisation, and QSettings() alone would keep them under "Unknown
// Organization" with an access error.
//
// The file is outside input: QSettings opens whatever is there, so a FIFO in
// its place would stop the window and a link to a device would be written
// through. The file (and QSettings' lock file beside it) is looked at first;
// when it is neither a regular file (a link to one is followed, for reading and
// writing, as a user's dotfiles often are links) nor missing, the settings are
// kept in memory for the rest of the run, and one warning in the terminal names
// the file and the reason.

#include <QSettings>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

class ProgramSettings
{
public:
    ProgramSettings();
    ~ProgramSettings();
    ProgramSettings(const ProgramSettings &) = delete;
    ProgramSettings &operator=(const ProgramSettings &) = delete;

    QVariant value(const QString &key) const;
    void setValue(const QString &key, const QVariant &value);
    void clear();

    // The settings file, in the user's configuration folder, whether it is used or not.
    static QString fileName();
    // False when the file cannot be used and the settings live in this run only.
    bool keptInFile() const { return m_file != nullptr; }

private:
    std::unique_ptr<QSettings> m_file; // when the file can be used
    QVariantMap *m_memory = nullptr; // otherwise: this run's settings in its place
};
