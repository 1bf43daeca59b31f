// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads comma-separated values back as a spreadsheet would, strictly: rows end
// in CR LF, a quoted field may hold commas, quotes (doubled) and line breaks,
// and anything else in quotes or after them is a fault, reported in `fault`.

#include <QList>
#include <QString>
#include <QStringList>

inline QList<QStringList> csvRows(const QString &text, QString *fault)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false; // inside a quoted field
    bool closed = false; // a quoted field ended; a comma or the row's end must follow
    fault->clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
                closed = true;
            } else {
                field += c;
            }
            continue;
        }
        if (c == QLatin1Char(',')) {
            row << field;
            field.clear();
            closed = false;
        } else if (c == QLatin1Char('\r')) {
            if (i + 1 >= text.size() || text[i + 1] != QLatin1Char('\n')) {
                *fault = QStringLiteral("a CR without LF at %1").arg(i);
                return {};
            }
            ++i;
            row << field;
            rows << row;
            row.clear();
            field.clear();
            closed = false;
        } else if (closed) {
            *fault = QStringLiteral("text after a closing quote at %1").arg(i);
            return {};
        } else if (c == QLatin1Char('"')) {
            if (!field.isEmpty()) {
                *fault = QStringLiteral("a quote inside an unquoted field at %1").arg(i);
                return {};
            }
            quoted = true;
        } else if (c == QLatin1Char('\n')) {
            *fault = QStringLiteral("a LF without CR at %1").arg(i);
            return {};
        } else {
            field += c;
        }
    }
    if (quoted)
        *fault = QStringLiteral("a quoted field never closed");
    else if (!row.isEmpty() || !field.isEmpty())
        *fault = QStringLiteral("the last row does not end in CR LF");
    return fault->isEmpty() ? rows : QList<QStringList> {};
}
