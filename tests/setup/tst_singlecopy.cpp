// One running copy: a second process is refused with the message, and the lock
// of a copy killed without cleaning up does not block the next start.
//
// The other copy is this test program itself, started with "--hold <lock>": it
// takes the lock, says so on its standard output and waits to be killed.

#include "setup/singlecopy.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstring>

class TestSingleCopy : public QObject
{
    Q_OBJECT

private:
    // Starts the holding copy and waits until it holds the lock.
    static bool startHolder(QProcess &holder, const QString &lockPath)
    {
        holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), lockPath});
        if (!holder.waitForReadyRead(10000))
            return false;
        return holder.readAll().trimmed() == "held";
    }

    static void kill(QProcess &holder)
    {
        holder.kill(); // SIGKILL: the lock file stays behind
        holder.waitForFinished(); // reaped: a zombie would still count as running
    }

private slots:
    void secondCopy_isRefusedWithTheMessage();
    void killedCopy_doesNotBlockTheNextStart();
    void lockThatCannotBeMade_letsTheProgramStart();
};

void TestSingleCopy::secondCopy_isRefusedWithTheMessage()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.lock"));
    QProcess holder;
    QVERIFY(startHolder(holder, path));

    QString text;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::Critical;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        text = box->text();
        icon = box->icon();
        for (QAbstractButton *button : box->buttons())
            buttons << button->text().remove(QLatin1Char('&'));
        box->button(QMessageBox::Ok)->click();
    });
    SingleCopy second(path);
    QVERIFY(!claimOnlyCopy(second));
    QCOMPARE(text, QStringLiteral("KOR is already running!"));
    QCOMPARE(buttons, QStringList {QStringLiteral("OK")});
    QCOMPARE(icon, QMessageBox::NoIcon);

    // The first copy is unaffected: it still holds the lock.
    QCOMPARE(SingleCopy(path).acquire(), SingleCopy::Outcome::AlreadyRunning);
    kill(holder);
}

void TestSingleCopy::killedCopy_doesNotBlockTheNextStart()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.lock"));
    QProcess holder;
    QVERIFY(startHolder(holder, path));
    kill(holder);
    QVERIFY(QFile::exists(path));

    SingleCopy next(path);
    QVERIFY(claimOnlyCopy(next)); // no message box: it would block here
    // And while it runs, it is the one that blocks the others.
    QCOMPARE(SingleCopy(path).acquire(), SingleCopy::Outcome::AlreadyRunning);
}

void TestSingleCopy::lockThatCannotBeMade_letsTheProgramStart()
{
    SingleCopy lock(QStringLiteral("/nonexistent-folder/quellar-manager.lock"));
    QCOMPARE(lock.acquire(), SingleCopy::Outcome::Unchecked);
    QVERIFY(claimOnlyCopy(lock));
}

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--hold") == 0) {
        QCoreApplication app(argc, argv);
        SingleCopy lock(QString::fromLocal8Bit(argv[2]));
        const bool held = lock.acquire() == SingleCopy::Outcome::OnlyCopy;
        std::puts(held ? "held" : "refused");
        std::fflush(stdout);
        return held ? QCoreApplication::exec() : 1;
    }
    QApplication app(argc, argv);
    TestSingleCopy test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singlecopy.moc"
