// DXF R12 writer: HEADER with the version, ENTITIES with one polyline per
// entity, EOF. Group codes are right-aligned in three columns and every line
// ends in CR LF, as DXF readers on every platform accept.
#include "path/dxf_output.h"

#include "platform/numtext.h"

namespace path {
namespace {

struct Dxf {
    std::string text;
    void pair(const char* code, const std::string& value) {
        text += code;
        text += "\r\n";
        text += value;
        text += "\r\n";
    }
    void coord(const char* code, double v) { pair(code, platform::fmt("%1.6f", v)); }
};

}  // namespace

std::string dxf_drawing_text(const model::Drawing& d) {
    Dxf out;
    out.pair("  0", "SECTION");
    out.pair("  2", "HEADER");
    out.pair("  9", "$ACADVER");
    out.pair("  1", "AC1009");
    out.pair("  0", "ENDSEC");
    out.pair("  0", "SECTION");
    out.pair("  2", "ENTITIES");
    for (const model::Entity& e : d) {
        if (e.empty()) continue;
        size_t n = e.size();
        // An entity is closed when its last point repeats its first (its
        // closed_flag may be stale after an edit). The closed flag brings
        // the contour back to its first point, so the repeated point is left
        // out and no reader doubles it; a flag without that point would make
        // readers add a closing segment the drawing does not have.
        const bool closed = n > 1 && e.back().x == e.front().x && e.back().y == e.front().y;
        if (closed) --n;
        out.pair("  0", "POLYLINE");
        out.pair("  8", "0");
        out.pair(" 66", "1");
        out.coord(" 10", 0.0);
        out.coord(" 20", 0.0);
        out.coord(" 30", 0.0);
        out.pair(" 70", closed ? "1" : "0");
        for (size_t i = 0; i < n; ++i) {
            out.pair("  0", "VERTEX");
            out.pair("  8", "0");
            out.coord(" 10", e[i].x);
            out.coord(" 20", e[i].y);
            out.coord(" 30", 0.0);
        }
        out.pair("  0", "SEQEND");
        out.pair("  8", "0");
    }
    out.pair("  0", "ENDSEC");
    out.text += "  0\r\nEOF\r\n";
    return out.text;
}

}  // namespace path
