// SPDX-License-Identifier: GPL-3.0-or-later
#include "planets/planetlistreader.h"

#include "model/outsidetext.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace {

constexpr int MaxValue = 255;

// A number field as the program reads it: its value rounded to a whole number, and
// the leading number as written (blanks removed) for the error message.
struct NumberField
{
    double value = 0; // rounded to nearest, half to even; 0 when there is no number
    bool inRange = true; // the rounded value lies in 0..255
    QString written; // the leading number, e.g. "300" of "3 00 units"
};

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads a resources or influence field. Blanks, tabs and line feeds anywhere in the
// field are dropped first; then the leading number counts and reading stops at the
// first character that cannot continue it. Locale-independent (a decimal point, never
// a decimal comma, which would end the field anyway).
//   " 3" -> 3      "3abc" -> 3     "a3" -> 0       "1 2" -> 12     "7 x" -> 7
//   "2.5" -> 2     "3.5" -> 4      ".5" -> 0       "." -> 0        "-0.4" -> 0
//   "1e2" -> 100   "1e" -> 1       "+3" -> 3       "+-3" -> 0      "" -> 0
//   "300" -> out of range          "-1" -> out of range           "1e999" -> out of range
NumberField readNumber(const QString &field)
{
    QString text = field;
    text.remove(u' ');
    text.remove(u'\t');
    text.remove(u'\n');

    const qsizetype length = text.size();
    qsizetype pos = 0;
    std::string number; // what std::from_chars gets: no '+', which it does not accept
    const auto at = [&](qsizetype i) { return i < length ? text[i] : QChar(); };

    if (at(pos) == u'+' || at(pos) == u'-') {
        if (at(pos) == u'-')
            number += '-';
        ++pos;
    }

    // The decimal order of magnitude of the first significant digit, so that values far
    // outside 0..255 are settled without ever asking the conversion for them.
    long long magnitude = 0;
    bool significant = false;
    qsizetype digits = 0;

    const qsizetype intStart = pos;
    while (isDigit(at(pos)))
        number += char(text[pos++].unicode());
    const qsizetype intDigits = pos - intStart;
    for (qsizetype i = intStart; i < pos; ++i) {
        if (text[i] != u'0') {
            magnitude = pos - i - 1;
            significant = true;
            break;
        }
    }
    digits += intDigits;

    if (at(pos) == u'.' && isDigit(at(pos + 1))) {
        number += '.';
        const qsizetype fracStart = ++pos;
        while (isDigit(at(pos)))
            number += char(text[pos++].unicode());
        if (!significant) {
            for (qsizetype i = fracStart; i < pos; ++i) {
                if (text[i] != u'0') {
                    magnitude = -(i - fracStart + 1);
                    significant = true;
                    break;
                }
            }
        }
        digits += pos - fracStart;
    } else if (at(pos) == u'.' && intDigits > 0) {
        ++pos; // "3." is 3
    }

    NumberField result;
    if (digits == 0)
        return result; // no number at all: "a3", ".", "-", ""

    long long exponent = 0;
    if (at(pos) == u'e' || at(pos) == u'E') {
        qsizetype e = pos + 1;
        bool negative = false;
        if (at(e) == u'+' || at(e) == u'-') {
            negative = at(e) == u'-';
            ++e;
        }
        if (isDigit(at(e))) {
            number += 'e';
            if (negative)
                number += '-';
            constexpr long long Saturated = 1'000'000'000'000LL; // far beyond any double
            while (isDigit(at(e))) {
                number += char(text[e].unicode());
                exponent = std::min(Saturated, exponent * 10 + text[e].digitValue());
                ++e;
            }
            if (negative)
                exponent = -exponent;
            pos = e;
        }
    }

    result.written = text.left(pos);
    if (!significant)
        return result; // zero, whatever its exponent

    const long long order = magnitude + exponent;
    if (order < -1)
        return result; // below 0.1, rounds to 0 whatever the sign
    if (order > 2) {
        result.inRange = false; // 1000 or more, or -1000 or less
        return result;
    }

    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) {
        result.inRange = false;
        return result;
    }
    // The default rounding mode rounds half to even: 2.5 -> 2, 3.5 -> 4.
    result.value = std::nearbyint(value);
    result.inRange = result.value >= 0 && result.value <= MaxValue;
    return result;
}

