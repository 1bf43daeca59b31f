// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/standingswindow.h"

#include "widgets/windowdesign.h"

#include "model/spokennames.h"
#include "model/turnorder.h"
#include "table/programsettings.h"
#include "table/rowpanel.h"
#include "table/standingstexts.h"
#include "table/windowplace.h"
#include "widgets/contrast.h"
#include "widgets/designfonts.h"
#include "widgets/designlabel.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// Light on dark, for a room and a projector: every text stands out at least
// 4.5:1 from what it stands on (the swatches take black or white).
const QColor Background(0x16, 0x1B, 0x22);
const QColor TextColour(0xF2, 0xF4, 0xF7);
const QColor HeaderColour(0xA8, 0xB3, 0xC2);
const QColor QuietColour(0x9A, 0xA5, 0xB4); // "none"
const QColor RuleColour(0x3A, 0x44, 0x52); // the lines between rows; no text stands on them

// The headings, by column; two lines where a word would make the column wide.
const char *const HeaderTexts[] = {
    QT_TRANSLATE_NOOP("StandingsWindow", "Rank"),
    QT_TRANSLATE_NOOP("StandingsWindow", "Player"),
    QT_TRANSLATE_NOOP("StandingsWindow", "Race"),
    QT_TRANSLATE_NOOP("StandingsWindow", "Influence"),
    QT_TRANSLATE_NOOP("StandingsWindow", "Resources"),
    QT_TRANSLATE_NOOP("StandingsWindow", "Credits\nreceived"),
    QT_TRANSLATE_NOOP("StandingsWindow", "Planets\nheld"),
    QT_TRANSLATE_NOOP("StandingsWindow", "Space\ndocks"),
    QT_TRANSLATE_NOOP("StandingsWindow", "Trades with"),
};
const char *const CellNames[] = {"StandingsRank",      "StandingsName",      "StandingsRace",
                                 "StandingsInfluence", "StandingsResources", "StandingsCredits",
                                 "StandingsPlanets",   "StandingsDocks",     "StandingsTrades"};

// A scalable face: the window is read across a room at any size.
QFont face(int pixels, bool bold = false)
{
    QFont font = DesignFonts::arial(bold);
    font.setPixelSize(std::max(pixels, 1));
    return font;
}

// The width of the widest line of `text`, each measured by `width`.
template<typename Width> int widest(const QString &text, const Width &width)
{
    int widestLine = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widestLine = std::max(widestLine, width(line));
    return widestLine;
}

// Whether the text, wrapped between words, fits a room of `width` x `height`.
bool wrapsWithin(const QFontMetrics &metrics, const QString &text, int width, int height)
{
    const QRect drawn
        = metrics.boundingRect(QRect(0, 0, width, 4 * height), Qt::TextWordWrap, text);
    return drawn.width() <= width && drawn.height() <= height;
}

// The least width at which the text fits whole in a room `height` high,
// wrapped between words; `single` is its width on one line.
int wrappedWidth(const QFontMetrics &metrics, const QString &text, int height, int single)
{
    if (!text.contains(QLatin1Char(' ')))
        return single;
    int fits = single; // searched by halves: a wider room never takes more lines
    int tooNarrow = 0;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        tooNarrow = std::max(tooNarrow, metrics.horizontalAdvance(word) - 1);
    while (fits - tooNarrow > 1) {
        const int width = (fits + tooNarrow) / 2;
        if (wrapsWithin(metrics, text, width, height))
            fits = width;
        else
            tooNarrow = width;
    }
    return fits;
}

DesignLabel *cell(QWidget *parent, const QString &name, Qt::Alignment alignment)
{
    auto *label = new DesignLabel(QString(), parent);
    label->setObjectName(name);
    label->setAlignment(alignment);
    label->setColours(Background, TextColour);
    label->setAutoFillBackground(false);
    return label;
}

// Written at every refresh: a colour as it was costs no repaint.
void setTextColour(DesignLabel *label, const QColor &colour)
{
    if (label->textColour() != colour)
        label->setTextColour(colour);
}

