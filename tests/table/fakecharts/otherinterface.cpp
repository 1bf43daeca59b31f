// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt plugin offering an older charts' interface than the program's.

#include <QObject>
#include <QtPlugin>

class OtherInterface : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.example.quellarmanager.TableCharts/0" FILE "thisversion.json")
};

#include "otherinterface.moc"
