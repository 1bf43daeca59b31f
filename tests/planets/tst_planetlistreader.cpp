// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostilefiles.h"
#include "planets/planetlistfile.h"
#include "planets/planetlistreader.h"
#include "planets/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Planet names are held as UTF-8 bytes, so they must be decoded before being compared with a
// QString.
QString nameOf(const PlanetRecord &planet)
{
    return QString::fromStdString(planet.Name);
}

// List order and empty names are kept, so a comparison also shows where an empty line became a
// planet.
QStringList namesOf(const PlanetListResult &result)
{
    QStringList names;
    for (const PlanetRecord &planet : result.planets)
        names.append(nameOf(planet));
    return names;
}

// A list of the given number of planets "P1", "P2", ... after a two-line header.
QString generatedList(int planets)
{
    QString text = QStringLiteral("'generated\n'list\n");
    for (int i = 1; i <= planets; ++i)
        text += QStringLiteral("P%1,1,1\n").arg(i);
    return text;
}

// An existing file is truncated. A write that stores fewer bytes than given counts as a failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The same for a path given as the system's bytes, which Qt may not spell.
bool writeNativeFile(const QByteArray &path, const QByteArray &bytes)
{
    // The path goes to the system byte for byte, with no conversion through QString. O_TRUNC lets
    // a test replace a longer list with a shorter one without leaving old bytes behind.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool written
        = fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    // close comes first in the condition so that the descriptor is released even after a failed
    // write. If open failed, fd is -1, close fails as well and the result is false.
    return ::close(fd) == 0 && written;
}

} // namespace

// The tests climb through the layers of list reading: splitting a line at commas, parsing text
// into planets, decoding bytes into text, then finding and reading a file and wording its error
// message. A slot ending in _data supplies rows to the slot of the same name without that ending,
// which runs once per row.
class TestPlanetListReader : public QObject
{
    Q_OBJECT

private slots:
    void commaSplitting_data();
    void commaSplitting();
    void singleLine_data();
    void singleLine();
    void lineStructure_data();
    void lineStructure();
    void errors_data();
    void errors();
    void fullList_loads();
    void decimalCommaLocale_stillReadsPoint();
    void decode_data();
    void decode();
    void decodedBom_keepsFirstLineComment();

    void missingFile_namesPathAndReason();
    void hostileFile_refusedBeforeReading_data();
    void hostileFile_refusedBeforeReading();
    void listOfTheSizeLimit_isRead();
    void windowsFile_readsDecodedPlanets();
    void badLine_messageNamesAbsolutePathAndLine();
    void badLine_messageShowsAnOddFolderOnItsLine();
    void locate_prefersBesideThenShareThenDataFolders();
    void programFolder_ofAnyName_holdsTheList_data();
    void programFolder_ofAnyName_holdsTheList();
    void programFolder_ofTheRunningProgram();
    void shippedCatalogue_holdsEveryHomePlanetOnce();
};

// The split is at the first comma and drops just that comma. Applying TextAfterComma again
// therefore walks along the fields, and a line that runs out of commas yields empty text for the
// fields it lacks.
void TestPlanetListReader::commaSplitting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("three fields") << "a,b,c"
                                  << "a"
                                  << "b,c";
    QTest::newRow("no comma") << "abc"
                              << "abc"
                              << "";
    QTest::newRow("leading comma") << ",x"
                                   << ""
                                   << "x";
    QTest::newRow("trailing comma") << "x,"
                                    << "x"
                                    << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    QTest::newRow("blanks kept") << " a ,b "
                                 << " a "
                                 << "b ";
}

void TestPlanetListReader::commaSplitting()
{
    QFETCH(QString, text);
    QFETCH(QString, before);
    QFETCH(QString, after);

    QCOMPARE(FieldBeforeComma(text), before);
    QCOMPARE(TextAfterComma(text), after);
}

