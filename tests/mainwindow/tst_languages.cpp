// SPDX-License-Identifier: GPL-3.0-or-later
// The program in German and French: each translation is whole and keeps every
// place holder, the menus' Alt letters stay unique, no text of the main window is
// cut where its label stands, a game kept in one language is the same game in
// another, English looks exactly as it does without a translation, and the
// program started in a German or French locale speaks it.

#include "controls.h"
#include "everywindow.h"
#include "mainwindow/corvane.h"
#include "model/savedgame.h"
#include "model/statistics.h"
#include "session/gamesession.h"
#include "setup/qttranslations.h"
#include "table/programsettings.h"
#include "testcatalogue.h"
#include "widgets/designlabel.h"

#include <QAbstractButton>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

const QStringList Languages {QStringLiteral("de"), QStringLiteral("fr")};

QString tsFile(const QString &language)
{
    return QStringLiteral(QM_SOURCE_DIR "/translations/quellar-manager_%1.ts").arg(language);
}

// The program's and Qt's translations for `language` while it lives.
class Speaking
{
public:
    explicit Speaking(const QString &language)
    {
        if (!m_own.load(QStringLiteral(":/i18n/quellar-manager_%1.qm").arg(language)))
            qFatal("the program has no translation for %s", qPrintable(language));
        QCoreApplication::installTranslator(&m_own);
        if (m_qt.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&m_qt);
    }
    ~Speaking()
    {
        QCoreApplication::removeTranslator(&m_qt);
        QCoreApplication::removeTranslator(&m_own);
    }
    Speaking(const Speaking &) = delete;
    Speaking &operator=(const Speaking &) = delete;

private:
    QTranslator m_own;
    QTranslator m_qt;
};

// The place holders of a text, each once, in order: "%1", "%2", "%n".
QStringList placeHolders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(?:[1-9]|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &m : marker.globalMatch(text))
        found << m.captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

std::unique_ptr<Corvane> mainWindow(int players, bool inPlay)
{
    auto window = std::make_unique<Corvane>(testCatalogue(20));
    choosePlayers(*window, players);
    if (inPlay)
        QTest::mouseClick(control(*window, QStringLiteral("StartGameButton")), Qt::LeftButton);
    window->show();
    return window;
}

// The labels and buttons of the window whose text does not fit where it is
// drawn, by their names: cut at the label's edge, or shortened with "...".
QStringList cutTexts(const QWidget &window)
{
    QStringList cut;
    for (const DesignLabel *label : window.findChildren<DesignLabel *>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty())
            continue;
        if (label->elidesLongText()) {
            if (label->shownText() != label->text())
                cut << QStringLiteral("%1 \"%2\"").arg(label->objectName(), label->text());
            continue;
        }
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needs = metrics.boundingRect(room, flags, label->text());
        if (needs.width() > room.width() || needs.height() > room.height())
            cut << QStringLiteral("%1 \"%2\"").arg(label->objectName(), label->text());
    }
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(&window) || button->text().isEmpty())
            continue;
        const QFontMetrics metrics(button->font());
        const QString text = QString(button->text()).remove(u'&');
        // A push button's frame takes a few pixels each side.
        if (metrics.horizontalAdvance(text) + 6 > button->width())
            cut << QStringLiteral("%1 \"%2\"").arg(button->objectName(), button->text());
    }
    cut.sort();
    return cut;
}

// The figures a saved game holds, each player's and the game's.
QStringList figures(const GameModel &game)
{
    const Statistics stats = computeStatistics(game);
    QStringList all;
    for (int p = 1; p <= game.PlayerCount; ++p) {
        const PlayerFigures &shown = stats.Player[static_cast<std::size_t>(p)];
        all << QStringLiteral("%1: %2 %3 %4 %5 %6 %7 %8 %9")
                   .arg(p)
                   .arg(shown.Resources)
                   .arg(shown.Influence)
                   .arg(shown.Planets)
                   .arg(shown.Credits)
                   .arg(shown.RedTech)
                   .arg(shown.BlueTech)
                   .arg(shown.GreenTech)
                   .arg(shown.YellowTech);
    }
    all << QString::number(stats.AgreementCount);
    return all;
}

