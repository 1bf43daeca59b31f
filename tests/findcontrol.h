// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

// Finds a control of a window by its objectName, "Name" or "Name(i)" for an
// entry of a control array; a missing control ends the test run at once.
template<typename T = QWidget> T *control(const QObject &window, const QString &name)
{
    T *found = window.findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

template<typename T = QWidget> T *control(const QObject &window, const char *name, int index)
{
    return control<T>(window, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index));
}
