// The splash and key-help pop-ups over the drawing area, and the flag that
// keeps the drawing area from taking the mouse while one is (about to be) up.
#pragma once

namespace app {

// Timer of splashPopup (500 ms after start-up): shows the splash once.
void on_Timer_Lstart(int id);
// Click of the about button: the splash; of HELP: the key help. Both hold
// the drawing area's mouse until a pop-up is closed.
void onClick_kel();
void onClick_leg();
// Mouse of either pop-up: a move over it closes it and frees the drawing
// area's mouse; presses and the wheel leave it up.
void onMouse_lstart(int event, int x, int y, int flags);
void onMouse_mstart(int event, int x, int y, int flags);
// Paint of either pop-up: its picture again, from its pixmap.
void onPaint_splash(int x1, int y1, int x2, int y2);
void onPaint_keyhelp(int x1, int y1, int x2, int y2);

}  // namespace app
