// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt plugin whose metadata names the charts' interface of this version,
// while its object does not implement it.

#include "table/tablecharts.h"

#include <QObject>

class NoCharts : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TableCharts_iid FILE "thisversion.json")
};

#include "nocharts.moc"
