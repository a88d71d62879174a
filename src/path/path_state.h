// The cutting path's program-wide state: the buffer's counters, path
// preparation's memory, the move being interpolated and the simulation run.
#pragma once

#include "path/path_buffer.h"
#include "platform/state_list.h"

#include <array>
#include <string>

namespace path {

// The block: nullptr until the first rebuild, which allocates it once for
// kMaxRecords records; every later rebuild reuses it, and no reset frees it.
inline PathRecord* masterBufferAddr = nullptr;
// Counts every rebuild and clear, so that a reader working through the block
// (the simulation) can tell that the path was replaced under it. It only ever
// grows; no reset moves it back.
inline unsigned long long bufferGeneration = 0;

using StepHook = void (*)();
using AxisTriple = std::array<long long, 3>;
using StepAccumulators = std::array<double, 6>;

#define KELVOR_PATH_STATE(X)                                                              \
    /* The buffer's counters. */                                                          \
    X(int, masterRecordCount, 0)                                                          \
    X(int, masterDrawCount, 0)                                                            \
    X(long long, masterBytePos, 0)                                                        \
    /* The importers' open file as a POSIX descriptor; 0 or below when none is open. */   \
    X(int, importFileHandle, 0)                                                           \
    /* Why the last rebuild stopped early: 0 it did not, 1 the block was full, 2 a */     \
    /* coordinate had no 32-bit step count, 3 no block. 1 and 2 are told once per */      \
    /* new reason, 3 at every rebuild. */                                                 \
    X(int, bufferFault, 0)                                                                \
    /* The drawing's points that the last rebuild left out of the buffer. */              \
    X(long long, bufferLeftOut, 0)                                                        \
    /* Path preparation, carried from point to point; pathLastStepRight survives */       \
    /* between calls. */                                                                  \
    X(double, pathPrevX, 1)                                                               \
    X(double, pathPrevY, 1)                                                               \
    X(double, pathPrevDirection, 1)                                                       \
    X(int, pathLastStepRight, 0)                                                          \
    /* For the NC program writer: the header comment. */                                 \
    X(std::string, ncHeaderLine, {})                                                      \
    /* The move in progress (steps; directions as the jog key codes). */                  \
    X(long long, moveDeltaX, 0)                                                           \
    X(long long, moveDeltaY, 0)                                                           \
    X(long long, moveDeltaZ, 0)                                                           \
    X(long long, moveLength, 0)                                                           \
    X(int, moveDirection, 0)                                                              \
    X(long long, moveStepIndex, 0)                                                        \
    X(double, stepRatioX, 0)                                                              \
    X(double, stepRatioY, 0)                                                              \
    X(double, stepRatioZ, 0)                                                              \
    /* +X, -X, +Y, -Y, +Z, -Z: the iteration (before rounding) of the axis's next */      \
    /* step in that sense; 0 = the axis does not step in that sense. */                   \
    X(StepAccumulators, stepAccumulators, {})                                             \
    /* Called after every step (the simulation's display, delay and stop key; it may */   \
    /* end the move by setting moveStepIndex to moveLength) and before every */           \
    /* iteration towards +Y. Unset, a move runs on its own. */                            \
    X(StepHook, onMoveStep, nullptr)                                                      \
    X(StepHook, onPlusYIteration, nullptr)                                                \
    /* The run: records consumed (the next is runRecordIndex + 1; 0 no unfinished */      \
    /* run), its end, the machine position it assumes, the record being executed. */      \
    X(int, runRecordIndex, 0)                                                             \
    X(int, runEnd, 0)                                                                     \
    X(AxisTriple, runPosition, {})                                                        \
    X(PathRecord, currentRecord, {})                                                      \
    X(int, runBrokenOff, 0)  /* the operator broke the run off in the stop dialog */      \
    X(int, runActive, 0)     /* a run is in progress (SIMULATE is ignored then) */        \
    X(int, runWindowClosed, 0)  /* the operator closed the run window during the run */   \
    /* Per-step delay: 5000 at start, SPEED position * 1000 once the bar has moved; */    \
    /* 1000 becomes 100 at the next step. */                                              \
    X(int, simDelay, 5000)                                                                \
    X(int, markerStepCount, 0)  /* steps since the last marker, 0..4 */                   \
    /* The stop dialog's answer: 6 break off now, 7 after the record, else go on. */      \
    X(int, stopAnswer, 0)

KELVOR_DECLARE_STATE(KELVOR_PATH_STATE)

// Start values of everything the path subsystem owns (the block itself is
// kept for reuse, the generation count goes on).
void reset_path_state();

}  // namespace path