QImage look(QWidget &window)
{
    return window.grab().toImage();
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void everyTranslationIsFinished_data();
    void everyTranslationIsFinished();
    void menuLetters_stayUnique_data();
    void menuLetters_stayUnique();
    void mainWindowTexts_fit_data();
    void mainWindowTexts_fit();
    void dialogTexts_fit_data();
    void dialogTexts_fit();
    void gameKeptInOneLanguage_isTheSameInAnother();
    void fileReasons_speakTheLanguage();
    void englishTranslation_changesNoPixel();
    void languageMenu_keepsTheChoiceForTheNextStart();
    void programStartedInALocale_speaksIt_data();
    void programStartedInALocale_speaksIt();
};

void TestLanguages::everyTranslationIsFinished_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Languages + QStringList {QStringLiteral("en")})
        QTest::newRow(qPrintable(language)) << language;
}

// No entry unfinished, vanished or obsolete; every form of a text keeps the
// place holders of its source; English holds the plural forms alone.
void TestLanguages::everyTranslationIsFinished()
{
    QFETCH(QString, language);
    QFile file(tsFile(language));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QXmlStreamReader ts(&file);
    int messages = 0;
    QString source;
    bool plural = false;
    QStringList forms;
    while (!ts.atEnd()) {
        ts.readNext();
        if (ts.isEndElement() && ts.name() == QLatin1String("message")) {
            ++messages;
            QVERIFY2(language != QLatin1String("en") || plural, qPrintable(source));
            QCOMPARE(forms.size(), plural ? 2 : 1); // one and many, in each of the three
            for (const QString &form : std::as_const(forms)) {
                QVERIFY2(!form.isEmpty(), qPrintable(source));
                QVERIFY2(
                    placeHolders(form) == placeHolders(source),
                    qPrintable(QStringLiteral("%1: \"%2\" as \"%3\"").arg(language, source, form)));
            }
            continue;
        }
        if (!ts.isStartElement())
            continue;
        if (ts.name() == QLatin1String("TS")) {
            QCOMPARE(ts.attributes().value(QStringLiteral("language")).toString(), language);
        } else if (ts.name() == QLatin1String("message")) {
            plural = ts.attributes().value(QStringLiteral("numerus")) == QLatin1String("yes");
            forms.clear();
        } else if (ts.name() == QLatin1String("source")) {
            source = ts.readElementText();
        } else if (ts.name() == QLatin1String("translation")) {
            const QString type = ts.attributes().value(QStringLiteral("type")).toString();
            QVERIFY2(type.isEmpty(),
                     qPrintable(QStringLiteral("%1: \"%2\" is %3").arg(language, source, type)));
            if (!plural)
                forms << ts.readElementText();
        } else if (ts.name() == QLatin1String("numerusform")) {
            forms << ts.readElementText();
        }
    }
    QVERIFY2(!ts.hasError(), qPrintable(ts.errorString()));
    QVERIFY(messages > 0);
}

void TestLanguages::menuLetters_stayUnique_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const QString &language : Languages)
        QTest::newRow(qPrintable(language)) << language;
}

// Alt and a letter reaches one entry of the bar, and within a menu one item.
void TestLanguages::menuLetters_stayUnique()
{
    QFETCH(QString, language);
    std::unique_ptr<Speaking> speaking;
    if (!language.isEmpty())
        speaking = std::make_unique<Speaking>(language);
    const auto window = mainWindow(6, false);
    const auto lettersOf = [](const QList<QAction *> &actions) {
        QStringList letters;
        for (const QAction *action : actions) {
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            if (!key.isEmpty())
                letters << key.toString();
        }
        return letters;
    };
    auto *bar = window->findChild<QMenuBar *>();
    QVERIFY(bar);
    QList<QList<QAction *>> groups {bar->actions()};
    for (const QMenu *menu : bar->findChildren<QMenu *>())
        groups << menu->actions();
    for (const QList<QAction *> &group : groups) {
        QStringList letters = lettersOf(group);
        const qsizetype all = letters.size();
        letters.removeDuplicates();
        QVERIFY2(letters.size() == all, qPrintable(lettersOf(group).join(u' ')));
    }
}

