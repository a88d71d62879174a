// The bitmaps of the button pictures: every picture the store holds drawn is
// converted; a place not drawn yet gets a plain face of the picture's size
// with its lettering from picture_face.
#include "resources/picture_faces.h"

#include "platform/colours.h"
#include "resources/picture_bitmaps.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace resources {

using namespace platform::colours;
using platform::rgb;
namespace {
using platform::Control;

// One picture a button shows: its place in the store, the lettering it is looked up by and painted
// with when not drawn, and its size in pixels.
struct Picture {
    int place;
    const char* lettering;
    int w, h;
};

// Every picture that a button shows, and the toggles' alternate pictures.
const std::vector<Picture>& shown_pictures() {
    // Every size here fits the 160 x 46 scratch surface that picture_face paints on and reads
    // back.
    static const std::vector<Picture> pictures = {
        {1, "CLONE RGT NC", 160, 36},     {2, "CLONE UP NC", 160, 36},
        {3, "CLONE RIGHT", 160, 36},      {4, "CLONE UP", 160, 36},
        {5, "FINAL NEST", 140, 36},       {7, "GRID OFF", 140, 36},
        {8, "GRID ON", 140, 36},          {10, "SCALE", 140, 36},
        {11, "FLIP HORIZON", 160, 36},    {12, "MIRROR UP", 160, 36},
        {13, "FLIP VERTICAL", 160, 36},   {14, "MIRROR RIGHT", 160, 36},
        {15, "DISTANCE", 160, 36},        {16, "ZOOM TO BLOCK", 160, 36},
        {17, "PAN", 160, 36},             {18, "PROFILE 1", 46, 46},
        {19, "PROFILE 2", 46, 46},        {20, "PROFILE 3", 46, 46},
        {21, "PROFILE 4", 46, 46},        {22, "PROFILE 5", 46, 46},
        {23, "PROFILE 6", 46, 46},        {24, "PROFILE 7", 46, 46},
        {25, "PROFILE 8", 46, 46},        {26, "PROFILE 9", 46, 46},
        {27, "PROFILE 10", 46, 46},       {28, "PROFILE 11", 46, 46},
        {29, "POINT", 160, 36},           {30, "ELLIPSE", 160, 36},
        {31, "ARC 2", 160, 36},           {32, "ARC 1", 160, 36},
        {33, "RECTANGLE", 160, 36},       {34, "CIRCLE", 160, 36},
        {35, "SPLINE", 160, 36},          {36, "LINE", 160, 36},
        {37, "FILLET", 160, 36},          {38, "INSERT POINT", 160, 36},
        {39, "JOIN", 160, 36},            {40, "REORDER", 160, 36},
        {41, "SEGM. SELECT", 160, 36},    {42, "PLATES", 160, 36},
        {43, "2D/3D GRID", 160, 36},      {44, "LOAD CNC FILE", 160, 36},
        {46, "SIMULATE", 160, 36},        {47, "SNAP OFF", 160, 36},
        {48, "SNAP ON", 160, 36},         {49, "ORTHO OFF", 160, 36},
        {50, "ORTHO ON", 160, 36},        {51, "MOVE", 160, 36},
        {52, "COPY", 160, 36},            {53, "OSNAP END DISABLED", 160, 36},
        {54, "OSNAP END ENABLED", 160, 36}, {55, "DELETE", 160, 36},
        {56, "UNDO", 160, 36},            {57, "CHANGE DIR", 160, 36},
        {58, "SELECT", 160, 36},          {59, "SET START PT", 160, 36},
        {60, "SETINGS", 160, 36},         {61, "SAVE DXF", 160, 36},
        {62, "SAVE CNC FILE", 160, 36},   {63, "IMPORT DXF", 160, 36},
        {78, "EXIT", 101, 35},            {80, "CLOSE", 113, 41},
        {81, "CLEAR BUFFER", 101, 35},
    };
    return pictures;
}

// Bitmaps keyed by lettering, filled by make_button_bitmaps; a lookup before that finds nothing.
std::unordered_map<std::string, Control>& bitmaps() {
    static std::unordered_map<std::string, Control> made;
    return made;
}

// The font face name passed to set_font for the plain faces' lettering.
constexpr const char* kFace = "Anka/coder";
constexpr int kScratchW = 160, kScratchH = 46;

// The lines of lettering a plain face shows.
std::vector<std::string> face_lines(int place, std::string_view lettering) {
    std::string text(lettering);
    // The profile pictures are 46 pixels square, so they get a short label instead: place 20 gives
    // "P3", 28 gives "P11".
    if (place >= 18 && place <= 28) return {"P" + std::to_string(place == 28 ? 11 : place - 17)};
    // "OSNAP END " is 10 characters, so "OSNAP END ENABLED" splits into "OSNAP END" over
    // "ENABLED".
    if (text.rfind("OSNAP END ", 0) == 0) return {"OSNAP END", text.substr(10)};
    if (text == "CLEAR BUFFER") return {"CLEAR", "BUFFER"};
    return {text};
}

// The lettering colour: the "on" pictures of the toggles stand out.
platform::Colour lettering_colour(std::string_view lettering) {
    auto ends_with = [&](std::string_view tail) {
        return lettering.size() >= tail.size() &&
               lettering.substr(lettering.size() - tail.size()) == tail;
    };
    // Suffixes are checked with their leading space: "GRID ON" is green, "SNAP OFF" grey, and
    // "OSNAP END DISABLED" does not match " ENABLED".
    if (ends_with(" ON") || ends_with(" ENABLED")) return BRIGHTGREEN;
    if (ends_with(" OFF") || ends_with(" DISABLED")) return GRAY;
    return BRIGHTWHITE;
}

// Paints a plain face: a framed dark field with the lettering centred.
void paint_face(Control s, int w, int h, const std::vector<std::string>& lines,
                platform::Colour ink, int points) {
    // Plain copy mode so the fill and frame replace whatever the surface held from an earlier
    // face.
    platform::set_pen_mix_mode(s, platform::R2_COPYPEN);
    platform::set_pen_color(s, rgb(30, 45, 75));
    platform::draw_rectangle(s, true, 0, 0, w, h);
    platform::set_pen_color(s, rgb(120, 140, 180));
    platform::draw_rectangle(s, false, 0, 0, w, h);
    platform::set_font(s, kFace, points, 0);
    platform::set_text_color(s, ink);
    // All lines get the height of the tallest, so the block is spaced evenly.
    int lineH = 0;
    for (const std::string& line : lines) {
        int tw = 0, th = 0;
        platform::text_extent(s, line, tw, th);
        lineH = std::max(lineH, th);
    }
    int y = (h - lineH * static_cast<int>(lines.size())) / 2;
    for (const std::string& line : lines) {
        int tw = 0, th = 0;
        platform::text_extent(s, line, tw, th);
        // Each line is centred across by its own width.
        platform::set_pen_pos(s, (w - tw) / 2, y);
        platform::draw_text(s, line);
        y += lineH;
    }
}

Control scratch_surface() {
    static Control scratch = 0;
    // The pixmap is created once and made again only when it no longer exists, so every plain face
    // reuses it.
    if (!platform::exists(scratch))
        scratch = platform::create(platform::Kind::Pixmap, "", 0, 0, 0, kScratchW, kScratchH);
    return scratch;
}

}  // namespace

