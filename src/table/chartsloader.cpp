// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/chartsloader.h"

#include "table/programlook.h"
#include "table/programplugin.h"
#include "table/tablecharts.h"

#include <QCoreApplication>
#include <QFileInfo>

// Loads the charts' plugin through loadProgramPlugin, casts its root object to TableCharts and
// hands it the program's look; the overload without a path keeps the first success for later
// calls.
TableCharts *loadTableCharts(const QString &path, QString *why)
{
    QObject *instance = loadProgramPlugin(path, TableCharts_iid, why);
    if (!instance)
        return nullptr;
    auto *charts = qobject_cast<TableCharts *>(instance);
    if (!charts) {
        *why = QCoreApplication::translate("TableCharts", "%1 does not offer the charts")
                   .arg(QFileInfo(path).fileName());
        return nullptr;
    }
    // The plugin stores only the look's address and dereferences it when making windows or prints,
    // so this comes before the charts are handed out.
    charts->useLook(programLook());
    return charts;
}

TableCharts *loadTableCharts(QString *why)
{
    static TableCharts *loaded = nullptr;
    if (!loaded)
        loaded = loadTableCharts(programPluginPath(QStringLiteral("libquellar-charts.so")), why);
    return loaded;
}
