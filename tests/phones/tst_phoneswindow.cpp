// SPDX-License-Identifier: GPL-3.0-or-later
// "Phones at the Table" as the bookkeeper uses it, with phones on loopback:
// the menu opens the window, Start serves the page at the address shown as
// text and as a QR code that reads back as that address; the menu's check mark
// follows; a change made in the main window, a new game and a loaded one reach
// every phone whole; names come back as they were typed; Stop, a new Start and
// the end of the program do what they say.

#include "findcontrol.h"
#include "mainwindow/corvane.h"
#include "model/gamecommands.h"
#include "phones/phonescontrol.h"
#include "phones/phoneswindow.h"
#include "rawclient.h"
#include "session/gamesession.h"
#include "table/programsettings.h"
#include "testcatalogue.h"

#include <QAction>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

QAction *command(const QObject &window, const char *name)
{
    return control<QAction>(window, QLatin1String(name));
}

// The window, opened from the menu.
PhonesWindow *openPhones(Corvane &window)
{
    // Triggering the action takes the path of a click in the menu. QVERIFY returns without a
    // value, so it cannot be used in a helper that returns one; these helpers stop the program
    // with qFatal instead.
    command(window, "ViewPhones")->trigger();
    auto *phones = window.findChild<PhonesWindow *>();
    if (!phones || !phones->isVisible())
        qFatal("the phones' window does not open");
    return phones;
}

// Start pressed on loopback; the page's address as the window shows it.
QUrl startOnLoopback(PhonesWindow &phones)
{
    // Set before the click, so that Start has the loopback address to serve on, whatever networks
    // the machine has.
    phones.setAddresses({QStringLiteral("127.0.0.1")});
    auto *startStop = control<QPushButton>(phones, QStringLiteral("PhonesStartStop"));
    // One button is both Start and Stop, and its accessible name tells which it is now. Pressed
    // while the page is served, it would stop it, so callers must have stopped the page first.
    if (startStop->accessibleName() != QLatin1String("Start"))
        qFatal("the page is served already");
    startStop->click();
    return QUrl(control<QLineEdit>(phones, QStringLiteral("PhonesUrl"))->text());
}

// Sends one request and returns without waiting for the answer; the caller waits for whole(),
// closed() or events(). The page's path ends in a slash, so "events" gives /token/events and an
// empty text asks for the page itself. The caller owns the client and has to keep it for as long
// as the connection matters.
std::unique_ptr<RawClient> ask(const QUrl &url, const QString &what)
{
    auto client = std::make_unique<RawClient>();
    client->ask(QHostAddress(url.host()), quint16(url.port()), (url.path() + what).toUtf8());
    return client;
}

// Returns only once the first event is in. From then on a test can count: one event so far, two
// after the next change.
std::unique_ptr<RawClient> streaming(const QUrl &url)
{
    auto client = ask(url, QStringLiteral("events"));
    if (!waitFor([&client] { return !client->events().isEmpty(); }))
        qFatal("the stream has no first event");
    return client;
}

// What zbarimg reads in the picture, or why it cannot.
QString decoded(const QPixmap &code)
{
    // The folder goes, with the picture in it, when the function returns.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("code.png"));
    if (!code.save(file))
        return QStringLiteral("(not saved)");
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    // Also false when the program could not be started. The text returned then stands where the
    // address should be, so the caller's comparison fails and shows the reason.
    if (!zbar.waitForFinished(60'000))
        return QStringLiteral("(zbarimg, from zbar-tools, did not run: %1)")
            .arg(zbar.errorString());
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

// Builds on the window's own fresh game, so that it fits the catalogue the window was given. The
// count is set before the names, and players count from 1: names[0] goes to player 1.
GameModel namedGame(const Corvane &window, const QStringList &names)
{
    GameModel game = window.freshGame();
    setPlayerCount(game, int(names.size()));
    for (int i = 0; i < names.size(); ++i)
        setPlayerName(game, i + 1, names[i].toStdString());
    return game;
}

// Keeps the order of the snapshot, since the tests compare the whole list with the names as they
// were set.
QStringList namesOf(const QJsonObject &snapshot)
{
    QStringList names;
    for (const auto &player : snapshot[QLatin1String("players")].toArray())
        names << player[QLatin1String("name")].toString();
    return names;
}

} // namespace

class TestPhonesWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startAndStop_fromTheWindow();
    void windowClosed_thePageIsStillServed_untilStop();
    void changeInTheMainWindow_reachesEveryPhone();
    void newGameAndLoad_goOnServing_namesAsTyped_data();
    void newGameAndLoad_goOnServing_namesAsTyped();
    void everyStart_hasANewToken_andKeepsItsPort();
    void exit_endsEveryConnection();
    void noNetwork_saysSo_andTheKeysWalkTheWindow();

private:
    // Lives as long as the test object, so one settings folder serves all the tests.
    QTemporaryDir m_folder;
};

void TestPhonesWindow::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // The port is kept in settings of the test's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.path()));
    // Done once and not before each test, so a port kept by one test is still there for the next.
    // The environment has to be set first, or this would clear the settings of whoever runs the
    // tests.
    ProgramSettings().clear();
}

