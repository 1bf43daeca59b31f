// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Save Game and Load Game as the user carries them out: the File menu's item,
// then, once its dialog is up, the file's name typed and the dialog's button
// pressed. `pressing` runs just before the press, inside the dialog's loop (a
// clock started there measures the work and not the dialog's opening). Returns
// "" or the text of the error box the dialog showed, which is then closed with
// the dialog.

#include "findcontrol.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

inline QString throughFileForm(QWidget &window, const char *command, const QString &name,
                               const char *button, const std::function<void()> &pressing = {})
{
    QString error;
    QTimer::singleShot(0, &window, [&error, &name, button, &pressing] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        control<QLineEdit>(*dialog, QStringLiteral("FileNam"))->setText(name);
        // An error box comes up inside the press; a dialog gone by then cancels this.
        QTimer::singleShot(0, dialog, [&error, dialog] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                error = box->text();
                box->close();
                dialog->close();
            }
        });
        if (pressing)
            pressing();
        QTest::mouseClick(control(*dialog, QLatin1String(button)), Qt::LeftButton);
    });
    control<QAction>(window, QLatin1String(command))->trigger();
    return error;
}
