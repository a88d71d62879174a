// Reading the text of an NC program (G-code) into one contour. The words are
// not interpreted: every line that holds the capital letters G, X and Y gives
// one point, in file order, so an arc comes in as its end point and feeds,
// Z values and the like are passed over. The G words that ask for what this
// reading does not follow (arcs, incremental moves, inches) are followed
// through the program only to count the points read under them, and so are
// the lines whose X and Y are no point the program goes to (G92, G28, G30,
// G53, G10, or the letters read from a comment).
#pragma once

#include "model/drawing.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace import {

// The number of lines of `text`: CR LF, LF and a lone CR each end a line;
// the last line counts also when nothing ends it, and an empty text has no
// line.
int count_lines(std::string_view text);

// What one line gives.
enum class NcLine {
    Skipped,     // a comment line, or one without G, X or Y and without axis words, or a dwell
    Point,       // a point
    LeftOut,     // G, X and Y, but a number too large for a double: no point
    NoNumber,    // G, X and Y, but no number after the X or the Y: no point
    TextAfter,   // G, X and Y, but the number after the X or the Y runs into other text: no point
    WithoutGXY,  // an X or Y word, but not the capital G, X and Y a point needs, and no dwell: no point
};

// The longest NC line read, in bytes without its line end. Controllers take
// blocks of a few hundred characters at most; this leaves room many times
// over for long comment lines, while a longer line is no program line at all
// (a file without line ends, a binary file). Such a line is left out and
// counted, and no more than this much of it is ever held, however long it
// runs.
inline constexpr std::size_t kMaxNcLineBytes = std::size_t(1) << 16;

// The lines of a program that give no point although they hold something.
struct NcLeftOut {
    int tooLarge = 0;    // NcLine::LeftOut
    int withoutGXY = 0;  // NcLine::WithoutGXY
    int noNumber = 0;    // NcLine::NoNumber
    int tooLong = 0;     // longer than kMaxNcLineBytes, whatever they hold
    int textAfter = 0;   // NcLine::TextAfter
    int unreachable = 0; // points that NcReading::reachable refuses
};

// What the G words of a program have asked for so far that the line rule
// does not follow; each holds from its line on, until the word that ends it.
struct NcModes {
    bool arc = false;          // G2 or G3 (G02, G03), until G0, G1 or G80
    bool incremental = false;  // G91, until G90 (G91.1 only says how arc centres are written)
    bool inches = false;       // G20, until G21
};

// The points read from lines under such a word: the line rule has read them
// as straight moves in absolute millimetres. A point may count under more
// than one.
struct NcNotFollowed {
    int points = 0;       // under any of them
    int arc = 0;          // NcModes::arc
    int incremental = 0;  // NcModes::incremental
    int inches = 0;       // NcModes::inches
};

// What a line that gives a point says besides its X and Y that makes the
// point no place the program goes to in the drawing's coordinates. Each
// holds for its own line only; a line may have more than one.
struct NcPointWords {
    bool setPosition = false;  // G92 (G92.1 and the like too): sets the position and moves nothing
    bool home = false;         // G28 or G30: passes through the point on the way to the home position
    bool machine = false;      // G53: the point is a position in machine coordinates
    bool offset = false;       // G10: sets an offset and moves nothing
    bool comment = false;      // its capital G stands only inside a comment, or the X or Y read does
};

// The points read from lines with such words, counted kind by kind; a point
// may count under more than one.
struct NcNotGoneTo {
    int points = 0;       // under any of them
    int setPosition = 0;  // NcPointWords::setPosition
    int home = 0;         // NcPointWords::home
    int machine = 0;      // NcPointWords::machine
    int offset = 0;       // NcPointWords::offset
    int comment = 0;      // NcPointWords::comment
};

// The line rule for one line (without its line end). A line is skipped when
// it begins with "(" or lacks any of the capital letters G, X and Y.
// Otherwise x and y become the numbers that follow the first X and the first
// Y: blanks after the letter are passed over ("X 30" is 30), then the text up
// to the next blank is read as a number. A text that holds no number ("X",
// "Xnan", "X Y5") or one too large for a double leaves the line out: either
// would put the point somewhere the program does not say. So does a number
// followed by anything but a blank, a tab, the line end, a letter (the next
// word: "X10Y20"), "(" or ";" (a comment), the ")" that ends one, or "*" (a
// checksum): "X100,75" and "X1.2.3" are no numbers the line could be read by.
// x and y change only for a Point. A line that is skipped but holds an X or
// Y word (the letter in either case, then a number: "X100 Y50" after a G01
// line, "g01 x1 y1", "G01 X5") outside parentheses and a ';' comment is
// WithoutGXY, unless it is a dwell (a G4 or G04 word there: "G04 X1.5"
// waits 1.5 s and moves nothing). The G words of a line that is not a
// comment line, in either case and outside its comments, set `modes`,
// whatever the line gives. `words`, when given, is set for a Point: a G92,
// G28, G30, G53 or G10 word outside comments, in either case and with any
// decimal part, and whether the capital G, X or Y was taken from a comment.
NcLine nc_line_point(std::string_view line, double& x, double& y, NcModes& modes,
                     NcPointWords* words = nullptr);

// An NC program read in parts, as a file is read, so that only the part at
// hand and the points are held: the lines that a part ends inside are
// carried into the next. Lines end and count as count_lines has them.
struct NcReading {
    model::Entity entity;  // one point per accepted line, as nc_entity gives them
    NcLeftOut leftOut;
    NcModes modes;         // as the lines read so far have set them
    NcNotFollowed notFollowed;
    NcNotGoneTo notGoneTo;
    // When given, a point it refuses (one the machine cannot reach) is left
    // out and counted, and counts under no mode and no word.
    bool (*reachable)(double x, double y) = nullptr;
    int lines = 0;         // every line read, comments and empty ones included
    double x = 0, y = 0;   // the current point
    std::string carry;     // the start of the line the last part ended inside
    bool tooLong = false;  // that line is longer than kMaxNcLineBytes: carry stays empty
    bool afterCR = false;  // the last part ended in a CR, whose LF may begin the next
};
// Reads the next part of the program.
void nc_read_part(NcReading& r, std::string_view part);
// Ends the reading: takes the last line when no line end followed it.
void nc_read_end(NcReading& r);

// The contour of a whole NC program: one point per accepted line, numbered
// {entity 1, point k} from 1, closed flag, direction and selection 0; X and Y
// as they stand in the file (mm, not rounded). Repeated points are kept.
// The coordinates carry over from line to line, starting at 0. Empty when no
// line holds G, X and Y. `leftOut`, when given, counts the lines left out,
// `notFollowed` the points read under words the reading does not follow, and
// `notGoneTo` those read from lines whose X and Y the program does not go to.
model::Entity nc_entity(std::string_view text, NcLeftOut* leftOut = nullptr,
                        NcNotFollowed* notFollowed = nullptr, NcNotGoneTo* notGoneTo = nullptr);

}  // namespace import