// These rows fix how lenient a line may be: missing or unreadable numbers become 0, an unknown
// specialty becomes 0, and neither is an error. Numbers that can be read but fall outside 0 to 255
// are errors and belong to errors_data.
void TestPlanetListReader::singleLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("resources");
    QTest::addColumn<int>("influence");
    QTest::addColumn<int>("specialty");

    // Names and fields
    QTest::newRow("all four fields") << "Jord,4,2,b"
                                     << "Jord" << 4 << 2 << int(BlueSpecialty);
    QTest::newRow("name keeps blanks and case") << " Arc PRIME ,1,1"
                                                << " Arc PRIME " << 1 << 1 << 0;
    QTest::newRow("apostrophe inside the name") << "Tren'Lak,1,0"
                                                << "Tren'Lak" << 1 << 0 << 0;
    // An apostrophe marks a comment only as the very first character of a line. After a blank it
    // is part of a planet's name.
    QTest::newRow("blank before apostrophe is a planet") << " 'xyz"
                                                         << " 'xyz" << 0 << 0 << 0;
    QTest::newRow("name only") << "Lonely"
                               << "Lonely" << 0 << 0 << 0;
    QTest::newRow("name and resources only") << "P,3"
                                             << "P" << 3 << 0 << 0;
    QTest::newRow("empty resources field") << "P,,3"
                                           << "P" << 0 << 3 << 0;
    QTest::newRow("fields past the specialty ignored") << "P,1,2,g,9,red"
                                                       << "P" << 1 << 2 << int(GreenSpecialty);
    // A comma always separates fields, so "1,5" is not one and a half: resources get 1 and
    // influence gets 5.
    QTest::newRow("decimal comma splits the field") << "P,1,5"
                                                    << "P" << 1 << 5 << 0;
    QTest::newRow("non-ASCII name") << "\u00C6r\u00F8 Station,1,1"
                                    << "\u00C6r\u00F8 Station" << 1 << 1 << 0;

    // Number fields
    QTest::newRow("leading blank") << "P, 3"
                                   << "P" << 3 << 0 << 0;
    QTest::newRow("tabs around") << "P,\t4\t"
                                 << "P" << 4 << 0 << 0;
    QTest::newRow("trailing letters") << "P,3abc"
                                      << "P" << 3 << 0 << 0;
    QTest::newRow("leading letter") << "P,a3"
                                    << "P" << 0 << 0 << 0;
    // Blanks are removed before the digits are read, so "1 2" joins into 12 instead of stopping at
    // 1.
    QTest::newRow("blank inside the digits") << "P,1 2"
                                             << "P" << 12 << 0 << 0;
    QTest::newRow("number then word") << "P,7 x"
                                      << "P" << 7 << 0 << 0;
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 254.5 gives 254. Rounding
    // halves upwards would turn 2.5 into 3 and change the planet's value.
    QTest::newRow("half rounds down to even") << "P,2.5"
                                              << "P" << 2 << 0 << 0;
    QTest::newRow("half rounds up to even") << "P,3.5"
                                            << "P" << 4 << 0 << 0;
    QTest::newRow("half below the top stays in range") << "P,254.5"
                                                       << "P" << 254 << 0 << 0;
    QTest::newRow("fraction above half") << "P,1.6"
                                         << "P" << 2 << 0 << 0;
    QTest::newRow("top of range") << "P,255,255"
                                  << "P" << 255 << 255 << 0;
    QTest::newRow("exponent") << "P,1e2"
                              << "P" << 100 << 0 << 0;
    QTest::newRow("exponent with sign, capital E") << "P,2E+1"
                                                   << "P" << 20 << 0 << 0;
    // The exponent is applied before rounding: 25e-1 is 2.5, which then goes to the even 2.
    QTest::newRow("negative exponent") << "P,25e-1"
                                       << "P" << 2 << 0 << 0;
    // An "e" with no digits after it is treated like any trailing letter, so the 1 before it still
    // counts.
    QTest::newRow("exponent without digits") << "P,1e"
                                             << "P" << 1 << 0 << 0;
    QTest::newRow("tiny exponent") << "P,1e-999"
                                   << "P" << 0 << 0 << 0;
    // A zero stays zero whatever its exponent, even one too long for any integer type. With a
    // non-zero digit in front, the same kind of exponent is an error, as errors_data shows.
    QTest::newRow("zero with huge exponent") << "P,0e99999999999999999999"
                                             << "P" << 0 << 0 << 0;
    QTest::newRow("many leading zeros") << "P,0000000000000000000000000007"
                                        << "P" << 7 << 0 << 0;
    // The range is checked after rounding, so -0.4 and -0.5 both become 0 and pass, while -0.6
    // becomes -1 and is refused in errors_data.
    QTest::newRow("small negative rounds to zero") << "P,-0.4"
                                                   << "P" << 0 << 0 << 0;
    QTest::newRow("negative half rounds to zero") << "P,-0.5"
                                                  << "P" << 0 << 0 << 0;
    QTest::newRow("point then digits") << "P,.5"
                                       << "P" << 0 << 0 << 0;
    QTest::newRow("point then digits above half") << "P,.7"
                                                  << "P" << 1 << 0 << 0;
    QTest::newRow("point alone") << "P,."
                                 << "P" << 0 << 0 << 0;
    QTest::newRow("trailing point") << "P,3."
                                    << "P" << 3 << 0 << 0;
    QTest::newRow("plus sign") << "P,+3"
                               << "P" << 3 << 0 << 0;
    // A second sign is not part of a number, so nothing can be read and the field counts as 0, not
    // as -3.
    QTest::newRow("two signs") << "P,+-3"
                               << "P" << 0 << 0 << 0;
    QTest::newRow("sign alone") << "P,-"
                                << "P" << 0 << 0 << 0;
    // Reading stops at the "x", which leaves the leading 0. A general conversion that knows
    // hexadecimal would give 16.
    QTest::newRow("hexadecimal is not read") << "P,0x10"
                                             << "P" << 0 << 0 << 0;
    // Words such as "inf" must not be read as numbers, or this line would be refused as out of
    // range instead of giving 0.
    QTest::newRow("infinity is not a number") << "P,inf"
                                              << "P" << 0 << 0 << 0;

    // Specialties
    QTest::newRow("b") << "P,1,1,b"
                       << "P" << 1 << 1 << int(BlueSpecialty);
    QTest::newRow("blue") << "P,1,1,blue"
                          << "P" << 1 << 1 << int(BlueSpecialty);
    QTest::newRow("BLUE") << "P,1,1,BLUE"
                          << "P" << 1 << 1 << int(BlueSpecialty);
    QTest::newRow("bLuE") << "P,1,1,bLuE"
                          << "P" << 1 << 1 << int(BlueSpecialty);
    QTest::newRow("g") << "P,1,1,g"
                       << "P" << 1 << 1 << int(GreenSpecialty);
    QTest::newRow("Green") << "P,1,1,Green"
                           << "P" << 1 << 1 << int(GreenSpecialty);
    QTest::newRow("R") << "P,1,1,R"
                       << "P" << 1 << 1 << int(RedSpecialty);
    QTest::newRow("red") << "P,1,1,red"
                         << "P" << 1 << 1 << int(RedSpecialty);
    QTest::newRow("yellow is none") << "P,1,1,yellow"
                                    << "P" << 1 << 1 << 0;
    // Blanks are not stripped from a specialty, unlike in the number fields, so one on either side
    // of the word makes it unknown.
    QTest::newRow("blank before blue is none") << "P,1,1, blue"
                                               << "P" << 1 << 1 << 0;
    QTest::newRow("blank after blue is none") << "P,1,1,blue "
                                              << "P" << 1 << 1 << 0;
    // A specialty is the single letter or the full word, in any case. A partial word such as "bl"
    // does not match.
    QTest::newRow("prefix of blue is none") << "P,1,1,bl"
                                            << "P" << 1 << 1 << 0;
    QTest::newRow("empty specialty") << "P,1,1,"
                                     << "P" << 1 << 1 << 0;
}

