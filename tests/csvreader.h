// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads comma-separated text back as a spreadsheet would: quoted fields may hold
// commas, doubled quotes and line breaks; rows end with CR LF or LF. Written
// apart from the program's writer, so that a test reads what a user's
// spreadsheet reads.

#include <QString>
#include <QStringList>

#include <optional>

// The rows, or nothing when a quote is left open or stray text follows one.
inline std::optional<QList<QStringList>> readCsv(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false; // inside quotes
    bool closed = false; // a quoted field just ended
    auto endField = [&] {
        row.append(field);
        field.clear();
        closed = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
                closed = true;
            } else {
                field += c;
            }
        } else if (c == u'"' && field.isEmpty() && !closed) {
            quoted = true;
        } else if (c == u',') {
            endField();
        } else if (c == u'\n' || (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')) {
            if (c == u'\r')
                ++i;
            endField();
            rows.append(row);
            row.clear();
        } else if (closed) {
            return std::nullopt;
        } else {
            field += c;
        }
    }
    if (quoted)
        return std::nullopt;
    if (!field.isEmpty() || !row.isEmpty() || closed) {
        endField();
        rows.append(row);
    }
    return rows;
}
