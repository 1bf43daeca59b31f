// SPDX-License-Identifier: GPL-3.0-or-later
// Where the charts' plugin beside the program is missing or refused, Score
// Charts and Print Standings tell the user why in a message, and the program
// goes on; with the program's plugin there the window opens. Each case runs
// the main window (chartsasked.cpp) copied into a folder of its own, beside
// the plugin file of the case, where the program looks for it.

#include "model/programversion.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestChartsMissing : public QObject
{
    Q_OBJECT

private slots:
    void askedFor_showsWhatTheUserSees_data();
    void askedFor_showsWhatTheUserSees();
};

void TestChartsMissing::askedFor_showsWhatTheUserSees_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("plugin"); // the file put beside the program; "" for none
    QTest::addColumn<QString>("shown");

    const QString fakes = QStringLiteral(QM_FAKE_CHARTS_DIR "/%1/libquellar-charts.so");
    const QString refused = QStringLiteral("ChartsMissing: The score charts cannot be shown: "
                                           "libquellar-charts.so %1.");
    QTest::newRow("Score Charts, no plugin")
        << QStringLiteral("ViewCharts") << QString()
        << refused.arg(QStringLiteral("is not installed beside the program"));
    QTest::newRow("Print Standings, no plugin")
        << QStringLiteral("PrintStandings") << QString()
        << refused.arg(QStringLiteral("is not installed beside the program"));
    QTest::newRow("Score Charts, the library before the plugin")
        << QStringLiteral("ViewCharts") << fakes.arg(QStringLiteral("oldentry"))
        << refused.arg(QStringLiteral("is not a plugin of this program"));
    QTest::newRow("Print Standings, an older interface")
        << QStringLiteral("PrintStandings") << fakes.arg(QStringLiteral("otherinterface"))
        << refused.arg(QStringLiteral("is from another version of the program: it offers "
                                      "org.example.quellarmanager.TableCharts/0 of version %1, "
                                      "this version needs "
                                      "org.example.quellarmanager.TableCharts/2 of version %1")
                           .arg(QLatin1String(ProgramVersion)));
    QTest::newRow("Score Charts, the program's plugin")
        << QStringLiteral("ViewCharts") << QStringLiteral(QM_CHARTS_PLUGIN)
        << QStringLiteral("ScoreCharts");
    QTest::newRow("Print Standings, the program's plugin")
        << QStringLiteral("PrintStandings") << QStringLiteral(QM_CHARTS_PLUGIN)
        << QStringLiteral("PrintStandingsDialog");
}

void TestChartsMissing::askedFor_showsWhatTheUserSees()
{
    QFETCH(QString, action);
    QFETCH(QString, plugin);
    QFETCH(QString, shown);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("chartsasked"));
    QVERIFY(QFile::copy(QStringLiteral(QM_CHARTS_ASKED), program));
    if (!plugin.isEmpty())
        QVERIFY(QFile::copy(plugin, folder.filePath(QStringLiteral("libquellar-charts.so"))));

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.insert(QLatin1String(name), folder.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    run.setProcessEnvironment(environment);
    run.start(program, {action});
    QVERIFY2(run.waitForFinished(120000), qPrintable(run.errorString()));
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
             run.readAllStandardError().constData());
    QCOMPARE(QString::fromUtf8(run.readAllStandardOutput()).trimmed(), shown);
}

QTEST_GUILESS_MAIN(TestChartsMissing)
#include "tst_chartsmissing.moc"
