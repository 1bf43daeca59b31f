// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/panelkeys.h"

#include <QAction>
#include <QWidget>

// Puts Ctrl+1 to Ctrl+4 on the window and moves the keyboard to the panel each one stands for.
// Nothing is worked out beforehand: a key press asks target(), which asks started() and then
// either names a widget or lets firstStop() walk the window's focus chain with a test for the
// panel wanted. Controls built, hidden or disabled later are therefore taken into account. When
// target() finds nothing, the focus stays where it is.
PanelKeys::PanelKeys(QWidget *window, Panels panels)
    : QObject(window)
    , m_window(window)
    , m_panels(std::move(panels))
{
    for (int key = 1; key <= 4; ++key) {
        auto *action = new QAction(window);
        action->setObjectName(QStringLiteral("PanelKey(%1)").arg(key));
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + key)));
        connect(action, &QAction::triggered, this, [this, key] {
            if (QWidget *to = target(key))
                to->setFocus(Qt::TabFocusReason);
        });
        window->addAction(action);
    }
}

bool PanelKeys::isStop(const QWidget *w)
{
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

QWidget *PanelKeys::firstStop(const std::function<bool(const QWidget *)> &in) const
{
    // The focus chain is a ring, so coming back to the window means that every widget has been
    // asked once.
    for (QWidget *w = m_window->nextInFocusChain(); w && w != m_window; w = w->nextInFocusChain()) {
        if (isStop(w) && in(w))
            return w;
    }
    return nullptr;
}

QWidget *PanelKeys::target(int key) const
{
    const auto inside = [](const QWidget *panel) {
        return [panel](const QWidget *w) { return panel->isAncestorOf(w); };
    };
    const bool started = m_panels.started();
    switch (key) {
    case 1:
        // The turn order has no control of its own: the panel itself takes the
        // keyboard, named as it is, and Tab goes on from there.
        return started ? m_panels.ranking : firstStop(inside(m_panels.setup));
    case 2:
        // Player 1's controls are "Name(1)" in the columns' area.
        return firstStop([area = m_panels.columns](const QWidget *w) {
            // The closing bracket matters: "PlayerName(1)" matches, "PlayerName(10)" does not.
            return w->parentWidget() == area && w->objectName().endsWith(QLatin1String("(1)"));
        });
    case 3: {
        if (!started)
            return nullptr;
        const auto isRow = [planets = m_panels.planets](const QWidget *w) {
            return planets->isAncestorOf(w)
                && w->objectName().startsWith(QLatin1String("InvasionPlanet("));
        };
        // focusWidget() remembers the panel's last focused child even while the keyboard is
        // elsewhere. It may since have been hidden or disabled, or not be a row, hence the tests
        // before it is used.
        if (QWidget *last = m_panels.planets->focusWidget(); last && isStop(last) && isRow(last))
            return last;
        return firstStop(isRow);
    }
    case 4:
        return firstStop(inside(m_panels.trade));
    default:
        return nullptr;
    }
}
