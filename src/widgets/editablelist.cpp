// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/editablelist.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionComboBox>

namespace {

// The list as assistive technology reads it: named by its accessible name and what
// it shows ("Player 2 race, Hacan"; an editable combo box would be named by its text
// alone), valued by what it shows, the popup list and the edit field once built as
// its parts.
class EditableListAccessible : public QAccessibleWidget
{
public:
    explicit EditableListAccessible(EditableList *list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString shown = list()->shownText();
        if (t == QAccessible::Name) {
            const QString name = list()->accessibleName();
            if (name.isEmpty() || shown.isEmpty())
                return name.isEmpty() ? shown : name;
            return name + QLatin1String(", ") + shown;
        }
        if (t == QAccessible::Value)
            return shown;
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return list()->hasEditField() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(list()->view());
        if (index == 1 && list()->hasEditField())
            return QAccessible::queryAccessibleInterface(list()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child->object() == list()->view())
            return 0;
        if (list()->hasEditField() && child->object() == list()->lineEdit())
            return 1;
        return -1;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }

private:
    EditableList *list() const { return static_cast<EditableList *>(widget()); }
};

void tellNameChanged(EditableList *list)
{
    QAccessibleEvent event(list, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("EditableList") && object && object->isWidgetType())
        return new EditableListAccessible(static_cast<EditableList *>(object));
    return nullptr;
}

} // namespace

EditableList::EditableList(QWidget *parent)
    : QComboBox(parent)
{
    static const bool accessible = [] {
        QAccessible::installFactory(&accessibleFor);
        return true;
    }();
    Q_UNUSED(accessible);

    // Typing picks a listed item; it never adds one.
    setInsertPolicy(QComboBox::NoInsert);
    // A narrow list shows the start of a name chosen from it, not its end.
    connect(this, &QComboBox::activated, this, [this] {
        if (isEditable())
            lineEdit()->setCursorPosition(0);
    });
    // The name holds what the list shows: an item chosen, a text typed.
    connect(this, &QComboBox::currentTextChanged, this, [this] { tellNameChanged(this); });
}

void EditableList::showText(const QString &text)
{
    const int listed = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    setCurrentIndex(listed);
    if (isEditable()) {
        if (listed < 0)
            setEditText(text);
        lineEdit()->setCursorPosition(0);
        return;
    }
    const QString alone = listed < 0 ? text : QString();
    if (alone != m_text) {
        m_text = alone;
        update();
        QAccessibleValueChangeEvent event(this, shownText());
        QAccessible::updateAccessibility(&event);
        tellNameChanged(this);
    }
}

QString EditableList::shownText() const
{
    if (isEditable() || currentIndex() >= 0)
        return currentText();
    return m_text;
}

void EditableList::buildEditField()
{
    if (isEditable())
        return;
    const bool listed = currentIndex() >= 0;
    setEditable(true);
    lineEdit()->setMaxLength(m_maxLength);
    if (!listed)
        setEditText(m_text);
    lineEdit()->setCursorPosition(0);
    m_text.clear();
}

void EditableList::initStyleOption(QStyleOptionComboBox *option) const
{
    QComboBox::initStyleOption(option);
    // Drawn as the editable list it is, with or without its field.
    option->editable = true;
}

QRect EditableList::editFieldRect() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                   this);
}

void EditableList::paintEvent(QPaintEvent *event)
{
    QComboBox::paintEvent(event);
    if (isEditable())
        return;
    // The text where the frameless edit field would draw it, its start in view:
    // two pixels in, centred in the field's height, clipped to the field.
    const QString text = shownText();
    if (text.isEmpty())
        return;
    const QRect field = editFieldRect();
    const QFontMetrics metrics = fontMetrics();
    const int height = qMax(metrics.boundingRect(text).height(), metrics.height());
    const int top = field.y() + (field.height() - height + 1) / 2;
    QPainter painter(this);
    painter.setClipRect(field);
    painter.setPen(palette().text().color());
    painter.drawText(QPoint(field.x() + 2, top + metrics.ascent()), text);
}

void EditableList::focusInEvent(QFocusEvent *event)
{
    buildEditField();
    QComboBox::focusInEvent(event);
}

void EditableList::mousePressEvent(QMouseEvent *event)
{
    // The click that built the field (its focus came first) belongs to the field
    // where it lands there; later clicks reach the field directly.
    const QPoint at = event->position().toPoint();
    if (isEditable() && lineEdit()->geometry().contains(at)) {
        QMouseEvent press(event->type(), lineEdit()->mapFrom(this, at), event->scenePosition(),
                          event->globalPosition(), event->button(), event->buttons(),
                          event->modifiers(), event->pointingDevice());
        QCoreApplication::sendEvent(lineEdit(), &press);
        return;
    }
    QComboBox::mousePressEvent(event);
}