void TestPlanetListReader::singleLine()
{
    QFETCH(QString, line);
    QFETCH(QString, name);
    QFETCH(int, resources);
    QFETCH(int, influence);
    QFETCH(int, specialty);

    const PlanetListResult result = PlanetListReader::parse(line);
    QVERIFY2(result.ok(), qPrintable(result.error));
    // The size is checked before front() is called, because front() on an empty vector is
    // undefined.
    QCOMPARE(result.planets.size(), std::size_t(1));
    const PlanetRecord &planet = result.planets.front();
    QCOMPARE(nameOf(planet), name);
    QCOMPARE(int(planet.Resources), resources);
    QCOMPARE(int(planet.Influence), influence);
    QCOMPARE(int(planet.Specialty), specialty);
    // A list names no owners, so a planet just read belongs to 0, the neutral owner.
    QCOMPARE(int(planet.Owner), 0);
}

// CR LF, a lone CR and a lone LF each end one line, and a break ends a line instead of starting a
// new one. An empty line is a planet with an empty name, so miscounting breaks would add or lose
// planets.
void TestPlanetListReader::lineStructure_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("CR LF") << "A\r\nB" << QStringList {"A", "B"};
    QTest::newRow("lone CR") << "A\rB" << QStringList {"A", "B"};
    QTest::newRow("lone LF") << "A\nB" << QStringList {"A", "B"};
    QTest::newRow("mixed line ends") << "A\rB\r\nC\nD" << QStringList {"A", "B", "C", "D"};
    QTest::newRow("final CR LF adds nothing") << "A\r\n" << QStringList {"A"};
    QTest::newRow("final CR adds nothing") << "A\r" << QStringList {"A"};
    // Only CR followed by LF is one break. In the reverse order the LF ends "A" and the CR ends an
    // empty line, which becomes a planet between A and B.
    QTest::newRow("LF CR is two breaks") << "A\n\rB" << QStringList {"A", "", "B"};
    QTest::newRow("empty line inside") << "A\n\nB" << QStringList {"A", "", "B"};
    // The first break ends "A" and the second ends an empty line. Nothing follows the second, so
    // there is no third planet.
    QTest::newRow("empty line before final break") << "A\n\n" << QStringList {"A", ""};
    QTest::newRow("single line break") << "\n" << QStringList {""};
    QTest::newRow("two lone CRs") << "\r\r" << QStringList {"", ""};
    QTest::newRow("comments skipped") << "'head\nA\n'middle\r\nB\r'tail" << QStringList {"A", "B"};
    QTest::newRow("apostrophe alone is a comment") << "'\nA" << QStringList {"A"};
}

