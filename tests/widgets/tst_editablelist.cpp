// SPDX-License-Identifier: GPL-3.0-or-later
// A list the user picks from or types into builds its edit field only when the
// user turns to it, and looks and reads the same before and after.

#include "widgets/designfonts.h"
#include "widgets/editablelist.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QtTest>

#include <memory>

// Compares an EditableList before and after its edit field exists, and checks what makes the field
// appear. Most tests start from makeList, which returns a list with no field yet; buildEditField
// then forces one, while focus or a click brings one about as a user would. Pictures, shown text
// and accessible answers must agree in both states. A pick from the popup must work without any
// field.
class TestEditableList : public QObject
{
    Q_OBJECT

private:
    // A list as narrow as a player's race list, in the window's control font.
    static std::unique_ptr<EditableList> makeList(const QString &shown)
    {
        // The width of 59 pixels matters: some of the texts shown must not fit. The shown text
        // need not be one of the six items.
        auto list = std::make_unique<EditableList>();
        list->addItems({"Federation", "Hacan", "Jol-Nar", "Letnev", "Sardakk", "Xxcha"});
        list->setFont(DesignFonts::sansSerif());
        list->setGeometry(0, 0, 59, 21);
        list->setAccessibleName(QStringLiteral("Player 1 race"));
        list->showText(shown);
        return list;
    }

private slots:
    // Runs before the other slots, so the design faces are loaded by the time makeList asks for
    // one.
    void initTestCase() { DesignFonts::load(); }
    void looksAsItsField_untilBuilt_data();
    void looksAsItsField_untilBuilt();
    void turningToTheList_buildsTheField_data();
    void turningToTheList_buildsTheField();
    void pickingFromThePopup_leavesTheFieldUnbuilt();
    void builtField_takesNoMoreThanItsLength();
    void assistiveTechnology_readsTheSameInEitherState_data();
    void assistiveTechnology_readsTheSameInEitherState();
};

void TestEditableList::looksAsItsField_untilBuilt_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("builtBeforeShowing");
    QTest::newRow("no item, a short text") << "Race" << false;
    QTest::newRow("an item wider than the field") << "Federation" << false;
    QTest::newRow("no item, a text far wider than the field")
        << "Vogons of the Long Night" << false;
    QTest::newRow("nothing") << "" << false;
    QTest::newRow("shown after the field is built") << "Jol-Nar" << true;
}

void TestEditableList::looksAsItsField_untilBuilt()
{
    QFETCH(QString, shown);
    QFETCH(bool, builtBeforeShowing);
    const auto unbuilt = makeList(shown);
    // In the last row the field is built around "Race" and only then given "Jol-Nar", so the text
    // has to reach a field that already exists. In the other rows the same text is shown twice.
    const auto built = makeList(builtBeforeShowing ? QStringLiteral("Race") : shown);
    built->buildEditField();
    built->showText(shown);
    QCOMPARE(unbuilt->grab().toImage(), built->grab().toImage());
    // Asked after the grab, so it also proves that painting the list does not build the field.
    QVERIFY(!unbuilt->hasEditField());
    QCOMPARE(unbuilt->shownText(), shown);
    QCOMPARE(built->shownText(), shown);
    // The start of the text is in view.
    QCOMPARE(built->lineEdit()->cursorPosition(), 0);
}

void TestEditableList::turningToTheList_buildsTheField_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("popupOpens");
    QTest::newRow("Tab to a list of no item") << "Race"
                                              << "tab" << false;
    QTest::newRow("a click on the field of an item") << "Hacan"
                                                     << "field" << false;
    QTest::newRow("a click on the arrow") << "Race"
                                          << "arrow" << true;
}

