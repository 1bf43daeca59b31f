// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A history step's line as QJsonDocument's compact form writes it, written
// directly: the autosave writes every new step, and Load turns each step it
// reads into this line as well, so building QJsonObjects for it would cost more
// than the rest of the step together (savedstep.cpp writes the step with it). Every object lists
// its keys in the order QJsonObject keeps them (by UTF-16 code unit), each list below in that
// order.

#include <QStringView>
#include <QtGlobal>

#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>

class StepLine
{
public:
    explicit StepLine(std::string &out)
        : m_out(out)
    {
    }

    // A member of an object, or an entry of a list: a comma before all but the first.
    void key(const char *name)
    {
        separate();
        m_out += '"';
        m_out += name;
        m_out += "\":";
    }
    void entry() { separate(); }
    void open(char bracket = '{')
    {
        m_out += bracket;
        m_first = true;
    }
    void close(char bracket = '}')
    {
        m_out += bracket;
        m_first = false;
    }
    void number(qint64 value)
    {
        std::array<char, 24> digits {};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
        m_out.append(digits.data(), end);
    }
    void boolean(bool value) { m_out += value ? "true" : "false"; }
    void ascii(std::string_view text)
    {
        m_out += '"';
        m_out += text;
        m_out += '"';
    }
    // UTF-8 text as the saved game holds it: what is no UTF-8 becomes U+FFFD,
    // as qs() reads it, and the escapes are Qt's (U+FEFF escaped, see jsonText).
    void text(const std::string &utf8);
    void text(QStringView text);

private:
    void separate()
    {
        if (!std::exchange(m_first, false))
            m_out += ',';
    }
    void character(char16_t u);
    void escape(char16_t u);
    std::string &m_out;
    bool m_first = true;
};
