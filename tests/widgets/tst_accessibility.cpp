// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of the program's own widgets: labels named by their
// meaning and their text, labels that act as buttons, a count that stands for its
// bar, bars that count the other way, windows that are plain widgets, and context
// menus in the tree while they are open.

#include "accessibleread.h"
#include "widgets/accessibility.h"
#include "widgets/designlabel.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QtTest>

#include <memory>

namespace {

QStringList actions(QObject *object)
{
    QAccessibleActionInterface *acting = read(object)->actionInterface();
    return acting ? acting->actionNames() : QStringList();
}

// The open menus among the application's children.
QList<QObject *> menusOfTheApplication()
{
    QAccessibleInterface *app = read(qApp);
    QList<QObject *> menus;
    for (int i = 0; i < app->childCount(); ++i) {
        QAccessibleInterface *child = app->child(i);
        if (child && child->role() == QAccessible::PopupMenu) {
            menus << child->object();
            // The tree is walked both ways.
            if (app->indexOfChild(child) != i)
                qFatal("a menu of the application is not found at its place");
        }
    }
    return menus;
}

// Counts the events of one type sent to an object, and keeps them from it.
class EventCounter : public QObject
{
public:
    EventCounter(QObject *watched, QEvent::Type type)
        : m_type(type)
    {
        watched->installEventFilter(this);
    }
    int count = 0;
    QPoint at;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type) {
            ++count;
            if (m_type == QEvent::ContextMenu)
                at = static_cast<QContextMenuEvent *>(event)->pos();
            return true;
        }
        return false;
    }

private:
    QEvent::Type m_type;
};

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void labelNames_data();
    void labelNames();
    void labelName_followsTheText();
    void labelActingOnAClick_isAButton();
    void labelOpeningAMenu_opensItWhenPressed();
    void countBesideItsBar_isASpinBox();
    void reversedBar_readsWhatItShows_data();
    void reversedBar_readsWhatItShows();
    void coveredLabel_isNotSeen();
    void plainWidgetWindow_isAWindow();
    void contextMenu_isInTheTreeWhileOpen();
    void announcement_isTheFocusedControlsDescriptionUntilItLeaves();
    void choiceList_isNamedForWhatItChooses();
};

void TestAccessibility::initTestCase()
{
    // The application is described before the program's interfaces are there, as
    // when a screen reader asks first: it is described anew.
    QVERIFY(read(qApp));
    Accessibility::install();
}

void TestAccessibility::labelNames_data()
{
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("a figure and its meaning") << "Player 3 resources"
                                              << "4"
                                              << "Player 3 resources, 4";
    QTest::newRow("a caption is its own meaning") << ""
                                                  << "Resources"
                                                  << "Resources";
    QTest::newRow("a meaning without text") << "Row 3 planet"
                                            << ""
                                            << "Row 3 planet";
    QTest::newRow("line breaks and blanks read as single spaces")
        << "Trade information"
        << "\r\nPress Add  to make"
        << "Trade information, Press Add to make";
}

void TestAccessibility::labelNames()
{
    QFETCH(QString, meaning);
    QFETCH(QString, text);
    QFETCH(QString, name);
    DesignLabel label(text);
    label.setMeaning(meaning);
    QAccessibleInterface *spoken = read(&label);
    QCOMPARE(spoken->role(), QAccessible::StaticText);
    QCOMPARE(spoken->text(QAccessible::Name), name);
    // The text itself is read as it is shown.
    QAccessibleTextInterface *shown = spoken->textInterface();
    QVERIFY(shown);
    QCOMPARE(shown->characterCount(), int(text.size()));
    QCOMPARE(shown->text(0, shown->characterCount()), text);
    QVERIFY(!actions(&label).contains(QAccessibleActionInterface::pressAction()));
}

void TestAccessibility::labelName_followsTheText()
{
    DesignLabel label(QStringLiteral("1"));
    label.setMeaning(QStringLiteral("Player 1 space docks"));
    QCOMPARE(read(&label)->text(QAccessible::Name), QStringLiteral("Player 1 space docks, 1"));
    label.setText(QStringLiteral("3"));
    QCOMPARE(read(&label)->text(QAccessible::Name), QStringLiteral("Player 1 space docks, 3"));
    label.setMeaning(QStringLiteral("Alexandra, space docks"));
    QCOMPARE(read(&label)->text(QAccessible::Name), QStringLiteral("Alexandra, space docks, 3"));
    // Qt hides the text of a label with an accessible name: none is set.
    QCOMPARE(label.accessibleName(), QString());
}

void TestAccessibility::labelActingOnAClick_isAButton()
{
    DesignLabel label(QStringLiteral("Player 3"));
    QCOMPARE(read(&label)->role(), QAccessible::StaticText);
    QVERIFY(!actions(&label).contains(QAccessibleActionInterface::pressAction()));
    int clicks = 0;
    connect(&label, &DesignLabel::clicked, this, [&clicks] { ++clicks; });
    label.setClickable(true);
    QCOMPARE(read(&label)->role(), QAccessible::Button);
    QVERIFY(actions(&label).contains(QAccessibleActionInterface::pressAction()));

    read(&label)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Later, so that a dialog the click opens does not hold up the press.
    QCOMPARE(clicks, 0);
    QTRY_COMPARE(clicks, 1);

    // No longer clickable: a plain label again.
    label.setClickable(false);
    QCOMPARE(read(&label)->role(), QAccessible::StaticText);
    QVERIFY(!actions(&label).contains(QAccessibleActionInterface::pressAction()));
}

