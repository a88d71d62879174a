// The view of the drawing area and the text strips.
#pragma once

#include <string>

namespace view {

inline double viewScale = 0.61;    // pixels per millimetre
inline double viewOriginX = 50.0;  // pixel position of the drawing's origin
inline double viewOriginY = 50.0;
inline int redrawFlag = 1;
inline std::string statusText;
inline std::string promptText;

}  // namespace view