void TestEditableList::turningToTheList_buildsTheField()
{
    QFETCH(QString, shown);
    QFETCH(QString, how);
    QFETCH(bool, popupOpens);
    QWidget window;
    // Takes the focus first, so that the list does not have it until the test turns there, and Tab
    // has somewhere to start from.
    auto *before = new QLineEdit(&window); // the previous tab stop
    // Declared after the window so that it is destroyed first and leaves its parent in time. The
    // other way round, the window would delete its child and the pointer would delete it again.
    const std::unique_ptr<EditableList> owned = makeList(shown);
    EditableList *list = owned.get();
    list->setParent(&window);
    list->move(0, 30);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    // Being shown in an active window is not enough to build the field.
    QVERIFY(!list->hasEditField());

    QStyleOptionComboBox option;
    option.initFrom(list);
    // initFrom fills in only what all widgets share, such as the rectangle and the state. The
    // editable flag is set by hand, as a style may lay out an editable box differently.
    option.editable = true;
    const QRect arrow = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxArrow, list);
    if (how == QLatin1String("tab"))
        QTest::keyClick(before, Qt::Key_Tab);
    else if (how == QLatin1String("field"))
        QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(10, list->height() / 2));
    else
        QTest::mouseClick(list, Qt::LeftButton, {}, arrow.center());

    QVERIFY(list->hasEditField());
    QCOMPARE(list->lineEdit()->text(), shown);
    QCOMPARE(list->shownText(), shown);
    QCOMPARE(list->view()->isVisible(), popupOpens);
    // Only the arrow row has a popup to close; it must be gone before the focus is checked and the
    // typing starts.
    list->hidePopup();
    QVERIFY(list->hasFocus());
    // The field takes what is typed; Return on a listed name chooses it.
    QSignalSpy activated(list, &QComboBox::activated);
    // With everything selected, the typed name replaces the shown text instead of being added to
    // it.
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), QStringLiteral("Xxcha"));
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    QCOMPARE(activated.count(), 1);
    QCOMPARE(list->currentText(), QStringLiteral("Xxcha"));
    // Choosing a listed name by typing it must not add a second entry.
    QCOMPARE(list->count(), 6);
}

void TestEditableList::pickingFromThePopup_leavesTheFieldUnbuilt()
{
    const auto list = makeList(QStringLiteral("Race"));
    QSignalSpy activated(list.get(), &QComboBox::activated);
    // Opens the popup directly, with no click and no focus, so nothing but the pick itself could
    // build the field.
    list->showPopup();
    // Row 2, counted from 0, is "Jol-Nar".
    list->view()->setCurrentIndex(list->model()->index(2, 0));
    QTest::keyClick(list->view(), Qt::Key_Return);
    QCOMPARE(activated.count(), 1);
    QCOMPARE(list->shownText(), QStringLiteral("Jol-Nar"));
    QVERIFY(!list->hasEditField());
}

void TestEditableList::assistiveTechnology_readsTheSameInEitherState_data()
{
    QTest::addColumn<QString>("shown");
    QTest::newRow("no item") << "Race";
    QTest::newRow("an item") << "Letnev";
}

void TestEditableList::assistiveTechnology_readsTheSameInEitherState()
{
    QFETCH(QString, shown);
    const auto list = makeList(shown);
    // The unbuilt state has to come first, because the same list is used for both passes and the
    // field stays once built.
    for (const bool built : {false, true}) {
        if (built)
            list->buildEditField();
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(list.get());
        QVERIFY(read);
        QCOMPARE(read->role(), QAccessible::ComboBox);
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Player 1 race, ") + shown);
        QCOMPARE(read->text(QAccessible::Value), shown);
        // The popup's list is one child; the edit field becomes the second once it exists.
        QCOMPARE(read->childCount(), built ? 2 : 1);
        QVERIFY(read->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::showMenuAction()));
    }
    // A text the program shows later is read too, and named.
    list->showText(QStringLiteral("Vogons"));
    // The field is built by now, so this covers a text that changes in the built state and matches
    // no item.
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(list.get());
    QCOMPARE(read->text(QAccessible::Value), QStringLiteral("Vogons"));
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Player 1 race, Vogons"));
}

void TestEditableList::builtField_takesNoMoreThanItsLength()
{
    EditableList list;
    list.addItems({QStringLiteral("Federation"), QStringLiteral("Letnev")});
    // Set while there is no field, so building one has to pass the limit on.
    list.setMaxLength(12);
    list.buildEditField();
    // Any text left in the field would use up part of the twelve characters. Typed from nothing,
    // "A race of ou" is exactly twelve, spaces included, and the rest is refused.
    list.lineEdit()->selectAll();
    QTest::keyClicks(list.lineEdit(), QStringLiteral("A race of our own making"));
    QCOMPARE(list.shownText(), QStringLiteral("A race of ou"));
}

// Widgets, fonts and focus need a QApplication, which this macro creates.
QTEST_MAIN(TestEditableList)
#include "tst_editablelist.moc"
