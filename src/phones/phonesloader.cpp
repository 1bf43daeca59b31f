// SPDX-License-Identifier: GPL-3.0-or-later
#include "phones/phonesloader.h"

#include "phones/tablephones.h"
#include "table/programplugin.h"

#include <QCoreApplication>
#include <QFileInfo>

// Casts a plugin's root object to TablePhones. The overload without a path keeps the first success
// in a static, so later calls return the same object and leave `why` untouched.
TablePhones *loadTablePhones(const QString &path, QString *why)
{
    why->clear();
    auto *phones = qobject_cast<TablePhones *>(loadProgramPlugin(path, TablePhones_iid, why));
    // A reason already given by the loader is kept.
    if (!phones && why->isEmpty())
        *why = QCoreApplication::translate("TablePhones", "%1 does not offer the phones' page")
                   .arg(QFileInfo(path).fileName());
    return phones;
}

TablePhones *loadTablePhones(QString *why)
{
    static TablePhones *loaded = nullptr;
    if (!loaded)
        loaded = loadTablePhones(programPluginPath(QStringLiteral("libquellar-phones.so")), why);
    return loaded;
}
