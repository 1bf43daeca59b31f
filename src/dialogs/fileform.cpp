// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/fileform.h"

#include "widgets/designfonts.h"
#include "widgets/drawnpanel.h"
#include "widgets/windowdesign.h"

#include <QCloseEvent>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTextBoundaryFinder>

using WindowDesign::px;

namespace {

// Compared case-sensitively everywhere: "A.KOR" is no saved game.
const QString Extension = QStringLiteral(".kor");

// A run of text without a space (a long file name, a path) cannot wrap, so the
// error box would cut it at its edge: a zero-width space after every few
// characters of such a run lets it wrap there. Shorter runs stay as they are.
QString wrappable(const QString &text)
{
    constexpr int LongestUnbroken = 60;
    QString result;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int run = 0;
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end > 0; end = graphemes.toNextBoundary()) {
        const QStringView grapheme = QStringView(text).mid(start, end - start);
        result += grapheme;
        start = end;
        if (grapheme.front().isSpace())
            run = 0;
        else if (++run >= LongestUnbroken && end < text.size()) {
            result += QChar(0x200B);
            run = 0;
        }
    }
    return result;
}

} // namespace

FileForm::FileForm(const Design &design, const QString &folder, FileAction act, QWidget *parent)
    : FileForm(design, folder,
               FileWork([act = std::move(act)](const QString &path, const FileDone &done) {
                   done(act(path));
               }),
               parent)
{
}

FileForm::FileForm(const Design &design, const QString &folder, FileWork work, QWidget *parent)
    : QDialog(parent)
    , m_folder(folder)
    , m_work(std::move(work))
    , m_errorTitle(tr(design.errorTitle))
    , m_errorText(tr(design.errorText))
{
    const QSize client(px(2235), px(2175));
    WindowDesign::setUp(this, design.objectName, tr(design.caption), client,
                        WindowDesign::Frame::FixedSingle);
    setFont(DesignFonts::sansSerif());

    DrawnPanel *area = WindowDesign::drawnClientArea(this);
    area->addShape({px(design.shapeLeft, 0, 2175, 2175), std::nullopt, Qt::black}); // Shape1

    // Created in the order Tab moves through them.
    m_file1 = new QListWidget(area);
    m_file1->setObjectName(QStringLiteral("File1"));
    m_file1->setGeometry(QRect(px(design.listAt.x(), design.listAt.y()), QSize(px(1935), px(870))));
    m_file1->setSelectionMode(QAbstractItemView::SingleSelection);
    // A long name is shortened in its middle, keeping its start and ".kor", rather
    // than scrolled to: a scroll bar would take one of the list's four rows.
    m_file1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_file1->setTextElideMode(Qt::ElideMiddle);
    m_file1->setAccessibleName(tr("Saved games"));
    m_file1->setToolTip(QDir::toNativeSeparators(folder));
    const QDir dir(folder);
    m_file1->addItems(dir.entryList({QStringLiteral("*") + Extension},
                                    QDir::Files | QDir::CaseSensitive,
                                    QDir::Name | QDir::IgnoreCase));

    WindowDesign::makeLabel(
        area, QStringLiteral("Label1"), tr("Filename:"),
        QRect(px(design.labelAt.x(), design.labelAt.y()), QSize(px(720), px(255))),
        DesignFonts::sansSerif());

    m_fileNam = new QLineEdit(QStringLiteral("savegame.kor"), area);
    m_fileNam->setObjectName(QStringLiteral("FileNam"));
    m_fileNam->setGeometry(px(885, 1275, design.nameWidth, 285));
    m_fileNam->setAccessibleName(tr("File name"));
    // The dialog gives its focus widget the focus as Tab does when it opens,
    // which selects the whole name.
    m_fileNam->setFocus();
    m_fileNam->installEventFilter(this);

    auto *button = new QPushButton(tr(design.buttonText), area);
    button->setObjectName(QLatin1String(design.buttonName));
    button->setGeometry(px(240, 1680, design.buttonWidth, 375));
    button->setDefault(true);

    auto *cance = new QPushButton(tr("Cancel"), area);
    cance->setObjectName(QStringLiteral("Cance"));
    cance->setGeometry(px(1230, 1680, 735, 375));

    // A selection moved by the mouse or the arrow keys, and a click on the item
    // already selected, both put its name in the box. The list never changes
    // its selection by itself.
    connect(m_file1, &QListWidget::itemSelectionChanged, this, &FileForm::File1_Click);
    connect(m_file1, &QListWidget::itemClicked, this, &FileForm::File1_Click);
    connect(m_file1, &QListWidget::itemDoubleClicked, this, &FileForm::File1_DblClick);
    connect(button, &QPushButton::clicked, this, &FileForm::carryOut);
    connect(cance, &QPushButton::clicked, this, &QDialog::reject); // Cance_Click

    if (parent)
        move(positionOver(parent->window()->frameGeometry()));
}

QPoint FileForm::positionOver(const QRect &mainFrame)
{
    return mainFrame.topLeft() + px(50, 660);
}

bool FileForm::eventFilter(QObject *watched, QEvent *event)
{
    // A click is a left press and release on the box; the release ends it. The
    // box has placed its caret by then, so the caret set here stays.
    if (watched == m_fileNam && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton
            && m_fileNam->rect().contains(mouse->position().toPoint()))
            FileNam_Click();
    }
    return QDialog::eventFilter(watched, event);
}

void FileForm::File1_Click()
{
    const QList<QListWidgetItem *> selected = m_file1->selectedItems();
    if (!selected.isEmpty())
        m_fileNam->setText(selected.first()->text());
}

void FileForm::File1_DblClick()
{
    File1_Click();
    carryOut();
}

void FileForm::FileNam_Click()
{
    m_fileNam->setText(Extension);
    m_fileNam->setCursorPosition(0);
}

void FileForm::carryOut()
{
    QString name = m_fileNam->text();
    if (!name.endsWith(Extension)) {
        name += Extension;
        m_fileNam->setText(name);
    }
    const QString path = QDir(m_folder).absoluteFilePath(name);
    if (m_waiting || !mayProceed(name, path))
        return;
    setWaiting(true);
    m_work(path, [form = QPointer<FileForm>(this)](const QString &reason) {
        if (form)
            form->carriedOut(reason);
    });
}

void FileForm::carriedOut(const QString &reason)
{
    if (!m_waiting)
        return;
    setWaiting(false);
    if (reason.isEmpty())
        accept();
    else
        showError(reason);
}

void FileForm::setWaiting(bool waiting)
{
    m_waiting = waiting;
    if (waiting)
        m_focusBefore = focusWidget();
    // Nothing is chosen, typed or carried out twice meanwhile.
    m_file1->setEnabled(!waiting);
    m_fileNam->setEnabled(!waiting);
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setEnabled(!waiting);
    if (waiting)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
    if (!waiting && m_focusBefore)
        m_focusBefore->setFocus();
}

void FileForm::reject()
{
    if (!m_waiting)
        QDialog::reject();
}

void FileForm::closeEvent(QCloseEvent *event)
{
    if (m_waiting)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void FileForm::showError(const QString &reason)
{
    QMessageBox box(QMessageBox::Critical, m_errorTitle,
                    m_errorText + QLatin1Char('\n') + wrappable(reason), QMessageBox::Ok, this);
    // A reason may quote a file name; none of it is markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
