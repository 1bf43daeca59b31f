// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/notice.h"

#include <QToolTip>

Notice::Notice(const char *objectName, QWidget *parent)
    : QLabel(parent, Qt::ToolTip)
{
    setObjectName(QLatin1String(objectName));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(2);
    m_shown.setSingleShot(true);
    connect(&m_shown, &QTimer::timeout, this, &QWidget::hide);
}

void Notice::tell(const QString &text, const QPoint &globalPos, int milliseconds)
{
    setText(text);
    adjustSize();
    move(globalPos);
    show();
    m_shown.start(milliseconds);
}