void TestPlanetListReader::lineStructure()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);

    const PlanetListResult result = PlanetListReader::parse(text);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(namesOf(result), names);
    // The comparison of names says nothing about the other fields, so planets from empty lines are
    // checked to hold zeros, not values left over from the line before.
    for (const PlanetRecord &planet : result.planets) {
        if (!planet.Name.empty())
            continue;
        QCOMPARE(int(planet.Resources), 0);
        QCOMPARE(int(planet.Influence), 0);
        QCOMPARE(int(planet.Specialty), 0);
    }
}

void TestPlanetListReader::errors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("error");

    QTest::newRow("empty text") << "" << 0 << "the list holds no planet";
    QTest::newRow("comments only") << "'one\r\n'two\r\n" << 0 << "the list holds no planet";
    QTest::newRow("influence too big, lines counted with comment and empty line")
        << "'head\n\nP,1,300\n"
        << 3 << "influence 300 is outside 0 to 255";
    QTest::newRow("negative resources") << "A\nB,-1,0" << 2 << "resources -1 is outside 0 to 255";
    // 255.5 lies between 255 and 256 and goes to the even 256, which is out of range. The message
    // quotes the number as written, not as rounded.
    QTest::newRow("half above the top rounds out")
        << "P,255.5" << 1 << "resources 255.5 is outside 0 to 255";
    QTest::newRow("negative fraction rounds out")
        << "P,-0.6" << 1 << "resources -0.6 is outside 0 to 255";
    // The message shows the number as it was understood: "3 0 0 units" loses its blanks to become
    // 300, and the letters after it are dropped.
    QTest::newRow("blanks removed, letters dropped in the message")
        << "P,1,3 0 0 units" << 1 << "influence 300 is outside 0 to 255";
    QTest::newRow("exponent past double")
        << "P,1e999" << 1 << "resources 1e999 is outside 0 to 255";
    // The exponent does not fit an integer type, so it must neither wrap round to a small value
    // nor be taken as unreadable, which would give 0.
    QTest::newRow("exponent past any integer")
        << "P,1e99999999999999999999" << 1
        << "resources 1e99999999999999999999 is outside 0 to 255";
    // The number has 1,048,576 nines after "1e". The message keeps its first 60 characters, "1e"
    // and 58 nines, and adds "..." so that it stays readable.
    QTest::newRow("long number cut short in the message")
        << QStringLiteral("P,1e") + QString(1 << 20, u'9') << 1
        << QStringLiteral("resources 1e%1... is outside 0 to 255").arg(QString(58, u'9'));
    // Without the exponent 0.0256 would round to 0 and pass. With it the value is 256, so the
    // check must come after scaling.
    QTest::newRow("exponent lifts into range then out")
        << "P,0.0256e4" << 1 << "resources 0.0256e4 is outside 0 to 255";
    // Both fields are out of range, and the message names the one that comes first on the line.
    QTest::newRow("resources reported before influence")
        << "P,256,256" << 1 << "resources 256 is outside 0 to 255";
    QTest::newRow("first bad line wins")
        << "P,1,999\nQ,999" << 1 << "influence 999 is outside 0 to 255";
    QTest::newRow("102 planets") << generatedList(102) << 104 << "more than 101 planets";
    // The 102nd planet is also malformed, but the count is checked before its fields, so the error
    // is the same as for a well-formed one.
    QTest::newRow("bad number beyond 101 planets")
        << generatedList(101) + "P,1,300" << 104 << "more than 101 planets";
}

