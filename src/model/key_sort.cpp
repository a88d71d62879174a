#include "model/key_sort.h"

#include <bit>
#include <cstddef>

namespace model {

namespace {

constexpr int kDigitBits = 11;
constexpr int kDigits = (64 + kDigitBits - 1) / kDigitBits;
constexpr std::size_t kBuckets = std::size_t(1) << kDigitBits;

std::size_t digit(uint64_t key, int d) {
    return static_cast<std::size_t>(key >> (d * kDigitBits)) & (kBuckets - 1);
}

}  // namespace

uint64_t order_key(double v) {
    const uint64_t bits = std::bit_cast<uint64_t>(v + 0.0);  // -0 becomes +0
    return (bits >> 63) ? ~bits : bits | (uint64_t(1) << 63);
}

uint64_t order_key(int v) { return static_cast<uint64_t>(static_cast<int64_t>(v)) + (uint64_t(1) << 63); }

void stable_sort_by_key(std::vector<KeyedPosition>& items, SortSpace& space) {
    const std::size_t n = items.size();
    if (n < 2) return;
    // Counts of every digit in one pass, then one stable scatter per digit,
    // least significant first; a digit that is the same for all is skipped.
    space.counts.assign(kDigits * kBuckets, 0);
    for (const KeyedPosition& it : items)
        for (int d = 0; d < kDigits; ++d) ++space.counts[d * kBuckets + digit(it.key, d)];
    std::vector<KeyedPosition>& spare = space.spare;
    spare.resize(n);
    for (int d = 0; d < kDigits; ++d) {
        uint32_t* c = &space.counts[d * kBuckets];
        if (c[digit(items[0].key, d)] == n) continue;
        uint32_t sum = 0;
        for (std::size_t b = 0; b < kBuckets; ++b) {
            const uint32_t here = c[b];
            c[b] = sum;
            sum += here;
        }
        for (const KeyedPosition& it : items) spare[c[digit(it.key, d)]++] = it;
        items.swap(spare);
    }
}

}  // namespace model
