// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A short notice shown for a few seconds at a place on the screen, in the
// tooltip's colours and font: a tooltip of its own, because Qt's closes at the
// release of the key that chose what the notice tells.

#include <QLabel>
#include <QTimer>

class Notice : public QLabel
{
public:
    // `parent` owns the notice; it shows on top of every window.
    Notice(const char *objectName, QWidget *parent);

    // Shows `text` with its top left at `globalPos` for `milliseconds`; a new
    // text replaces the one shown and starts the time again.
    void tell(const QString &text, const QPoint &globalPos, int milliseconds);

private:
    QTimer m_shown;
};
