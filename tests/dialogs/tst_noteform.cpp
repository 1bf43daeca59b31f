// SPDX-License-Identifier: GPL-3.0-or-later
// The notes window: its text lasts from one opening to the next, and every
// change the user makes reaches the game at once.

#include "dialogs/noteform.h"
#include "dialogtest.h"
#include "model/savedgame.h"
#include "widgets/windowdesign.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTextBlock>
#include <QtTest>

namespace {

// Takes a const form but hands back a mutable edit, so the tests can type into the box that the
// form owns.
QPlainTextEdit *box(const NoteForm &notes)
{
    return control<QPlainTextEdit>(notes, QStringLiteral("Aant"));
}

// The main window's side: the game's copy of the notes, and the command that
// opens the window.
struct Game
{
    QString notesText;
    // Goes null by itself once the window is destroyed, which is what closeNotes() waits for.
    QPointer<NoteForm> window;
    // Counts the windows constructed, so a test can tell a new window from an old one raised
    // again.
    int built = 0;

    // The lambda runs only when a new window is needed. It seeds the window from notesText, and
    // the connection copies each change back, so the text outlives the window.
    NoteForm *openNotes()
    {
        return WindowDesign::showOnce(window, [this] {
            ++built;
            auto *notes = new NoteForm(notesText);
            // The window is the context object, so the connection ends with it. The lambda holds
            // this Game, which therefore has to outlive the window.
            QObject::connect(notes, &NoteForm::notesChanged, notes,
                             [this](const QString &text) { notesText = text; });
            return notes;
        });
    }

    // Returns once the window is gone, not merely hidden. QTRY_VERIFY keeps the event loop running
    // while it polls, so a deletion queued by the close can happen.
    void closeNotes()
    {
        window->close();
        QTRY_VERIFY(window.isNull());
    }
};

} // namespace

class TestNoteForm : public QObject
{
    Q_OBJECT

private slots:
    void firstOpeningShowsAnEmptyBox();
    void textSurvivesClosing_data();
    void textSurvivesClosing();
    void reopeningWhileOpenKeepsTheWindow();
    void everyChangeReachesTheGame();
    void longLinesWrapAtTheEdge();
    void pastePastTheBound_isCutWhereItWasAdded();
};

void TestNoteForm::firstOpeningShowsAnEmptyBox()
{
    Game game;
    NoteForm *notes = game.openNotes();
    QCOMPARE(box(*notes)->toPlainText(), QString());
    QVERIFY(box(*notes)->isVisible());
    game.closeNotes();
}

// A row gives the stored notes, the keys typed at their end, whether the box is emptied first, and
// the text expected afterwards.
void TestNoteForm::textSurvivesClosing_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("clearFirst");
    QTest::addColumn<QString>("after");
    // The double space and the blank line would show up any collapsing of white space.
    QTest::newRow("typed lines, breaks included")
        << QString() << "Jord\nred  tech next\n\nend" << false << "Jord\nred  tech next\n\nend";
    QTest::newRow("added to earlier notes") << "Round 3"
                                            << "\nvote" << false << "Round 3\nvote";
    QTest::newRow("everything deleted") << "Round 3\nvote" << QString() << true << QString();
}

// Types into one window, closes it, and reads the result twice: from the game's copy, then from a
// second window built from that copy.
void TestNoteForm::textSurvivesClosing()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(bool, clearFirst);
    QFETCH(QString, after);
    Game game;
    game.notesText = before;
    NoteForm *notes = game.openNotes();
    QPlainTextEdit *edit = box(*notes);
    QCOMPARE(edit->toPlainText(), before);
    QVERIFY(QTest::qWaitForWindowExposed(notes));
    edit->setFocus();
    // Typing has to land after the earlier notes: "Round 3" plus "\nvote" gives "Round 3\nvote".
    edit->moveCursor(QTextCursor::End);
    if (clearFirst) {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
    }
    // A line break goes in as the Return key, as a user would enter it; other characters are typed
    // one by one.
    for (const QChar c : keys) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(edit, Qt::Key_Return);
        else
            QTest::keyClicks(edit, QString(c));
    }
    game.closeNotes();
    QCOMPARE(game.notesText, after);

    notes = game.openNotes();
    // Two constructions prove that the text came back through notesText and not from a surviving
    // widget.
    QCOMPARE(game.built, 2);
    QCOMPARE(box(*notes)->toPlainText(), after);
    game.closeNotes();
}

