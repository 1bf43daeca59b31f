// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/accessibility.h"

#include "widgets/designlabel.h"
#include "widgets/editablelist.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace {

// The dynamic property of a bar read as `sum - value`.
constexpr char ReversedSum[] = "quellarReversedSum";
// The dynamic property of a label said in place of its text.
constexpr char SpokenText[] = "quellarSpokenText";

// The count that takes the focus for the bar and stands for it (its buddy), as
// the space docks do; null when the bar speaks for itself.
const DesignLabel *countFor(const QAbstractSlider *bar)
{
    const QWidget *holder = bar->parentWidget();
    if (!holder)
        return nullptr;
    for (const DesignLabel *label :
         holder->findChildren<const DesignLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == bar && label->focusPolicy() != Qt::NoFocus)
            return label;
    }
    return nullptr;
}

// A bar read and set in the units it shows.
class ReversedBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ReversedBarAccessible(QAbstractSlider *bar)
        : QAccessibleWidget(bar, QAccessible::ScrollBar)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(shown(bar()->value()));
        return QAccessibleWidget::text(t);
    }

    // A bar its count stands for is left to the count: one control, read once.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (countFor(bar()))
            state.invisible = true;
        return state;
    }

    QVariant currentValue() const override { return shown(bar()->value()); }
    // The bar keeps the value within its range.
    void setCurrentValue(const QVariant &value) override { bar()->setValue(shown(value.toInt())); }
    QVariant maximumValue() const override { return shown(bar()->minimum()); }
    QVariant minimumValue() const override { return shown(bar()->maximum()); }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

private:
    QAbstractSlider *bar() const { return static_cast<QAbstractSlider *>(widget()); }
    // sum - value turns a value into the shown one and back.
    int shown(int value) const { return bar()->property(ReversedSum).toInt() - value; }
};

// Whether another control lies over the middle of the widget in its window, so
// that the user does not see it.
bool isCovered(const QWidget *widget)
{
    QWidget *window = widget->window();
    const QWidget *top = window->childAt(widget->mapTo(window, widget->rect().center()));
    return top && top != widget && !widget->isAncestorOf(top) && !top->isAncestorOf(widget);
}

