// The cutting path: one record per point of the drawing, in machine steps.
#pragma once

#include <cstdint>

namespace path {

struct PathRecord {
    int32_t entity_no;
    int32_t point_no;
    int32_t x_steps;
    int32_t y_steps;
    int32_t z_steps;    // 5 on the last point of an entity, else 0
    int32_t direction;  // whole degrees
    int32_t flag;       // the point's selection mark
};
static_assert(sizeof(PathRecord) == 28);

constexpr long long kMasterBufferBytes = 32000000;
constexpr int kMaxRecords = static_cast<int>(kMasterBufferBytes / 28);  // 1,142,857

}  // namespace path

#include "path/path_state.h"
