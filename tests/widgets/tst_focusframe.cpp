// SPDX-License-Identifier: GPL-3.0-or-later
// The focus frame of a control that shows no focus of its own: there while the
// control has the keyboard, around it and not over anything else, gone after.

#include "widgets/focusframe.h"

#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

class TestFocusFrame : public QObject
{
    Q_OBJECT

private slots:
    void frame_followsTheKeyboard();
};

void TestFocusFrame::frame_followsTheKeyboard()
{
    QWidget window;
    window.resize(200, 100);
    auto *bar = new QScrollBar(Qt::Vertical, &window);
    bar->setObjectName(QStringLiteral("PlayNumScroll"));
    bar->setGeometry(112, 32, 17, 25);
    bar->setFocusPolicy(Qt::TabFocus);
    auto *button = new QPushButton(QStringLiteral("START"), &window);
    button->move(20, 60);
    FocusFrame::follow(bar);
    auto *frame = window.findChild<QWidget *>(QStringLiteral("PlayNumScrollFocus"));
    QVERIFY(frame);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    button->setFocus(Qt::TabFocusReason);
    QVERIFY(!frame->isVisible());
    QTest::keyClick(button, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), bar);
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->geometry(), QRect(111, 31, 19, 27));
    QVERIFY(frame->testAttribute(Qt::WA_TransparentForMouseEvents));

    bar->move(40, 10); // the frame goes with its control
    QCOMPARE(frame->geometry(), QRect(39, 9, 19, 27));
    QTest::keyClick(bar, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
    QVERIFY(!frame->isVisible());
}

QTEST_MAIN(TestFocusFrame)
#include "tst_focusframe.moc"
