// The cutting path: one record per point of the drawing, in machine steps.
#pragma once

#include "model/curves.h"

#include <cstdint>

namespace path {

// The z_steps of an entity's last point: the mark that ends one entity's run
// of records. The simulation takes it as the Z target of that point too.
constexpr int32_t kEntityEndMark = 5;

struct PathRecord {
    int32_t entity_no;
    int32_t point_no;
    int32_t x_steps;
    int32_t y_steps;
    int32_t z_steps;    // kEntityEndMark on the last point of an entity, else 0
    int32_t direction;  // whole degrees
    int32_t flag;       // the point's selection mark
};
static_assert(sizeof(PathRecord) == 28);

constexpr long long kMasterBufferBytes = 32000000;
constexpr int kMaxRecords = static_cast<int>(kMasterBufferBytes / 28);  // 1,142,857
static_assert(kMaxRecords == model::kMaxCurvePoints, "a curve run never outgrows the buffer");

}  // namespace path
