// libFuzzer target: the NC program reader.
#include "targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kelvorfuzz::nc_one(data, size);
    return 0;
}
