// A write that meets the process's file-size limit is stopped with SIGXFSZ,
// sent to the thread that writes while the file it writes is open: a handler
// of that signal acts in the middle of a write, in the writer's own thread,
// without waiting for anything. For a death test's child, which ends with it.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace testsupport {

// From now on writes stop at `bytes`, and `handler` runs in the thread whose
// write met the limit.
inline void at_file_size_limit(rlim_t bytes, void (*handler)(int)) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGXFSZ, &sa, nullptr);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// A process that a signal is to end leaves no core file behind.
inline void no_core_files() {
    const rlimit none{};
    setrlimit(RLIMIT_CORE, &none);
}

}  // namespace testsupport
