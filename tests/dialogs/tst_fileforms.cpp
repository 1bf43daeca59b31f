// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game dialogs: what they list, the name they carry out and how it
// comes about, the question before replacing a file, failures that keep the
// dialog open, and the windows as the desktop shows them. Every test works in a
// fresh temporary folder, with an action that records the paths it is given.

#include "dialogs/loadform.h"
#include "dialogs/saveform.h"
#include "dialogtest.h"
#include "widgets/designlabel.h"
#include "widgets/drawnpanel.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <utility>

namespace {

// Every other kind counts as "load", here and in the helpers that build on this one, so a misspelt
// kind is not reported.
bool isSave(const QString &kind)
{
    return kind == QLatin1String("save");
}

// These are object names, not captions: the buttons read "Save" and "Load".
QString buttonName(const QString &kind)
{
    return isSave(kind) ? QStringLiteral("Sav") : QStringLiteral("Loa");
}

std::unique_ptr<FileForm> makeForm(const QString &kind, const QString &folder, FileAction act,
                                   QWidget *parent = nullptr)
{
    if (isSave(kind)) {
        return std::make_unique<SaveForm>(
            folder,
            [act = std::move(act)](const QString &path, const FileDone &done) { done(act(path)); },
            parent);
    }
    return std::make_unique<LoadForm>(folder, std::move(act), parent);
}

// Answers the message boxes that open while it lives, in turn, and records what
// each one showed. A box beyond the answers given is rejected and recorded as
// well, so that a test sees an unexpected box instead of hanging.
class Boxes : public QObject
{
public:
    // Copied while the box is open, because the box may be gone by the time the test looks at it.
    struct Seen
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
        bool textFits; // the whole text shows: wrapped within the label, the box on the screen
    };

    // Must be created before the step that opens a box: that step does not return until the box is
    // closed, so the answer has to come from a timer already running.
    explicit Boxes(QList<QMessageBox::StandardButton> answers = {})
        : m_answers(std::move(answers))
    {
        look();
    }

    QList<Seen> seen;

private:
    void look()
    {
        // Only the active modal widget is looked at, and only if it is a message box, so the file
        // dialog itself is left alone.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // Qt gives the text label inside a message box this object name.
            const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            // Lays the text out at the label's width with practically no limit on height. A word
            // too long to wrap makes the result wider than the label, and too many lines make it
            // taller; both count as not fitting.
            const QRect needed = label->fontMetrics().boundingRect(
                QRect(0, 0, label->width(), 1 << 20), Qt::TextWordWrap, label->text());
            const bool fits = needed.width() <= label->width() && needed.height() <= label->height()
                && box->screen()->availableGeometry().contains(box->frameGeometry());
            seen.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                         box->standardButton(box->defaultButton()), fits});
            // Each box uses up one answer. button() gives null when the box has no such button, so
            // an answer that does not suit the box rejects it, just as a missing answer does.
            QAbstractButton *answer
                = m_answers.isEmpty() ? nullptr : box->button(m_answers.takeFirst());
            if (answer)
                answer->click();
            else
                box->reject();
        }
        // Looks again 10 ms after this box is dealt with, so several boxes can follow one another.
        // The timer is tied to this object, and a pending look is dropped when it is destroyed.
        QTimer::singleShot(10, this, &Boxes::look);
    }

    QList<QMessageBox::StandardButton> m_answers;
};

// When the action answers: at once, or later (a file written on another
// thread), when the test calls `answer`.
enum class Answer { AtOnce, Later };

// One dialog over a fresh folder holding the given files (a name ending in "/"
// is a folder), with an action that records each path and answers with the
// reasons given, in turn, then with "" (success).
struct Session
{
    QTemporaryDir dir;
    QStringList calls;
    QStringList reasons;
    FileDone answer; // the answer still to come, with Answer::Later
    std::unique_ptr<FileForm> form;

