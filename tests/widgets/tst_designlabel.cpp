// SPDX-License-Identifier: GPL-3.0-or-later
// The bitmap faces have no bold or italic style of their own; the label
// draws both styles itself, so that they show. A label that shows a name ends
// a name too long for it in "...", and keeps it whole where it is read. A label
// acts on clicks because it is made clickable, not because someone listens. A
// label that takes the focus draws its text as every other label does, and keeps
// no text document for it.

#include "widgets/designfonts.h"
#include "widgets/designlabel.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

#include <numeric>

namespace {

// A piece of ink of a line of text: inked columns side by side, with the rows
// they reach.
struct InkRun
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// The runs of dark ink along the area of the image, from left to right.
QList<InkRun> inkRuns(const QImage &image, const QRect &area)
{
    QList<InkRun> runs;
    bool inRun = false;
    for (int x = area.left(); x <= area.right(); ++x) {
        int top = -1;
        int bottom = -1;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 80) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
        if (top < 0) {
            inRun = false;
            continue;
        }
        if (!inRun)
            runs.append({x, x, top, bottom});
        InkRun &run = runs.last();
        run.right = x;
        run.top = std::min(run.top, top);
        run.bottom = std::max(run.bottom, bottom);
        inRun = true;
    }
    return runs;
}

// A label as the windows make those that show a name: on a light colour, in
// the bitmap sans-serif face.
std::unique_ptr<DesignLabel> nameLabel(const QString &text, QSize size, bool bold, bool framed)
{
    auto label = std::make_unique<DesignLabel>(text);
    label->setFont(DesignFonts::sansSerif(bold));
    label->resize(size);
    label->setAlignment(framed ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    label->setFlatFrame(framed);
    label->setColours(QColor(0xFF, 0x80, 0x00), Qt::black);
    label->setElidesLongText(true);
    return label;
}

const QString LongName = QStringLiteral("Alexandra Konstantinova"); // 23 characters

// The widget a label stands on, counting the presses and keys that reach it.
class Beneath : public QWidget
{
public:
    int presses = 0;
    int keys = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        event->accept();
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        ++keys;
        event->accept();
    }
};

} // namespace

class TestDesignLabel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DesignFonts::load(); }
    void bitmapFaceStyles_areDrawn_data();
    void bitmapFaceStyles_areDrawn();
    void slantedItalics_keepTheLabelsFace();
    void longName_endsInThreeDots_data();
    void longName_endsInThreeDots();
    void fittingName_isDrawnAsBefore_data();
    void fittingName_isDrawnAsBefore();
    void wrappedMessage_shortensOnlyTheWordTooWide();
    void takingTheFocus_drawsTheTextAsAnyLabel_data();
    void takingTheFocus_drawsTheTextAsAnyLabel();
    void shortenedName_isWholeInTheTooltipAndToAssistiveTechnology();
    void listeningToClicks_changesNothing_data();
    void listeningToClicks_changesNothing();
};

void TestDesignLabel::bitmapFaceStyles_areDrawn_data()
{
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("bold") << true << false;
    QTest::newRow("italic") << false << true;
    QTest::newRow("bold italic") << true << true;
}

void TestDesignLabel::bitmapFaceStyles_areDrawn()
{
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    auto draw = [](const QFont &font) {
        DesignLabel label(QStringLiteral("Player 7"));
        label.setFont(font);
        // A fixed size keeps the images comparable.
        label.resize(65, 17);
        return std::pair {label.grab().toImage(), label.overstrikesBold() || label.slantsItalic()};
    };
    const QFont upright = DesignFonts::sansSerif();
    // QFontInfo tells which family was really matched; a substitute might have its own bold or
    // italic, so the test is skipped.
    if (QFontInfo(upright).family() != QLatin1String("MS Sans Serif"))
        QSKIP("the bitmap face is not installed");
    QFont styled = upright;
    styled.setBold(bold);
    styled.setItalic(italic);

    const auto [plainImage, plainDrawnByLabel] = draw(upright);
    const auto [styledImage, styledDrawnByLabel] = draw(styled);
    QVERIFY(!plainDrawnByLabel);
    QVERIFY(styledDrawnByLabel);
    QVERIFY(plainImage != styledImage);

    // Back to upright, the label draws as before.
    DesignLabel label(QStringLiteral("Player 7"));
    // Text and size must equal those in draw, since whole images are compared.
    label.resize(65, 17);
    label.setFont(styled);
    label.setFont(upright);
    QCOMPARE(label.grab().toImage(), plainImage);
}

