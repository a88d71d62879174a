// The controls that exist after start-up, found as the operator finds them:
// by the window or group box they lie in and by kind, caption, place and
// size, never through the program's own creation tables.
#pragma once

#include "platform/platform.h"

#include <string>
#include <vector>

namespace testsupport {

// What a control shows of itself; x and y inside its parent.
struct Seen {
    platform::Kind kind;
    const char* caption;
    int x, y, w, h;
};

inline std::string describe(const Seen& s) {
    // GCC 12 at -O3 warns (-Wrestrict) inside its own inlined string code
    // when a literal is put before a temporary string: nothing overlaps here.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    return "\"" + std::string(s.caption) + "\" at " + std::to_string(s.x) + "," + std::to_string(s.y);
#pragma GCC diagnostic pop
}

inline bool is_window(platform::Kind k) {
    return k == platform::Kind::Window || k == platform::Kind::ChildWindow || k == platform::Kind::Pixmap;
}

// Ids are handed out in rising order, so everything that exists lies below
// the id of a control made after start-up.
class CreatedControls {
public:
    CreatedControls() : last_(platform::create(platform::Kind::Pixmap, "", 0, 0, 0, 1, 1)) {}

    // Every existing control that is not a window and lies in `parent`.
    std::vector<platform::Control> in(platform::Control parent) const {
        std::vector<platform::Control> found;
        for (platform::Control c = 1; c < last_; ++c)
            if (platform::exists(c) && platform::parent_of(c) == parent && !is_window(platform::kind_of(c)))
                found.push_back(c);
        return found;
    }
    // The controls in `parent` that look as `s` says.
    std::vector<platform::Control> matching(platform::Control parent, const Seen& s) const {
        std::vector<platform::Control> hits;
        for (platform::Control c : in(parent))
            if (looks_like(c, s)) hits.push_back(c);
        return hits;
    }
    static bool looks_like(platform::Control c, const Seen& s) {
        int x, y, w, h;
        platform::get_position(c, x, y, w, h);
        return platform::kind_of(c) == s.kind && platform::get_text(c) == s.caption && x == s.x &&
               y == s.y && w == s.w && h == s.h;
    }

private:
    platform::Control last_;
};

}  // namespace testsupport
