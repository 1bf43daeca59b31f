// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/focusframe.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace {

// Lies over the control's parent, just outside the control, and lets every
// mouse event through.
class FrameAround : public QWidget
{
public:
    // The frame is a sibling of the control, so the control must already have its parent here.
    // That parent owns and deletes the frame.
    explicit FrameAround(QWidget *control)
        : QWidget(control->parentWidget())
        , m_control(control)
    {
        setObjectName(control->objectName() + QStringLiteral("Focus"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        // This filter is the only source of calls to eventFilter(), so m_control is read only
        // while the control itself is receiving an event.
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            // Both geometries are in the parent's coordinates and need no mapping: a control at
            // (10, 20) of 16 x 100 gets a frame at (9, 19) of 18 x 102.
            setGeometry(m_control->geometry().adjusted(-Margin, -Margin, Margin, Margin));
            raise();
            show();
            break;
        case QEvent::FocusOut:
        case QEvent::Hide:
            hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // A hidden frame may keep an old geometry, since the next FocusIn sets it afresh
            // before showing.
            if (isVisible())
                setGeometry(m_control->geometry().adjusted(-Margin, -Margin, Margin, Margin));
            break;
        default:
            break;
        }
        // False passes the event on, so the control still handles its own focus, move and resize.
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect();
        option.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }

private:
    static constexpr int Margin = 1;
    QWidget *m_control;
};

} // namespace

namespace FocusFrame {

void follow(QWidget *control)
{
    new FrameAround(control);
}

} // namespace FocusFrame
