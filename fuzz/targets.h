// The fuzz targets' bodies, shared by the libFuzzer programs (fuzz/*_fuzz.cpp)
// and by the regression test that replays every seed and every input that
// once failed (tests/fuzz/). Each takes the bytes of a file as the operator
// would open it and aborts (through FUZZ_CHECK) when a property fails.
#pragma once

#include "import/dxf_import.h"
#include "import/nc_reader.h"
#include "model/drawing.h"
#include "path/path_state.h"
#include "resources/xpm.h"
#include "settings/settings.h"
#include "settings/settings_state.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#define FUZZ_CHECK(cond)                                                      \
    do {                                                                      \
        if (!(cond)) {                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                     \
        }                                                                     \
    } while (0)

namespace kelvorfuzz {

// A drawing as every later step takes it for granted: no empty entity, every
// point numbered by its positions, every coordinate a finite number.
inline void check_drawing(const model::Drawing& d) {
    for (size_t e = 0; e < d.size(); ++e) {
        FUZZ_CHECK(!d[e].empty());
        for (size_t k = 0; k < d[e].size(); ++k) {
            const model::PointRow& p = d[e][k];
            FUZZ_CHECK(p.entity_no == static_cast<int>(e) + 1);
            FUZZ_CHECK(p.point_no == static_cast<int>(k) + 1);
            FUZZ_CHECK(std::isfinite(p.x) && std::isfinite(p.y));
        }
    }
}

// A DXF file opened into an empty drawing with the start settings: the import
// either loads a drawing the cutting path can hold, or says why not and leaves
// the drawing empty. Arcs and bulges are divided in coarse steps (0.5 rad),
// so that an arc of many turns costs the fuzzer little; every branch of the
// reader is still reached.
inline void dxf_one(const uint8_t* data, size_t size) {
    settings::reset_settings_state();
    settings::curveStepRad = 0.5;
    settings::curveAngleRad = 0.5;
    model::reset_model_state();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const import::DxfImport r = import::import_dxf(text, {}, 0.0);
    FUZZ_CHECK(model::importPieces.pieces.empty());
    if (!r.loaded) {
        FUZZ_CHECK(!r.messages.empty());
        FUZZ_CHECK(model::drawing.empty());
        return;
    }
    FUZZ_CHECK(!model::drawing.empty());
    check_drawing(model::drawing);
    size_t points = 0;
    for (const model::Entity& e : model::drawing) points += e.size();
    FUZZ_CHECK(points <= static_cast<size_t>(path::kMaxRecords));
}

// An NC program: one point per line that holds G, X and Y, numbered in order,
// never more points than the text has lines.
inline void nc_one(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const model::Entity e = import::nc_entity(text);
    FUZZ_CHECK(e.size() <= static_cast<size_t>(import::count_lines(text)));
    if (!e.empty()) check_drawing({e});
}

// The configuration file: whatever the reader accepts is usable, and what EXIT
// writes of it reads back to the same record with nothing replaced.
inline void config_one(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    settings::ConfigRecord record;
    settings::read_config_text(text, record);
    FUZZ_CHECK(record.size() >= static_cast<size_t>(settings::kRecordSize));
    const std::string written = settings::format_config_line(record);
    for (size_t i = 0; i < record.size(); ++i)
        FUZZ_CHECK(settings::usable_element(static_cast<int>(i) + 1, record[i]));
    settings::ConfigRecord again;
    std::vector<settings::ReplacedElement> replaced;
    const settings::ConfigNotice notice = settings::read_config_text(written, again, &replaced);
    FUZZ_CHECK(notice == settings::ConfigNotice::None);
    FUZZ_CHECK(replaced.empty());
    FUZZ_CHECK(again.size() == record.size());
    for (size_t i = 0; i < record.size(); ++i)
        FUZZ_CHECK(std::memcmp(&again[i], &record[i], sizeof(double)) == 0 ||
                   (again[i] == 0 && record[i] == 0));
}

// A built-in picture's text: the reader accepts it or refuses it with one of
// its codes, never reads past its rows, and what it accepts writes back to a
// picture that reads to the same colours.
inline void xpm_one(const uint8_t* data, size_t size) {
    resources::BuiltinImage rows;
    std::string row;
    for (size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n') {
            rows.push_back(row);
            row.clear();
        } else {
            row += c;
        }
    }
    if (!row.empty()) rows.push_back(row);
    resources::XpmPixels pic;
    const int code = resources::parseXpm(rows, pic);
    FUZZ_CHECK(code == resources::xpmAccepted || code == resources::xpmBadHeader ||
               code == resources::xpmBadColour || code == resources::xpmBadPixels);
    if (code != resources::xpmAccepted) {
        FUZZ_CHECK(pic.pixels.empty());
        return;
    }
    FUZZ_CHECK(pic.width >= 1 && pic.height >= 1);
    FUZZ_CHECK(pic.pixels.size() == static_cast<size_t>(pic.width) * static_cast<size_t>(pic.height));
    for (int p : pic.pixels) FUZZ_CHECK(p >= 0 && static_cast<size_t>(p) < pic.palette.size());
    const std::vector<resources::Colour> colours = resources::xpm_colours(pic);
    resources::BuiltinImage again;
    try {
        again = resources::write_xpm(pic.width, pic.height, colours, 2, resources::KeySpacing::One);
    } catch (const std::length_error&) {
        return;  // more colours than two-character keys can tell apart
    }
    resources::XpmPixels back;
    FUZZ_CHECK(resources::parseXpm(again, back) == resources::xpmAccepted);
    FUZZ_CHECK(resources::xpm_colours(back) == colours);
}

}  // namespace kelvorfuzz