// "b", "blue" -> blue; "g", "green" -> green; "r", "red" -> red; anything else (" blue"
// with a blank, "yellow", "") -> none. Any mix of case.
std::uint8_t readSpecialty(const QString &field)
{
    const QString name = field.toLower();
    if (name == u"b" || name == u"blue")
        return BlueSpecialty;
    if (name == u"g" || name == u"green")
        return GreenSpecialty;
    if (name == u"r" || name == u"red")
        return RedSpecialty;
    return NoSpecialty;
}

QString outOfRange(const char *what, const NumberField &field)
{
    // One call: a number written in the file is text, and may hold a "%3" itself.
    return QCoreApplication::translate("PlanetListReader", "%1 %2 is outside 0 to %3")
        .arg(QCoreApplication::translate("PlanetListReader", what), shownText(field.written),
             QString::number(MaxValue));
}

// Splits into physical lines: CR LF, a lone CR and a lone LF each end a line, and a
// break at the very end starts no further line.
//   "a\r\nb" -> "a", "b"     "a\rb\n" -> "a", "b"     "a\n\n" -> "a", ""     "" -> none
QStringList physicalLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < length && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < length)
        lines.append(text.mid(start));
    return lines;
}

} // namespace

QString FieldBeforeComma(const QString &text)
{
    const qsizetype comma = text.indexOf(u',');
    return comma < 0 ? text : text.left(comma);
}

QString TextAfterComma(const QString &text)
{
    const qsizetype comma = text.indexOf(u',');
    return comma < 0 ? QString() : text.mid(comma + 1);
}

PlanetListResult PlanetListReader::parse(const QString &text)
{
    PlanetListResult result;
    const auto fail = [&result](int line, const QString &message) {
        result.planets.clear();
        result.error = message;
        result.errorLine = line;
        return result;
    };

    const QStringList lines = physicalLines(text);
    for (qsizetype index = 0; index < lines.size(); ++index) {
        QString line = lines[index];
        const int lineNumber = int(index) + 1;
        if (line.startsWith(u'\''))
            continue;
        if (result.planets.size() == std::size_t(MaxPlanets))
            return fail(lineNumber,
                        QCoreApplication::translate("PlanetListReader", "more than %1 planets")
                            .arg(MaxPlanets));

        PlanetRecord planet;
        planet.Name = FieldBeforeComma(line).toStdString();
        line = TextAfterComma(line);

        const NumberField resources = readNumber(FieldBeforeComma(line));
        if (!resources.inRange)
            return fail(lineNumber,
                        outOfRange(QT_TRANSLATE_NOOP("PlanetListReader", "resources"), resources));
        line = TextAfterComma(line);

        const NumberField influence = readNumber(FieldBeforeComma(line));
        if (!influence.inRange)
            return fail(lineNumber,
                        outOfRange(QT_TRANSLATE_NOOP("PlanetListReader", "influence"), influence));
        line = TextAfterComma(line);

        planet.Resources = std::uint8_t(resources.value);
        planet.Influence = std::uint8_t(influence.value);
        planet.Specialty = readSpecialty(FieldBeforeComma(line));
        planet.Owner = 0;
        result.planets.push_back(std::move(planet));
    }

    if (result.planets.empty())
        return fail(0, QCoreApplication::translate("PlanetListReader", "the list holds no planet"));
    return result;
}

QString PlanetListReader::decode(const QByteArray &bytes)
{
    // A byte-order mark is dropped whatever follows, so that a comment on the first
    // line stays a comment even in a file that only claims to be UTF-8.
    static constexpr char Bom[] = "\xEF\xBB\xBF";
    const QByteArray body = bytes.startsWith(Bom) ? bytes.mid(3) : bytes;

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;

    // Lists written by older editors are in the Windows code page.
    QStringDecoder windows("windows-1252", QStringDecoder::Flag::Stateless);
    if (windows.isValid())
        return windows.decode(body);
    return QString::fromLatin1(body);
}
