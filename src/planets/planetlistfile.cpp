#include "planets/planetlistfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace PlanetListFile {

QString locate()
{
    return locate(QCoreApplication::applicationDirPath());
}

QString locate(const QString &appDir)
{
    const QString beside = appDir + QStringLiteral("/") + QLatin1String(FileName);
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed = QDir::cleanPath(appDir + QStringLiteral("/../share/quellar-manager/")
                                              + QLatin1String(FileName));
    if (QFileInfo::exists(installed))
        return installed;
    return beside;
}

PlanetListResult read(const QString &path)
{
    PlanetListResult result;
    if (!QFileInfo::exists(path)) {
        result.error = QStringLiteral("the file does not exist");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("the file cannot be read: %1").arg(file.errorString());
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = QStringLiteral("the file cannot be read: %1").arg(file.errorString());
        return result;
    }
    return PlanetListReader::parse(PlanetListReader::decode(bytes));
}

QString message(const QString &path, const PlanetListResult &result)
{
    QString text = QStringLiteral("The planet list %1 cannot be used:\n")
                       .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    if (result.errorLine > 0)
        text += QStringLiteral("line %1: ").arg(result.errorLine);
    return text + result.error;
}

} // namespace PlanetListFile