    explicit Session(const QString &kind, const QStringList &files = {},
                     Answer when = Answer::AtOnce)
    {
        for (const QString &name : files) {
            if (name.endsWith(QLatin1Char('/'))) {
                QDir(dir.path()).mkdir(name);
            } else {
                QFile file(dir.filePath(name));
                if (!file.open(QIODevice::WriteOnly))
                    qFatal("cannot make %s", qPrintable(file.fileName()));
            }
        }
        auto act = [this](const QString &path) {
            calls << path;
            return reasons.isEmpty() ? QString() : reasons.takeFirst();
        };
        if (when == Answer::AtOnce) {
            form = makeForm(kind, dir.path(), act);
            return;
        }
        form = std::make_unique<SaveForm>(dir.path(),
                                          [this](const QString &path, const FileDone &done) {
                                              calls << path;
                                              answer = done;
                                          });
    }

    // Returns the outcome instead of checking it, so that the caller can stop its own test with
    // QVERIFY.
    bool open()
    {
        form->show();
        return QTest::qWaitForWindowExposed(form.get());
    }

    QListWidget *list() const { return control<QListWidget>(*form, QStringLiteral("File1")); }
    QLineEdit *name() const { return control<QLineEdit>(*form, QStringLiteral("FileNam")); }
    QPushButton *button(const QString &objectName) const
    {
        return control<QPushButton>(*form, objectName);
    }

    // Replaces the name in the box by typing.
    void type(const QString &text) const
    {
        QLineEdit *box = name();
        // The focus is set directly because a mouse click in this box would replace the name with
        // ".kor".
        box->setFocus();
        box->selectAll();
        // Deleting first also empties the box when the text to type is empty.
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    void click(const QString &objectName) const
    {
        QTest::mouseClick(button(objectName), Qt::LeftButton);
    }

    QPoint itemCentre(const QString &file) const
    {
        // The point is in the coordinates of the list's viewport, so clicks on it go to viewport()
        // and not to the list. A missing or doubled name ends the run.
        const QList<QListWidgetItem *> items = list()->findItems(file, Qt::MatchExactly);
        if (items.size() != 1)
            qFatal("no single item %s", qPrintable(file));
        return list()->visualItemRect(items.first()).center();
    }

    // Both halves are needed, because a cancelled dialog is hidden too, with the result Rejected.
    bool accepted() const { return !form->isVisible() && form->result() == QDialog::Accepted; }
};

// A double-click as the desktop delivers it: press, release, double-click, release.
void doubleClick(QWidget *widget, QPoint pos)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, pos);
}

// Keeps the order of the rows, so comparing the result also checks the sorting.
QStringList listed(const QListWidget *list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

// Adds one row for each dialog, so a test using it runs twice and fetches only "kind".
void addBothKinds()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("save") << "save";
    QTest::newRow("load") << "load";
}

} // namespace

class TestFileForms : public QObject
{
    Q_OBJECT

private slots:
    void listsOnlyTheSavedGames_data() { addBothKinds(); }
    void listsOnlyTheSavedGames();
    void opensWithTheDefaultNameSelected_data() { addBothKinds(); }
    void opensWithTheDefaultNameSelected();
    void extensionAndFolder_data();
    void extensionAndFolder();
    void clickInTheNameBox_data() { addBothKinds(); }
    void clickInTheNameBox();
    void clickInTheList_data() { addBothKinds(); }
    void clickInTheList();
    void doubleClickInTheList_data() { addBothKinds(); }
    void doubleClickInTheList();
    void replacingAFileAsksFirst_data();
    void replacingAFileAsksFirst();
    void failureKeepsTheDialogOpen_data();
    void failureKeepsTheDialogOpen();
    void failure_longReasonWrapsWhole();
    void saveAnsweredLater_waitsWithItsControlsDisabled_data();
    void saveAnsweredLater_waitsWithItsControlsDisabled();
    void loadingAMissingFileRunsNothing();
    void cancelRunsNothing_data();
    void cancelRunsNothing();
    void design_data();
    void design();
    void opensOverTheMainWindow_data();
    void opensOverTheMainWindow();
};

// Only files whose names end in ".kor" exactly, sorted by name whatever the case.
// A save cut short can leave its temporary file ("round2.kor.fAcJGG"): not listed.
void TestFileForms::listsOnlyTheSavedGames()
{
    QFETCH(QString, kind);
    // Three names qualify. The others differ in capitals, carry something after ".kor", have
    // another extension or none at all, or belong to a folder.
    Session session(kind,
                    {"round2.kor", "Alpha.kor", "zeta.kor", "upper.KOR", "mixed.Kor", "notes.txt",
                     "round2.kor.bak", "round2.kor.fAcJGG", "kor", "folder.kor/"});
    QCOMPARE(listed(session.list()), QStringList({"Alpha.kor", "round2.kor", "zeta.kor"}));
    QCOMPARE(session.list()->selectedItems().size(), 0);
}

