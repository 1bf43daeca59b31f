// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/chartsloader.h"

#include "table/tablecharts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

TableCharts *loadTableCharts(QString *why)
{
    static TableCharts *loaded = nullptr;
    if (loaded)
        return loaded;
    // The installed folder, from the program's own (QM_CHARTS_FROM_PROGRAM), then
    // beside the program, as in the build tree. Only these two places: the
    // library is never searched for along the system's paths.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral("libquellar-charts.so");
    QString path;
    for (const QString &folder : {QStringLiteral(QM_CHARTS_FROM_PROGRAM), QStringLiteral(".")}) {
        const QString candidate = QDir::cleanPath(programFolder.filePath(folder + u'/' + name));
        if (QFileInfo(candidate).isFile()) {
            path = candidate;
            break;
        }
    }
    if (path.isEmpty()) {
        *why = QCoreApplication::translate("TableCharts", "%1 is not installed beside the program")
                   .arg(name);
        return nullptr;
    }
    QLibrary library(path);
    const auto entry = reinterpret_cast<TableChartsEntry>(library.resolve(TableChartsEntryName));
    if (!entry) {
        *why = library.errorString();
        return nullptr;
    }
    loaded = entry(); // the library stays loaded: QLibrary does not unload on destruction
    return loaded;
}
