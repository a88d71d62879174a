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

// The block (nullptr until the first rebuild, which allocates it once for
// kMaxRecords records; every later rebuild reuses it) and its counters.
inline PathRecord* masterBufferAddr = nullptr;
inline int masterRecordCount = 0;
inline int masterDrawCount = 0;
inline long long masterBytePos = 0;
// Counts every rebuild and clear, so that a reader working through the block
// (the simulation) can tell that the path was replaced under it.
inline unsigned long long bufferGeneration = 0;

}  // namespace path