// Influence, resources, credits received, planets and docks: columns 3..7.
bool isFigure(int column)
{
    return column >= 3 && column <= 7;
}

} // namespace

// Where everything goes for one figure size.
struct StandingsWindow::Sizes
{
    int figure = 0; // pixels of the figures' font
    int text = 0; // of the names, races and partners
    int header = 0; // of the column headings
    int largestHeader = 0; // two lines of it fit the heading's height
    int margin = 0;
    int top = 0; // of the heading
    int gap = 0; // between two columns
    double rowHeight = 0;
    int lines = 1; // the lines of text a row holds
    int inner = 0; // the height of a row's texts
    int headerHeight = 0;
    std::array<int, Columns> width {};
};

StandingsWindow::StandingsWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    DesignFonts::load();
    setObjectName(QStringLiteral("StandingsWindow"));
    setWindowTitle(tr("Standings"));
    WindowDesign::closeOnEscape(this);
    setMinimumSize(480, 270);
    resize(1024, 576);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Background);
    pal.setColor(QPalette::WindowText, TextColour);
    setPalette(pal);
    setAutoFillBackground(true);

    for (int c = 0; c < Columns; ++c) {
        const bool left = c == Name || c == Race || c == Trades;
        DesignLabel *label = cell(this, QStringLiteral("StandingsHeader(%1)").arg(c),
                                  (left ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignBottom);
        label->setText(tr(HeaderTexts[c]));
        label->setColours(Background, HeaderColour);
        label->setAutoFillBackground(false);
        m_header[static_cast<std::size_t>(c)] = label;
    }
    for (int r = 0; r < GameModel::MaxPlayers; ++r) {
        auto *panel = new RowPanel(RuleColour, HeaderColour, this);
        panel->setObjectName(QStringLiteral("StandingsRow(%1)").arg(r + 1));
        // The rows take the keyboard, the first one as the window opens, so that a
        // screen reader reads the title and the first row; Up and Down walk them.
        panel->setFocusPolicy(Qt::StrongFocus);
        Cells &cells = m_rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < Columns; ++c) {
            const bool left = c == Name || c == Race || c == Trades;
            DesignLabel *label
                = cell(panel, QStringLiteral("%1(%2)").arg(QLatin1String(CellNames[c])).arg(r + 1),
                       (left ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
            if (left)
                label->setElidesLongText(true);
            cells[static_cast<std::size_t>(c)] = label;
        }
        panel->setSwatch(cells[Rank]);
        cells[Rank]->setAutoFillBackground(true);
        panel->hide();
        m_rowPanels[static_cast<std::size_t>(r)] = panel;
    }
    const char *const noteNames[] = {"StandingsInForce", "StandingsLast", "StandingsItalics"};
    for (int n = 0; n < Notes; ++n) {
        DesignLabel *note
            = cell(this, QLatin1String(noteNames[n]), Qt::AlignLeft | Qt::AlignVCenter);
        note->setColours(Background, HeaderColour);
        note->setAutoFillBackground(false);
        note->setElidesLongText(true);
        note->hide();
        m_notes[static_cast<std::size_t>(n)] = note;
    }
    m_notes[Italics]->setText(tr("in italics: no trade agreement yet"));
    placeAsLastTime();
}

void StandingsWindow::placeAsLastTime()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return;
    // The window's frame as the main window's shows it: the frame stays on the
    // screen too.
    QMargins frame;
    if (const QWidget *main = parentWidget(); main && main->isVisible()) {
        const QRect outer = main->frameGeometry();
        const QRect inner = main->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    QList<ScreenArea> areas;
    for (const QScreen *screen : screens)
        areas.append({screen->name(), screen->availableGeometry().marginsRemoved(frame)});
    const QScreen *main = parentWidget() ? parentWidget()->screen() : nullptr;
    const int fallback = std::max(0, int(screens.indexOf(main ? main : screens.first())));
    const WindowPlace place
        = placeWindow(placeFromSettings(ProgramSettings(), QLatin1String(PlaceGroup)), areas,
                      fallback, size(), minimumSize());
    setScreen(screens[place.screen]);
    setGeometry(place.geometry);
    if (place.fullScreen)
        setWindowState(windowState() | Qt::WindowFullScreen);
}

void StandingsWindow::closeEvent(QCloseEvent *event)
{
    if (const QScreen *shown = screen()) {
        ProgramSettings settings;
        keepPlace(settings, QLatin1String(PlaceGroup),
                  {shown->name(), isFullScreen() ? normalGeometry() : geometry(), isFullScreen()});
    }
    QWidget::closeEvent(event);
}

void StandingsWindow::showStandings(const GameModel &game, const Standings &standings,
                                    const LastChange &last)
{
    // The layout depends on the texts alone (and the window's size): a refresh
    // that changes none of them moves nothing.
    bool changed = m_shownRows != static_cast<int>(standings.Rows.size());
    auto write = [&changed](DesignLabel *label, const QString &text) {
        if (label->text() != text) {
            label->setText(text);
            changed = true;
        }
    };
    // A note's text takes the width of the window whatever it says: only
    // whether it is shown moves the table.
    auto note = [](DesignLabel *label, const QString &text) {
        if (label->text() != text)
            label->setText(text);
    };
    m_shownRows = static_cast<int>(standings.Rows.size());
    for (int r = 0; r < GameModel::MaxPlayers; ++r) {
        QWidget *panel = m_rowPanels[static_cast<std::size_t>(r)];
        if (r >= m_shownRows) {
            panel->hide();
            continue;
        }
        const StandingsRow &row = standings.Rows[static_cast<std::size_t>(r)];
        const Cells &cells = m_rows[static_cast<std::size_t>(r)];
        const QString who = QString::fromStdString(spokenPlayer(game, row.Slot));
        auto meaning = [&game, &row](const char *what) {
            return QString::fromStdString(spokenMeaning(game, row.Slot, what));
        };
        auto figure = [&](Column c, int value, const char *what) {
            write(cells[c], QString::number(value));
            cells[c]->setMeaning(meaning(what));
        };

        const QColor swatch = toQColor(row.Back);
        cells[Rank]->setColours(swatch, textColourOn(swatch));
        write(cells[Rank], QString::number(row.Rank));
        cells[Rank]->setMeaning(meaning("rank"));
        write(cells[Name], QString::fromStdString(row.Name));
        // As in the ranking: a Letnev player with no agreement yet.
        const bool italic = showsLetnevItalics(game, row.Slot);
        changed = changed || italic != m_italic[static_cast<std::size_t>(r)];
        m_italic[static_cast<std::size_t>(r)] = italic;
        const QString italics = m_italic[static_cast<std::size_t>(r)]
            ? tr("In italics: a Letnev player with no trade agreement yet")
            : QString();
        if (cells[Name]->accessibleDescription() != italics)
            cells[Name]->setAccessibleDescription(italics);
        cells[Name]->setMeaning(tr("Rank %1 player").arg(row.Rank));
        const bool raced = !row.Race.empty();
        write(cells[Race], raced ? QString::fromStdString(row.Race) : tr("none"));
        setTextColour(cells[Race], raced ? TextColour : QuietColour);
        cells[Race]->setMeaning(meaning("race"));
        figure(Influence, row.Influence, "influence");
        figure(Resources, row.Resources, "resources");
        figure(Credits, row.CreditsReceived, "credits received");
        figure(Planets, row.Planets, "planets held");
        figure(Docks, row.SpaceDocks, "space docks");
        const QString trades = tradesText(row);
        write(cells[Trades], trades.isEmpty() ? tr("none") : trades);
        setTextColour(cells[Trades], trades.isEmpty() ? QuietColour : TextColour);
        cells[Trades]->setMeaning(meaning("trades with"));

        // The row as one sentence, in the words of the ranking.
        QString sentence = tr("Rank %1, %2, influence %3, resources %4, credits received %5, "
                              "planets %6, space docks %7")
                               .arg(row.Rank)
                               .arg(who)
                               .arg(row.Influence)
                               .arg(row.Resources)
                               .arg(row.CreditsReceived)
                               .arg(row.Planets)
                               .arg(row.SpaceDocks);
        if (panel->accessibleName() != sentence)
            panel->setAccessibleName(sentence);
        panel->show();
    }

    note(m_notes[InForce], inForceText(game, standings));
    // The step's name may come from a saved game: shown on one line, bounded.
    note(m_notes[Last], lastText(last.name, last.made));
    const bool anyItalic = std::any_of(m_italic.begin(), m_italic.begin() + m_shownRows,
                                       [](bool italic) { return italic; });
    for (DesignLabel *shown : m_notes) {
        const bool visible = shown == m_notes[Italics] ? anyItalic : !shown->text().isEmpty();
        changed = changed || visible == shown->isHidden();
        shown->setVisible(visible);
    }
    // The keyboard starts at the first row.
    if (!focusWidget() && m_shownRows > 0)
        m_rowPanels[0]->setFocus(Qt::OtherFocusReason);
    if (changed)
        layOut();
}

StandingsWindow::Fit StandingsWindow::sizesFor(int figure, Sizes &sizes) const
{
    sizes.figure = figure;
    sizes.text = std::max(1, int(std::lround(figure * 0.7)));
    sizes.gap = std::max(6, sizes.text / 2);
    sizes.header = std::clamp(int(figure * 0.34), 6, sizes.largestHeader);
    const QFontMetrics figures(face(sizes.figure, true));
    const QFontMetrics texts(face(sizes.text));
    const QFontMetrics headers(face(sizes.header, true));
    const auto figureWidth
        = [&](const QString &text) { return advance(figures, sizes.figure, true, text); };
    const auto textWidth
        = [&](const QString &text) { return advance(texts, sizes.text, false, text); };
    const auto headerWidth
        = [&](const QString &text) { return advance(headers, sizes.header, true, text); };

    // The rank and the figures take what their widest text needs.
    int fixed = 0;
    std::array<int, Columns> wanted {};
    for (int c = 0; c < Columns; ++c) {
        int width = widest(m_header[static_cast<std::size_t>(c)]->text(), headerWidth);
        const bool figured = c == Rank || isFigure(c);
        const auto measured
            = [&](const QString &text) { return figured ? figureWidth(text) : textWidth(text); };
        width = std::max(width, measured(QStringLiteral("00")));
        for (int r = 0; r < m_shownRows; ++r)
            width = std::max(width, measured(m_rows[static_cast<std::size_t>(r)][c]->text()));
        if (c == Rank)
            width += figure / 2; // the swatch's room around the rank
        else if (isFigure(c))
            width += figure / 5; // two figures side by side stay apart
        wanted[static_cast<std::size_t>(c)] = width;
        if (c == Rank || isFigure(c)) {
            sizes.width[static_cast<std::size_t>(c)] = width;
            fixed += width;
        }
    }
    fixed += sizes.gap * (Columns - 1);

    // Names, races and partners share what is left. Each may shorten, down to
    // the width of a default caption and its heading; what they lack of their
    // whole texts is given out below.
    const int least = textWidth(QStringLiteral("Player10"));
    const int left = width() - 2 * sizes.margin - fixed;
    int leastSum = 0;
    int wantedSum = 0;
    for (Column c : {Name, Race, Trades}) {
        const int floor = std::max(least, widest(m_header[c]->text(), headerWidth));
        sizes.width[c] = floor;
        wanted[c] = std::max(wanted[c], floor);
        leastSum += floor;
        wantedSum += wanted[c];
    }
    if (left < leastSum)
        return Fit::No;
    if (left >= wantedSum) {
        // Room to spare goes to the names and the partners.
        const int spare = left - wantedSum;
        sizes.width[Name] = wanted[Name] + spare * 2 / 5;
        sizes.width[Race] = wanted[Race];
        sizes.width[Trades] = wanted[Trades] + spare - spare * 2 / 5;
        return Fit::Whole;
    }
    // Rows tall enough for more than one line: the names and the partners may
    // wrap between words, and take what is left towards one line each.
    if (sizes.lines >= 2) {
        std::array<int, Columns> wrapped = wanted;
        for (Column c : {Name, Trades}) {
            wrapped[c] = sizes.width[c];
            for (int r = 0; r < m_shownRows; ++r) {
                const QString &text = m_rows[static_cast<std::size_t>(r)][c]->text();
                wrapped[c]
                    = std::max(wrapped[c], wrappedWidth(texts, text, sizes.inner, textWidth(text)));
            }
        }
        int spare = left - wrapped[Name] - wanted[Race] - wrapped[Trades];
        if (spare >= 0) {
            sizes.width[Race] = wanted[Race];
            for (Column c : {Name, Trades}) {
                const int more = std::min(spare, wanted[c] - wrapped[c]);
                sizes.width[c] = wrapped[c] + more;
                spare -= more;
            }
            sizes.width[Name] += spare;
            return Fit::Whole;
        }
    }
    // Short of room, the race (a short word) first takes what it lacks within
    // 30 % of the room, then the name within 55 %, then the partners; what is
    // still free goes to the names, then the partners.
    int spare = left - leastSum;
    const std::array<std::pair<Column, int>, 3> shares {{{Race, 30}, {Name, 55}, {Trades, 100}}};
    for (const auto &[c, percent] : shares) {
        const int more
            = std::clamp(std::min(wanted[c], left * percent / 100) - sizes.width[c], 0, spare);
        sizes.width[c] += more;
        spare -= more;
    }
    for (Column c : {Name, Trades, Race}) {
        const int more = std::min(spare, wanted[c] - sizes.width[c]);
        sizes.width[c] += more;
        spare -= more;
    }
    return Fit::Shortened;
}

int StandingsWindow::advance(const QFontMetrics &metrics, int pixels, bool bold,
                             const QString &text) const
{
    // Measured once for each face: the layout tries several sizes at every
    // change of a figure, and measuring a text means shaping it.
    if (m_advances.size() > 4096)
        m_advances.clear();
    const std::pair<int, QString> key {pixels * 2 + int(bold), text};
    const auto known = m_advances.constFind(key);
    if (known != m_advances.constEnd())
        return *known;
    const int width = metrics.horizontalAdvance(text);
    m_advances.insert(key, width);
    return width;
}

void StandingsWindow::layOut()
{
    const int rows = std::max(m_shownRows, 2);
    Sizes sizes;
    sizes.margin = std::max(6, std::min(width(), height()) / 40);
    // The notes take a line each at the foot, in a size read across a room
    // that leaves the table its place.
    const QFont notes = face(std::clamp(height() / 38, 9, 30));
    const int noteLine = QFontMetrics(notes).height() * 6 / 5;
    int noteLines = 0;
    for (const DesignLabel *note : m_notes)
        noteLines += note->isHidden() ? 0 : 1;
    const int footer = noteLines * noteLine;
    // The heading takes most of a row, the players share the rest; a few
    // players take no more than a fifth of the height each, and the table
    // stands in the middle of what the notes leave.
    const int high = height() - 2 * sizes.margin - footer;
    const double estimate = std::min(high / (rows + HeaderShare), high / 5.0);
    sizes.largestHeader = std::max(9, int(estimate * 0.2));
    sizes.headerHeight = std::max(int(estimate * HeaderShare),
                                  2 * QFontMetrics(face(sizes.largestHeader, true)).height());
    sizes.rowHeight = std::min(double(high - sizes.headerHeight) / rows, high / 5.0);
    sizes.top = (height() - footer - sizes.headerHeight - int(sizes.rowHeight * m_shownRows)) / 2;

    // The figures take the largest size at which every text fits whole; when
    // none does, texts shorten before the figures go below a size that is read
    // across a room (a sixteenth of the height), and below that only when even
    // the shortened texts do not fit.
    const int largest = std::max(6, int(sizes.rowHeight * 0.6));
    const int readable = std::min(largest, std::max(height() / 16, int(sizes.rowHeight * 0.35)));
    const int inner = int(sizes.rowHeight * 0.84);
    sizes.inner = inner;
    int figure = largest;
    for (;;) {
        sizes.lines = std::max(
            1, inner / QFontMetrics(face(std::max(1, int(std::lround(figure * 0.7))))).height());
        const Fit fit = sizesFor(figure, sizes);
        if (fit == Fit::Whole || figure <= 6 || (fit == Fit::Shortened && figure <= readable))
            break;
        figure = std::max(6, std::min(figure - 1, int(figure * 0.97)));
    }
    m_figurePixels = sizes.figure;

    const QFont figures = face(sizes.figure, true);
    const QFont texts = face(sizes.text);
    QFont italicTexts = texts;
    italicTexts.setItalic(true);
    const QFont headers = face(sizes.header, true);
    std::array<int, Columns> left {};
    int x = sizes.margin;
    for (int c = 0; c < Columns; ++c) {
        left[static_cast<std::size_t>(c)] = x;
        x += sizes.width[static_cast<std::size_t>(c)] + sizes.gap;
    }

    for (int c = 0; c < Columns; ++c) {
        DesignLabel *label = m_header[static_cast<std::size_t>(c)];
        label->setFont(headers);
        label->setGeometry(left[static_cast<std::size_t>(c)], sizes.top,
                           sizes.width[static_cast<std::size_t>(c)], sizes.headerHeight);
    }
    const int rowHeight = int(sizes.rowHeight);
    const int pad = (rowHeight - inner) / 2;
    const int swatchHeight = QFontMetrics(figures).height() * 6 / 5;
    for (int r = 0; r < m_shownRows; ++r) {
        QWidget *panel = m_rowPanels[static_cast<std::size_t>(r)];
        const int top = sizes.top + sizes.headerHeight + int(std::lround(r * sizes.rowHeight));
        panel->setGeometry(0, top, width(), rowHeight);
        const Cells &cells = m_rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < Columns; ++c) {
            DesignLabel *label = cells[static_cast<std::size_t>(c)];
            label->setFont(c == Rank || isFigure(c)                                 ? figures
                               : c == Name && m_italic[static_cast<std::size_t>(r)] ? italicTexts
                                                                                    : texts);
            label->setGeometry(left[static_cast<std::size_t>(c)], pad,
                               sizes.width[static_cast<std::size_t>(c)], inner);
            // A text too wide for one line wraps where the row holds it whole.
            if (c == Name || c == Trades) {
                const QFontMetrics metrics(label->font());
                const int room = sizes.width[static_cast<std::size_t>(c)];
                const bool italic = label->font().italic();
                const bool wraps = (italic ? metrics.horizontalAdvance(label->text())
                                           : advance(metrics, sizes.text, false, label->text()))
                        > room
                    && sizes.lines >= 2 && wrapsWithin(metrics, label->text(), room, inner);
                // QLabel paints itself again at every setting, even to what it was.
                if (label->wordWrap() != wraps)
                    label->setWordWrap(wraps);
            }
        }
        // The swatch is no taller than it is wide, once the rank fits.
        const int swatch = std::min(inner, std::max(sizes.width[Rank], swatchHeight));
        cells[Rank]->setGeometry(left[Rank], (rowHeight - swatch) / 2, sizes.width[Rank], swatch);
    }

    // The notes from the foot up, the note on italics in italics.
    QFont italicNotes = notes;
    italicNotes.setItalic(true);
    int y = height() - sizes.margin;
    for (auto note = m_notes.rbegin(); note != m_notes.rend(); ++note) {
        if ((*note)->isHidden())
            continue;
        y -= noteLine;
        (*note)->setFont(*note == m_notes[Italics] ? italicNotes : notes);
        (*note)->setGeometry(sizes.margin, y, width() - 2 * sizes.margin, noteLine);
    }
}

void StandingsWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void StandingsWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F11 && event->modifiers() == Qt::NoModifier) {
        if (isFullScreen())
            showNormal();
        else
            showFullScreen();
        return;
    }
    if ((event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)
        && event->modifiers() == Qt::NoModifier && focusWidget()) {
        focusNextPrevChild(event->key() == Qt::Key_Down);
        return;
    }
    QWidget::keyPressEvent(event);
}