void TestPlanetListReader::errors()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, error);

    const PlanetListResult result = PlanetListReader::parse(text);
    QVERIFY(!result.ok());
    QCOMPARE(result.error, error);
    QCOMPARE(result.errorLine, line);
    // A failed parse returns no planets at all, even when good lines came before the bad one, as A
    // does in "A\nB,-1,0". A caller can therefore never use half a list.
    QVERIFY(result.planets.empty());
}

// Exactly 101 planets is the largest list accepted; errors_data covers one more. The first and
// last names show that nothing was dropped and the order was kept.
void TestPlanetListReader::fullList_loads()
{
    const PlanetListResult result = PlanetListReader::parse(generatedList(101));
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.planets.size(), std::size_t(PlanetListReader::MaxPlanets));
    QCOMPARE(nameOf(result.planets.front()), QStringLiteral("P1"));
    QCOMPARE(nameOf(result.planets.back()), QStringLiteral("P101"));
}

void TestPlanetListReader::decimalCommaLocale_stillReadsPoint()
{
    // The name is copied into a string because the text setlocale returns may be overwritten by
    // the next call. Passing nullptr asks for the current locale without changing it.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // The locale belongs to the whole process, so it must be put back for the tests that follow.
    // The guard also runs when QSKIP or a failed check leaves the function early.
    const auto restore = qScopeGuard([&previous] { std::setlocale(LC_ALL, previous.c_str()); });
    bool found = false;
    // Installed locale names differ between systems. Once one has been set, found short-circuits
    // the loop body, so later names do not replace it.
    for (const char *name :
         {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8"})
        found = found || std::setlocale(LC_ALL, name) != nullptr;
    if (!found)
        QSKIP("no locale with a decimal comma is installed");

    // Under such a locale the C library expects a comma as the decimal sign and would stop at the
    // point, reading 3 and 1. The parser must still see 3.5, which rounds to 4, and 1.5e1, which
    // is 15.
    const PlanetListResult result = PlanetListReader::parse(QStringLiteral("P,3.5,1.5e1"));
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(int(result.planets.front().Resources), 4);
    QCOMPARE(int(result.planets.front().Influence), 15);
}

// Bytes that are valid UTF-8 throughout are read as UTF-8; otherwise the whole file is read as
// Windows-1252. A UTF-8 byte-order mark at the start is dropped in both cases.
void TestPlanetListReader::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ASCII") << QByteArray("Jord,4,2\n") << "Jord,4,2\n";
    QTest::newRow("UTF-8") << QByteArray("\xC3\x86r\xC3\xB8,1,1") << "\u00C6r\u00F8,1,1";
    QTest::newRow("UTF-8 byte-order mark dropped") << QByteArray("\xEF\xBB\xBF'c\nA") << "'c\nA";
    QTest::newRow("Windows-1252 letter") << QByteArray("Caf\xE9,1,1") << "Caf\u00E9,1,1";
    // Bytes 0x80, 0x93 and 0x94 are the euro sign and curly quotes in Windows-1252 but control
    // characters in Latin-1, so this row tells the two encodings apart.
    QTest::newRow("Windows-1252 euro and quotes, not Latin-1")
        << QByteArray("\x80 \x93Q\x94") << "\u20AC \u201CQ\u201D";
    // C3 A9 alone would be one UTF-8 letter, but the lone E9 at the end is invalid UTF-8. The
    // choice is made for the whole file, so the first two bytes become two characters.
    QTest::newRow("one stray byte makes the whole file Windows-1252")
        << QByteArray("\xC3\xA9,\xE9") << "\u00C3\u00A9,\u00E9";
    QTest::newRow("byte-order mark dropped before Windows-1252")
        << QByteArray("\xEF\xBB\xBF'c\n\xE9") << "'c\n\u00E9";
    // C3 opens a two-byte UTF-8 sequence that never ends, so the bytes are not valid UTF-8, and C3
    // is read as a Windows-1252 letter instead of being lost.
    QTest::newRow("cut-off UTF-8 sequence at the end") << QByteArray("A\xC3") << "A\u00C3";
    QTest::newRow("empty") << QByteArray() << "";
}

void TestPlanetListReader::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    QCOMPARE(PlanetListReader::decode(bytes), text);
}