// The open window is raised as it is; the text is not loaded again.
void TestNoteForm::reopeningWhileOpenKeepsTheWindow()
{
    Game game;
    NoteForm *notes = game.openNotes();
    QVERIFY(QTest::qWaitForWindowExposed(notes));
    QTest::keyClicks(box(*notes), QStringLiteral("Hacan trade"));
    // Typing left the cursor at 11. Moving it to 0 lets the last check show that reopening does
    // not shift it.
    box(*notes)->moveCursor(QTextCursor::Start);
    // Differs from the box on purpose: a reload would show "other".
    game.notesText = QStringLiteral("other");

    QCOMPARE(game.openNotes(), notes);
    QCOMPARE(game.built, 1);
    QCOMPARE(box(*notes)->toPlainText(), QStringLiteral("Hacan trade"));
    QCOMPARE(box(*notes)->textCursor().position(), 0);
    game.closeNotes();
}

void TestNoteForm::everyChangeReachesTheGame()
{
    NoteForm notes(QStringLiteral("ab"));
    QSignalSpy changed(&notes, &NoteForm::notesChanged);
    QCOMPARE(changed.count(), 0); // showing the text is no change
    notes.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notes));
    QPlainTextEdit *edit = box(notes);
    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, QStringLiteral("cd"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    // One signal for each key: "c", "d" and Backspace, each carrying the whole text and not just
    // the difference.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed[0][0].toString(), QStringLiteral("abc"));
    QCOMPARE(changed[1][0].toString(), QStringLiteral("abcd"));
    QCOMPARE(changed[2][0].toString(), QStringLiteral("abc"));
}

void TestNoteForm::longLinesWrapAtTheEdge()
{
    NoteForm notes(QStringLiteral(
        "Round three: player two trades with player five, then the vote on the new law"));
    notes.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notes));
    QPlainTextEdit *edit = box(notes);
    // Counts the visual lines of the single paragraph. It polls because wrapping depends on the
    // laid-out width.
    QTRY_VERIFY(edit->document()->firstBlock().layout()->lineCount() > 1);
    QVERIFY(!edit->horizontalScrollBar()->isVisible());
    QVERIFY(!edit->verticalScrollBar()->isVisible());
}

// The start text is NotesLimit - 7 characters long, so of the 20 pasted at position 5 only 7 fit.
void TestNoteForm::pastePastTheBound_isCutWhereItWasAdded()
{
    // The notes are never more than a saved game may hold: a paste into the
    // middle keeps the text after it and loses its own end.
    NoteForm notes(QString(NotesLimit - 10, u'a') + QStringLiteral("end"));
    QSignalSpy changed(&notes, &NoteForm::notesChanged);
    QPlainTextEdit *edit = box(notes);
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(5);
    edit->setTextCursor(cursor);
    edit->insertPlainText(QString(20, u'p'));
    QVERIFY(!changed.isEmpty());
    // One paste may signal more than once while it is cut, so only the last text counts.
    const QString last = changed.last()[0].toString();
    QCOMPARE(last.size(), NotesLimit);
    // Seven pasted letters, then the first "a" that stood after the cursor: the cut fell on the
    // paste, not on the older text.
    QCOMPARE(last.mid(5, 8), QString(7, u'p') + u'a');
    QVERIFY(last.endsWith(QStringLiteral("aend")));
    QCOMPARE(edit->toPlainText(), last);
}

QTEST_MAIN(TestNoteForm)
#include "tst_noteform.moc"
