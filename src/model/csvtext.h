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

#include <string>
#include <string_view>
#include <vector>

std::string csvField(std::string_view text);

// One row: the fields quoted as needed, joined by commas, ended by "\r\n".
std::string csvRow(const std::vector<std::string> &fields);