void TestPlanetListReader::decodedBom_keepsFirstLineComment()
{
    // If the mark stayed in the text, it would stand before the apostrophe. The first line would
    // then no longer begin as a comment and would be read as a planet.
    const QString text = PlanetListReader::decode(QByteArray("\xEF\xBB\xBF'list\r\nJord,4,2\r\n"));
    const PlanetListResult result = PlanetListReader::parse(text);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(namesOf(result), QStringList {"Jord"});
}

void TestPlanetListReader::missingFile_namesPathAndReason()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("absent.pln"));

    const PlanetListResult result = PlanetListFile::read(path);
    QCOMPARE(result.error, QStringLiteral("the file does not exist"));
    QCOMPARE(result.errorLine, 0);
    QCOMPARE(PlanetListFile::message(path, result),
             QStringLiteral("The planet list %1 cannot be used:\nthe file does not exist")
                 .arg(QDir::toNativeSeparators(path)));
}

void TestPlanetListReader::hostileFile_refusedBeforeReading_data()
{
    addHostileFileRows(QStringLiteral("1 MiB"));
}

void TestPlanetListReader::hostileFile_refusedBeforeReading()
{
    const HostileFileRow file(QStringLiteral("Original.pln"), PlanetListFile::SizeLimit);
    QVERIFY(file.made);

    // The result is declared outside the inner block because it is checked after the block ends.
    // The watchdog lives just as long as the read, so the comparisons do not run under it.
    PlanetListResult result;
    {
        const Watchdog watchdog;
        result = PlanetListFile::read(file.path);
    }
    QCOMPARE(result.error, file.refusal);
    QCOMPARE(result.errorLine, 0);
    QCOMPARE(PlanetListFile::message(file.path, result),
             QStringLiteral("The planet list %1 cannot be used:\n%2").arg(file.path, file.refusal));
}

// The limit itself is allowed: a list padded with comments to 1 MiB is read.
void TestPlanetListReader::listOfTheSizeLimit_isRead()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Original.pln"));
    QByteArray text = "Jord,4,2\n'";
    // The text so far is 10 bytes and ends in an apostrophe, so the padding belongs to a comment.
    // With 1 MiB as 1,048,576 bytes, that takes 1,048,565 letters and one line end to land exactly
    // on the limit.
    text += QByteArray(PlanetListFile::SizeLimit - text.size() - 1, 'x') + '\n';
    QCOMPARE(text.size(), PlanetListFile::SizeLimit);
    QVERIFY(writeFile(path, text));

    const PlanetListResult result = PlanetListFile::read(path);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(namesOf(result), QStringList {"Jord"});
}

void TestPlanetListReader::windowsFile_readsDecodedPlanets()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Original.pln"));
    // E9 and 80 followed by ASCII letters or punctuation are not valid UTF-8, so the file is read
    // as Windows-1252. The comment line holds such a byte too, because decoding comes before
    // comments are skipped.
    QVERIFY(writeFile(path, QByteArray("'Caf\xE9 list\r\nCaf\xE9,2,1,R\r\n\x80uro Reach,0,3\r\n")));

    const PlanetListResult result = PlanetListFile::read(path);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(namesOf(result), (QStringList {"Caf\u00E9", "\u20ACuro Reach"}));
    // The single byte E9 of the file is stored as the two UTF-8 bytes C3 A9: a record's name has
    // one encoding, whatever the file used.
    QCOMPARE(result.planets.front().Name, std::string("Caf\xC3\xA9"));
    QCOMPARE(int(result.planets.front().Specialty), int(RedSpecialty));
    QCOMPARE(int(result.planets.back().Influence), 3);
}

