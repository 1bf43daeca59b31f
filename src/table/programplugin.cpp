// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/programplugin.h"

#include "model/programversion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>

// Finds a plugin file and loads it only after its metadata has passed the checks. The path comes
// from two fixed folders relative to the executable, and loadProgramPlugin then tests existence,
// metadata, interface and version in that order, each failure setting `why` and returning before
// the library is loaded.
QString programPluginPath(const QString &file)
{
    // The installed folder, from the program's own (QM_CHARTS_FROM_PROGRAM), then
    // beside the program, as in the build tree.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    QString path;
    for (const QString &folder : {QStringLiteral(QM_CHARTS_FROM_PROGRAM), QStringLiteral(".")}) {
        path = QDir::cleanPath(programFolder.filePath(folder + u'/' + file));
        // The first folder holding the file wins. If neither does, `path` keeps the last
        // candidate, and loadProgramPlugin reports it as not installed.
        if (QFileInfo(path).isFile())
            break;
    }
    return path;
}

QObject *loadProgramPlugin(const QString &path, const char *iid, QString *why)
{
    const QString name = QFileInfo(path).fileName();
    if (!QFileInfo(path).isFile()) {
        *why = QCoreApplication::translate("TableCharts", "%1 is not installed beside the program")
                   .arg(name);
        return nullptr;
    }
    QPluginLoader plugin(path);
    // The metadata is read from the file without running it.
    const QJsonObject metaData = plugin.metaData();
    // Qt gives an empty object for a file that carries no plugin metadata, such as an ordinary
    // library.
    if (metaData.isEmpty()) {
        *why = QCoreApplication::translate("TableCharts", "%1 is not a plugin of this program")
                   .arg(name);
        return nullptr;
    }
    const QString offered = metaData.value(QLatin1String("IID")).toString();
    const QString version = metaData.value(QLatin1String("MetaData"))
                                .toObject()
                                .value(QLatin1String("Version"))
                                .toString();
    // Both must match exactly, as an interface built for another version could differ in its
    // layout and break calls made through it.
    if (offered != QLatin1String(iid) || version != QLatin1String(ProgramVersion)) {
        // An absent IID or version reads as an empty string, which would leave a gap in the
        // message.
        const auto orNone = [](const QString &text) {
            return text.isEmpty() ? QCoreApplication::translate("TableCharts", "none") : text;
        };
        *why = QCoreApplication::translate("TableCharts",
                                           "%1 is from another version of the program: it offers "
                                           "%2 of version %3, this version needs %4 of version %5")
                   .arg(name, orNone(offered), orNone(version), QLatin1String(iid),
                        QLatin1String(ProgramVersion));
        return nullptr;
    }
    // Loaded, the plugin stays: QPluginLoader does not unload on destruction.
    QObject *instance = plugin.instance();
    // Matching metadata does not ensure loading: an unresolved library dependency, for example,
    // still fails here, and Qt's own reason is passed on.
    if (!instance)
        *why = plugin.errorString();
    return instance;
}
