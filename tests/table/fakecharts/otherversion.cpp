// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt plugin offering the charts' interface of the program, made for another
// version of the program.

#include "table/tablecharts.h"

#include <QObject>

class OtherVersion : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TableCharts_iid FILE "otherversion.json")
};

#include "otherversion.moc"
