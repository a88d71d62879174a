// Every benchmark runs with the memory allocator set as the program sets it
// at start-up, so that its allocations cost what they cost the operator.
#include "platform/platform.h"

namespace {

const bool kAllocatorSet = [] {
    platform::set_allocator();
    return true;
}();

}  // namespace