// Typing at once replaces the default name; Enter carries the dialog out.
void TestFileForms::opensWithTheDefaultNameSelected()
{
    QFETCH(QString, kind);
    // Loading needs the file to be there, while saving over an existing one would bring up the
    // question and disturb this test.
    Session session(kind, isSave(kind) ? QStringList() : QStringList {"round5.kor"});
    QVERIFY(session.open());
    QVERIFY(QTest::qWaitForWindowActive(session.form.get()));
    QLineEdit *box = session.name();
    QCOMPARE(box->text(), QStringLiteral("savegame.kor"));
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->selectedText(), QStringLiteral("savegame.kor"));

    Boxes boxes;
    // Typed without selecting anything first: the selection the dialog opens with is what makes
    // the new name replace the old one.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("round5"));
    QCOMPARE(box->text(), QStringLiteral("round5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The action gets the full path with ".kor" added, although only "round5" was typed.
    QCOMPARE(session.calls, QStringList {session.dir.filePath("round5.kor")});
    QVERIFY(session.accepted());
    QCOMPARE(boxes.seen.size(), 0);
}

void TestFileForms::extensionAndFolder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("absolute"); // typed as a path into another folder
    QTest::addColumn<QString>("shown");
    for (const char *kind : {"save", "load"}) {
        // Adds a row named, for example, "save: no extension gets it" and fills in its first
        // column. It returns the row so that the other three values can follow, and the kind in
        // the name keeps the two sets apart.
        const auto row = [kind](const char *what) -> QTestData & {
            return QTest::addRow("%s: %s", kind, what) << QString::fromLatin1(kind);
        };
        row("no extension gets it") << "game" << false << "game.kor";
        row("the extension is kept") << "game.kor" << false << "game.kor";
        // The extension is compared with regard to case, so "game.KOR" becomes "game.KOR.kor". By
        // the same rule "game." becomes "game..kor", with both dots kept.
        row("capitals are no extension") << "game.KOR" << false << "game.KOR.kor";
        row("a dot alone is no extension") << "game." << false << "game..kor";
        row("an absolute path stays as given") << "game" << true << "game.kor";
    }
}

// The box shows the name carried out; the action gets its absolute path.
void TestFileForms::extensionAndFolder()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(bool, absolute);
    QFETCH(QString, shown);
    QTemporaryDir elsewhere;
    const QDir folder(absolute ? elsewhere.path() : QString());
    if (absolute) {
        // Typing "game" for a folder /tmp/x gives "/tmp/x/game", and the box should then show
        // "/tmp/x/game.kor".
        typed = folder.filePath(typed);
        shown = folder.filePath(shown);
    }
    // The file to load is there, the one to save is new.
    Session session(kind, isSave(kind) || absolute ? QStringList() : QStringList {shown});
    // Creates the file in the other folder, since the session fills only its own; the temporary
    // object closes it at once.
    if (!isSave(kind) && absolute)
        QVERIFY(QFile(shown).open(QIODevice::WriteOnly));
    QVERIFY(session.open());
    Boxes boxes;

    session.type(typed);
    session.click(buttonName(kind));
    QCOMPARE(session.name()->text(), shown);
    // A bare name is taken relative to the dialog's folder, while an absolute path is passed on
    // without that folder.
    QCOMPARE(session.calls, QStringList {absolute ? shown : session.dir.filePath(shown)});
    QVERIFY(session.accepted());
    QCOMPARE(boxes.seen.size(), 0);
}

