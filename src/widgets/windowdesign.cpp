// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/windowdesign.h"

#include "widgets/accessibility.h"
#include "widgets/designfonts.h"
#include "widgets/designlabel.h"
#include "widgets/drawnpanel.h"

#include <QDialog>
#include <QShortcut>

namespace WindowDesign {

void setUp(QWidget *window, const char *objectName, const QString &caption, QSize clientArea,
           Frame frame)
{
    DesignFonts::load();
    window->setObjectName(QLatin1String(objectName));
    window->setWindowTitle(caption);

    // A dialog or tool window with a parent is its transient: the window manager
    // keeps it above the main window and lists only the main window in the taskbar.
    Qt::WindowFlags type = Qt::Dialog;
    switch (frame) {
    case Frame::FixedSingle:
        break;
    case Frame::FixedSingleInTaskbar:
        type = Qt::Window;
        break;
    case Frame::ToolWindow:
        type = Qt::Tool;
        break;
    }
    // Exactly these buttons: the caption bar and its menu, and close.
    window->setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setFixedSize(clientArea);
    // Assistive technology may have described it while it was not a window yet.
    Accessibility::renew(window);
}

DrawnPanel *drawnClientArea(QWidget *window)
{
    auto *area = new DrawnPanel(window);
    area->setObjectName(QStringLiteral("ClientArea"));
    area->setGeometry(window->rect());
    return area;
}

int runModal(QDialog &dialog)
{
    const int result = dialog.exec();
    if (QWidget *over = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
        over && over->isVisible())
        over->activateWindow();
    return result;
}

void closeOnEscape(QWidget *window)
{
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setObjectName(QStringLiteral("CloseOnEscape"));
    QObject::connect(escape, &QShortcut::activated, window, [window] {
        if (window->isFullScreen()) {
            window->showNormal();
            return;
        }
        QWidget *beside = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        window->close();
        if (beside) {
            beside->raise();
            beside->activateWindow();
        }
    });
}

} // namespace WindowDesign
