// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/outsidetext.h"

#include <QChar>
#include <QStringList>

namespace {

QString hex(uint value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QChar(u'0'));
}

// A character that could break a line, hide or reorder text, or pass for
// another; it is shown as its escape.
bool isHidden(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// One character as shown: itself, or its escape.
QString escaped(char32_t c)
{
    switch (c) {
    case U'\\':
        return QStringLiteral("\\\\");
    case U'\n':
        return QStringLiteral("\\n");
    case U'\r':
        return QStringLiteral("\\r");
    case U'\t':
        return QStringLiteral("\\t");
    default:
        break;
    }
    if (!isHidden(c))
        return QString::fromUcs4(&c, 1);
    if (c <= 0xFFFF)
        return "\\u" + hex(c, 4);
    return "\\U" + hex(c, 8);
}

// Appends `piece` when it fits within `limit`; false once the text is full.
bool append(QString &shown, const QString &piece, qsizetype limit)
{
    if (shown.size() + piece.size() > limit)
        return false;
    shown += piece;
    return true;
}

} // namespace

QString shownText(QStringView text, qsizetype limit)
{
    QString shown;
    for (qsizetype i = 0; i < text.size();) {
        char32_t c = text[i].unicode();
        qsizetype width = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size()
            && QChar::isLowSurrogate(text[i + 1].unicode())) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            width = 2;
        }
        if (!append(shown, escaped(c), limit))
            return shown + QStringLiteral("...");
        i += width;
    }
    return shown;
}

QString shownFileName(QByteArrayView bytes, qsizetype limit)
{
    // Each piece is one character of the name or one byte that is no UTF-8.
    QStringList pieces;
    qsizetype length = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int width = lead < 0x80 ? 1
            : (lead & 0xE0) == 0xC0   ? 2
            : (lead & 0xF0) == 0xE0   ? 3
            : (lead & 0xF8) == 0xF0   ? 4
                                      : 0;
        QString piece;
        if (width > 0 && i + width <= bytes.size()) {
            const QString decoded = QString::fromUtf8(bytes.sliced(i, width));
            // Overlong forms, surrogates and bytes past U+10FFFF decode to U+FFFD,
            // whose own bytes are others.
            if (!decoded.isEmpty() && decoded.toUtf8() == bytes.sliced(i, width).toByteArray()) {
                const char32_t c = decoded.toUcs4().value(0);
                piece = escaped(c);
                i += width;
            }
        }
        if (piece.isEmpty()) {
            piece = "\\x" + hex(lead, 2);
            ++i;
        }
        length += piece.size();
        pieces << piece;
    }
    if (length <= limit)
        return pieces.join(QString());
    // Too long: the start and the end, where the file's own name is.
    const qsizetype keep = (limit - 3) / 2;
    QString head;
    QString tail;
    qsizetype p = 0;
    for (; p < pieces.size() && head.size() + pieces[p].size() <= keep; ++p)
        head += pieces[p];
    for (qsizetype q = pieces.size() - 1; q >= p && tail.size() + pieces[q].size() <= keep; --q)
        tail.prepend(pieces[q]);
    return head + QStringLiteral("...") + tail;
}
