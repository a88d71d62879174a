// Moving the whole drawing to the start of the foam block.
#pragma once

namespace model {

// Moves the drawing so that its smallest X is the block start + 5 mm and its
// smallest Y is 5 mm (after an import).
void shift_to_block_start(double blockStart);
// Moves the drawing so that its smallest X and Y are xs and ys (the numbers in
// the two start fields), and puts a lead-in point at X = 0 in front of the
// leftmost entity.
void move_to_start_fields(double xs, double ys);

}  // namespace model
