// SPDX-License-Identifier: GPL-3.0-or-later
// The ranking on a high-density desktop (this suite runs at device pixel ratios
// 1.5 and 2): the names are drawn in the scalable face standing in for the
// bitmap face, which is wider, and a long one still ends in "..." before the
// dotted rule between the names and the resources.

#include "findcontrol.h"
#include "mainwindow/rankingpanel.h"
#include "model/gamecommands.h"
#include "model/statistics.h"
#include "widgets/designfonts.h"
#include "widgets/designlabel.h"

#include <QFontDatabase>
#include <QtTest>

namespace {

constexpr int RuleLeft = 80; // the dotted rule between the names and the resources (Line16)

} // namespace

class TestRankingPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void longName_endsBeforeTheRule_data();
    void longName_endsBeforeTheRule();
};

void TestRankingPanel::initTestCase()
{
    DesignFonts::load();
    QVERIFY2(qApp->devicePixelRatio() > 1, "the suite runs on a high-density desktop");
}

void TestRankingPanel::longName_endsBeforeTheRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("italic"); // a Letnev player without an agreement
    QTest::addColumn<bool>("fits"); // short enough to be drawn whole in any face
    QTest::newRow("short name") << "Chen" << false << true;
    QTest::newRow("name as wide as the column") << "Bartholomew" << false << false;
    QTest::newRow("name as wide as the column, italic") << "Bartholomew" << true << false;
    QTest::newRow("wide letters") << "WWWWWWWWWWWW" << false << false;
    QTest::newRow("wide letters, italic") << "WWWWWWWWWWWW" << true << false;
    QTest::newRow("name ending in a tall letter") << "Maximilianel" << false << false;
    QTest::newRow("two words") << "Anna Katharina" << true << false;
}

void TestRankingPanel::longName_endsBeforeTheRule()
{
    QFETCH(QString, name);
    QFETCH(bool, italic);
    QFETCH(bool, fits);

    GameModel game = startState({});
    setPlayerCount(game, GameModel::MaxPlayers);
    for (int i = 1; i <= GameModel::MaxPlayers; ++i)
        setPlayerName(game, i, name.toStdString());
    if (italic) {
        for (int i = 1; i <= GameModel::MaxPlayers; ++i)
            chooseRace(game, i, "Letnev");
    }
    startPlay(game);
    RankingPanel panel;
    panel.showGame(game, computeStatistics(game), false);

    for (int rank = 1; rank <= GameModel::MaxPlayers; ++rank) {
        const auto *row = control<DesignLabel>(panel, "PolPlay", rank);
        QCOMPARE(row->text(), name);
        QCOMPARE(row->font().italic(), italic);
        const QFontInfo face(row->font());
        QVERIFY2(QFontDatabase::isSmoothlyScalable(face.family(), face.styleName()),
                 qPrintable(face.family()));

        const QString shown = row->shownText();
        if (fits)
            QCOMPARE(shown, name);
        else if (shown != name)
            QVERIFY2(shown.endsWith(QLatin1String("...")), qPrintable(shown));
        // Where the ink of the text lies in the panel, letters reaching past
        // their advance included; a pixel stays clear before the rule.
        const QRect ink = row->fontMetrics().boundingRect(shown).translated(
            row->x() + row->contentsRect().left(), 0);
        QVERIFY2(ink.right() < RuleLeft - 1,
                 qPrintable(QStringLiteral("rank %1: \"%2\" reaches x = %3, the rule is at %4")
                                .arg(rank)
                                .arg(shown)
                                .arg(ink.right())
                                .arg(RuleLeft)));
    }
}

QTEST_MAIN(TestRankingPanel)
#include "tst_rankingpanel.moc"
