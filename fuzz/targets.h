// The fuzz targets' bodies, shared by the libFuzzer programs (fuzz/*_fuzz.cpp)
// and by the regression test that replays every seed and every input that
// once failed (tests/fuzz/). Each takes the bytes of a file as the operator
// would open it and aborts (through FUZZ_CHECK) when a property fails.
#pragma once

#include "settings/settings.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#define FUZZ_CHECK(cond)                                                      \
    do {                                                                      \
        if (!(cond)) {                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                     \
        }                                                                     \
    } while (0)

namespace kelvorfuzz {

// The configuration file: whatever the reader accepts, what EXIT writes of it
// reads back to the same record.
inline void config_one(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    settings::ConfigRecord record;
    settings::read_config_text(text, record);
    FUZZ_CHECK(record.size() >= static_cast<size_t>(settings::kRecordSize));
    const std::string written = settings::format_config_line(record);
    settings::ConfigRecord again;
    const settings::ConfigNotice notice = settings::read_config_text(written, again);
    FUZZ_CHECK(notice == settings::ConfigNotice::None);
    FUZZ_CHECK(again.size() == record.size());
    for (size_t i = 0; i < record.size(); ++i)
        FUZZ_CHECK(std::memcmp(&again[i], &record[i], sizeof(double)) == 0 ||
                   (again[i] == 0 && record[i] == 0));
}

}  // namespace kelvorfuzz
