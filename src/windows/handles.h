// The program's windows and controls. Each is a platform id, 0 until start-up
// creates it. The windows layer and the layers above it include this header;
// only app/ creates controls.
#pragma once

#include "platform/platform.h"
#include "platform/state_list.h"

namespace handles {
using platform::Control;

// Each entry is X(type, name, start value), and every start value is 0, the id of a control not
// yet created. The same list is passed to KELVOR_DECLARE_STATE below and to KELVOR_RESET_STATE in
// reset_handles, so one line added here reaches both. Every line but the last must end in a
// backslash, and the group notes must stay block comments: a line comment would swallow the
// continuation and cut the list short. The groups only sort the entries for the reader.
#define KELVOR_HANDLES(X)                                                                      \
    /* Windows and painted surfaces. */                                                     \
    X(Control, mainWindow, 0)                                                               \
    X(Control, canvas, 0)                                                                   \
    X(Control, canvasPixmap, 0)                                                             \
    X(Control, statusStrip, 0)                                                              \
    X(Control, promptStrip, 0)                                                              \
    X(Control, machineTypeLabel, 0)                                                         \
    X(Control, runWindow, 0)                                                                \
    X(Control, splashPopup, 0)                                                              \
    X(Control, keyHelpPopup, 0)                                                             \
    X(Control, importDxfWindow, 0)                                                          \
    X(Control, controllerWindow, 0)                                                         \
    X(Control, sheetCalcWindow, 0)                                                          \
    X(Control, rectMakerWindow, 0)                                                          \
    X(Control, arcDialog, 0)                                                                \
    X(Control, orderWindow, 0)                                                              \
    X(Control, ncLoadWindow, 0)                                                             \
    X(Control, ncFileViewer, 0)                                                             \
    /* Main window: fields, combo boxes, toggles and bars. */                               \
    X(Control, snapField, 0)                                                                \
    X(Control, snapSizeLabel, 0)                                                            \
    X(Control, filletRadiusField, 0)                                                        \
    X(Control, curveAngleCombo, 0)                                                          \
    X(Control, scalePrecisionCombo, 0)                                                      \
    X(Control, scalePrecisionLabel, 0)                                                      \
    X(Control, scaleModeCombo, 0)                                                           \
    X(Control, scaleModeLabel, 0)                                                           \
    X(Control, xStartField, 0)                                                              \
    X(Control, yStartField, 0)                                                              \
    X(Control, fileNameField, 0)                                                            \
    X(Control, speedBar, 0)                                                                 \
    X(Control, snapSizeButton01, 0)                                                         \
    X(Control, snapSizeButton1, 0)                                                          \
    X(Control, snapSizeButton5, 0)                                                          \
    X(Control, snapSizeButton10, 0)                                                         \
    X(Control, snapButton, 0)                                                               \
    X(Control, osnapEndButton, 0)                                                           \
    X(Control, orthoButton, 0)                                                              \
    X(Control, gridButton, 0)                                                               \
    X(Control, simulateButton, 0)                                                           \
    X(Control, settingsButton, 0)                                                           \
    X(Control, sheetCalcButton, 0)                                                          \
    X(Control, rectMakerButton, 0)                                                          \
    X(Control, clearBufferButton, 0)                                                        \
    X(Control, exitButton, 0)                                                               \
    X(Control, cloningGroup, 0)                                                             \
    X(Control, spaceUpField, 0)                                                             \
    X(Control, spaceRightField, 0)                                                          \
    X(Control, pcsUpField, 0)                                                               \
    X(Control, pcsRightField, 0)                                                            \
    /* Settings window. */                                                                  \
    X(Control, machineTypeGroup, 0)                                                         \
    X(Control, machineTypeRadio1, 0)                                                        \
    X(Control, machineTypeRadio2, 0)                                                        \
    X(Control, machineTypeRadio3, 0)                                                        \
    X(Control, machineTypeRadio4, 0)                                                        \
    X(Control, speedGroup, 0)                                                               \
    X(Control, straightSpeedField, 0)                                                       \
    X(Control, curvedSpeedField, 0)                                                         \
    X(Control, headRotationSpeedField, 0)                                                   \
    X(Control, straightThresholdField, 0)                                                   \
    X(Control, interpolationLimitField, 0)                                                  \
    X(Control, pauseEnabledCheck, 0)                                                        \
    X(Control, pauseTriggerAngleField, 0)                                                   \
    X(Control, pauseMsField, 0)                                                             \
    X(Control, gridGroup, 0)                                                                \
    X(Control, gridSpacingField, 0)                                                         \
    X(Control, gridMajorEveryField, 0)                                                      \
    X(Control, foamBlockGroup, 0)                                                           \
    X(Control, blockShowCheck, 0)                                                           \
    X(Control, blockStartField, 0)                                                          \
    X(Control, blockLengthXField, 0)                                                        \
    X(Control, blockHeightYField, 0)                                                        \
    X(Control, settingsCloseButton, 0)                                                      \
    /* Main window (start-up): top row, strips, groups, buttons named by their picture. */  \
    X(Control, aboutButton, 0)                                                              \
    X(Control, helpButton, 0)                                                               \
    X(Control, webHelpButton, 0)                                                            \
    X(Control, minimizeButton, 0)                                                           \
    X(Control, bottomStrip, 0)                                                              \
    X(Control, drawGroup, 0)                                                                \
    X(Control, importDxfButton, 0)                                                          \
    X(Control, openNcButton, 0)                                                             \
    X(Control, writeDxfButton, 0)                                                           \
    X(Control, makeNcButton, 0)                                                             \
    X(Control, selectButton, 0)                                                             \
    X(Control, setStartPtButton, 0)                                                         \
    X(Control, changeDirButton, 0)                                                          \
    X(Control, undoButton, 0)                                                               \
    X(Control, deleteButton, 0)                                                             \
    X(Control, moveButton, 0)                                                               \
    X(Control, copyButton, 0)                                                               \
    X(Control, segmSelectButton, 0)                                                         \
    X(Control, reorderButton, 0)                                                            \
    X(Control, joinButton, 0)                                                               \
    X(Control, insertPointButton, 0)                                                        \
    X(Control, mirrorUpButton, 0)                                                           \
    X(Control, mirrorRightButton, 0)                                                        \
    X(Control, filletButton, 0)                                                             \
    X(Control, scaleButton, 0)                                                              \
    X(Control, finalNestButton, 0)                                                          \
    X(Control, panButton, 0)                                                                \
    X(Control, zoomToBlockButton, 0)                                                        \
    X(Control, distanceButton, 0)                                                           \
    X(Control, flipVerticalButton, 0)                                                       \
    X(Control, flipHorizontalButton, 0)                                                     \
    X(Control, lineButton, 0)                                                               \
    X(Control, splineButton, 0)                                                             \
    X(Control, circleButton, 0)                                                             \
    X(Control, rectangleButton, 0)                                                          \
    X(Control, arc1Button, 0)                                                               \
    X(Control, arc2Button, 0)                                                               \
    X(Control, ellipseButton, 0)                                                            \
    X(Control, pointButton, 0)                                                              \
    X(Control, cloneUpButton, 0)                                                            \
    X(Control, cloneUpNcButton, 0)                                                          \
    X(Control, cloneRightButton, 0)                                                         \
    X(Control, cloneRightNcButton, 0)                                                       \
    X(Control, strokeButton1, 0)                                                            \
    X(Control, strokeButton2, 0)                                                            \
    X(Control, strokeButton3, 0)                                                            \
    X(Control, strokeButton4, 0)                                                            \
    X(Control, strokeButton5, 0)                                                            \
    X(Control, strokeButton6, 0)                                                            \
    X(Control, strokeButton7, 0)                                                            \
    X(Control, strokeButton8, 0)                                                            \
    X(Control, strokeButton9, 0)                                                            \
    X(Control, strokeButton10, 0)                                                           \
    X(Control, strokeButton11, 0)                                                           \
    /* Picture pop-ups and tool dialogs. */                                                 \
    X(Control, splashPixmap, 0)                                                             \
    X(Control, keyHelpPixmap, 0)                                                            \
    X(Control, arcRadiusField, 0)                                                           \
    X(Control, arcAngle1Field, 0)                                                           \
    X(Control, arcAngle2Field, 0)                                                           \
    X(Control, arcAcceptButton, 0)                                                          \
    X(Control, orderNumberField, 0)                                                         \
    X(Control, orderAcceptButton, 0)                                                        \
    X(Control, orderRangeLabel, 0)                                                          \
    X(Control, ncViewerCloseButton, 0)                                                      \
    /* The NC loading window's information line and progress bar, the viewer's text box. */ \
    X(Control, infoLabel, 0)                                                                \
    X(Control, ncLoadProgressBar, 0)                                                        \
    X(Control, ncViewerText, 0)                                                             \
    /* Block calculator windows. */                                                         \
    X(Control, sheetXStartField, 0)                                                         \
    X(Control, sheetYStartField, 0)                                                         \
    X(Control, sheetXLengthField, 0)                                                        \
    X(Control, sheetThicknessField1, 0)                                                     \
    X(Control, sheetThicknessField2, 0)                                                     \
    X(Control, sheetThicknessField3, 0)                                                     \
    X(Control, sheetCountField1, 0)                                                         \
    X(Control, sheetCountField2, 0)                                                         \
    X(Control, sheetCountField3, 0)                                                         \
    X(Control, sheetHeightField, 0)                                                         \
    X(Control, sheetMakeButton, 0)                                                          \
    X(Control, sheetAnalyzeButton, 0)                                                       \
    X(Control, sheetCloseButton, 0)                                                         \
    X(Control, rectXStartField, 0)                                                          \
    X(Control, rectYStartField, 0)                                                          \
    X(Control, rectXLengthField, 0)                                                         \
    X(Control, rectYLengthField, 0)                                                         \
    X(Control, rectCountXField, 0)                                                          \
    X(Control, rectCountYField, 0)                                                          \
    X(Control, rectOverrunHField, 0)                                                        \
    X(Control, rectOverrunVField, 0)                                                        \
    X(Control, verticalCycleCheck, 0)                                                       \
    X(Control, rectWidthResultField, 0)                                                     \
    X(Control, rectHeightResultField, 0)                                                    \
    X(Control, rectWidth2ResultField, 0)                                                    \
    X(Control, rectAnalyzeButton, 0)                                                        \
    X(Control, rectMakeButton, 0)                                                           \
    X(Control, rectCloseButton, 0)

// Makes each entry of the list a variable of namespace handles. Code in entry_fields.cpp reads
// them as handles::snapField, or by bare name after using namespace handles. view_state.h builds
// its values the same way from KELVOR_VIEW_STATE, where the start values are not all 0, for
// example viewScale 0.61.
KELVOR_DECLARE_STATE(KELVOR_HANDLES)

// Every handle back to 0 (tests, between cases; the program fills them once).
inline void reset_handles() { KELVOR_RESET_STATE(KELVOR_HANDLES) }

}  // namespace handles