void TestLanguages::mainWindowTexts_fit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("players");
    QTest::addColumn<bool>("inPlay");
    for (const QString &language : Languages) {
        for (const int players : {2, 6, 10}) {
            for (const bool inPlay : {false, true})
                QTest::addRow("%s, %d players%s", qPrintable(language), players,
                              inPlay ? ", in play" : "")
                    << language << players << inPlay;
        }
    }
}

// Each label keeps its place and size in every language: a translation that did
// not fit would be cut at the label's edge.
void TestLanguages::mainWindowTexts_fit()
{
    QFETCH(QString, language);
    QFETCH(int, players);
    QFETCH(bool, inPlay);
    // What the English design itself leaves cut (none today) is no fault of a
    // translation.
    const QStringList english = cutTexts(*mainWindow(players, inPlay));
    const Speaking speaking(language);
    const auto window = mainWindow(players, inPlay);
    QStringList cut = cutTexts(*window);
    for (const QString &name : english)
        cut.removeAll(name);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

void TestLanguages::dialogTexts_fit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("which");
    for (const QString &language : Languages) {
        for (const QString &which : everyWindow()) {
            if (!which.startsWith(QLatin1String("main window")))
                QTest::addRow("%s, %s", qPrintable(language), qPrintable(which))
                    << language << which;
        }
    }
}