// A mouse click replaces the name with ".kor" and the caret stands before it;
// moving into the box with Tab leaves the name alone.
void TestFileForms::clickInTheNameBox()
{
    QFETCH(QString, kind);
    Session session(kind);
    QVERIFY(session.open());
    QLineEdit *box = session.name();
    // Starts from a typed name so that the change made by the click is visible.
    session.type(QStringLiteral("round3"));

    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    QCOMPARE(box->text(), QStringLiteral(".kor"));
    QCOMPARE(box->cursorPosition(), 0);
    // With the caret at 0 the typed letters land in front of the extension.
    QTest::keyClicks(box, QStringLiteral("round4"));
    QCOMPARE(box->text(), QStringLiteral("round4.kor"));

    // A double-click in a line edit normally selects a word; here it has to end in the same state
    // as a single click.
    doubleClick(box, box->rect().center());
    QCOMPARE(box->text(), QStringLiteral(".kor"));
    QCOMPARE(box->cursorPosition(), 0);

    session.type(QStringLiteral("round5"));
    // Moves the focus to the list first, so that Tab brings it into the name box without a mouse
    // click.
    session.list()->setFocus();
    QTest::keyClick(session.list(), Qt::Key_Tab);
    QCOMPARE(session.form->focusWidget(), box);
    QCOMPARE(box->text(), QStringLiteral("round5"));
    QVERIFY(session.calls.isEmpty());
}

// A click, or a move with the arrow keys, puts the file's name in the box and
// nothing more; a click on the file already selected puts it back.
void TestFileForms::clickInTheList()
{
    QFETCH(QString, kind);
    Session session(kind, {"a.kor", "b.kor", "c.kor"});
    QVERIFY(session.open());
    QListWidget *list = session.list();

    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      session.itemCentre("b.kor"));
    QCOMPARE(session.name()->text(), QStringLiteral("b.kor"));
    // Changes the text while b.kor stays selected. The next click changes no selection, so the
    // click itself has to put the name back.
    session.type(QStringLiteral("new"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      session.itemCentre("b.kor"));
    QCOMPARE(session.name()->text(), QStringLiteral("b.kor"));

    list->setFocus();
    // From b.kor, Down selects c.kor and Home then goes to the first row, a.kor.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(session.name()->text(), QStringLiteral("c.kor"));
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(session.name()->text(), QStringLiteral("a.kor"));

    QVERIFY(session.calls.isEmpty());
    QVERIFY(session.form->isVisible());
}

// The file double-clicked is carried out at once; saving over it asks first.
void TestFileForms::doubleClickInTheList()
{
    QFETCH(QString, kind);
    Session session(kind, {"a.kor", "b.kor"});
    QVERIFY(session.open());
    // Only saving uses this answer, as b.kor exists already; loading opens no box and leaves it
    // unused.
    Boxes boxes({QMessageBox::Yes});

    doubleClick(session.list()->viewport(), session.itemCentre("b.kor"));
    QCOMPARE(session.name()->text(), QStringLiteral("b.kor"));
    // Exactly one entry: the first click of the pair must not run the action, and the double-click
    // must not run it twice.
    QCOMPARE(session.calls, QStringList {session.dir.filePath("b.kor")});
    QVERIFY(session.accepted());
    if (isSave(kind)) {
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].text, QStringLiteral("Replace b.kor?"));
    } else {
        QCOMPARE(boxes.seen.size(), 0);
    }
}

void TestFileForms::replacingAFileAsksFirst_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("saved");
    QTest::newRow("yes saves over it") << QMessageBox::Yes << true;
    QTest::newRow("no keeps the dialog open") << QMessageBox::No << false;
}

void TestFileForms::replacingAFileAsksFirst()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, saved);
    Session session(QStringLiteral("save"), {"game.kor"});
    QVERIFY(session.open());
    Boxes boxes({answer});

    session.type(QStringLiteral("game"));
    session.click(QStringLiteral("Sav"));
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].title, QStringLiteral("Save Game"));
    QCOMPARE(boxes.seen[0].text, QStringLiteral("Replace game.kor?"));
    QCOMPARE(boxes.seen[0].icon, QMessageBox::Question);
    QCOMPARE(boxes.seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
    // With No as the default, pressing Enter without reading the question replaces nothing.
    QCOMPARE(boxes.seen[0].defaultButton, QMessageBox::No);

    // The action runs only after Yes. After No the dialog stays open, and the name keeps the
    // extension added before the question.
    QCOMPARE(session.calls, saved ? QStringList {session.dir.filePath("game.kor")} : QStringList());
    QCOMPARE(session.accepted(), saved);
    QCOMPARE(session.form->isVisible(), !saved);
    QCOMPARE(session.name()->text(), QStringLiteral("game.kor"));
}

