// Running a command short of memory, in a child process (a death test): the
// address space limited to a little more than the process has, and whether
// the sanitizer's shadow memory rules that out.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

namespace testsupport {

// Limits this process's address space to `more` bytes beyond what it has now.
inline void limit_address_space_to_more_than_now(std::size_t more) {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + more;
    const rlimit r{limit, limit};
    setrlimit(RLIMIT_AS, &r);
}

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif
// The sanitizer's shadow memory does not fit under a memory limit.
inline constexpr const char* kNoLimitUnderSanitizer = "the sanitizer's shadow memory does not fit under a memory limit";

}  // namespace testsupport
