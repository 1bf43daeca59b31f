// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/standingsprint.h"

#include "model/scorehistory.h"
#include "model/standings.h"
#include "table/tablelook.h"

#include <QChart>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QGraphicsScene>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <array>

namespace {

QString toQString(const std::string &text)
{
    return QString::fromStdString(text);
}

// The table's columns; the last takes the width the others leave.
struct Column
{
    const char *heading;
    bool figure; // right-aligned
};
constexpr std::array<Column, 9> Columns {{
    {QT_TRANSLATE_NOOP("QObject", "Rank"), true},
    {QT_TRANSLATE_NOOP("QObject", "Name"), false},
    {QT_TRANSLATE_NOOP("QObject", "Race"), false},
    {QT_TRANSLATE_NOOP("QObject", "Influence"), true},
    {QT_TRANSLATE_NOOP("QObject", "Resources"), true},
    {QT_TRANSLATE_NOOP("QObject", "Credits received"), true},
    {QT_TRANSLATE_NOOP("QObject", "Planets"), true},
    {QT_TRANSLATE_NOOP("QObject", "Space docks"), true},
    {QT_TRANSLATE_NOOP("QObject", "Agreements"), false},
}};

QStringList cellsOf(const StandingsRow &row)
{
    return {QString::number(row.Rank),
            toQString(row.Name),
            toQString(row.Race),
            QString::number(row.Influence),
            QString::number(row.Resources),
            QString::number(row.CreditsReceived),
            QString::number(row.Planets),
            QString::number(row.SpaceDocks),
            toQString(row.TradesWith)};
}

// Draws the standings from the page's top; returns the height used.
qreal paintStandings(QPainter &painter, const QRectF &page, const GameModel &game,
                     const Standings &standings, const TableLook &look)
{
    const QFont body = look.arial(false, 9);
    const QFont title = look.arial(true, 16);
    const QFont heading = look.arial(true, 9);
    painter.setFont(title);
    const qreal titleHeight = painter.fontMetrics().height() * 1.4;
    painter.drawText(QRectF(page.left(), page.top(), page.width(), titleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, QObject::tr("Standings"));
    painter.setFont(body);
    painter.drawText(QRectF(page.left(), page.top(), page.width(), titleHeight),
                     Qt::AlignRight | Qt::AlignVCenter,
                     QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));

    QStringList headings;
    for (const Column &column : Columns)
        headings << QObject::tr(column.heading);
    QList<QStringList> rows;
    for (const StandingsRow &row : standings.Rows)
        rows << cellsOf(row);

    const qreal rowHeight = painter.fontMetrics().height() * 1.5;
    const qreal pad = painter.fontMetrics().averageCharWidth() / 2.0;
    const qreal swatchWidth = rowHeight * 0.6 + pad;
    // Each column as wide as its widest text; the agreements take the rest, and
    // when that is too little every column gives up its share.
    std::array<qreal, Columns.size()> widths {};
    // Measured as the text is drawn: by the painter, with its font set.
    const auto advance = [&painter](const QFont &font, const QString &text) {
        painter.setFont(font);
        return qreal(painter.fontMetrics().horizontalAdvance(text));
    };
    for (std::size_t c = 0; c < Columns.size(); ++c) {
        widths[c] = advance(heading, headings[qsizetype(c)]);
        for (const QStringList &cells : std::as_const(rows))
            widths[c] = std::max(widths[c],
                                 advance(body, cells[qsizetype(c)]) + (c == 1 ? swatchWidth : 0));
        widths[c] += 3 * pad; // a blank either side, and room for rounding
    }
    qreal fixed = 0;
    for (std::size_t c = 0; c + 1 < Columns.size(); ++c)
        fixed += widths[c];
    const qreal least = page.width() * 0.15;
    if (fixed + least > page.width()) {
        for (std::size_t c = 0; c + 1 < Columns.size(); ++c)
            widths[c] *= (page.width() - least) / fixed;
        fixed = page.width() - least;
    }
    widths.back() = page.width() - fixed;
    qreal y = page.top() + titleHeight;
    const auto drawRow = [&](const QStringList &cells, const QFont &font, const StandingsRow *row) {
        painter.setFont(font);
        qreal x = page.left();
        for (std::size_t c = 0; c < Columns.size(); ++c) {
            const qreal width = widths[c];
            QRectF cell(x + pad, y, width - 2 * pad, rowHeight);
            if (row && c == 1) {
                // The player's colour, as the name label shows it.
                const QRectF swatch(cell.left(), y + rowHeight * 0.2, rowHeight * 0.6,
                                    rowHeight * 0.6);
                painter.fillRect(swatch, look.shown(row->Back));
                painter.setPen(Qt::black);
                painter.drawRect(swatch);
                cell.setLeft(swatch.right() + pad);
            }
            const QString text = painter.fontMetrics().elidedText(
                cells[qsizetype(c)], Qt::ElideRight, int(cell.width()));
            painter.drawText(
                cell, (Columns[c].figure ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                text);
            x += width;
        }
        y += rowHeight;
    };

    drawRow(headings, heading, nullptr);
    painter.drawLine(QPointF(page.left(), y), QPointF(page.right(), y));
    for (std::size_t r = 0; r < standings.Rows.size(); ++r)
        drawRow(rows[qsizetype(r)], body, &standings.Rows[r]);
    painter.drawLine(QPointF(page.left(), y), QPointF(page.right(), y));
    if (standings.BarredFirst != 0) {
        painter.setFont(body);
        painter.drawText(QRectF(page.left() + pad, y, page.width(), rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QObject::tr("%1 and %2 may not trade")
                             .arg(toQString(tableName(game, standings.BarredFirst)),
                                  toQString(tableName(game, standings.BarredSecond))));
        y += rowHeight;
    }
    return y - page.top() + rowHeight;
}

} // namespace

namespace StandingsPrint {

QString print(QPrinter &printer, const GameHistory &history, ChartChoice choice,
              const TableLook &look)
{
    const GameModel &game = *history.game;
    QPainter painter;
    if (!painter.begin(&printer))
        return printer.outputFileName().isEmpty()
            ? QObject::tr("the printer cannot be used")
            : QObject::tr("cannot write \"%1\"")
                  .arg(QDir::toNativeSeparators(printer.outputFileName()));
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRectF area(0, 0, page.width(), page.height());
    const qreal used = paintStandings(painter, area, game,
                                      computeStandings(game, computeStatistics(game)), look);

    // The chart fills the rest of the page, drawn at screen size and scaled.
    ScoreHistory scores;
    scores.update(game, history.steps);
    QGraphicsScene scene;
    QChart *chart = makeScoreChart(ChartLook::Paper);
    scene.addItem(chart);
    const QRectF target(area.left(), area.top() + used, area.width(), area.height() - used);
    const qreal scale = printer.resolution() / 96.0;
    chart->resize(target.width() / scale, target.height() / scale);
    showScores(*chart, game, scores, history.made, choice, look);
    outlineLightLines(*chart, look);
    // A chart lays itself out when the event loop comes back; a print cannot wait.
    QCoreApplication::sendPostedEvents();
    scene.render(&painter, target, chart->geometry());
    painter.end();
    return QString();
}

void proposeFile(QPrinter &printer, const QString &folder)
{
    // The dialog's "Print to File" takes the printer's file name as it stands
    // (else the home folder); a file name set also makes the printer write PDF,
    // and the dialog then chooses the file over the printers. Where there is a
    // printer, it stays the choice, and the file is only proposed.
    printer.setOutputFileName(
        QDir(folder).filePath(QObject::tr("standings") + QLatin1String(".pdf")));
    if (!QPrinterInfo::defaultPrinter().isNull())
        printer.setOutputFormat(QPrinter::NativeFormat);
}

QString run(QWidget *window, const GameHistory &history, ChartChoice chart, const QString &folder,
            const TableLook &look)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QObject::tr("Standings"));
    // The table and the chart are wide.
    printer.setPageOrientation(QPageLayout::Landscape);
    proposeFile(printer, folder);
    QPrintDialog dialog(&printer, window);
    dialog.setObjectName(QStringLiteral("PrintStandingsDialog"));
    dialog.setWindowTitle(QObject::tr("Print Standings"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QString problem = print(printer, history, chart, look);
    if (problem.isEmpty())
        return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    QMessageBox box(QMessageBox::Warning, window->windowTitle(),
                    QObject::tr("The standings were not printed: %1.").arg(problem),
                    QMessageBox::Ok, window);
    box.setObjectName(QStringLiteral("PrintStandingsFailed"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return {};
}

} // namespace StandingsPrint