void TestFileForms::failureKeepsTheDialogOpen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // Compared letter for letter: the dialog's own sentence, a line break, then the reason that
    // the action returned.
    QTest::newRow("save") << "save"
                          << "Error Saving File"
                          << "An error occured saving the file.\nno room left on the disk";
    QTest::newRow("load") << "load"
                          << "Error Loading File"
                          << "An error occured loading the file.\nno room left on the disk";
}

// The error box, then the dialog as it was, with the extension it appended; a
// second attempt that works closes it.
void TestFileForms::failureKeepsTheDialogOpen()
{
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QString, text);
    Session session(kind, isSave(kind) ? QStringList() : QStringList {"game.kor"});
    // A single reason makes the first call fail; the second finds the list empty and gets "",
    // which means success.
    session.reasons << QStringLiteral("no room left on the disk");
    QVERIFY(session.open());
    Boxes boxes({QMessageBox::Ok});

    session.type(QStringLiteral("game"));
    session.click(buttonName(kind));
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].title, title);
    QCOMPARE(boxes.seen[0].text, text);
    QCOMPARE(boxes.seen[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes.seen[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    const QString path = session.dir.filePath("game.kor");
    QCOMPARE(session.calls, QStringList {path});
    QVERIFY(session.form->isVisible());
    QCOMPARE(session.name()->text(), QStringLiteral("game.kor"));

    // The recording action writes no file, so the second attempt to save finds nothing to replace
    // and asks no question. That is why the number of boxes stays at one.
    session.click(buttonName(kind));
    QCOMPARE(session.calls, QStringList({path, path}));
    QVERIFY(session.accepted());
    QCOMPARE(boxes.seen.size(), 1);
}

// A reason naming a very long file has no space to wrap at; the box still shows
// all of it.
void TestFileForms::failure_longReasonWrapsWhole()
{
    Session session(QStringLiteral("save"));
    // 304 characters, more than the 255 that common file systems allow in a name. No such file is
    // made, as the action only returns the reason.
    const QString name = QString(300, u'n') + QStringLiteral(".kor");
    const QString reason
        = QStringLiteral("cannot write \"%1\": File name too long").arg(session.dir.filePath(name));
    session.reasons << reason;
    QVERIFY(session.open());
    Boxes boxes({QMessageBox::Ok});

    session.type(name);
    session.click(QStringLiteral("Sav"));
    QCOMPARE(boxes.seen.size(), 1);
    // Measured while the box was open, at the size it really had.
    QVERIFY(boxes.seen[0].textFits);
    QString shown = boxes.seen[0].text;
    // U+200B is a zero-width space, an invisible place where a line may break. Such marks are
    // taken out so that the rest can be compared with the reason.
    shown.remove(QChar(0x200B));
    QCOMPARE(shown, QStringLiteral("An error occured saving the file.\n") + reason);
}

void TestFileForms::saveAnsweredLater_waitsWithItsControlsDisabled_data()
{
    QTest::addColumn<QString>("reason");
    QTest::newRow("written: it closes") << QString();
    QTest::newRow("failed: the error, and it stays open")
        << QStringLiteral("cannot write \"/games/game.kor\": Permission denied");
}

// While the file is being written the dialog stays open with the event loop
// running, its controls disabled: neither another click nor Escape nor its
// close button does anything. The answer then closes it, or shows the error
// and gives the controls back.
void TestFileForms::saveAnsweredLater_waitsWithItsControlsDisabled()
{
    QFETCH(QString, reason);
    Session session(QStringLiteral("save"), {}, Answer::Later);
    QVERIFY(session.open());
    Boxes boxes({QMessageBox::Ok});
    session.type(QStringLiteral("game"));
    session.click(QStringLiteral("Sav"));
    const QString path = session.dir.filePath("game.kor");
    QCOMPARE(session.calls, QStringList {path});
    QVERIFY(session.answer);

    const QStringList controls {"File1", "FileNam", "Sav", "Cance"};
    for (const QString &name : controls)
        QVERIFY2(!control(*session.form, name)->isEnabled(), qPrintable(name));
    session.click(QStringLiteral("Sav"));
    QTest::keyClick(session.form.get(), Qt::Key_Escape);
    QVERIFY(!session.form->close());
    QTest::qWait(50); // the event loop runs on meanwhile
    QVERIFY(session.form->isVisible());
    QCOMPARE(session.calls, QStringList {path});
    QCOMPARE(boxes.seen.size(), 0);

    std::exchange(session.answer, nullptr)(reason);
    if (reason.isEmpty()) {
        QVERIFY(session.accepted());
        QCOMPARE(boxes.seen.size(), 0);
        return;
    }
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].text, QStringLiteral("An error occured saving the file.\n") + reason);
    QVERIFY(session.form->isVisible());
    for (const QString &name : controls)
        QVERIFY2(control(*session.form, name)->isEnabled(), qPrintable(name));
    QCOMPARE(session.name()->text(), QStringLiteral("game.kor"));
}

