// Stable ordering of positions by 64-bit keys in linear time (a radix sort),
// for orders over whole drawings.
#pragma once

#include <cstdint>
#include <vector>

namespace model {

struct KeyedPosition {
    uint64_t key;
    uint32_t position;
};

// Work memory of the sort, worth keeping from one sort to the next.
struct SortSpace {
    std::vector<KeyedPosition> spare;
    std::vector<uint32_t> counts;
};

// Sorts `items` by key, ascending; equal keys keep their order.
void stable_sort_by_key(std::vector<KeyedPosition>& items, SortSpace& space);

// A key that orders as the double orders: -0 and 0 give the same key, a NaN
// must be replaced by the caller first.
uint64_t order_key(double v);
// A key that orders as the int orders.
uint64_t order_key(int v);

}  // namespace model
