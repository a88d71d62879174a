// The positions (1-based) of the settings record's elements that the program
// reads or writes; element(k) reads them and set_element(k, v) writes them.
// The elements not named here are kept and written back untouched.
#pragma once

namespace settings {

// Machine position at the last EXIT (mm), and the fourth axis as stored.
constexpr int kElemSavedPosX = 5;
constexpr int kElemSavedPosY = 6;
constexpr int kElemSavedPosZ = 7;
constexpr int kElemSavedPos4 = 8;

// Cutting speeds (mm/min), the straight-speed threshold (mm) and the
// interpolation limit (degrees).
constexpr int kElemStraightSpeed = 14;
constexpr int kElemCurvedSpeed = 15;
constexpr int kElemHeadRotationSpeed = 16;
constexpr int kElemStraightThreshold = 17;
constexpr int kElemInterpolationLimit = 18;

// End-point object snap on (1) or off (0).
constexpr int kElemOsnapEnd = 19;

// Pause on a larger angle change: on (1) or off (0), length (ms), trigger
// angle (degrees).
constexpr int kElemPauseEnabled = 20;
constexpr int kElemPauseMs = 21;
constexpr int kElemPauseTriggerAngle = 22;

// Scale tool: precision code 1 low, 2 medium, 3 high; mode 1 2D, 2 1D H, 3 1D V.
constexpr int kElemScalePrecision = 23;
constexpr int kElemScaleMode = 24;

// Orthogonal drawing on (1) or off (0).
constexpr int kElemOrthoOn = 25;

// Fillet radius (mm).
constexpr int kElemFilletRadius = 26;

// Zoom of the drawing area (pixels per mm).
constexpr int kElemViewScale = 40;

// The flag F7 toggles.
constexpr int kElemKeyF7Flag = 41;

// Angular step of arcs, circles, splines and bulges (degrees).
constexpr int kElemCurveAngle = 50;

// Machine type 1 to 4.
constexpr int kElemMachineType = 51;

// Screen position of drawing (0, 0): column, and rows up from the bottom edge.
constexpr int kElemViewOriginX = 52;
constexpr int kElemViewOriginY = 53;

// Grid shown (1) or hidden (0), its spacing (mm) and lines per major line.
constexpr int kElemGridOn = 54;
constexpr int kElemGridSpacing = 55;
constexpr int kElemGridMajorEvery = 56;

// Grid snap on (1) or off (0), and its size (mm; also the keyboard step).
constexpr int kElemSnapOn = 57;
constexpr int kElemSnapSize = 58;

// Foam block: start position, length X and height Y (mm), and whether its
// frame is shown at load (1).
constexpr int kElemBlockStart = 89;
constexpr int kElemBlockLengthX = 90;
constexpr int kElemBlockHeightY = 91;
constexpr int kElemBlockShow = 92;

}  // namespace settings
