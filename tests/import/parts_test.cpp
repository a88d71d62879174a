// A DXF text read in parts, as a file is read: every split of its lines
// between parts reads as the text does whole, whatever its line ends; a line
// longer than any DXF line is passed over and counted as damaged, however
// the parts cut it; a text that ends early reads as far as it goes; and a
// reading that fails part-way ends the import with its reason.
#include "import/dxf_import.h"
#include "import/dxf_reader.h"
#include "import/dxf_source.h"

#include "import/import_fixture.h"
#include "support/drawing_builders.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace importtest;
using import::DxfFault;
using import::kMaxDxfLineBytes;
using LeftOut = std::vector<std::pair<std::string, int>>;

class DxfParts : public ImportTest {};

// A source that hands `text` out in two parts cut at `cut` (one part when it
// is 0 or the text's size).
import::DxfSource cut_source(std::string_view text, std::size_t cut) {
    auto next = [text, cut, step = 0](std::string_view& part, std::string&) mutable {
        while (step < 2) {
            const std::string_view piece = step++ == 0 ? text.substr(0, cut) : text.substr(cut);
            if (!piece.empty()) {
                part = piece;
                return true;
            }
        }
        return false;
    };
    return {std::move(next), text.size()};
}

import::DxfRead read_from(import::DxfSource source) {
    return import::read_dxf(std::move(source), settings::curveStepRad, settings::curveAngleRad);
}

// What a reading should give, worked out from the text.
struct Expected {
    std::vector<testsupport::FlatPiece> pieces;
    LeftOut leftOut;
    int damagedLines = 0;
    DxfFault fault = DxfFault::None;
};
Expected expected(std::vector<testsupport::FlatPiece> pieces, int damagedLines = 0, LeftOut leftOut = {},
                  DxfFault fault = DxfFault::None) {
    return {std::move(pieces), std::move(leftOut), damagedLines, fault};
}

void expect_read(const import::DxfRead& r, const Expected& want) {
    EXPECT_EQ(flat(r.pieces), want.pieces);
    EXPECT_EQ(r.leftOut, want.leftOut);
    EXPECT_EQ(r.damagedLines, want.damagedLines);
    EXPECT_EQ(r.fault, want.fault);
    EXPECT_TRUE(r.readFailure.empty());
}

// Whether the reading gives `want`; when it does not, expect_read tells how.
bool reads_as(const import::DxfRead& r, const Expected& want) {
    const bool same = flat(r.pieces) == want.pieces && r.leftOut == want.leftOut &&
                      r.damagedLines == want.damagedLines && r.fault == want.fault && r.readFailure.empty();
    if (!same) expect_read(r, want);
    return same;
}

// `text` read in parts of every size from one byte to the whole, and cut in
// two at every byte, gives `want` each time.
void expect_every_split_reads(const std::string& text, const Expected& want) {
    for (std::size_t size = 1; size <= text.size(); ++size) {
        SCOPED_TRACE("parts of " + std::to_string(size) + " bytes");
        expect_read(read_from(import::text_source(text, size)), want);
        if (::testing::Test::HasFailure()) return;
    }
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        expect_read(read_from(cut_source(text, cut)), want);
        if (::testing::Test::HasFailure()) return;
    }
}

const char* eol_name(const std::string& eol) { return eol == "\r\n" ? "CR LF" : eol == "\n" ? "LF" : "CR"; }

// Two LINEs around a CIRCLE whose pairs a damaged code line breaks, and blank
// lines after the section in place of the EOF: the CIRCLE is counted as a
// kind not read, the four lines from the damaged one to the next entity as
// damaged, and the trailing blank lines as nothing. Every line end split
// between two parts (a CR LF too) reads as one line end.
TEST_F(DxfParts, EverySplitOfTheLinesBetweenPartsReadsAsTheWholeText) {
    std::vector<std::string> file = dxf_file("AC1009", {r12_line(1.25, 2.5, 10, 20),
                                                        {"  0", "CIRCLE", " 10", "5", "oops", "x", " 20", "5"},
                                                        r12_line(3, 4, 5, 6)});
    file.resize(file.size() - 2);  // the EOF
    for (const char* blank : {"", "  ", "\t", ""}) file.push_back(blank);
    const Expected want = expected({{0, 1, 1.25, 2.5, 10, 20}, {0, 1, 3, 4, 5, 6}}, 4, {{"CIRCLE", 1}});
    for (const std::string eol : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(eol_name(eol));
        expect_every_split_reads(lines(file, eol), want);
    }
}