void TestFileForms::loadingAMissingFileRunsNothing()
{
    Session session(QStringLiteral("load"), {"game.kor"});
    QVERIFY(session.open());
    Boxes boxes({QMessageBox::Ok});

    // The extension is added before the dialog looks for the file, so the message and the box both
    // name "gone.kor".
    session.type(QStringLiteral("gone"));
    session.click(QStringLiteral("Loa"));
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].title, QStringLiteral("Error Loading File"));
    QCOMPARE(boxes.seen[0].text,
             QStringLiteral("An error occured loading the file.\nThe file %1 does not exist.")
                 .arg(QDir::toNativeSeparators(session.dir.filePath("gone.kor"))));
    QCOMPARE(boxes.seen[0].icon, QMessageBox::Critical);
    // The dialog finds the file missing by itself and does not hand the path to the action.
    QVERIFY(session.calls.isEmpty());
    QVERIFY(session.form->isVisible());
    QCOMPARE(session.name()->text(), QStringLiteral("gone.kor"));
}

void TestFileForms::cancelRunsNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("escape");
    QTest::newRow("save, Cancel") << "save" << false;
    QTest::newRow("load, Cancel") << "load" << false;
    QTest::newRow("save, Escape") << "save" << true;
    QTest::newRow("load, Escape") << "load" << true;
}

void TestFileForms::cancelRunsNothing()
{
    QFETCH(QString, kind);
    QFETCH(bool, escape);
    // The file has the default name, so a cancel that was carried out by mistake would be noticed:
    // loading would record a call and saving would open the question.
    Session session(kind, {"savegame.kor"});
    QVERIFY(session.open());
    Boxes boxes;
    QCOMPARE(session.button(QStringLiteral("Cance"))->text(), QStringLiteral("Cancel"));

    if (escape)
        QTest::keyClick(session.name(), Qt::Key_Escape);
    else
        session.click(QStringLiteral("Cance"));
    QVERIFY(!session.form->isVisible());
    // A hidden window could also mean success, so the result is checked as well.
    QCOMPARE(session.form->result(), int(QDialog::Rejected));
    QVERIFY(session.calls.isEmpty());
    QCOMPARE(boxes.seen.size(), 0);
}

void TestFileForms::design_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("buttonText");
    // The place of the rounded rectangle in the client area; the two dialogs differ by one pixel
    // from the left.
    QTest::addColumn<QRect>("shape");
    QTest::newRow("save") << "save"
                          << "SaveForm"
                          << "Save Game"
                          << "Save" << QRect(2, 0, 145, 145);
    QTest::newRow("load") << "load"
                          << "LoadForm"
                          << "Load Game"
                          << "Load" << QRect(3, 0, 145, 145);
}

