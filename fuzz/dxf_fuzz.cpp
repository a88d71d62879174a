// libFuzzer target: the DXF file import.
#include "targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kelvorfuzz::dxf_one(data, size);
    return 0;
}
