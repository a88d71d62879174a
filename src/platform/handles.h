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
// Every handle here is an inline variable, so each names one object shared by all files that
// include this header; an id stored at start-up is seen by every reader, and code that runs before
// then reads 0.
inline Control snapSizeButton01 = 0, snapSizeButton1 = 0, snapSizeButton5 = 0,
               snapSizeButton10 = 0;
inline Control snapButton = 0, osnapEndButton = 0, orthoButton = 0, gridButton = 0;
// The main window's command buttons, each filled in separately like the fields above.
inline Control simulateButton = 0, settingsButton = 0, sheetCalcButton = 0,
               rectMakerButton = 0, clearBufferButton = 0, exitButton = 0;
// cloningGroup and its four fields are also reached under the reference names further down; the
// group and its fields are one set of objects either way.
inline Control cloningGroup = 0, spaceUpField = 0, spaceRightField = 0, pcsUpField = 0,
               pcsRightField = 0;

// Settings window.
inline Control machineTypeGroup = 0, machineTypeRadio1 = 0, machineTypeRadio2 = 0,
               machineTypeRadio3 = 0, machineTypeRadio4 = 0;
// The settings window's controls are grouped per group box: each line starts with the group's
// handle, followed by the controls that belong to it.
inline Control speedGroup = 0, straightSpeedField = 0, curvedSpeedField = 0,
               headRotationSpeedField = 0, straightThresholdField = 0,
               interpolationLimitField = 0, pauseEnabledCheck = 0, pauseTriggerAngleField = 0,
               pauseMsField = 0;
inline Control gridGroup = 0, gridSpacingField = 0, gridMajorEveryField = 0;
inline Control foamBlockGroup = 0, blockShowCheck = 0, blockStartField = 0,
               blockLengthXField = 0, blockHeightYField = 0;
// The settings window's close button stands apart from the groups.
inline Control settingsCloseButton = 0;

// Main window (start-up): top row, strips, groups, buttons named by their picture.
inline Control aboutButton = 0, helpButton = 0, webHelpButton = 0, minimizeButton = 0;
// From here on, the main-window handles filled in during start-up, listed in rows as the start-up
// code sets them.
inline Control bottomStrip = 0, drawGroup = 0;
inline Control importDxfButton = 0, openNcButton = 0, writeDxfButton = 0, makeNcButton = 0;
inline Control selectButton = 0, setStartPtButton = 0, changeDirButton = 0, undoButton = 0;
inline Control deleteButton = 0, moveButton = 0, copyButton = 0;
inline Control segmSelectButton = 0, reorderButton = 0, joinButton = 0, insertPointButton = 0;
inline Control mirrorUpButton = 0, mirrorRightButton = 0, filletButton = 0, scaleButton = 0;
inline Control finalNestButton = 0, panButton = 0, zoomToBlockButton = 0, distanceButton = 0;
inline Control flipVerticalButton = 0, flipHorizontalButton = 0;
// Drawing tools.
inline Control lineButton = 0, splineButton = 0, circleButton = 0, rectangleButton = 0;
inline Control arc1Button = 0, arc2Button = 0, ellipseButton = 0, pointButton = 0;
inline Control cloneUpButton = 0, cloneUpNcButton = 0, cloneRightButton = 0, cloneRightNcButton = 0;
// The eleven stroke buttons are numbered 1 to 11 and are separate handles, not an array, so code
// that goes over all of them names each one.
inline Control strokeButton1 = 0, strokeButton2 = 0, strokeButton3 = 0, strokeButton4 = 0;
inline Control strokeButton5 = 0, strokeButton6 = 0, strokeButton7 = 0, strokeButton8 = 0;
inline Control strokeButton9 = 0, strokeButton10 = 0, strokeButton11 = 0;
// The same main-window controls under their other names.
inline Control& startXField = xStartField;
inline Control& startYField = yStartField;
inline Control& cloneGroup = cloningGroup;
inline Control& cloneUpSpaceField = spaceUpField;
inline Control& cloneUpCountField = pcsUpField;
inline Control& cloneRightSpaceField = spaceRightField;
inline Control& cloneRightCountField = pcsRightField;
// orderDialog and orderWindow are one handle under two names.
inline Control& orderDialog = orderWindow;
// Picture pop-ups and tool dialogs.
inline Control splashPixmap = 0, keyHelpPixmap = 0;
// The arc dialog's fields and its accept button.
inline Control arcRadiusField = 0, arcAngle1Field = 0, arcAngle2Field = 0, arcAcceptButton = 0;
// The order dialog's number field, accept button and range label.
inline Control orderNumberField = 0, orderAcceptButton = 0, orderRangeLabel = 0;
inline Control ncViewerCloseButton = 0;
// Block calculator windows.
inline Control sheetXStartField = 0, sheetYStartField = 0, sheetXLengthField = 0;
// Each of these three numbered pairs (thickness and count) is held in separate handles, one per
// row of the calculator.
inline Control sheetThicknessField1 = 0, sheetThicknessField2 = 0, sheetThicknessField3 = 0;
inline Control sheetCountField1 = 0, sheetCountField2 = 0, sheetCountField3 = 0;
inline Control sheetHeightField = 0, sheetMakeButton = 0, sheetAnalyzeButton = 0, sheetCloseButton = 0;
// The rectangle maker's inputs; its results follow in their own fields below.
inline Control rectXStartField = 0, rectYStartField = 0, rectXLengthField = 0, rectYLengthField = 0;
inline Control rectCountXField = 0, rectCountYField = 0, rectOverrunHField = 0, rectOverrunVField = 0;
inline Control verticalCycleCheck = 0;
inline Control rectWidthResultField = 0, rectHeightResultField = 0, rectWidth2ResultField = 0;
// The rectangle maker's buttons end the list; no handle after this one.
inline Control rectAnalyzeButton = 0, rectMakeButton = 0, rectCloseButton = 0;

}  // namespace handles
