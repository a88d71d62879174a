// The program's windows and controls. Each is a platform id, 0 until start-up
// creates it. Any layer may include this header; only app/ creates controls.
#pragma once

#include "platform/platform.h"

namespace handles {
using platform::Control;

// Windows and painted surfaces.
inline Control mainWindow = 0, canvas = 0, canvasPixmap = 0, statusStrip = 0, promptStrip = 0,
               machineTypeLabel = 0, runWindow = 0, splashPopup = 0, keyHelpPopup = 0,
               importDxfWindow = 0, controllerWindow = 0, sheetCalcWindow = 0,
               rectMakerWindow = 0, arcDialog = 0, orderWindow = 0, ncLoadWindow = 0,
               ncFileViewer = 0;

// Main window: fields, combo boxes, toggles and bars.
inline Control snapField = 0, filletRadiusField = 0, curveAngleCombo = 0,
               scalePrecisionCombo = 0, scalePrecisionLabel = 0, scaleModeCombo = 0,
               scaleModeLabel = 0, xStartField = 0, yStartField = 0, fileNameField = 0,
               speedBar = 0;
inline Control snapSizeButton01 = 0, snapSizeButton1 = 0, snapSizeButton5 = 0,
               snapSizeButton10 = 0;
inline Control snapButton = 0, osnapEndButton = 0, orthoButton = 0, gridButton = 0;
inline Control simulateButton = 0, settingsButton = 0, sheetCalcButton = 0,
               rectMakerButton = 0, clearBufferButton = 0, exitButton = 0;
inline Control cloningGroup = 0, spaceUpField = 0, spaceRightField = 0, pcsUpField = 0,
               pcsRightField = 0;

// Settings window.
inline Control machineTypeGroup = 0, machineTypeRadio1 = 0, machineTypeRadio2 = 0,
               machineTypeRadio3 = 0, machineTypeRadio4 = 0;
inline Control speedGroup = 0, straightSpeedField = 0, curvedSpeedField = 0,
               headRotationSpeedField = 0, straightThresholdField = 0,
               interpolationLimitField = 0, pauseEnabledCheck = 0, pauseTriggerAngleField = 0,
               pauseMsField = 0;
inline Control gridGroup = 0, gridSpacingField = 0, gridMajorEveryField = 0;
inline Control foamBlockGroup = 0, blockShowCheck = 0, blockStartField = 0,
               blockLengthXField = 0, blockHeightYField = 0;
inline Control settingsCloseButton = 0;

}  // namespace handles
