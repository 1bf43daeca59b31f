// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/noteform.h"

#include "model/savedgame.h"
#include "widgets/designfonts.h"
#include "widgets/drawnpanel.h"
#include "widgets/windowdesign.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

using WindowDesign::px;

NoteForm::NoteForm(const QString &notes, QWidget *parent)
    : QWidget(parent)
{
    const QSize client(px(2415), px(3735));
    WindowDesign::setUp(this, "NoteForm", tr("Notes"), client, WindowDesign::Frame::FixedSingle);

    DrawnPanel *area = WindowDesign::drawnClientArea(this);
    area->addShape({QRect(QPoint(0, 0), client), std::nullopt, Qt::black}); // Shape1

    m_aant = new QPlainTextEdit(area);
    m_aant->setObjectName(QStringLiteral("Aant"));
    m_aant->setGeometry(px(120, 195, 2175, 3375));
    DesignFonts::apply(m_aant, DesignFonts::sansSerif());
    m_aant->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_aant->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_aant->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_aant->setAccessibleName(tr("Notes"));
    m_aant->setPlainText(notes);
    // Connected after the text is shown: the game already holds it.
    connect(m_aant, &QPlainTextEdit::textChanged, this, &NoteForm::Aant_Change);

    // The main window's keys reach this window too, except those the box edits with.
    m_aant->installEventFilter(this);
    WindowDesign::closeOnEscape(this);

    if (parent)
        move(positionBeside(parent->window()->frameGeometry()));
}

bool NoteForm::isRedoKey(const QKeyEvent *key)
{
    const QKeyCombination pressed = key->keyCombination();
    return key->matches(QKeySequence::Redo) || pressed == (Qt::CTRL | Qt::Key_Y)
        || pressed == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

bool NoteForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_aant
        && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Redo by either of the game's keys redoes typing, whichever the desktop's
        // own key for it is; the box takes its other editing keys (Ctrl+X, Ctrl+Z,
        // Ctrl+V ...) before any shortcut itself.
        if (isRedoKey(key)) {
            key->accept();
            if (event->type() == QEvent::KeyPress)
                m_aant->redo();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void NoteForm::setNotes(const QString &notes)
{
    // Setting equal text again would still reset the caret and the undo history.
    if (m_aant->toPlainText() == notes)
        return;
    // Holds back the box's textChanged, and with it notesChanged, until the function returns.
    const QSignalBlocker blocker(m_aant);
    m_aant->setPlainText(notes);
}

QPoint NoteForm::positionBeside(const QRect &mainFrame)
{
    return mainFrame.topLeft() + px(8400, 3300);
}

void NoteForm::Aant_Change()
{
    // The notes hold no more than a saved game may: what a paste or a key adds
    // beyond is cut where it was added, before the cursor. The cut is a change
    // of its own, and it reports the text.
    const qsizetype excess = m_aant->document()->characterCount() - 1 - NotesLimit;
    if (excess > 0) {
        QTextCursor cursor = m_aant->textCursor();
        const int end = cursor.position();
        cursor.setPosition(std::max(0, end - int(excess)), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        return;
    }
    emit notesChanged(m_aant->toPlainText());
}
