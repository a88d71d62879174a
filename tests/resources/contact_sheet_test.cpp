// Writes a contact sheet of every picture in the store, read back through
// our reader, when KELVOR_CONTACT_SHEET names a PNG file (and, optionally,
// KELVOR_CONTACT_SCALE a whole enlargement, 3 by default, and
// KELVOR_CONTACT_FIRST / KELVOR_CONTACT_LAST the places, 1 to 27 by
// default). Without the
// variable the test only checks that the sheet can be laid out.
#include "pictures_fixture.h"

#include "platform/platform.h"

#include <algorithm>
#include <cstdlib>

namespace resources_test {
namespace {

// Places laid out left to right in rows no wider than maxWidth pixels.
resources::Canvas contact_sheet(int firstPlace, int lastPlace, int scale, int maxWidth) {
    const int gap = 6;
    struct Spot { int place, x, y; };
    std::vector<Spot> spots;
    int x = gap, y = gap, rowHeight = 0, width = 0;
    for (int place = firstPlace; place <= lastPlace; ++place) {
        const resources::PlaceInfo& info = resources::place_info(place);
        int w = info.width * scale, h = info.height * scale;
        if (x > gap && x + w + gap > maxWidth) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        spots.push_back({place, x, y});
        x += w + gap;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, h);
    }
    resources::Canvas sheet = resources::make_canvas(width, y + rowHeight + gap, hex(0x606060));
    for (const Spot& s : spots) {
        Picture p = read_place(s.place);
        for (int py = 0; py < p.height * scale; ++py)
            for (int px = 0; px < p.width * scale; ++px)
                resources::put(sheet, s.x + px, s.y + py, p.at(px / scale, py / scale));
    }
    return sheet;
}

TEST(ContactSheet, LaysOutTheDrawnPicturesAndWritesThemWhenAsked) {
    const char* file = std::getenv("KELVOR_CONTACT_SHEET");
    const char* scaleText = std::getenv("KELVOR_CONTACT_SCALE");
    int scale = scaleText ? std::max(1, std::atoi(scaleText)) : 3;
    auto place_from = [](const char* name, int otherwise) {
        const char* text = std::getenv(name);
        return text ? std::clamp(std::atoi(text), 1, resources::builtinImageCount) : otherwise;
    };
    int first = place_from("KELVOR_CONTACT_FIRST", 1);
    int last = std::max(first, place_from("KELVOR_CONTACT_LAST", 27));
    resources::Canvas sheet = contact_sheet(first, last, scale, 1100 * scale / 3 + 12);
    ASSERT_GT(sheet.width, 0);
    if (!file) return;
    platform::Control surface =
        platform::create(platform::Kind::Pixmap, "", 0, 0, 0, sheet.width, sheet.height);
    platform::Control bitmap = platform::create_bitmap(sheet.width, sheet.height, sheet.pixels);
    platform::copy_pixmap(surface, 0, 0, bitmap);
    EXPECT_TRUE(platform::save_png(surface, file));
}

}  // namespace
}  // namespace resources_test