// The dark desktops' themes give the application a font of their own: a label
// that leans its italics still draws them in its own face, each pixel row as
// the upright text has it, only moved sideways.
void TestDesignLabel::slantedItalics_keepTheLabelsFace()
{
    const QFont upright = DesignFonts::sansSerif();
    if (QFontInfo(upright).family() != QLatin1String("MS Sans Serif"))
        QSKIP("the bitmap face is not installed");
    const QFont before = QApplication::font();
    QFont themes(QStringLiteral("DejaVu Sans"));
    themes.setPixelSize(15);
    QApplication::setFont(themes);

    auto inkByRow = [](const QFont &font) {
        DesignLabel label(QStringLiteral("Player 7"));
        label.setFont(font);
        label.setAlignment(Qt::AlignCenter);
        label.resize(80, 17);
        const QImage image = label.grab().toImage();
        QList<int> ink(image.height());
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                ink[y] += qGray(image.pixel(x, y)) < 80 ? 1 : 0;
        }
        return std::pair {ink, label.slantsItalic()};
    };
    QFont italic = upright;
    italic.setItalic(true);
    const auto [uprightInk, uprightSlants] = inkByRow(upright);
    const auto [italicInk, italicSlants] = inkByRow(italic);
    QApplication::setFont(before);
    QVERIFY(!uprightSlants);
    QVERIFY(italicSlants);
    QVERIFY(std::accumulate(uprightInk.begin(), uprightInk.end(), 0) > 0);
    QCOMPARE(italicInk, uprightInk);
}

void TestDesignLabel::longName_endsInThreeDots_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("framed");
    // The places names are shown in: a column header at ten players, the ranking.
    QTest::newRow("bold in a frame") << QSize(55, 18) << true << true;
    QTest::newRow("plain, left") << QSize(65, 17) << false << false;
    QTest::newRow("plain in a frame") << QSize(70, 14) << false << true;
}

void TestDesignLabel::longName_endsInThreeDots()
{
    QFETCH(QSize, size);
    QFETCH(bool, bold);
    QFETCH(bool, framed);
    const auto label = nameLabel(LongName, size, bold, framed);

    QCOMPARE(label->text(), LongName);
    const QString shown = label->shownText();
    QVERIFY2(shown.endsWith(QLatin1String("...")), qPrintable(shown));
    QVERIFY2(LongName.startsWith(shown.chopped(3)) && shown.size() > 6, qPrintable(shown));
    // The longest start that fits: one more letter does not (a second strike
    // takes a pixel more).
    const int room = label->contentsRect().width() - (label->overstrikesBold() ? 1 : 0);
    const QFontMetrics metrics = label->fontMetrics();
    QVERIFY(metrics.horizontalAdvance(shown) <= room);
    qsizetype more = shown.size() - 3 + 1;
    while (LongName[more - 1] == QLatin1Char(' '))
        ++more;
    const QString longer = LongName.first(more) + QStringLiteral("...");
    QVERIFY2(metrics.horizontalAdvance(longer) > room, qPrintable(longer));

    // Drawn: the line ends in three dots, each apart from the next and low on
    // the line, however the name's letters are struck.
    const QImage image = label->grab().toImage();
    const QList<InkRun> runs = inkRuns(image, label->contentsRect());
    QVERIFY2(runs.size() >= 4, qPrintable(QStringLiteral("%1 pieces of ink").arg(runs.size())));
    const InkRun letter = runs[runs.size() - 4];
    for (qsizetype k = runs.size() - 3; k < runs.size(); ++k) {
        const InkRun &dot = runs[k];
        QVERIFY2(dot.right - dot.left < 3 && dot.bottom - dot.top < 3,
                 qPrintable(QStringLiteral("ink %1 to %2 wide, %3 to %4 high")
                                .arg(dot.left)
                                .arg(dot.right)
                                .arg(dot.top)
                                .arg(dot.bottom)));
        QCOMPARE(dot.bottom, letter.bottom);
    }
    QVERIFY(letter.bottom - letter.top > 4);
}

void TestDesignLabel::fittingName_isDrawnAsBefore_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("framed");
    QTest::newRow("short, bold in a frame")
        << QStringLiteral("Chen") << QSize(55, 18) << true << true;
    QTest::newRow("long in a wide place") << LongName << QSize(280, 18) << true << true;
    QTest::newRow("plain, left") << QStringLiteral("Emile") << QSize(65, 17) << false << false;
    QTest::newRow("empty") << QString() << QSize(65, 17) << false << false;
}

void TestDesignLabel::fittingName_isDrawnAsBefore()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, bold);
    QFETCH(bool, framed);
    const auto eliding = nameLabel(name, size, bold, framed);
    const auto plain = nameLabel(name, size, bold, framed);
    plain->setElidesLongText(false);

    QCOMPARE(eliding->shownText(), name);
    QCOMPARE(eliding->grab().toImage(), plain->grab().toImage());
}