void TestPhonesWindow::startAndStop_fromTheWindow()
{
    Corvane window(shippedCatalogue());
    window.show();
    QAction *item = command(window, "ViewPhones");
    QVERIFY(item->isCheckable());
    PhonesWindow *phones = openPhones(window);
    // The check mark stands for the page being served, not for the window being open. A checkable
    // action flips its own mark when triggered, so opening the window has to leave it as it was.
    QVERIFY(!item->isChecked());
    auto *url = control<QLineEdit>(*phones, QStringLiteral("PhonesUrl"));
    auto *code = control<QLabel>(*phones, QStringLiteral("PhonesCode"));
    auto *count = control<QLabel>(*phones, QStringLiteral("PhonesCount"));
    QVERIFY(!url->isEnabled());

    // The address reads http, host, port, then the token between two slashes. 160 bits are 20
    // bytes, and in base64url at 6 bits a character they take 160 / 6, rounded up to 27
    // characters, without padding.
    const QUrl page = startOnLoopback(*phones);
    QVERIFY(item->isChecked());
    QCOMPARE(page.scheme(), QStringLiteral("http"));
    QCOMPARE(page.host(), QStringLiteral("127.0.0.1"));
    QVERIFY(page.port() > 0);
    // The token: 160 bits, URL-safe.
    QVERIFY2(
        QRegularExpression(QStringLiteral("^/[A-Za-z0-9_-]{27}/$")).match(page.path()).hasMatch(),
        qPrintable(page.path()));
    QVERIFY(url->isReadOnly() && url->isEnabled());
    // The code reads back as the address shown, and says it to a screen reader.
    QVERIFY(code->isVisible());
    // The picture is read by a separate program, so an error in drawing the code cannot cancel
    // itself out in reading it.
    QCOMPARE(decoded(code->pixmap()), url->text());
    QCOMPARE(code->accessibleDescription(), url->text());
    QCOMPARE(control<QPushButton>(*phones, QStringLiteral("PhonesStartStop"))->accessibleName(),
             QStringLiteral("Stop"));

    // Kept in a variable to the end of the test, so that Stop can be seen to end a connection that
    // only fetched the page, and not just the streams.
    const auto first = ask(page, {});
    QVERIFY(waitFor([&first] { return first->whole(); }));
    QCOMPARE(first->status(), 200);
    QVERIFY(first->body().startsWith("<!DOCTYPE html>"));
    // The count is of streams: the client that fetched the page does not add to it, so it says 1.
    const auto phone = streaming(page);
    QVERIFY(waitFor([count] { return count->text() == QLatin1String("Phones connected: 1"); }));

    control<QPushButton>(*phones, QStringLiteral("PhonesStartStop"))->click();
    // The window and the menu follow within the click, so they are checked at once. The clients
    // learn of the end through their sockets, which takes the event loop, hence the waiting
    // further down.
    QVERIFY(!item->isChecked());
    QVERIFY(!url->isEnabled());
    QVERIFY(!code->isVisible());
    QVERIFY(waitFor([&] { return phone->closed() && first->closed(); }));
    const auto after = ask(page, {});
    QVERIFY(waitFor([&after] { return after->closed(); }));
    // Refused means that nothing listens on the port any more; a server that accepted and then
    // hung up would give another error.
    QCOMPARE(after->socket().error(), QAbstractSocket::ConnectionRefusedError);
}