Control picture_face(int place, std::string_view lettering, int w, int h) {
    // w and h must not exceed the scratch surface's 160 x 46, since every pixel of the w x h area
    // is read back from it.
    Control s = scratch_surface();
    // GCC 12 at -O3 inlines face_lines here and warns (-Wrestrict) inside its
    // own string code for the "P" put before a number's text: nothing overlaps.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    // Tall narrow faces (the 46 x 46 profile pictures) get 12-point lettering, all others 10.
    paint_face(s, w, h, face_lines(place, lettering), lettering_colour(lettering),
               h >= 40 && w < 60 ? 12 : 10);
#pragma GCC diagnostic pop
    std::vector<platform::Colour> pixels(static_cast<size_t>(w) * h);
    // Pixels are read row by row into a row-major buffer, the layout create_bitmap receives.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels[static_cast<size_t>(y) * w + x] = platform::get_pixel(s, x, y);
    return platform::create_bitmap(w, h, std::move(pixels));
}

void make_button_bitmaps() {
    // Rebuilding starts from an empty map, so only the pictures listed in shown_pictures have
    // entries afterwards.
    bitmaps().clear();
    for (const Picture& p : shown_pictures()) {
        Control bitmap = picture_bitmap(p.place);
        // A drawn picture from the store wins; picture_bitmap returns 0 otherwise, and the plain
        // face takes its place under the same lettering.
        bitmaps()[p.lettering] = bitmap ? bitmap : picture_face(p.place, p.lettering, p.w, p.h);
    }
}

Control button_bitmap(std::string_view lettering) {
    auto it = bitmaps().find(std::string(lettering));
    // 0 both for an unknown lettering and before make_button_bitmaps has run.
    return it == bitmaps().end() ? 0 : it->second;
}

void put_popup_picture(Control pixmap, int place) {
    if (Control bitmap = picture_bitmap(place)) {
        // The pixmap shares the bitmap's pixels; the bitmap itself is not kept.
        platform::copy_pixmap(pixmap, 0, 0, bitmap);
        platform::free_bitmap(bitmap);
        return;
    }
    int w = 0, h = 0;
    // The plain face fills the pixmap's whole size, since no picture size is known for pop-up
    // places.
    platform::surface_size(pixmap, w, h);
    // Place 82 gets the yellow two-line splash face; every other place gets the single white line.
    if (place == 82)
        paint_face(pixmap, w, h, {"KELVOR v3.03", "PU FOAM CAD/CAM"}, YELLOW, 28);
    else
        paint_face(pixmap, w, h, {"KEYPAD MANIPULATION DESCRIPTION"}, BRIGHTWHITE, 20);
}

}  // namespace resources
