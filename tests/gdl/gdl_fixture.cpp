/*
 * Takes the generator's text apart again. isPlainDecimal and number read single values, pointLines
 * splits the lines the point routines append, and readStatement checks a whole TUBE or REVOLVE
 * statement line by line with the private checkers. The fixture's text, settings, progress,
 * resolution and optional generator are function-local statics, so every test shares them. SetUp
 * resets them, and startPoints or write builds a new generator on those same objects. gen() starts
 * one in profile format when none exists.
 */
#include "gdl_fixture.h"

#include "support/model_state.h"

#include <cctype>
#include <charconv>

namespace gdltest {

// Worked cases: "-12.5" passes. "12." fails because no digit follows the point, and "-" and ".5"
// fail because no digit precedes it. "1e3" fails because the 'e' leaves i short of the end.
bool isPlainDecimal(const std::string& s)
{
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-')
        ++i;
    const std::size_t digitsStart = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        ++i;
    if (i == digitsStart)
        return false;
    if (i < s.size() && s[i] == '.') {
        // fraction marks the first position after the point, so the loop must move past it for the
        // fraction to count.
        const std::size_t fraction = ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            ++i;
        if (i == fraction)
            return false;
    }
    return i == s.size();
}

double number(const std::string& s)
{
    double v = 0.0;
    // The result of from_chars is ignored. On text it cannot read, v keeps its 0.0, so callers
    // that need a check call isPlainDecimal first, as readStatement does.
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

std::vector<std::vector<double>> pointLines(const std::string& text)
{
    std::vector<std::vector<double>> out;
    // Worked example: ",\r0.5, 0.25, 1,\r1, 0, 0" splits into ",", "0.5, 0.25, 1," and "1, 0, 0".
    // Skipping piece 0 and the trailing comma of the middle piece yields {0.5, 0.25, 1} and {1, 0,
    // 0}.
    const std::vector<std::string> lines = split(text, '\r');
    // The text starts with the "," of the first line; every line but the
    // last ends with the "," of the next.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (i + 1 < lines.size() && !line.empty() && line.back() == ',')
            line.pop_back();
        // A line of blanks only leaves start at npos, and substr then starts from 0.
        std::size_t start = line.find_first_not_of(' ');
        std::vector<double> values;
        for (const std::string& part : split(line.substr(start == std::string::npos ? 0 : start), ','))
            values.push_back(number(part.substr(part.find_first_not_of(' '))));
        out.push_back(values);
    }
    return out;
}

namespace {

using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

// "ROTX 12.5" and the like: a fixed beginning, then one plain decimal.
bool rotationLine(const std::string& line, const std::string& prefix)
{
    // rfind(prefix, 0) == 0 tests for the prefix. For example, "ROTY -90+12.5" with the prefix
    // "ROTY -90+" leaves "12.5" to check.
    return line.rfind(prefix, 0) == 0 && isPlainDecimal(line.substr(prefix.size()));
}

// The numbers of a point line, which holds `count` plain decimals separated
// by ", " after `indent` blanks.
bool numbersOf(const std::string& line, std::size_t indent, std::size_t count, std::vector<double>& values)
{
    // The first indent characters must be blanks. An extra blank would pass this test but then
    // fail isPlainDecimal on the first number.
    if (line.compare(0, indent, std::string(indent, ' ')) != 0)
        return false;
    const std::vector<std::string> parts = split(line.substr(indent), ',');
    if (parts.size() != count)
        return false;
    values.clear();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string p = parts[i];
        // After the first part, each part must begin with exactly the one blank of the ", "
        // separator. A second blank makes isPlainDecimal fail.
        if (i > 0) {
            if (p.empty() || p[0] != ' ')
                return false;
            p.erase(0, 1);
        }
        if (!isPlainDecimal(p))
            return false;
        values.push_back(number(p));
    }
    return true;
}

// "   COS(<int>+<dec>),  SIN(<int>+<dec>),  0, 0" with the same angle twice.
bool startDirectionLine(const std::string& line)
{
    // Unlike point lines, these separators carry two blanks. The closing equality rebuilds the
    // whole line from the cosine's angle, so the sine's angle must repeat it and the tail must be
    // exact.
    const std::string cosPart = "   COS(";
    if (line.rfind(cosPart, 0) != 0)
        return false;
    const std::size_t close = line.find("),  SIN(");
    if (close == std::string::npos)
        return false;
    const std::string angle = line.substr(cosPart.size(), close - cosPart.size());
    const std::size_t plus = angle.find('+');
    if (plus == std::string::npos || !isPlainDecimal(angle.substr(0, plus)) || !isPlainDecimal(angle.substr(plus + 1)))
        return false;
    return line == cosPart + angle + "),  SIN(" + angle + "),  0, 0";
}

// "   <x>+COS(<int>+<dec>), <y>+SIN(<int>+<dec>), <z>, 0".
bool endDirectionLine(const std::string& line)
{
    if (line.rfind("   ", 0) != 0)
        return false;
    const std::string rest = line.substr(3);
    const std::size_t cosAt = rest.find("+COS(");
    const std::size_t sinAt = rest.find("+SIN(");
    if (cosAt == std::string::npos || sinAt == std::string::npos || sinAt < cosAt)
        return false;
    if (!isPlainDecimal(rest.substr(0, cosAt)))
        return false;
    // The y value lies between the cosine's "), " and "+SIN". The sine must repeat the cosine's
    // angle, and a z value and ", 0" follow.
    const std::size_t cosClose = rest.find("), ", cosAt);
    const std::string angle = rest.substr(cosAt + 5, cosClose - cosAt - 5);
    const std::size_t plus = angle.find('+');
    if (plus == std::string::npos || !isPlainDecimal(angle.substr(0, plus)) || !isPlainDecimal(angle.substr(plus + 1)))
        return false;
    if (!isPlainDecimal(rest.substr(cosClose + 3, sinAt - cosClose - 3)))
        return false;
    const std::string sinAngle = "+SIN(" + angle + "), ";
    if (rest.compare(sinAt, sinAngle.size(), sinAngle) != 0)
        return false;
    const std::string tail = rest.substr(sinAt + sinAngle.size());
    // A size of at least 4 leaves at least one character of z before ", 0".
    if (tail.size() < 4 || tail.substr(tail.size() - 3) != ", 0")
        return false;
    return isPlainDecimal(tail.substr(0, tail.size() - 3));
}

} // namespace