void TestPhonesWindow::windowClosed_thePageIsStillServed_untilStop()
{
    Corvane window(shippedCatalogue());
    window.show();
    PhonesWindow *phones = openPhones(window);
    const QUrl page = startOnLoopback(*phones);
    // The window must be the active one before the key is sent, so that Escape reaches it as it
    // would from the keyboard.
    phones->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(phones));
    QTest::keyClick(control(*phones, QStringLiteral("PhonesUrl")), Qt::Key_Escape);
    // Closing destroys the window and does not just hide it: the pointer must not be used from
    // here until openPhones() gives a new one.
    QVERIFY(waitFor([&window] { return !window.findChild<PhonesWindow *>(); }));
    QVERIFY(command(window, "ViewPhones")->isChecked());
    // Connects while no phones' window exists, so the serving cannot depend on the window.
    const auto phone = streaming(page);

    // Opened again, it shows the page served, and stops it.
    phones = openPhones(window);
    // The whole address is compared, token and port included: opening the window again must not
    // start the page anew.
    QCOMPARE(control<QLineEdit>(*phones, QStringLiteral("PhonesUrl"))->text(), page.toString());
    QVERIFY(waitFor([phones] {
        return control<QLabel>(*phones, QStringLiteral("PhonesCount"))->text()
            == QLatin1String("Phones connected: 1");
    }));
    control<QPushButton>(*phones, QStringLiteral("PhonesStartStop"))->click();
    QVERIFY(waitFor([&phone] { return phone->closed(); }));
    QVERIFY(!command(window, "ViewPhones")->isChecked());
}

void TestPhonesWindow::changeInTheMainWindow_reachesEveryPhone()
{
    Corvane window(shippedCatalogue());
    window.show();
    const QUrl page = startOnLoopback(*openPhones(window));
    std::vector<std::unique_ptr<RawClient>> phones;
    phones.reserve(6);
    // Each call waits for its first event, so all six stand at exactly one event before the change
    // is made.
    for (int i = 0; i < 6; ++i)
        phones.push_back(streaming(page));
    QCOMPARE(phones.front()->latest()[QLatin1String("inForce")].toString(),
             QStringLiteral("In force: no law or house rule"));
    QCOMPARE(phones.front()->latest()[QLatin1String("state")].toString(), QStringLiteral("setup"));

    command(window, "MenuLabour")->trigger();
    for (const auto &phone : phones) {
        // Two events are the one each phone began with and the one for the change.
        QVERIFY(waitFor([&phone] { return phone->events().size() == 2; }));
        const QJsonObject latest = phone->latest();
        QCOMPARE(latest[QLatin1String("inForce")].toString(),
                 QStringLiteral("In force: Labour Union"));
        QVERIFY(latest[QLatin1String("last")].toString().startsWith(QLatin1String("Last: ")));
        // Only a law changed, yet the event carries the players too: each event is a whole
        // snapshot and not a difference.
        QCOMPARE(latest[QLatin1String("players")].toArray().size(), window.game().PlayerCount);
    }
    // A phone that asks for the snapshot alone has the same.
    const auto json = ask(page, QStringLiteral("standings.json"));
    QVERIFY(waitFor([&json] { return json->whole(); }));
    // Parsed before they are compared, so spacing and the order of keys do not matter.
    QCOMPARE(QJsonDocument::fromJson(json->body()).object(), phones.front()->latest());
}

void TestPhonesWindow::newGameAndLoad_goOnServing_namesAsTyped_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::newRow("markup and quotes")
        << QStringList {QStringLiteral("<script>alert(1)</script>"), QStringLiteral("\"';--"),
                        QStringLiteral("Tom & Jerry</li><li>")};
    // The last name holds backslashes typed as such, not escapes. Decoded once too often, it would
    // come out as a letter A and a line break.
    QTest::newRow("UTF-8") << QStringList {QStringLiteral("Ærøskøbing"),
                                           QStringLiteral("Ünïcødé 漢字 😀"),
                                           QStringLiteral("\\u0041 \\n")};
}

void TestPhonesWindow::newGameAndLoad_goOnServing_namesAsTyped()
{
    QFETCH(QStringList, names);

    Corvane window(shippedCatalogue());
    window.show();
    const QUrl page = startOnLoopback(*openPhones(window));
    const auto phone = streaming(page);
    // As Load gives the session a game.
    window.session().replace(namedGame(window, names));
    // The first event held the game the window opened with; replacing the session's game sends the
    // second down the same stream.
    QVERIFY(waitFor([&phone] { return phone->events().size() == 2; }));
    QCOMPARE(namesOf(phone->latest()), names);
    // The page carries no name: it sets each as text from the snapshot.
    const auto html = ask(page, {});
    QVERIFY(waitFor([&html] { return html->whole(); }));
    for (const QString &name : names)
        QVERIFY(!html->body().contains(name.toUtf8()));

    // New Game: the same page goes on, with the fresh game.
    window.session().replace(window.freshGame());
    QVERIFY(waitFor([&phone] { return phone->events().size() == 3; }));
    QVERIFY(!phone->closed());
    // The number of players is asked of a fresh game, as the three names set above must no longer
    // count.
    QCOMPARE(namesOf(phone->latest()).size(), window.freshGame().PlayerCount);
    QVERIFY(command(window, "ViewPhones")->isChecked());
}