void TestAccessibility::labelOpeningAMenu_opensItWhenPressed()
{
    DesignLabel label(QStringLiteral("Jord"));
    label.resize(40, 14);
    label.setOpensMenu(true);
    EventCounter menus(&label, QEvent::ContextMenu);
    QCOMPARE(read(&label)->role(), QAccessible::Button);
    for (const QString &action : {QAccessibleActionInterface::pressAction(),
                                  QAccessibleActionInterface::showMenuAction()}) {
        QVERIFY(actions(&label).contains(action));
        const int before = menus.count;
        read(&label)->actionInterface()->doAction(action);
        QTRY_COMPARE(menus.count, before + 1);
        QCOMPARE(menus.at, label.rect().center());
    }
}

void TestAccessibility::countBesideItsBar_isASpinBox()
{
    QWidget area;
    auto *bar = new QScrollBar(Qt::Vertical, &area);
    bar->setRange(0, 10);
    bar->setValue(9);
    Accessibility::reverseValue(bar, 10);
    auto *count = new DesignLabel(QStringLiteral("1"), &area);
    count->setMeaning(QStringLiteral("Player 1 space docks"));
    count->setBuddy(bar);

    area.show();

    // A count the keyboard does not reach is only read; the bar speaks for itself.
    QCOMPARE(read(count)->role(), QAccessible::StaticText);
    QVERIFY(!read(count)->valueInterface());
    QCOMPARE(read(count)->text(QAccessible::Name), QStringLiteral("Player 1 space docks, 1"));
    QVERIFY(!read(bar)->state().invisible);

    // The count that takes the focus is the one control: a spin box whose value is
    // read after its name, the bar hidden from the reader.
    count->setFocusPolicy(Qt::TabFocus);
    QAccessibleInterface *spin = read(count);
    QCOMPARE(spin->role(), QAccessible::SpinBox);
    QCOMPARE(spin->text(QAccessible::Name), QStringLiteral("Player 1 space docks"));
    QCOMPARE(spin->text(QAccessible::Value), QStringLiteral("1"));
    QVERIFY(read(bar)->state().invisible);
    QAccessibleValueInterface *value = spin->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 1);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 10);
    value->setCurrentValue(4);
    QCOMPARE(bar->value(), 6);

    QAccessibleActionInterface *acting = spin->actionInterface();
    acting->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(bar->value(), 5);
    acting->doAction(QAccessibleActionInterface::decreaseAction());
    acting->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(bar->value(), 7);
    value->setCurrentValue(10);
    acting->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(bar->value(), 0);

    // The count labels its bar.
    const auto labelled = spin->relations(QAccessible::Labelled);
    QCOMPARE(labelled.size(), 1);
    QCOMPARE(labelled.first().first->object(), bar);
}

void TestAccessibility::reversedBar_readsWhatItShows_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("sum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("shownMinimum");
    QTest::addColumn<int>("shownMaximum");
    QTest::newRow("one space dock") << 0 << 10 << 10 << 9 << 1 << 0 << 10;
    QTest::newRow("six players") << 1 << 9 << 11 << 5 << 6 << 2 << 10;
    QTest::newRow("no cost shift") << 0 << 30 << 15 << 15 << 0 << -15 << 15;
    QTest::newRow("a shift up") << 0 << 30 << 15 << 12 << 3 << -15 << 15;
    QTest::newRow("one die") << 0 << 6 << 7 << 6 << 1 << 1 << 7;
}

void TestAccessibility::reversedBar_readsWhatItShows()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, sum);
    QFETCH(int, value);
    QFETCH(int, shown);
    QFETCH(int, shownMinimum);
    QFETCH(int, shownMaximum);
    QScrollBar bar(Qt::Vertical);
    bar.setRange(minimum, maximum);
    bar.setValue(value);
    // Described as a plain bar first, as its set-up does.
    QCOMPARE(read(&bar)->valueInterface()->currentValue().toInt(), value);
    Accessibility::reverseValue(&bar, sum);

    QAccessibleInterface *reversed = read(&bar);
    QCOMPARE(reversed->role(), QAccessible::ScrollBar);
    QAccessibleValueInterface *reading = reversed->valueInterface();
    QVERIFY(reading);
    QCOMPARE(reading->currentValue().toInt(), shown);
    QCOMPARE(reversed->text(QAccessible::Value), QString::number(shown));
    QCOMPARE(reading->minimumValue().toInt(), shownMinimum);
    QCOMPARE(reading->maximumValue().toInt(), shownMaximum);
    QSignalSpy moved(&bar, &QScrollBar::valueChanged);
    reading->setCurrentValue(shownMaximum);
    QCOMPARE(bar.value(), minimum);
    QCOMPARE(moved.count(), value == minimum ? 0 : 1);
}

