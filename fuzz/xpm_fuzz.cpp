// libFuzzer target: the built-in picture reader and its write-back.
#include "targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kelvorfuzz::xpm_one(data, size);
    return 0;
}