void TestPlanetListReader::badLine_messageNamesAbsolutePathAndLine()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath(QStringLiteral("Original.pln")),
                      QByteArray("'head\nA,1,1\nB,1,300\n")));
    const QString previous = QDir::currentPath();
    // The current folder belongs to the whole process. The guard is declared after dir and so runs
    // before it is destroyed, which means the process has left the temporary folder by the time it
    // is removed.
    const auto restore = qScopeGuard([&previous] { QDir::setCurrent(previous); });
    QVERIFY(QDir::setCurrent(dir.path()));

    // A relative path is shown in full, so the user can find the file.
    const QString relative = QStringLiteral("Original.pln");
    const PlanetListResult result = PlanetListFile::read(relative);
    QCOMPARE(result.errorLine, 3);
    QCOMPARE(PlanetListFile::message(relative, result),
             QStringLiteral("The planet list %1 cannot be used:\nline 3: influence 300 is "
                            "outside 0 to 255")
                 .arg(QDir::toNativeSeparators(dir.filePath(relative))));
}

// message() works from the path and the result alone, so no such folder has to exist. A line break
// in the path would split the message and U+202E would reverse the text after it, so both are
// shown as escapes.
void TestPlanetListReader::badLine_messageShowsAnOddFolderOnItsLine()
{
    PlanetListResult result;
    result.error = QStringLiteral("influence 300 is outside 0 to 255");
    result.errorLine = 3;
    const QString path = QStringLiteral("/games/two\nlines\u202E/Original.pln");
    QCOMPARE(PlanetListFile::message(path, result),
             QStringLiteral("The planet list /games/two\\nlines\\u202e/Original.pln cannot be "
                            "used:\nline 3: influence 300 is outside 0 to 255"));
}

void TestPlanetListReader::locate_prefersBesideThenShareThenDataFolders()
{
    // The lists are added from the least preferred place to the most preferred one, and none is
    // removed. Each new file must therefore win over those already there, which proves the order
    // and not just that each place is searched.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString programDir = root.filePath(QStringLiteral("bin"));
    const QString shareDir = root.filePath(QStringLiteral("share/quellar-manager"));
    const QString dataDir = root.filePath(QStringLiteral("xdg/second/quellar-manager"));
    QVERIFY(QDir().mkpath(programDir));
    const QString beside = programDir + QStringLiteral("/Original.pln");
    const QString installed = shareDir + QStringLiteral("/Original.pln");
    const QString shared = dataDir + QStringLiteral("/Original.pln");
    // The system's data folders are the test's: an empty home, and two others.
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    const QByteArray dirs = qgetenv("XDG_DATA_DIRS");
    // The environment is shared by the whole process, so later tests must not see these folders. A
    // variable that was unset comes back empty, which the XDG base directory rules treat the same
    // way.
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_DATA_HOME", home);
        qputenv("XDG_DATA_DIRS", dirs);
    });
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(QStringLiteral("xdg/home"))));
    // The home folder and xdg/first are never created, so the search has to pass over missing
    // folders and go on to the second entry.
    qputenv("XDG_DATA_DIRS",
            QFile::encodeName(root.filePath(QStringLiteral("xdg/first")) + u':'
                              + root.filePath(QStringLiteral("xdg/second"))));

    // None exists: the error will name the place beside the program.
    QCOMPARE(PlanetListFile::locate(programDir), beside);

    QVERIFY(QDir().mkpath(dataDir));
    QVERIFY(writeFile(shared, "Jord,4,2\n"));
    QCOMPARE(PlanetListFile::locate(programDir), shared);
    QVERIFY(PlanetListFile::read(PlanetListFile::locate(programDir)).ok());

    // locate() is given the bin folder alone, so the share folder is reached from there, as the
    // neighbour of bin under the same root.
    QVERIFY(QDir().mkpath(shareDir));
    QVERIFY(writeFile(installed, "Jord,4,2\n"));
    QCOMPARE(ProgramFolder::shown(PlanetListFile::locate(programDir)), installed);
    QVERIFY(PlanetListFile::read(PlanetListFile::locate(programDir)).ok());

    QVERIFY(writeFile(beside, "Jord,4,2\n"));
    QCOMPARE(PlanetListFile::locate(programDir), beside);
}

// A portable copy in a folder from an old archive or a USB stick: its name need
// not be UTF-8, and Qt cannot spell it. The list beside the program is still
// found and read, and a message names the folder as near as it can be shown.
void TestPlanetListReader::programFolder_ofAnyName_holdsTheList_data()
{
    QTest::addColumn<QByteArray>("folderName");
    QTest::addColumn<QString>("shownName");
    QTest::newRow("UTF-8") << QByteArray("Spiele-M\xC3\xBCller")
                           << QStringLiteral("Spiele-M\u00FCller");
    // FC is a letter in Latin-1 but can never occur in UTF-8. The folder is opened by its real
    // bytes, while the text shown to the user has the replacement character U+FFFD in that place.
    QTest::newRow("Latin-1, not UTF-8")
        << QByteArray("Spiele-M\xFCller") << QStringLiteral("Spiele-M\uFFFDller");
}

