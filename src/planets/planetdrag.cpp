// SPDX-License-Identifier: GPL-3.0-or-later
#include "planets/planetdrag.h"

#include <QMimeData>

namespace PlanetDrag {

// Writes a row number as decimal text under one private format and reads it back, checked.
QString mimeType()
{
    return QStringLiteral("application/x-quellar-manager-planet-row");
}

QMimeData *data(int row)
{
    auto *data = new QMimeData;
    data->setData(mimeType(), QByteArray::number(row));
    return data;
}

int row(const QMimeData *data, int rows)
{
    if (!data || !data->hasFormat(mimeType()))
        return -1;
    bool ok = false;
    const int row = data->data(mimeType()).toInt(&ok);
    // Text that is no number converts to 0, so without `ok` it would pass as row 0. With `rows`
    // 10, 9 passes and 10 gives -1.
    return ok && row >= 0 && row < rows ? row : -1;
}

} // namespace PlanetDrag