// Texts of LF line ends, some 320 KB long, read in parts of every size up to
// 64 bytes, of sizes around 64 KB and from 150 to 200 KB, and of the whole
// text and more: each reading gives what the whole text gives. In two of
// them one line end, past 282 KB, is no LF but a lone CR or a CR LF: a part
// of 150 to 200 KB ends inside a line, and the line end the next part holds
// more than 64 KB after that line's end is no end of it. In the third a
// LINE's last pair, a colour, has lost its value line, and the next entity's
// code line "0" was read as its value: that LINE is left out, the next one
// is read whole, wherever the parts cut the lines around it.
TEST_F(DxfParts, LongTextsReadInPartsOfAnySizeAsTheWholeText) {
    constexpr int kLines = 5000;
    constexpr std::size_t kOddLineEndFrom = 282'000;
    constexpr int kColourWithoutValue = 3;  // the LINE whose colour lost its value line
    enum class Odd { LoneCr, CrLf, LostValue };
    auto text_with = [&](Odd odd) {
        std::vector<std::string> file = {"  0", "SECTION", "  2", "ENTITIES"};
        for (int k = 0; k < kLines; ++k) {
            const std::vector<std::string> line = r12_line(0.25 * k, 0, 0.25 * k, 5);
            file.insert(file.end(), line.begin(), line.end());
            if (odd == Odd::LostValue && k == kColourWithoutValue) file.push_back(" 62");
        }
        for (const char* l : {"  0", "ENDSEC", "  0", "EOF"}) file.push_back(l);
        std::string text;
        bool oddPut = odd == Odd::LostValue;
        for (const std::string& l : file) {
            text += l;
            const bool here = !oddPut && text.size() >= kOddLineEndFrom;
            text += !here ? "\n" : odd == Odd::LoneCr ? "\r" : "\r\n";
            oddPut = oddPut || here;
        }
        return text;
    };
    auto lines_read = [&](Odd odd) {
        Expected want;
        for (int k = 0; k < kLines; ++k)
            if (odd != Odd::LostValue || k != kColourWithoutValue)
                want.pieces.push_back({0, 1, 0.25 * k, 0, 0.25 * k, 5});
        if (odd == Odd::LostValue) want.leftOut = {{"LINE broken by damaged lines", 1}};
        return want;
    };
    const struct Case {
        const char* what;
        Odd odd;
    } cases[] = {{"a lone CR", Odd::LoneCr}, {"one CR LF", Odd::CrLf}, {"a value line lost", Odd::LostValue}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = text_with(c.odd);
        // The line end that is no LF stands more than 64 KB past the first
        // part of 200 KB, and inside the second part of 150 KB.
        if (c.odd != Odd::LostValue) {
            ASSERT_GT(text.find('\r'), 200'000 + kMaxDxfLineBytes + 100);
            ASSERT_LT(text.find('\r'), 300'000u);
        }
        const Expected want = lines_read(c.odd);
        expect_read(import::read_dxf(text, settings::curveStepRad, settings::curveAngleRad), want);
        std::vector<std::size_t> sizes;
        for (std::size_t size = 1; size <= 64; ++size) sizes.push_back(size);
        for (std::size_t size = kMaxDxfLineBytes - 40; size <= kMaxDxfLineBytes + 40; ++size) sizes.push_back(size);
        for (std::size_t size = 150'000; size <= 200'000; size += 1'000) sizes.push_back(size);
        for (const std::size_t size : {text.size() - 1, text.size(), text.size() + 1}) sizes.push_back(size);
        // The first size that reads otherwise is enough to tell of each text.
        for (const std::size_t size : sizes) {
            SCOPED_TRACE("parts of " + std::to_string(size) + " bytes");
            if (!reads_as(read_from(import::text_source(text, size)), want)) break;
        }
    }
}

// A text cut short reads as far as it goes, however the parts fall: one that
// ends after its section without the EOF or a last line end loads, one that
// ends inside a LINE (within a value, or after a code line without its
// value) gives the cut LINE's fault.
TEST_F(DxfParts, ATextThatEndsEarlyReadsAsFarAsItGoesInEveryPartSize) {
    const std::string whole = lines(dxf_file("AC1009", {r12_line(1, 2, 3, 4)}), "\r\n");
    const std::string noEof = whole.substr(0, whole.find("  0\r\nEOF")) + "  0\r\nENDSEC";
    const std::string inValue = whole.substr(0, whole.find(" 11\r\n") + 6);
    const std::string afterCode = whole.substr(0, whole.find(" 11\r\n") + 5);
    const Expected lineRead = expected({{0, 1, 1, 2, 3, 4}});
    const Expected lineCut = expected({}, 0, {}, DxfFault::LineCut);
    struct Case {
        const char* what;
        std::string text;
        Expected want;
    };
    const Case cases[] = {{"no EOF, no last line end", noEof, lineRead},
                          {"inside a value", inValue, lineCut},
                          {"a code without its value", afterCode, lineCut}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expect_every_split_reads(c.text, c.want);
    }
}

// A line longer than any DXF line (65,536 bytes) is passed over as damaged,
// with the lines after it up to the next entity, whether it stands where a
// code belongs or where a value does, and however the parts cut it; a line
// of exactly that length is read. Here the long line's pair stands at the end
// of a LINE whose coordinates were read (the LINE is kept), or before them
// (the LINE is left out, broken).
TEST_F(DxfParts, ALineLongerThanAnyDxfLineIsPassedOverAndCounted) {
    auto padded = [](const std::string& s, std::size_t bytes) { return std::string(bytes - s.size(), ' ') + s; };
    auto trailing = [](const std::string& s, std::size_t bytes) { return s + std::string(bytes - s.size(), ' '); };
    const std::vector<std::string> lineB = r12_line(5, 6, 7, 8);
    struct Case {
        const char* what;
        std::vector<std::string> lineA;  // before LINE B
        Expected want;
    };
    const testsupport::FlatPiece a{0, 1, 1, 2, 3, 4}, b{0, 1, 5, 6, 7, 8};
    auto line_a_then = [](const std::vector<std::string>& pairs) {
        std::vector<std::string> e = r12_line(1, 2, 3, 4);
        e.insert(e.end(), pairs.begin(), pairs.end());
        return e;
    };
    const std::vector<std::string> longLayer = {"  0",    "LINE", "  8", std::string(kMaxDxfLineBytes + 1, 'L'),
                                                " 10",    "1",    " 20", "2",
                                                " 11",    "3",    " 21", "4"};
    const Case cases[] = {
        {"code line at the limit", line_a_then({padded("999", kMaxDxfLineBytes), "note"}), expected({a, b})},
        {"code line one over", line_a_then({padded("999", kMaxDxfLineBytes + 1), "note"}), expected({a, b}, 2)},
        {"code line three times over", line_a_then({padded("999", 3 * kMaxDxfLineBytes), "note"}), expected({a, b}, 2)},
        {"value line at the limit", line_a_then({"999", trailing("note", kMaxDxfLineBytes)}), expected({a, b})},
        {"value line one over", line_a_then({"999", trailing("note", kMaxDxfLineBytes + 1)}), expected({a, b}, 2)},
        {"entity name one over", line_a_then({"  0", std::string(kMaxDxfLineBytes + 1, 'A')}), expected({a, b}, 2)},
        // The layer's code line, the layer, and the eight lines of the coordinates.
        {"value line one over before the coordinates", longLayer, expected({b}, 10, {{"LINE broken by damaged lines", 1}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = lines(dxf_file("AC1009", {c.lineA, lineB}), "\r\n");
        expect_read(import::read_dxf(text, settings::curveStepRad, settings::curveAngleRad), c.want);
        for (const std::size_t size : {std::size_t(4096), std::size_t(1000), std::size_t(7)}) {
            SCOPED_TRACE("parts of " + std::to_string(size) + " bytes");
            expect_read(read_from(import::text_source(text, size)), c.want);
        }
    }
}

// A source whose reading fails part-way, after the entities began: the
// import ends with the reason and no message of its own, loads nothing, and
// the drawing is the kept one, as it was.
TEST_F(DxfParts, AReadingThatFailsPartWayEndsTheImportWithItsReason) {
    const std::string text =
        lines(dxf_file("AC1009", {r12_line(1, 2, 3, 4), r12_line(3, 4, 5, 6), r12_line(5, 6, 1, 2)}), "\r\n");
    const std::size_t failAt = text.find("LINE") + 40;
    auto next = [&text, failAt, at = std::size_t(0)](std::string_view& part, std::string& failure) mutable {
        if (at >= failAt) {
            failure = "The disk went away.";
            return false;
        }
        part = std::string_view(text).substr(at, 16);
        at += part.size();
        return true;
    };
    const model::Drawing kept = {testsupport::entity(1, {{10, 10}, {40, 100}, {70, 10}})};
    const import::DxfImport r = import::import_dxf(import::DxfSource{next, text.size()}, kept, 100);
    EXPECT_FALSE(r.loaded);
    EXPECT_FALSE(r.nothingToLoad);
    EXPECT_EQ(r.unreadable, "The disk went away.");
    EXPECT_TRUE(r.messages.empty());
    ASSERT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(model::drawing[0].size(), 3u);
    EXPECT_EQ(model::drawing[0][1].y, 100);
    EXPECT_TRUE(model::importPieces.pieces.empty());
}

}  // namespace