AssertionResult readStatement(const std::string& text, Statement& out)
{
    // Clearing out first means a failed read leaves nothing from an earlier statement.
    out = Statement{};
    if (text.find('\n') != std::string::npos)
        return AssertionFailure() << "the text holds a line feed";
    const std::string tail = "\rDEL TOP\r";
    if (text.size() < tail.size() || text.compare(text.size() - tail.size(), tail.size(), tail) != 0)
        return AssertionFailure() << "the text does not end with DEL TOP and a carriage return";
    std::vector<std::string> lines = split(text, '\r');
    // The text must end with a carriage return, so splitting always leaves one empty last piece.
    lines.pop_back(); // the empty piece after the last carriage return
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].size() > 256)
            return AssertionFailure() << "line " << i << " has " << lines[i].size() << " characters";
    // Six lines is the least a statement can have: three rotations, the head, one point line and
    // DEL TOP.
    if (lines.size() < 6)
        return AssertionFailure() << "only " << lines.size() << " lines";
    if (!rotationLine(lines[0], "ROTX "))
        return AssertionFailure() << "bad x rotation: " << lines[0];
    if (!rotationLine(lines[2], "ROTZ "))
        return AssertionFailure() << "bad z rotation: " << lines[2];

    // The head: "<SOLID> a, b, c," with the "," of the first point line.
    const std::string& head = lines[3];
    const std::size_t blank = head.find(' ');
    out.solid = head.substr(0, blank);
    if (out.solid != "TUBE" && out.solid != "REVOLVE")
        return AssertionFailure() << "bad head: " << head;
    // The y rotation is checked only after the head, because its form depends on the solid: "ROTY
    // x" for TUBE and "ROTY -90+x" for REVOLVE.
    if (!rotationLine(lines[1], out.solid == "TUBE" ? "ROTY " : "ROTY -90+"))
        return AssertionFailure() << "bad y rotation: " << lines[1];
    if (head.back() != ',')
        return AssertionFailure() << "the head is not followed by a point line";
    // This drops the name, its blank and the trailing comma. For example, "TUBE 5, 9, 63," leaves
    // "5, 9, 63".
    const std::vector<std::string> counts = split(head.substr(blank + 1, head.size() - blank - 2), ',');
    if (counts.size() != 3)
        return AssertionFailure() << "bad head: " << head;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // Parts after the first lose the one blank of ", ". The test checks that the raw part did
        // begin with it.
        const std::string c = i == 0 ? counts[i] : counts[i].substr(1);
        // A revolution's angle may have a fraction; counts and mask are whole.
        const bool angolo = out.solid == "REVOLVE" && i == 1;
        if ((i > 0 && counts[i][0] != ' ') || !isPlainDecimal(c) || (!angolo && c.find('.') != std::string::npos))
            return AssertionFailure() << "bad head: " << head;
        out.head.push_back(number(c));
    }

    // The point lines, each but the last ended by the "," of the next.
    std::vector<std::string> points(lines.begin() + 4, lines.end() - 1);
    if (lines.back() != "DEL TOP")
        return AssertionFailure() << "no DEL TOP line";
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool last = i + 1 == points.size();
        if (!last) {
            if (points[i].empty() || points[i].back() != ',')
                return AssertionFailure() << "point line " << i << " does not end with a comma";
            points[i].pop_back();
        }
    }
    // head[0] counts the profile points. They come first among the point lines, and at least one
    // is required.
    const long np = static_cast<long>(out.head[0]);
    if (np < 1 || static_cast<std::size_t>(np) > points.size())
        return AssertionFailure() << "the head counts " << np << " profile points, " << points.size()
                                  << " point lines follow";
    std::vector<double> values;
    for (long i = 0; i < np; ++i) {
        const std::string& line = points[static_cast<std::size_t>(i)];
        // The status is the digit 0 or 1.
        if (!numbersOf(line, 0, 3, values) || !(line.ends_with(", 0") || line.ends_with(", 1")))
            return AssertionFailure() << "bad profile point line " << i << ": " << line;
        out.profile.push_back(values);
    }
    // A revolution writes no path, so its profile count must match every point line.
    if (out.solid == "REVOLVE") {
        if (static_cast<std::size_t>(np) != points.size())
            return AssertionFailure() << "the head counts " << np << " points, " << points.size()
                                      << " point lines follow";
        return AssertionSuccess();
    }

    // head[1] counts the path lines, the direction lines included. The start direction and one
    // point make the least, 2.
    const long nq = static_cast<long>(out.head[1]);
    const std::vector<std::string> path(points.begin() + np, points.end());
    if (nq < 2 || static_cast<std::size_t>(nq) != path.size())
        return AssertionFailure() << "the head counts " << nq << " path points, " << path.size()
                                  << " path lines follow";
    if (!startDirectionLine(path.front()))
        return AssertionFailure() << "bad start direction: " << path.front();
    out.startDirection = path.front();
    // With elements the path closes with a direction point; without, it ends
    // at its origin.
    std::size_t end = path.size();
    // Only with more than two path lines is the last one an end direction. With exactly two, the
    // second is a plain point.
    if (path.size() > 2) {
        if (!endDirectionLine(path.back()))
            return AssertionFailure() << "bad end direction: " << path.back();
        out.endDirection = path.back();
        --end;
    }
    for (std::size_t i = 1; i < end; ++i) {
        // Path points carry three blanks of indent and four numbers. The fourth must be 0 and is
        // dropped, which leaves x, y and z.
        if (!numbersOf(path[i], 3, 4, values) || values[3] != 0.0)
            return AssertionFailure() << "bad path point line " << i << ": " << path[i];
        values.pop_back();
        out.path.push_back(values);
    }
    return AssertionSuccess();
}

