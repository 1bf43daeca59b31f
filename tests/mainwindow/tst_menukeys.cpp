// SPDX-License-Identifier: GPL-3.0-or-later
// The Alt letters of the main window's menus, under a window manager that moves
// the keyboard focus itself as a desktop does: each opens its menu in the main
// window, with the keyboard there, whatever window had the keyboard and
// whatever dialog came and went just before.

#include "controls.h"
#include "keypress.h"
#include "testcatalogue.h"

#include "mainwindow/corvane.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <signal.h>
#include <sys/prctl.h>

namespace {

QString openMenu()
{
    QWidget *popup = QApplication::activePopupWidget();
    return popup ? popup->objectName() : QString();
}

// Opens the modal window that `key` opens and closes it again at once.
void openAndClose(int key)
{
    QTimer::singleShot(0, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    press(key);
}

} // namespace

class TestMenuKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void altLetter_opensItsMenuWithTheKeyboard_data();
    void altLetter_opensItsMenuWithTheKeyboard();

private:
    QProcess m_windowManager;
    QTemporaryDir m_folder;
};

void TestMenuKeys::initTestCase()
{
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (openbox.isEmpty())
        QFAIL("openbox is missing: the test command installs it");
    // The window manager runs on this test's display for this test alone; it
    // tells it is ready by writing a file.
    const QString ready = m_folder.filePath(QStringLiteral("ready"));
    // Its output goes nowhere, and it ends with this test, should the test end
    // early: an orphan would keep the display and the test's output.
    m_windowManager.setStandardOutputFile(QProcess::nullDevice());
    m_windowManager.setStandardErrorFile(QProcess::nullDevice());
    m_windowManager.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_windowManager.start(openbox,
                          {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                           QStringLiteral("touch ") + ready});
    QVERIFY2(m_windowManager.waitForStarted(), qPrintable(m_windowManager.errorString()));
    QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(ready) || m_windowManager.state() != QProcess::Running,
                              "the window manager never started", 20000);
    QVERIFY2(m_windowManager.state() == QProcess::Running,
             "the window manager ended: is another one running on this display?");
}

void TestMenuKeys::cleanupTestCase()
{
    m_windowManager.terminate();
    m_windowManager.waitForFinished();
}

void TestMenuKeys::altLetter_opensItsMenuWithTheKeyboard_data()
{
    QTest::addColumn<QString>("opener"); // the window that has the keyboard, or none: the main one
    QTest::addColumn<int>("letter");
    QTest::addColumn<QString>("menu");
    const std::pair<int, const char *> menus[] = {
        {Qt::Key_F, "File"},        {Qt::Key_E, "MenuEdit"}, {Qt::Key_V, "MenuView"},
        {Qt::Key_O, "MenuOptions"}, {Qt::Key_L, "MenuLaws"}, {Qt::Key_T, "Trad"},
    };
    for (const auto &[window, opener] :
         {std::pair {"notes", "Notes"}, std::pair {"dice roller", "Dice"}}) {
        for (const auto &[letter, menu] : menus) {
            QTest::addRow("from the %s, Alt+%c", window, char(letter))
                << QString::fromLatin1(opener) << letter << QString::fromLatin1(menu);
        }
    }
    QTest::newRow("in the main window, Alt+L")
        << QString() << int(Qt::Key_L) << QStringLiteral("MenuLaws");
    QTest::newRow("in the main window, Alt+T")
        << QString() << int(Qt::Key_T) << QStringLiteral("Trad");
}

void TestMenuKeys::altLetter_opensItsMenuWithTheKeyboard()
{
    QFETCH(QString, opener);
    QFETCH(int, letter);
    QFETCH(QString, menu);
    Corvane window(shippedCatalogue());
    window.setGamesFolder(m_folder.path());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The keyboard is in the window beside the main one, and was back there from
    // two dialogs a moment ago: the window manager moved it each time.
    QWidget *beside = &window;
    if (!opener.isEmpty()) {
        control<QAction>(window, opener)->trigger();
        QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != &window);
        beside = QApplication::activeWindow();
    }
    for (int key : {Qt::Key_F5, Qt::Key_F2}) {
        openAndClose(key);
        beside->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(beside));
    }

    QVERIFY(press(letter, Qt::AltModifier));
    QTRY_COMPARE(openMenu(), menu);
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    // Escape closes the menu; the main window keeps the keyboard.
    QVERIFY(press(Qt::Key_Escape));
    QTRY_COMPARE(openMenu(), QString());
    QCOMPARE(QApplication::activeWindow(), &window);
}

QTEST_MAIN(TestMenuKeys)
#include "tst_menukeys.moc"
