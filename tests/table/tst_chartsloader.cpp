// SPDX-License-Identifier: GPL-3.0-or-later
// The charts' loader: a plugin file that is missing, not a plugin, made for
// another version of the program or not offering the charts is refused with
// the reason in one line, before any of its code runs; the program's own
// plugin loads and draws in the program's look.

#include "model/gamecommands.h"
#include "model/programversion.h"
#include "table/chartsloader.h"
#include "table/programlook.h"
#include "table/tablecharts.h"

#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLineSeries>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString PluginFile = QStringLiteral("libquellar-charts.so");

QString fake(const char *name)
{
    return QStringLiteral(QM_FAKE_CHARTS_DIR "/%1/").arg(QLatin1String(name)) + PluginFile;
}

QString anotherVersion(const QString &offered, const QString &version)
{
    return PluginFile
        + QStringLiteral(" is from another version of the program: it offers %1 of version %2, "
                         "this version needs %3 of version %4")
              .arg(offered, version, QLatin1String(TableCharts_iid), QLatin1String(ProgramVersion));
}

} // namespace

class TestChartsLoader : public QObject
{
    Q_OBJECT

private slots:
    void refusedFile_saysWhy_data();
    void refusedFile_saysWhy();
    void programsPlugin_drawsInTheProgramsLook();
};

void TestChartsLoader::refusedFile_saysWhy_data()
{
    QTest::addColumn<QString>("path"); // "" for a file of the test's own
    QTest::addColumn<QByteArray>("written"); // what that file holds; none: missing
    QTest::addColumn<QString>("why");

    const QString notPlugin = PluginFile + QStringLiteral(" is not a plugin of this program");
    QTest::newRow("missing") << QString() << QByteArray()
                             << PluginFile + QStringLiteral(" is not installed beside the program");
    QTest::newRow("a text file") << QString() << QByteArray("not a library\n") << notPlugin;
    QTest::newRow("an empty file") << QString() << QByteArray("") << notPlugin;
    QTest::newRow("the library before the plugin") << fake("oldentry") << QByteArray() << notPlugin;
    QTest::newRow("an older interface")
        << fake("otherinterface") << QByteArray()
        << anotherVersion(QStringLiteral("org.example.quellarmanager.TableCharts/0"),
                          QLatin1String(ProgramVersion));
    QTest::newRow("another version of the program")
        << fake("otherversion") << QByteArray()
        << anotherVersion(QLatin1String(TableCharts_iid), QStringLiteral("1.9.0"));
    QTest::newRow("the interface named, not offered")
        << fake("nocharts") << QByteArray()
        << PluginFile + QStringLiteral(" does not offer the charts");
}

void TestChartsLoader::refusedFile_saysWhy()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, written);
    QFETCH(QString, why);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (path.isEmpty()) {
        path = folder.filePath(PluginFile);
        if (!written.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(written), written.size());
        }
    } else {
        QVERIFY2(QFile::exists(path), qPrintable(path));
    }
    QString said;
    QCOMPARE(loadTableCharts(path, &said), nullptr);
    QCOMPARE(said, why);
}

// The program's plugin loads; its window has the program's font, and its lines
// the players' colours as the program shows them.
void TestChartsLoader::programsPlugin_drawsInTheProgramsLook()
{
    QString why;
    TableCharts *charts = loadTableCharts(QStringLiteral(QM_CHARTS_PLUGIN), &why);
    QVERIFY2(charts, qPrintable(why));
    QCOMPARE(why, QString());

    GameModel game = startState({});
    setPlayerCount(game, 3);
    setPlayerColours(game, 2, Colour::buttonFace(), Colour::windowText());
    startPlay(game);
    const std::unique_ptr<ScoreChartsWindow> window(charts->scoreCharts(
        [&game] {
            GameHistory history;
            history.game = &game;
            return history;
        },
        nullptr));
    QCOMPARE(window->objectName(), QStringLiteral("ScoreCharts"));
    QCOMPARE(window->font(), programLook().arial(false, 9));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    auto *view = window->findChild<QChartView *>(QStringLiteral("ScoreChart"));
    QVERIFY(view);
    // The lines the legend names, one per player.
    QList<QAbstractSeries *> lines;
    for (QAbstractSeries *series : view->chart()->series()) {
        if (!series->name().isEmpty())
            lines << series;
    }
    QCOMPARE(lines.size(), qsizetype {3});
    for (int p = 1; p <= 3; ++p) {
        auto *line = qobject_cast<QLineSeries *>(lines.at(p - 1));
        QVERIFY(line);
        QCOMPARE(line->pen().color(),
                 programLook().shown(game.Setup[static_cast<std::size_t>(p)].NameBack));
    }
}

QTEST_MAIN(TestChartsLoader)
#include "tst_chartsloader.moc"