void GdlTest::SetUp()
{
    // The statics outlive each test, so SetUp resets the model, drops the generator so that the
    // next gen() builds a fresh one, and restores resolution 8 and an empty progress record.
    testsupport::resetModelState();
    generazione().reset();
    resolution() = 8;
    progress() = Progressi{};
}

Progressi& GdlTest::progress()
{
    // The addresses of these statics stay fixed for the whole run, so every generator is built on
    // the same progress, settings and text.
    static Progressi p;
    return p;
}

esportazione::Impostazioni3d& GdlTest::settings()
{
    static esportazione::Impostazioni3d s;
    return s;
}

std::string& GdlTest::text()
{
    static std::string t;
    return t;
}

std::optional<esportazione::Generatore>& GdlTest::generazione()
{
    static std::optional<esportazione::Generatore> g;
    return g;
}

esportazione::Generatore& GdlTest::gen()
{
    // With no generator yet, gen() starts one for the extrusion in profile format (0).
    if (!generazione())
        startPoints(0);
    return *generazione();
}

int& GdlTest::resolution()
{
    static int r = 8;
    return r;
}

void GdlTest::startPoints(int format, int solid)
{
    namespace ex = esportazione;
    // The resolution is copied into the generator at this moment. A test must therefore set
    // resolution() before startPoints, because a later change leaves the current generator as it
    // is.
    text().clear();
    settings() = ex::impostazioni_da_dati(ex::daticreatred, solid);
    generazione().emplace(text(), settings(), &progress());
    generazione()->qualetestocontrol = format;
    generazione()->masaltaprimo = false;
    generazione()->risoluzione = resolution();
}

const std::string& GdlTest::write(int solid)
{
    namespace ex = esportazione;
    settings() = ex::impostazioni_da_dati(ex::daticreatred, solid);
    text().clear();
    // Unlike startPoints, write sets neither the format nor masaltaprimo nor the resolution, so
    // the new generator keeps the values it was constructed with.
    ex::Generatore& g = generazione().emplace(text(), settings(), &progress());
    // Solid 0 writes the extrusion from both stored chains. Any other value writes the revolution
    // from the profile alone.
    if (solid == 0)
        ex::testocrea_tube_gdl(g, ex::catena_sagoma(), ex::catena_percorso());
    else
        ex::testocrea_revolve_gdl(g, ex::catena_sagoma());
    return text();
}

} // namespace gdltest
