#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QObject>
#include <QString>
#include <QTest>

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

// Chooses a race from player i's open race list with the keyboard, as a user does.
inline void chooseRace(const QObject &window, int i, const QString &race)
{
    auto *list = control<QComboBox>(window, "Race", i);
    const int index = list->findText(race, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        qFatal("race %s is not listed", qPrintable(race));
    list->showPopup();
    list->view()->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(list->view(), Qt::Key_Return);
}
