// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Comma-separated text as spreadsheets read it: fields joined by commas, rows
// ended by CR LF. A field that holds a comma, a double quote, a line break or
// blanks at either end is put in double quotes, each quote inside doubled:
//
//   Alexandra        -> Alexandra
//   Bob, Jr.         -> "Bob, Jr."
//   The "Admiral"    -> "The ""Admiral"""
//   two\nlines       -> "two\nlines"
//   " padded "       -> " padded " in quotes
//   (empty)          -> (empty)
//
// A text that a spreadsheet would take for a formula (it begins with =, +, -,
// @, a tab or a carriage return) is written with a leading apostrophe, so that
// a player named =HYPERLINK(...) or =1+1 is shown as that text and never runs;
// a number is a number, a negative figure included:
//
//   =1+1             -> '=1+1
//   -3 (text)        -> '-3
//   -3 (a number)    -> -3
//   =A1, "x"         -> "'=A1, ""x"""

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// A text field: guarded against formulas, quoted as needed.
std::string csvField(std::string_view text);

// One cell of a row, as the row writes it: a text (a name, a caption) or a whole
// number. Which one is decided where the row is made, by the value's type.
class CsvCell
{
public:
    // Implicit, so that a row is written as a list of its values.
    CsvCell(std::string_view text)
        : m_field(csvField(text))
    {
    }
    CsvCell(const std::string &text)
        : CsvCell(std::string_view(text))
    {
    }
    CsvCell(const char *text)
        : CsvCell(std::string_view(text))
    {
    }
    template<typename Number>
    requires std::is_integral_v<Number> &&(!std::is_same_v<Number, bool>)&&(
        !std::is_same_v<Number, char>)CsvCell(Number number)
        : m_field(std::to_string(number))
    {
    }

    const std::string &field() const { return m_field; }

private:
    std::string m_field;
};

// One row: the cells joined by commas, ended by "\r\n".
std::string csvRow(const std::vector<CsvCell> &cells);