void TestDesignLabel::wrappedMessage_shortensOnlyTheWordTooWide()
{
    const QString message
        = QStringLiteral("Papadimitriou-Konstantinou breaks Trade Agreement with...");
    DesignLabel label(message);
    label.setFont(DesignFonts::smallFonts());
    label.resize(73, 57);
    label.setWordWrap(true);
    label.setElidesLongText(true);

    const QStringList words = message.split(QLatin1Char(' '));
    const QStringList shown = label.shownText().split(QLatin1Char(' '));
    QCOMPARE(shown.size(), words.size());
    const QFontMetrics metrics = label.fontMetrics();
    int shortened = 0;
    for (qsizetype k = 0; k < words.size(); ++k) {
        QVERIFY2(metrics.horizontalAdvance(shown[k]) <= label.width(), qPrintable(shown[k]));
        if (shown[k] == words[k])
            continue;
        ++shortened;
        QVERIFY2(metrics.horizontalAdvance(words[k]) > label.width(), qPrintable(words[k]));
        QVERIFY2(shown[k].endsWith(QLatin1String("..."))
                     && words[k].startsWith(shown[k].chopped(3)),
                 qPrintable(shown[k]));
    }
    // The double name is too wide for a line of its own in the trade panel.
    QCOMPARE(shortened, 1);
}

void TestDesignLabel::takingTheFocus_drawsTheTextAsAnyLabel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("framed");
    QTest::newRow("bold in a frame") << QStringLiteral("Player 1") << QSize(90, 16) << true << true;
    QTest::newRow("plain, left") << QStringLiteral("Emile") << QSize(65, 17) << false << false;
}

void TestDesignLabel::takingTheFocus_drawsTheTextAsAnyLabel()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, bold);
    QFETCH(bool, framed);
    const auto still = nameLabel(name, size, bold, framed);
    QWidget window;
    window.resize(200, 60);
    DesignLabel *focusable = nameLabel(QString(), size, bold, framed).release();
    focusable->setParent(&window);
    focusable->setFocusPolicy(Qt::TabFocus);
    focusable->setText(name); // a text set while the label takes the focus
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    focusable->setFocus();
    QTRY_VERIFY(focusable->hasFocus());
    focusable->clearFocus();

    QCOMPARE(focusable->findChild<QTextDocument *>(), nullptr);
    QCOMPARE(focusable->grab().toImage(), still->grab().toImage());
}

void TestDesignLabel::shortenedName_isWholeInTheTooltipAndToAssistiveTechnology()
{
    QWidget window;
    window.resize(200, 60);
    const auto owned = nameLabel(LongName, QSize(55, 18), true, true);
    DesignLabel *label = owned.get();
    label->setParent(&window);
    label->setToolTip(QStringLiteral("Click to name the player"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto tooltip = [label] {
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(label, &help);
        return QToolTip::text();
    };
    QCOMPARE(tooltip(), LongName + QStringLiteral("\nClick to name the player"));
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(label);
    QVERIFY(read);
    QVERIFY2(read->text(QAccessible::Name).contains(LongName),
             qPrintable(read->text(QAccessible::Name)));

    // Whole again, the tooltip is the label's own.
    label->setText(QStringLiteral("Chen"));
    QCOMPARE(tooltip(), QStringLiteral("Click to name the player"));
    label->setParent(nullptr);
}

void TestDesignLabel::listeningToClicks_changesNothing_data()
{
    QTest::addColumn<bool>("clickable");
    QTest::addColumn<QStringList>("behaviour");
    QTest::newRow("plain label") << false
                                 << QStringList {"static text", "no press action", "Tab focus",
                                                 "mouse passed on", "keys passed on"};
    QTest::newRow("clickable label")
        << true << QStringList {"button", "press action", "Tab focus", "mouse kept", "keys kept"};
}

void TestDesignLabel::listeningToClicks_changesNothing()
{
    QFETCH(bool, clickable);
    QFETCH(QStringList, behaviour);
    Beneath window;
    window.resize(120, 60);
    auto *label = new DesignLabel(QStringLiteral("Player 3"), &window);
    label->setGeometry(10, 10, 60, 18);
    label->setFocusPolicy(Qt::TabFocus);
    label->setClickable(clickable);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // What the user and assistive technology find: a click, Space and Enter.
    auto observe = [&] {
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(label);
        const QAccessible::Role role = read ? read->role() : QAccessible::NoRole;
        const QAccessibleActionInterface *actions = read ? read->actionInterface() : nullptr;
        const bool pressable
            = actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
        const int presses = window.presses;
        const int keys = window.keys;
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(20, 8));
        QTest::keyClick(label, Qt::Key_Space);
        QTest::keyClick(label, Qt::Key_Return);
        return QStringList {
            role == QAccessible::Button           ? "button"
                : role == QAccessible::StaticText ? "static text"
                                                  : "another role",
            pressable ? "press action" : "no press action",
            label->focusPolicy() == Qt::TabFocus ? "Tab focus" : "another focus policy",
            window.presses == presses + 1   ? "mouse passed on"
                : window.presses == presses ? "mouse kept"
                                            : "mouse pressed twice",
            window.keys == keys + 2   ? "keys passed on"
                : window.keys == keys ? "keys kept"
                                      : "one key passed on",
        };
    };
    QCOMPARE(observe(), behaviour);
    const QSignalSpy clicks(label, &DesignLabel::clicked);
    QCOMPARE(observe(), behaviour);
    QCOMPARE(clicks.count(), clickable ? 3 : 0);
}

// Widgets need the application object this creates.
QTEST_MAIN(TestDesignLabel)
#include "tst_designlabel.moc"