// The dialogs keep their designed sizes too: no translated text is cut there.
void TestLanguages::dialogTexts_fit()
{
    QFETCH(QString, language);
    QFETCH(QString, which);
    const auto shown = [&which] {
        std::unique_ptr<QWidget> window = openWindow(which);
        window->show();
        return window;
    };
    const QStringList english = cutTexts(*shown());
    const Speaking speaking(language);
    QStringList cut = cutTexts(*shown());
    for (const QString &name : english)
        cut.removeAll(name);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

// A game saved in German names its steps in German, and loads in French with
// every figure and step as it was; the saved game's keys are the same in each.
void TestLanguages::gameKeptInOneLanguage_isTheSameInAnother()
{
    QByteArray saved;
    QStringList madeFigures;
    std::vector<std::string> madeSteps;
    {
        const Speaking german(QStringLiteral("de"));
        const auto window = mainWindow(3, true);
        QTest::mouseClick(control(*window, QStringLiteral("AddTAbutton")), Qt::LeftButton);
        QTest::mouseClick(control(*window, "TradePlayer", 1), Qt::LeftButton);
        QTest::mouseClick(control(*window, "TradePlayer", 2), Qt::LeftButton);
        QCOMPARE(agreementsInPlay(window->game()), 1);
        saved = window->session().savedGame();
        madeFigures = figures(window->game());
        for (const HistoryStep *step : window->session().steps())
            madeSteps.push_back(step->Name);
    }
    QVERIFY(!madeSteps.empty());
    QVERIFY2(QString::fromStdString(madeSteps.back()).startsWith(QStringLiteral("Handelsabkommen")),
             madeSteps.back().c_str());

    const Speaking french(QStringLiteral("fr"));
    const auto window = mainWindow(2, false);
    const SavedGameResult loaded = loadGame(saved, window->session().startState());
    QVERIFY2(loaded.game, loaded.error.c_str());
    QCOMPARE(figures(*loaded.game), madeFigures);
    std::vector<std::string> loadedSteps;
    std::vector<const HistoryStep *> steps;
    for (const HistoryStep &step : loaded.history) {
        loadedSteps.push_back(step.Name);
        steps.push_back(&step);
    }
    QCOMPARE(loadedSteps, madeSteps);
    // Saved again in French, it is the same file to the byte.
    QCOMPARE(saveGame(*loaded.game, steps, loaded.done), saved);
}

// What is wrong with a file is said in the user's language too, with what the
// file holds as it is.
void TestLanguages::fileReasons_speakTheLanguage()
{
    const Speaking german(QStringLiteral("de"));
    const GameModel fresh;
    QCOMPARE(QString::fromStdString(loadGame(QByteArray(), fresh).error),
             QStringLiteral("die Datei ist leer"));
    const SavedGameResult notGame = loadGame(R"({"program": "Other", "format": 2})", fresh);
    QVERIFY2(
        QString::fromStdString(notGame.error).contains(QStringLiteral("kein gespeichertes Spiel")),
        notGame.error.c_str());
}

// English is the program's own language: its translation holds the plurals and
// nothing else, so the window looks exactly as with no translation at all.
void TestLanguages::englishTranslation_changesNoPixel()
{
    for (const bool inPlay : {false, true}) {
        const QImage bare = look(*mainWindow(10, inPlay));
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/quellar-manager_en.qm")));
        QCoreApplication::installTranslator(&english);
        const QImage translated = look(*mainWindow(10, inPlay));
        QCoreApplication::removeTranslator(&english);
        QVERIFY(!bare.isNull());
        QVERIFY(bare == translated);
    }
}

// The menu shows the choice kept, keeps a new one and says when it applies.
void TestLanguages::languageMenu_keepsTheChoiceForTheNextStart()
{
    QTemporaryDir config;
    QVERIFY(config.isValid());
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const auto restore = qScopeGuard([&before] { qputenv("XDG_CONFIG_HOME", before); });
    {
        const auto window = mainWindow(2, false);
        const auto *system = window->findChild<QAction *>(QStringLiteral("LanguageSystem"));
        auto *german = window->findChild<QAction *>(QStringLiteral("LanguageGerman"));
        QVERIFY(system && german);
        QVERIFY(system->isChecked());
        german->trigger();
        QVERIFY(german->isChecked() && !system->isChecked());
        QTRY_VERIFY(window->findChild<QMessageBox *>(QStringLiteral("LanguageNextStart")));
        QCOMPARE(ProgramSettings().value(LanguageKey).toString(), QStringLiteral("de"));
    }
    const auto again = mainWindow(2, false);
    QVERIFY(again->findChild<QAction *>(QStringLiteral("LanguageGerman"))->isChecked());
}

void TestLanguages::programStartedInALocale_speaksIt_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("chosen"); // Options > Language, as the settings keep it
    QTest::addColumn<QString>("said");
    const QString german = QStringLiteral("Führt Buch über eine Partie Quellar");
    const QString french = QStringLiteral("Tient les comptes d'une partie de Quellar");
    const QString english = QStringLiteral("Keeps the books of a game of Quellar");
    QTest::newRow("German") << "de_DE.UTF-8" << QString() << german;
    QTest::newRow("French") << "fr_FR.UTF-8" << QString() << french;
    QTest::newRow("Austrian German") << "de_AT.UTF-8" << QString() << german;
    QTest::newRow("Spanish: English") << "es_ES.UTF-8" << QString() << english;
    QTest::newRow("C: English") << "C" << QString() << english;
    QTest::newRow("as the system") << "fr_FR.UTF-8"
                                   << "system" << french;
    QTest::newRow("French chosen in German") << "de_DE.UTF-8"
                                             << "fr" << french;
    QTest::newRow("English chosen in French") << "fr_FR.UTF-8"
                                              << "en" << english;
    QTest::newRow("an unknown choice") << "de_DE.UTF-8"
                                       << "xx" << german;
}

// The settings' choice decides, and the locale while they hold none: the help
// the program prints is in that language, or English.
void TestLanguages::programStartedInALocale_speaksIt()
{
    QFETCH(QString, locale);
    QFETCH(QString, chosen);
    QFETCH(QString, said);
    QTemporaryDir config;
    QVERIFY(config.isValid());
    if (!chosen.isEmpty()) {
        QVERIFY(QDir(config.path()).mkpath(QStringLiteral("quellar-manager")));
        QFile settings(config.filePath(QStringLiteral("quellar-manager/quellar-manager.conf")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[General]\nlanguage=" + chosen.toUtf8() + '\n');
    }
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.remove(QStringLiteral("LANGUAGE"));
    env.insert(QStringLiteral("LANG"), locale);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QM_PROGRAM), {QStringLiteral("--help")});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    const QString help = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(help.contains(said), qPrintable(help));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
