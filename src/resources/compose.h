// The picture composer: how every built-in picture is made.
//
// A picture is drawn on a Canvas (canvas.h), a plain value of width x height
// colours, with the steps below, and then written into its place of the store
// with store_picture(place, canvas) (store.h), which turns it into XPM rows in
// the place's form: its characters per pixel and key spacing come from the
// place table, the palette is exactly the colours the canvas uses (so the
// header's count is the palette used), and place 65's magenta ground is
// written as "None". Nothing here touches a window; tests read a place back
// through parseXpm (xpm.h) and check pixels.
//
// To draw a set of places, write one function per picture returning a Canvas
// and store each in the set's builder (set_b.cpp for places 28-48, set_c.cpp
// for 49-83, which now hold placeholders; place 79 is copied from place 44).
//
// Colours: hex(0xRRGGBB) gives the Windows colour value; mix(a, b, t) blends.
//
// Grounds (faces.h):
//   command_button_face(w)   the olive command face of places 1-5, 8-17:
//                            bevel_face(w, 36, command_face()). BevelFace is
//                            data: copy command_face() and change fields for
//                            a relative (white corners for the olive-green
//                            blank, other ground stops for the beige-green
//                            face) instead of writing a new face by hand.
//   grey_face(w, h)          place 7's cool grey face in a dark frame.
//   logo_face(w, h)          place 6's blue face.
//   profile_tile()           the 46 x 46 tile; tile_face_colour(x, y).
// Any other ground is a few calls of fill_rows (one colour per row, Stops
// with even runs between them: pass every row of a row table as a stop to
// get it exactly), fill_column (frame sides, ramps), hline, vline, put.
//
// Drawing (canvas.h, shapes.h), all clipped, ranges inclusive:
//   put, blend, hline, vline, fill_rect, frame_rect, dotted_hline/vline
//   (every second pixel), dashed_rect (dash/gap walk around a box).
//   crisp_line, crisp_polyline: pure colour, Bresenham, both ends drawn.
//   smooth_polyline, smooth_line (width in pixels): anti-aliased against
//   what lies under them; level and upright runs through pixel centres stay
//   solid. ellipse_arc_points(centre, rx, ry, fromDeg, toDeg, steps) gives circles,
//   ellipses and arcs as polylines for either line kind.
//   square_marker(x0, y0, size, outline, fill): 4 gives the 4 x 4 vertex
//   marker (12-pixel ring around 2 x 2), 6 the 6 x 6 square.
//   end_dot, end_square: the profile end marks.
//   Mask + mask_rect/disc/capsule/polygon, fill_mask(shading), outline_mask,
//   dotted_outline_mask, shifted: filled shapes with hard outlines.
//   crisp_polygon(corners, fill, outline): a hard-edged filled polygon.
//   smooth_disc(centre, r, shading): a disc with a softened rim.
//   Shading is any (x, y) -> colour rule; flat(c) is one colour.
//
// Lettering (lettering.h):
//   draw_lettering(canvas, text, cellX, top, face, ink) draws monospaced
//   glyphs with RGB sub-pixel fringes over whatever the canvas holds: an
//   upright stroke is dark purple (for black ink) with a yellowish pixel on
//   its left and a cyan-green one on its right; white ink gives the inverse
//   tints. cellX is the first cell's first column, top the capitals' top row.
//   draw_button_lettering(canvas, text, cellX, top = 12) is the command
//   buttons' black line; centred_first_cell(n, centre) and
//   lettering_last_column(cellX, n) give its placement and ink columns.
//   LetterFace sets the advance, where grid x 0 stands in the cell (left),
//   the scale of the 5 x 10 glyph grid, the stroke width (place 6 uses a
//   larger one) and the strokes' phase against the sub-pixel stripes. A face
//   of other glyph shapes (wider letters, a flagged 1) is a GlyphTable of
//   strokes on the same grid: copy plain_capitals() and replace entries, or
//   fill a table of your own. A proportional line is drawn letter by letter:
//   draw_letter_in_columns (picture_text.h) stretches one glyph so that its
//   ink fills a given box of columns.
//
// Profile icons (profile_icon.h): profile_icon(outline, layout) draws a
// profile table's entity on the tile, fitted by ProfileIconLayout (mark
// centres, far row, mark kind, line style, end inset and drop);
// icon_of_points draws an outline given in tile pixels (icon 10's plan).
#pragma once

#include "resources/canvas.h"
#include "resources/faces.h"
#include "resources/lettering.h"
#include "resources/profile_icon.h"
#include "resources/shapes.h"
#include "resources/store.h"
