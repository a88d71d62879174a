// A DXF text as a sequence of pairs: a group-code line, then its value line.
// Lines end in CR LF, LF or CR; codes and values are trimmed of blanks and
// tabs, and a code is read as a whole number. The walk stops at the end of
// the text and at the pair 0 / EOF. A code line that is not a whole number,
// a code 0 whose value names no entity, and a line longer than any DXF line
// can be (kMaxDxfLineBytes) are damage: the walk passes over the lines from
// there to the next entity and counts them. The text is read from its
// source in windows of whole lines, so that only the part at hand is held.
#pragma once

#include "import/dxf_source.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace import {

struct DxfPair {
    int code = 0;
    std::string_view value;
};

// The walk's position with one pair of look-ahead in `pair`; `more` is false
// once the walk has ended. The pair's value is a view that stays valid until
// the walk moves on.
struct DxfCursor {
    std::string_view text;  // the window of whole lines at hand
    std::size_t pos = 0;    // in the window
    DxfPair pair;
    bool more = false;
    bool eof = false;      // ended at the pair 0 / EOF
    int damagedLines = 0;  // lines passed over to get back in step
    int resyncs = 0;       // how many times the walk got back in step
    // Of these, the times it began at a code 0 whose value is a damaged
    // name (no name, and no code line either: "12.5", "", "line"). That code
    // 0 stood in step where the next entity begins, so the entity before it
    // had all its pairs.
    int resyncsAtName = 0;
    // Pairs whose value line was missing: the code line "0" of the next
    // entity was read as their value.
    int valuesLost = 0;
    DxfLines lines;    // where the windows come from; its failure says why the text ended early
    std::string held;  // the pair's value, once the window it stood in has been let go

    DxfCursor() = default;
    DxfCursor(const DxfCursor&) = delete;  // the views point into the cursor's own lines
    DxfCursor& operator=(const DxfCursor&) = delete;
};

// Puts a new cursor on the first pair of the text from `source`.
void open_pairs(DxfCursor& c, DxfSource source);
// How far into the text the walk is, in bytes (somewhat further after a line
// too long).
std::size_t text_offset(const DxfCursor& c);
// Moves to the next pair.
void next_pair(DxfCursor& c);
// What a value read as a number holds that no coordinate may stand for. The
// readers gather these over an entity; nothing here clears them.
struct ValueFaults {
    // A number that no double carries: one too large, or NaN or an infinity
    // written out, with a sign or without one, or as older C runtimes print
    // them ("1.#QNAN0", "-1.#IND00", "1.#INF00").
    bool unusable = false;
    // Other text straight after the number, blanks aside ("100,75" as a
    // decimal comma, "12abc", "1.2.3", "1.5e"): the number alone would stand
    // for a value that the file does not say.
    bool textAfter = false;
};

// Moves to the next pair as next_pair; when its code is one of `codes` (a
// set of codes below 64, bit n for code n), `rounded` becomes its
// value_rounded, and `faults` gathers what is wrong with that value. The
// plain decimals drawings hold are read in the scan that finds the line ends.
void next_pair_rounded(DxfCursor& c, uint64_t codes, double& rounded, ValueFaults& faults);
// The same with value_number.
void next_pair_number(DxfCursor& c, uint64_t codes, double& number, ValueFaults& faults);
// Moves to the next pair with code 0 (or to the end).
void skip_to_next_entity(DxfCursor& c);
// The cursor holds a pair with this code and value.
inline bool at(const DxfCursor& c, int code, std::string_view value) {
    return c.more && c.pair.code == code && c.pair.value == value;
}

// The number at the start of a value (sign, digits, point, exponent with E or
// e); 0 when the value holds no number or one too large for a double.
double value_number(std::string_view value);
// The same, and `faults` set for a value that is a number no double carries
// (read as 0) or a number with other text after it (read as that number). A
// value that holds no number at all gives 0 and leaves them alone.
double value_number(std::string_view value, ValueFaults& faults);
// value_number rounded to two decimals as the readers round coordinates
// (round2); the same result, faster for the plain values drawings hold.
double value_rounded(std::string_view value);
double value_rounded(std::string_view value, ValueFaults& faults);
// The whole number of a value such as a flags code: the number truncated
// towards zero, 0 when there is none; `faults` as value_number sets them.
int value_int(std::string_view value, ValueFaults& faults);

}  // namespace import
