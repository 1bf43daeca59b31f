// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/tablecharts.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace TableChartsModule {

// The first plugin object obtained is kept for the whole process, and later calls return it
// without looking at `programFolder`. When the entry cannot be resolved, the result is null with
// the reason in `problem`; nothing is remembered then, so the next call tries again.
TableCharts *load(const QString &programFolder, QString *problem)
{
    static TableCharts *loaded = nullptr;
    if (loaded)
        return loaded;
    const QDir folder(programFolder);
    // Beside the program first; failing that, a program in /usr/bin looks in
    // /usr/lib/quellar-manager.
    QString path = folder.filePath(QLatin1String(FileName));
    if (!QFileInfo::exists(path))
        path = QDir::cleanPath(folder.filePath(QStringLiteral("../lib/quellar-manager/"))
                               + QLatin1Char('/') + QLatin1String(FileName));
    // Kept loaded for the life of the program: its windows' code is in it.
    auto *library = new QLibrary(path);
    // resolve() loads the library itself if need be, so a file that cannot be loaded and one
    // without this entry both give null here.
    const auto entry = reinterpret_cast<TableChartsEntry>(library->resolve(TableChartsEntryName));
    if (!entry) {
        *problem = QObject::tr("cannot load %1: %2")
                       .arg(QDir::toNativeSeparators(path), library->errorString());
        delete library;
        return nullptr;
    }
    loaded = entry();
    return loaded;
}

} // namespace TableChartsModule