void TestAccessibility::coveredLabel_isNotSeen()
{
    QWidget window;
    window.resize(100, 40);
    auto *label = new DesignLabel(QStringLiteral("Race"), &window);
    label->setGeometry(0, 0, 57, 16);
    auto *cover = new QWidget(&window);
    cover->setGeometry(1, 0, 55, 21);
    cover->setAutoFillBackground(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(read(label)->state().invisible);
    cover->hide();
    QVERIFY(!read(label)->state().invisible);
    // A label over its parent's other children is seen.
    cover->show();
    label->raise();
    QVERIFY(!read(label)->state().invisible);
}

void TestAccessibility::plainWidgetWindow_isAWindow()
{
    QWidget main;
    auto *dice = new QWidget(&main);
    // Described while still a part of the main window, as a window's set-up may.
    QCOMPARE(read(dice)->role(), QAccessible::Client);
    dice->setWindowFlags(Qt::Dialog);
    dice->setWindowTitle(QStringLiteral("Dice Roller"));
    Accessibility::renew(dice);
    QCOMPARE(read(dice)->role(), QAccessible::Window);
    QCOMPARE(read(dice)->text(QAccessible::Name), QStringLiteral("Dice Roller"));
    // The parts of a window stay parts.
    QCOMPARE(read(new QWidget(dice))->role(), QAccessible::Client);
}

void TestAccessibility::contextMenu_isInTheTreeWhileOpen()
{
    QWidget window;
    window.resize(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(menusOfTheApplication().isEmpty());

    QMenu menu(&window);
    QMenu *give = menu.addMenu(QStringLiteral("Give to"));
    QAction *alexandra = give->addAction(QStringLiteral("Alexandra"));
    QSignalSpy given(alexandra, &QAction::triggered);
    menu.popup(window.mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(menu.isVisible());
    QCOMPARE(menusOfTheApplication(), QList<QObject *>({&menu}));

    // Its items are read and pressed through the tree: the submenu hangs under its item.
    QAccessibleInterface *opened = read(&menu);
    QCOMPARE(opened->childCount(), 1);
    QAccessibleInterface *giveTo = opened->child(0);
    QCOMPARE(giveTo->text(QAccessible::Name), QStringLiteral("Give to"));
    giveTo->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(give->isVisible());
    QCOMPARE(menusOfTheApplication(), QList<QObject *>({&menu}));
    QCOMPARE(giveTo->childCount(), 1);
    QAccessibleInterface *item = giveTo->child(0)->child(0);
    QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Alexandra"));
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(given.count(), 1);

    give->hide();
    menu.hide();
    QVERIFY(menusOfTheApplication().isEmpty());
}

// Said through the control that has the keyboard; the control describes itself
// as before once it loses the focus.
void TestAccessibility::announcement_isTheFocusedControlsDescriptionUntilItLeaves()
{
    QWidget window;
    auto *row = new DesignLabel(QStringLiteral("Jord"), &window);
    auto *other = new DesignLabel(QStringLiteral("Neutral"), &window);
    other->move(0, 20);
    for (DesignLabel *label : {row, other})
        label->setFocusPolicy(Qt::TabFocus);
    row->setToolTip(QStringLiteral("Drag onto a player"));
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    row->setFocus();

    const QString message = QStringLiteral("Jord given to Alexandra");
    Accessibility::announce(row, message);
    QCOMPARE(read(row)->text(QAccessible::Description), message);
    // Another planet given while the row keeps the focus replaces the words.
    Accessibility::announce(row, QStringLiteral("Nar given to Player 2"));
    QCOMPARE(read(row)->text(QAccessible::Description), QStringLiteral("Nar given to Player 2"));

    other->setFocus();
    QCOMPARE(read(row)->text(QAccessible::Description), QStringLiteral("Drag onto a player"));
    QCOMPARE(row->accessibleDescription(), QString());
}

void TestAccessibility::choiceList_isNamedForWhatItChooses()
{
    QWidget window;
    auto *caption = new QLabel(QStringLiteral("&Chart:"), &window);
    auto *list = new QComboBox(&window);
    list->addItems({QStringLiteral("Influence"), QStringLiteral("Resources")});
    caption->setBuddy(list);
    QAccessibleInterface *read = ::read(list);
    // Without a name of its own it is named by what it shows, as Qt names it.
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Influence"));
    QCOMPARE(read->relations(QAccessible::Label).size(), 1);

    list->setAccessibleName(QStringLiteral("Chart"));
    QCOMPARE(read->role(), QAccessible::ComboBox);
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Chart, Influence"));
    QCOMPARE(read->text(QAccessible::Value), QStringLiteral("Influence"));
    // The caption would be read in place of the name, and say nothing of the choice.
    QVERIFY(read->relations(QAccessible::Label).isEmpty());
    list->setCurrentIndex(1);
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Chart, Resources"));
    QCOMPARE(read->childCount(), 1);
    QCOMPARE(read->child(0)->object(), static_cast<QObject *>(list->view()));
    QCOMPARE(read->indexOfChild(read->child(0)), 0);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