// Caption, border, size and icon; the texts, fonts and assistive names of the
// controls, each text within its control and every control within the window.
void TestFileForms::design()
{
    QFETCH(QString, kind);
    QFETCH(QString, objectName);
    QFETCH(QString, caption);
    QFETCH(QString, buttonText);
    QFETCH(QRect, shape);
    QWidget main;
    QPixmap icon(16, 16);
    icon.fill(Qt::darkBlue);
    main.setWindowIcon(QIcon(icon));
    // The action is empty because nothing is carried out here. The parent is declared first, so it
    // outlives the form.
    const std::unique_ptr<FileForm> form = makeForm(kind, QDir::tempPath(), FileAction(), &main);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    QCOMPARE(form->objectName(), objectName);
    QVERIFY(form->isWindow());
    QCOMPARE(form->windowTitle(), caption);
    QCOMPARE(form->size(), QSize(149, 145));
    // Equal smallest and largest sizes mean that the user cannot resize the window.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QCOMPARE(form->windowType(), Qt::Dialog); // no taskbar entry of its own
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Copies of an icon share one cache key, so equal keys show that the form uses its parent's
    // icon and not merely a similar one.
    QCOMPARE(form->windowIcon().cacheKey(), main.windowIcon().cacheKey());
    QCOMPARE(control<DrawnPanel>(*form, QStringLiteral("ClientArea"))->shapes().size(),
             std::size_t(1));
    QCOMPARE(control<DrawnPanel>(*form, QStringLiteral("ClientArea"))->shapes()[0].rect, shape);

    QCOMPARE(control<DesignLabel>(*form, QStringLiteral("Label1"))->text(),
             QStringLiteral("Filename:"));
    QCOMPARE(control<QPushButton>(*form, buttonName(kind))->text(), buttonText);
    QCOMPARE(control<QPushButton>(*form, QStringLiteral("Cance"))->text(),
             QStringLiteral("Cancel"));
    for (const char *name : {"Label1", "Sav", "Loa", "Cance"}) {
        const auto *w = form->findChild<QWidget *>(QLatin1String(name));
        // Each form has only one of "Sav" and "Loa", so the other is passed over.
        if (!w)
            continue;
        // Read as a property because labels and buttons both have a text, but their common base
        // QWidget does not.
        const QString text = w->property("text").toString();
        QVERIFY2(w->fontMetrics().horizontalAdvance(text) <= w->width(), name);
    }
    for (const char *name : {"File1", "Label1", "FileNam", "Cance"}) {
        const QWidget *w = control(*form, QLatin1String(name));
        QVERIFY2(form->rect().contains(w->geometry()), name);
        // family() gives the name that was asked for, so this holds even on a machine where
        // another font stands in for it.
        QCOMPARE(w->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(w->font().pointSizeF(), 8.25);
    }
    QCOMPARE(control(*form, QStringLiteral("File1"))->accessibleName(),
             QStringLiteral("Saved games"));
    QCOMPARE(control(*form, QStringLiteral("File1"))->toolTip(),
             QDir::toNativeSeparators(QDir::tempPath()));
    QCOMPARE(control(*form, QStringLiteral("FileNam"))->accessibleName(),
             QStringLiteral("File name"));
}

void TestFileForms::opensOverTheMainWindow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QPoint>("mainAt");
    QTest::addColumn<bool>("fromAControl"); // a control of the main window as parent
    QTest::newRow("save, main window at the origin") << "save" << QPoint(0, 0) << false;
    QTest::newRow("load, main window moved") << "load" << QPoint(300, 200) << false;
    // The control lies at (0, 0) within its window, so using its own position instead of the
    // window's would be off by (120, 40).
    QTest::newRow("save, opened from a control") << "save" << QPoint(120, 40) << true;
}

// Left + 50 and top + 660 units: 3 and 44 pixels.
void TestFileForms::opensOverTheMainWindow()
{
    QFETCH(QString, kind);
    QFETCH(QPoint, mainAt);
    QFETCH(bool, fromAControl);
    QWidget main;
    main.setFixedSize(640, 446);
    main.move(mainAt);
    auto *menuBar = new QWidget(&main);
    menuBar->setGeometry(0, 0, 640, 20);
    // Either parent must give the same result, as the dialog is placed by the window that contains
    // the control.
    QWidget *parent = fromAControl ? menuBar : &main;
    const std::unique_ptr<FileForm> form = makeForm(kind, QDir::tempPath(), FileAction(), parent);
    // Checked without showing the form, so the place has to be set during construction. At 15
    // units to a pixel, 50 units are 3.33, rounded down to 3, and 660 are 44: a main window at
    // (300, 200) puts the dialog at (303, 244).
    QCOMPARE(form->frameGeometry().topLeft(), mainAt + QPoint(3, 44));
}

QTEST_MAIN(TestFileForms)
#include "tst_fileforms.moc"