void TestPhonesWindow::everyStart_hasANewToken_andKeepsItsPort()
{
    Corvane window(shippedCatalogue());
    window.show();
    PhonesWindow *phones = openPhones(window);
    auto *startStop = control<QPushButton>(*phones, QStringLiteral("PhonesStartStop"));
    const QUrl first = startOnLoopback(*phones);
    // Start writes the port it got to the settings, where the next Start looks for it.
    QCOMPARE(ProgramSettings().value(QLatin1String(PhonesControl::PortKey)).toInt(), first.port());
    startStop->click();
    const QUrl second = startOnLoopback(*phones);
    QCOMPARE(second.port(), first.port());
    QVERIFY(second.path() != first.path());
    // The port is the same, so the old address still reaches a server: it is answered with 403 and
    // not refused, because its token is no longer the right one.
    const auto old = ask(first, {});
    QVERIFY(waitFor([&old] { return old->whole(); }));
    QCOMPARE(old->status(), 403);
    // Stopped first, because the port has to be free before the other server can take it.
    startStop->click();

    // Its port taken by another program: another port, kept from now on.
    QTcpServer other;
    // Held until the test ends, so the Start that follows cannot have the port it kept.
    QVERIFY(other.listen(QHostAddress::LocalHost, quint16(first.port())));
    const QUrl third = startOnLoopback(*phones);
    QVERIFY(third.port() > 0 && third.port() != first.port());
    QCOMPARE(ProgramSettings().value(QLatin1String(PhonesControl::PortKey)).toInt(), third.port());
    const auto served = ask(third, {});
    QVERIFY(waitFor([&served] { return served->whole(); }));
    QCOMPARE(served->status(), 200);
}

void TestPhonesWindow::exit_endsEveryConnection()
{
    // Held by pointer so that the test can destroy the main window while the phone is still
    // connected.
    auto window = std::make_unique<Corvane>(shippedCatalogue());
    window->show();
    const QUrl page = startOnLoopback(*openPhones(*window));
    const auto phone = streaming(page);
    // Stop is not pressed: destroying the main window alone has to end the serving.
    window.reset();
    QVERIFY(waitFor([&phone] { return phone->closed(); }));
    const auto after = ask(page, {});
    QVERIFY(waitFor([&after] { return after->closed(); }));
    QCOMPARE(after->socket().error(), QAbstractSocket::ConnectionRefusedError);
}

void TestPhonesWindow::noNetwork_saysSo_andTheKeysWalkTheWindow()
{
    Corvane window(shippedCatalogue());
    window.show();
    PhonesWindow *phones = openPhones(window);
    auto *startStop = control<QPushButton>(*phones, QStringLiteral("PhonesStartStop"));
    // An empty list stands for a machine without a network: the notice takes the place of the
    // address choice, and Start cannot be pressed.
    phones->setAddresses({});
    QVERIFY(control(*phones, QStringLiteral("PhonesNoNetwork"))->isVisible());
    QVERIFY(!control(*phones, QStringLiteral("PhonesAddress"))->isVisible());
    QVERIFY(!startStop->isEnabled());

    // Both addresses come from ranges reserved for documentation. Start is not pressed in this
    // test, so neither has to exist on the machine.
    phones->setAddresses({QStringLiteral("192.0.2.5"), QStringLiteral("2001:db8::5")});
    QVERIFY(!control(*phones, QStringLiteral("PhonesNoNetwork"))->isVisible());
    QVERIFY(startStop->isEnabled());
    // Tab goes from the address to Start, to the page's address and to Copy.
    QStringList order;
    QWidget *at = control(*phones, QStringLiteral("PhonesAddress"));
    for (int n = 0; n < 4; ++n, at = at->nextInFocusChain()) {
        // The focus chain also holds widgets that take no focus, which Tab passes over, so they
        // are skipped here. Only the policy is asked, not whether the widget is enabled: the
        // page's address counts although it is disabled until Start.
        while (at->focusPolicy() == Qt::NoFocus)
            at = at->nextInFocusChain();
        order << at->objectName();
    }
    QCOMPARE(order,
             (QStringList {QStringLiteral("PhonesAddress"), QStringLiteral("PhonesStartStop"),
                           QStringLiteral("PhonesUrl"), QStringLiteral("PhonesCopy")}));
    // The QR code is no stop for Tab but needs a name for a screen reader all the same. The object
    // name is the message on failure, to tell which control has none.
    for (const char *name :
         {"PhonesAddress", "PhonesStartStop", "PhonesUrl", "PhonesCopy", "PhonesCode"})
        QVERIFY2(!control(*phones, QLatin1String(name))->accessibleName().isEmpty(), name);
}

QTEST_MAIN(TestPhonesWindow)
#include "tst_phoneswindow.moc"