// A design label: named by its meaning and its text, read as its text.
class LabelAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleValueInterface
{
public:
    explicit LabelAccessible(DesignLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::ValueInterface && barValue())
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::Role role() const override
    {
        if (barValue())
            return QAccessible::SpinBox;
        if (label()->actsOnClick() || label()->opensMenu())
            return QAccessible::Button;
        return QAccessible::StaticText;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Hidden from sight under another control: a race label under its race
        // list, the ranking and the planets under the set-up panel.
        if (!state.invisible && isCovered(label()))
            state.invisible = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        // A count that stands for its bar is a spin box, whose value is read
        // after its name: the name is the meaning alone ("Player 1 space docks").
        if (t == QAccessible::Name) {
            const QString &meaning = label()->meaning();
            if (barValue() && !meaning.isEmpty())
                return meaning;
            const QString spoken = label()->property(SpokenText).toString();
            if (spoken.isEmpty())
                return label()->spokenName();
            return meaning.isEmpty() ? spoken : meaning + QLatin1String(", ") + spoken;
        }
        if (t == QAccessible::Value && barValue())
            return barValue()->currentValue().toString();
        return QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled) {
            if (QAccessibleInterface *buddy
                = QAccessible::queryAccessibleInterface(label()->buddy()))
                related.append({buddy, QAccessible::Labelled});
        }
        return related;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (barValue())
            names << increaseAction() << decreaseAction();
        else if (label()->opensMenu())
            names << pressAction() << showMenuAction();
        else if (label()->actsOnClick())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        DesignLabel *l = label();
        if ((action == pressAction() || action == showMenuAction()) && l->opensMenu()) {
            // As the Menu key opens it; posted, since the menu runs until it closes.
            const QPoint middle = l->rect().center();
            QCoreApplication::postEvent(
                l,
                new QContextMenuEvent(QContextMenuEvent::Keyboard, middle, l->mapToGlobal(middle)));
        } else if (action == pressAction() && l->actsOnClick()) {
            // Queued: a click may open a modal dialog, and assistive technology waits
            // for the press to return.
            QMetaObject::invokeMethod(l, &DesignLabel::clicked, Qt::QueuedConnection);
        } else if ((action == increaseAction() || action == decreaseAction()) && barValue()) {
            QAccessibleValueInterface *value = barValue();
            const int step = value->minimumStepSize().toInt();
            const int next
                = value->currentValue().toInt() + (action == increaseAction() ? step : -step);
            value->setCurrentValue(
                std::clamp(next, value->minimumValue().toInt(), value->maximumValue().toInt()));
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    // The value of the bar the label stands for.
    QVariant currentValue() const override { return barValue()->currentValue(); }
    void setCurrentValue(const QVariant &value) override { barValue()->setCurrentValue(value); }
    QVariant maximumValue() const override { return barValue()->maximumValue(); }
    QVariant minimumValue() const override { return barValue()->minimumValue(); }
    QVariant minimumStepSize() const override { return barValue()->minimumStepSize(); }

    // The text as shown, for reading; nothing in it can be selected.
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int startOffset, int endOffset) const override
    {
        return label()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(label()->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    DesignLabel *label() const { return static_cast<DesignLabel *>(widget()); }

    // A count that takes the focus beside the bar it stands for (its buddy), as
    // the space docks do: the bar's value, as the bar reports it.
    QAccessibleValueInterface *barValue() const
    {
        auto *bar = qobject_cast<QAbstractSlider *>(label()->buddy());
        if (!bar || label()->focusPolicy() == Qt::NoFocus)
            return nullptr;
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(bar);
        return read ? read->valueInterface() : nullptr;
    }
};

// A list to choose from, named by what it chooses and what it shows ("Chart,
// Influence"; "Player 2 race, Hacan") and valued by what it shows. Qt names every
// combo box on Linux by its text alone, which tells what is chosen but not what
// for; a screen reader reads no value of the list that has the focus, so the
// name holds it. The popup list is its part, and the edit field once built.
class ChoiceListAccessible : public QAccessibleWidget
{
public:
    explicit ChoiceListAccessible(QComboBox *list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // An EditableList draws its text before it has an edit field.
        const auto *editable = qobject_cast<const EditableList *>(list());
        QString shown = editable ? editable->shownText() : list()->currentText();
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

    // The caption beside the list is in the name already; a screen reader would
    // read the caption in place of the name, and so not the choice.
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        if (list()->accessibleName().isEmpty())
            return QAccessibleWidget::relations(match);
        return QAccessibleWidget::relations(match & ~QAccessible::Label);
    }

    int childCount() const override { return list()->lineEdit() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(list()->view());
        if (index == 1 && list()->lineEdit())
            return QAccessible::queryAccessibleInterface(list()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == list()->view())
            return 0;
        if (list()->lineEdit() && child->object() == list()->lineEdit())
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
    QComboBox *list() const { return static_cast<QComboBox *>(widget()); }
};

// A menu opened by a menu bar or another menu is in the tree already, under the
// item that opened it.
bool isSubmenu(const QMenu *menu)
{
    const QList<QObject *> holders = menu->menuAction()->associatedObjects();
    return std::any_of(holders.begin(), holders.end(), [](const QObject *holder) {
        return qobject_cast<const QMenu *>(holder) || qobject_cast<const QMenuBar *>(holder);
    });
}

// The application: its windows, and the open context menus. Qt's own leaves every
// popup window out, so a context menu ("Give to") could be neither read nor used.
class ProgramAccessible : public QAccessibleApplication
{
public:
    int childCount() const override
    {
        return QAccessibleApplication::childCount() + int(contextMenus().size());
    }

    QAccessibleInterface *child(int index) const override
    {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows)
            return QAccessibleApplication::child(index);
        const QList<QMenu *> menus = contextMenus();
        const qsizetype menu = index - windows;
        return menu < menus.size() ? QAccessible::queryAccessibleInterface(menus.at(menu))
                                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int window = QAccessibleApplication::indexOfChild(child);
        if (window >= 0 || !child)
            return window;
        const qsizetype menu = contextMenus().indexOf(qobject_cast<QMenu *>(child->object()));
        return menu < 0 ? -1 : QAccessibleApplication::childCount() + int(menu);
    }

private:
    static QList<QMenu *> contextMenus()
    {
        QList<QMenu *> menus;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *menu = qobject_cast<QMenu *>(window);
            if (menu && menu->isVisible() && !isSubmenu(menu))
                menus << menu;
        }
        std::sort(menus.begin(), menus.end());
        return menus;
    }
};

// Clears an announcement from its widget's description once the widget has lost
// the focus; a newer announcement takes its place.
class AnnouncementEnd : public QObject
{
public:
    explicit AnnouncementEnd(QWidget *widget)
        : QObject(widget)
    {
        setObjectName(QStringLiteral("AnnouncementEnd"));
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            auto *widget = static_cast<QWidget *>(watched);
            widget->setAccessibleDescription(QString());
            deleteLater();
            widget->removeEventFilter(this);
        }
        return false;
    }
};

QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    if (!object)
        return nullptr;
    if (className == QLatin1String("QApplication") && object == qApp)
        return new ProgramAccessible;
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("DesignLabel"))
        return new LabelAccessible(static_cast<DesignLabel *>(widget));
    if (className == QLatin1String("QComboBox") || className == QLatin1String("EditableList"))
        return new ChoiceListAccessible(static_cast<QComboBox *>(widget));
    if (auto *bar = qobject_cast<QAbstractSlider *>(widget);
        bar && bar->property(ReversedSum).isValid())
        return new ReversedBarAccessible(bar);
    // A plain widget that is a window of its own; popups keep Qt's description.
    const Qt::WindowType type = widget->windowType();
    if (className == QLatin1String("QWidget") && widget->isWindow() && type != Qt::Popup
        && type != Qt::ToolTip)
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

namespace Accessibility {

void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&accessibleFor);
    // The application may have been described before the factory was there.
    if (QAccessibleInterface *app = qApp ? QAccessible::queryAccessibleInterface(qApp) : nullptr;
        app && !dynamic_cast<ProgramAccessible *>(app))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(app));
}

void reverseValue(QAbstractSlider *bar, int sum)
{
    bar->setProperty(ReversedSum, sum);
    renew(bar);
}

void announce(QWidget *focused, const QString &message)
{
    if (!focused || message.isEmpty())
        return;
    install();
    delete focused->findChild<AnnouncementEnd *>(QStringLiteral("AnnouncementEnd"),
                                                 Qt::FindDirectChildrenOnly);
    focused->setAccessibleDescription(message);
    new AnnouncementEnd(focused);
    // Told even when the same words come again: they are news again.
    QAccessibleEvent changed(focused, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent alert(focused, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void tellCheckMarks(QMenu *menu)
{
    install();
    QObject::connect(menu, &QMenu::hovered, menu, [menu](QAction *action) {
        if (!action->isCheckable() || !QAccessible::isActive())
            return;
        QAccessibleInterface *menuRead = QAccessible::queryAccessibleInterface(menu);
        const int index = int(menu->actions().indexOf(action));
        QAccessibleInterface *item = menuRead ? menuRead->child(index) : nullptr;
        if (!item)
            return;
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent told(item, changed);
        QAccessible::updateAccessibility(&told);
    });
}

void setSpokenText(QWidget *label, const QString &text)
{
    const QString spoken = text.simplified();
    if (label->property(SpokenText).toString() == spoken)
        return;
    label->setProperty(SpokenText, spoken);
    QAccessibleEvent named(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

void renew(QWidget *widget)
{
    install();
    if (QAccessibleInterface *known = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

} // namespace Accessibility
