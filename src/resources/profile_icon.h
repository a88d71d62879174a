// Profile icons: a profile's outline drawn on the 46 x 46 tile, fitted to
// the tile (not to one scale), with a mark on each of its two ends.
#pragma once

#include "model/drawing.h"
#include "resources/canvas.h"

namespace resources {

enum class EndMark {
    Dot,     // 5 x 5: 3 x 3 of #FFFF00 in a black ring with #D4D2D2 corners
    Square,  // 4 x 5: a black outline around 2 x 3 of #FFF200
};

enum class OutlineStyle {
    Hard,            // pure black, stepping from pixel to pixel
    Smooth,          // black, slanted and curved stretches softened with greys
    HardWithShadow,  // hard, with a #D4D2D2 line along it inside the raised parts
};

// Where a profile's outline goes on the tile. The outline's left and right
// end (its first and last point, whichever lies further left is the left
// one) land `endInset` pixels inside the mark centres (towards the middle)
// and `endDrop` rows below them; its far side (its lowest point when the
// ends are at its top, its highest when they are at its bottom) lands on
// `farRow`. Between these, x and y are scaled each on its own. An inset of
// 3 puts the ends just beside the 5-pixel dots, for outlines that leave
// their ends along the marks' row or column.
struct ProfileIconLayout {
    Point leftMark;
    Point rightMark;
    int farRow;
    EndMark mark;
    OutlineStyle line;
    double endInset = 0;
    double endDrop = 0;
};

// The linear fit of a profile (mm, Y up) onto tile pixels (y down).
struct ProfileFit {
    double left = 0;        // the column of the outline's left end
    double x0 = 0, sx = 1;  // px = left + (x - x0) * sx
    double y0 = 0, sy = 1;  // py = markRow + (y0 - y) * sy
    double markRow = 0;     // the row of the outline's ends
};
ProfileFit fit_profile(const model::Entity& outline, const ProfileIconLayout& layout);
Point fitted(const ProfileFit& fit, double x, double y);

// The icon: the tile, the fitted outline in its style, both end marks.
Canvas profile_icon(const model::Entity& outline, const ProfileIconLayout& layout);

// The icon drawn from outline points already in tile pixels.
Canvas icon_of_points(std::vector<Point> points, const ProfileIconLayout& layout);
// Profile icon 10: two posts carrying three level arches separated by two
// narrow grooves, drawn to the profile's plan out of its proportions.
Canvas profile10_icon();

// The layouts of profile icons 1 to 10.
const ProfileIconLayout& profile_icon_layout(int icon);

}  // namespace resources
