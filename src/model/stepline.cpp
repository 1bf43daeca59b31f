// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/stepline.h"

#include "model/savedgamefields.h"

#include <QChar>

#include <algorithm>

// Appends a quoted JSON string to the output the StepLine was given. Pure ASCII text goes straight
// through character(), while a single byte with its high bit set sends the whole text through
// UTF-16 and the other overload. No comma is written here, so key() or entry() has to come first.
void StepLine::text(const std::string &utf8)
{
    if (std::any_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) != 0; })) {
        text(savedgame::qs(utf8));
        return;
    }
    m_out += '"';
    for (const char c : utf8)
        character(char16_t(c));
    m_out += '"';
}

void StepLine::text(QStringView text)
{
    m_out += '"';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            character(u);
            continue;
        }
        // The length is checked before the next unit is read. A pair is converted whole, as half
        // of one has no UTF-8 form, and a lone half is escaped instead.
        const bool pair
            = QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if ((QChar::isSurrogate(u) && !pair) || u == 0xFEFF) {
            escape(u);
            continue;
        }
        m_out += QStringView(text.data() + i, pair ? 2 : 1).toUtf8().toStdString();
        i += pair ? 1 : 0;
    }
    m_out += '"';
}

void StepLine::character(char16_t u)
{
    switch (u) {
    case u'"':
        m_out += "\\\"";
        return;
    case u'\\':
        m_out += "\\\\";
        return;
    case u'\b':
        m_out += "\\b";
        return;
    case u'\f':
        m_out += "\\f";
        return;
    case u'\n':
        m_out += "\\n";
        return;
    case u'\r':
        m_out += "\\r";
        return;
    case u'\t':
        m_out += "\\t";
        return;
    default:
        if (u < 0x20)
            escape(u);
        else
            m_out += char(u);
    }
}

// Four lowercase hex digits, highest first: 0x1F gives 001f.
void StepLine::escape(char16_t u)
{
    constexpr std::string_view hex = "0123456789abcdef";
    m_out += "\\u";
    for (const int shift : {12, 8, 4, 0})
        m_out += hex[(u >> shift) & 0xF];
}
