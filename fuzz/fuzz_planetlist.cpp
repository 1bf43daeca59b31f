// SPDX-License-Identifier: GPL-3.0-or-later
// The planet list as the program reads it, decode then parse: any bytes give
// either a usable catalogue within the reader's contract or a refusal that names
// a line, and never a crash or undefined behaviour.

#include "fuzzcheck.h"

#include "planets/planetlistreader.h"

namespace {

// The lines that are not comments, counted apart from the reader: CR LF, a lone
// CR and a lone LF each end a line, and a final line break adds no line.
std::size_t planetLines(const QString &text)
{
    std::size_t planets = 0;
    bool lineStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (lineStart && text[i] != u'\'')
            ++planets;
        const bool crBeforeLf = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        lineStart = (text[i] == u'\n' || text[i] == u'\r') && !crBeforeLf;
    }
    return planets;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = PlanetListReader::decode(inputBytes(data, size));
    const PlanetListResult result = PlanetListReader::parse(text);

    if (!result.ok()) {
        require(result.planets.empty(), "a refused list gives no planet");
        const qsizetype lines = text.count(u'\n') + text.count(u'\r') + 1;
        require(result.errorLine >= 0 && result.errorLine <= lines,
                "a refusal names a line of the list or the whole file");
        return 0;
    }

    require(result.errorLine == 0, "a usable list names no error line");
    require(result.planets.size() == planetLines(text), "every line but a comment is a planet");
    require(result.planets.size() <= std::size_t(PlanetListReader::MaxPlanets),
            "a usable list holds at most 101 planets");
    // Resources and influence are bytes, so 0..255 holds by their type: a value
    // outside it that reached the conversion would be undefined behaviour, which
    // the sanitizer reports.
    for (const PlanetRecord &planet : result.planets) {
        require(planet.Owner == 0, "every planet of a list is neutral");
        require(planet.Specialty == NoSpecialty || planet.Specialty == BlueSpecialty
                    || planet.Specialty == GreenSpecialty || planet.Specialty == RedSpecialty,
                "a specialty is none, blue, green or red");
        // One planet per line, its name the text before the first comma.
        require(planet.Name.find_first_of(",\r\n") == std::string::npos,
                "a planet's name holds no comma and no line break", planet.Name);
    }
    return 0;
}