void TestPlanetListReader::programFolder_ofAnyName_holdsTheList()
{
    QFETCH(QByteArray, folderName);
    QFETCH(QString, shownName);
    // The folder is declared before the removal guard, so the guard runs first and has taken out
    // the oddly named folder by the time QTemporaryDir clears the rest.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The path is put together as bytes, because the folder's name may hold a byte that a QString
    // would not carry back to the system unchanged.
    const QByteArray folder = QFile::encodeName(root.path()) + '/' + folderName;
    QVERIFY(::mkdir(folder.constData(), 0755) == 0);
    // QTemporaryDir cannot remove what Qt cannot spell.
    const auto removal = qScopeGuard([&folder] {
        ::unlink(folder + "/Original.pln");
        ::rmdir(folder.constData());
    });
    QVERIFY(writeNativeFile(folder + "/Original.pln", "'list\nJord,4,2\n"));

    // No such executable is created: ofExecutable needs the path alone and yields the folder part.
    // It takes the system's bytes and returns a QString that must still lead to the folder, which
    // the next check confirms through Qt.
    const QString programDir = ProgramFolder::ofExecutable(folder + "/quellar-manager");
    QVERIFY2(QFile::exists(programDir), qPrintable(programDir));
    const QString path = PlanetListFile::locate(programDir);
    const PlanetListResult result = PlanetListFile::read(path);
    QVERIFY2(result.ok(), qPrintable(PlanetListFile::message(path, result)));
    QCOMPARE(namesOf(result), QStringList {"Jord"});

    // The path for opening files and the path for display are different things. programDir must
    // reach the real folder, whereas shownFolder is what the user reads and may name no existing
    // folder.
    const QString shownFolder = root.path() + u'/' + shownName;
    QCOMPARE(ProgramFolder::shown(path), shownFolder + "/Original.pln");
    QVERIFY(writeNativeFile(folder + "/Original.pln", "Jord,4,300\n"));
    QCOMPARE(PlanetListFile::message(path, PlanetListFile::read(path)),
             "The planet list " + shownFolder
                 + "/Original.pln cannot be used:\nline 1: influence 300 is outside 0 to 255");
}

// The running program's folder is where its executable lies.
void TestPlanetListReader::programFolder_ofTheRunningProgram()
{
    QCOMPARE(ProgramFolder::current(), QCoreApplication::applicationDirPath());
}

void TestPlanetListReader::shippedCatalogue_holdsEveryHomePlanetOnce()
{
    // QM_SOURCE_DIR is a string literal supplied by the build and joined to the rest of the path
    // at compile time. The test therefore reads the list in the source tree, not an installed
    // copy.
    const PlanetListResult result
        = PlanetListFile::read(QStringLiteral(QM_SOURCE_DIR "/data/Original.pln"));
    QVERIFY2(result.ok(), qPrintable(result.error));
    QVERIFY2(result.planets.size() >= 52 && result.planets.size() <= 72,
             qPrintable(QString::number(result.planets.size())));

    // The list is not const because removeDuplicates changes it. That call comes last, since a
    // home planet entered twice would otherwise be reduced to one before it is counted.
    QStringList names = namesOf(result);
    const QStringList homePlanets {"Jord",     "Kamdorn",  "Hercant",    "Arretze",
                                   "Jol",      "Nar",      "Arc Prime",  "Wren Terra",
                                   "Quinarra", "Tren'Lak", "Archon Tau", "Archon Ren"};
    for (const QString &home : homePlanets)
        QVERIFY2(names.count(home) == 1, qPrintable(home));
    // removeDuplicates returns how many entries it took out, so 0 means that no two planets share
    // a name, home planets or not.
    QCOMPARE(names.removeDuplicates(), qsizetype(0));
}

// A QCoreApplication is enough here, so the tests run without a display. It must exist, because
// applicationDirPath depends on it.
QTEST_GUILESS_MAIN(TestPlanetListReader)
#include "tst_planetlistreader.moc"
