// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/notice.h"

#include <QToolTip>

#include <algorithm>

Notice::Notice(const char *objectName, QWidget *parent)
    : QLabel(parent->window())
{
    setObjectName(QLatin1String(objectName));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setPalette(QToolTip::palette());
    setAutoFillBackground(true); // as a tooltip's window fills itself
    setFont(QToolTip::font());
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(2);
    hide();
    m_shown.setSingleShot(true);
    connect(&m_shown, &QTimer::timeout, this, &QWidget::hide);
}

void Notice::tell(const QString &text, const QPoint &globalPos, int milliseconds)
{
    setText(text);
    // The new text's size must be in place before the clamping below, which reads width() and
    // height().
    adjustSize();
    const QWidget *window = parentWidget();
    const QPoint wanted = window->mapFromGlobal(globalPos);
    // In a window 300 wide, a notice 80 wide wanted at 250 goes to 220. The inner max keeps the
    // upper bound from falling below 0, so a notice larger than the window starts at 0.
    move(std::clamp(wanted.x(), 0, std::max(0, window->width() - width())),
         std::clamp(wanted.y(), 0, std::max(0, window->height() - height())));
    raise();
    show();
    // Starting a running timer restarts it, so an earlier text's timeout cannot hide this one.
    m_shown.start(milliseconds);
}
