// SPDX-License-Identifier: GPL-3.0-or-later
#include "planets/planetlistfile.h"

#include "model/outsidetext.h"
#include "model/regularfile.h"
#include "planets/programfolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace PlanetListFile {

QString locate()
{
    return locate(ProgramFolder::current());
}

QString locate(const QString &appDir)
{
    QString beside = appDir + QStringLiteral("/") + QLatin1String(FileName);
    if (QFileInfo::exists(beside))
        return beside;
    // Not cleaned: ".." after a folder named by its descriptor is the system's to
    // follow. Messages show the path cleaned.
    QString installed
        = appDir + QStringLiteral("/../share/quellar-manager/") + QLatin1String(FileName);
    if (QFileInfo::exists(installed))
        return installed;
    // A program that lies apart from its data (/usr/local/games and /usr/share)
    // finds the list through the system's data folders.
    QString shared
        = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                 QStringLiteral("quellar-manager/") + QLatin1String(FileName));
    if (!shared.isEmpty())
        return shared;
    return beside;
}

PlanetListResult read(const QString &path)
{
    PlanetListResult result;
    if (!QFileInfo::exists(path)) {
        result.error = QCoreApplication::translate("PlanetListFile", "the file does not exist");
        return result;
    }
    const RegularFileResult file = readRegularFile(path, SizeLimit);
    if (!file.ok()) {
        result.error = file.error;
        return result;
    }
    return PlanetListReader::parse(PlanetListReader::decode(file.bytes));
}

QString message(const QString &path, const PlanetListResult &result)
{
    QString text
        = QCoreApplication::translate("PlanetListFile", "The planet list %1 cannot be used:\n")
              .arg(shownFileName(QFile::encodeName(ProgramFolder::shown(path))));
    if (result.errorLine > 0)
        text += QCoreApplication::translate("PlanetListFile", "line %1: ").arg(result.errorLine);
    return text + result.error;
}

} // namespace PlanetListFile
