// What a file's place may hold besides a file, made in a test's own folder:
// a pipe (FIFO), a socket, a device node and links to them. Only root may make a device
// node; make_device says when it could not. A reader that waits in the open
// of a pipe for a writer would hang its test for ever: PipeWatch lets such a
// reader go after a while and tells that it had to.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <fcntl.h>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace testsupport {

inline bool make_fifo(const std::filesystem::path& p) { return ::mkfifo(p.c_str(), 0644) == 0; }

// A local socket bound at `p`; the node stays when the socket is closed.
inline bool make_socket(const std::filesystem::path& p) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (p.native().size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, p.c_str(), p.native().size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return bound;
}

// The null device (character device 1, 3) under another name.
inline bool make_device(const std::filesystem::path& p) {
    return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

// Whether `p` (links followed) is still the pipe, the socket or the null
// device it was made as.
inline bool is_fifo(const std::filesystem::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}
inline bool is_socket(const std::filesystem::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}
inline bool is_null_device(const std::filesystem::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == makedev(1, 3);
}

// While it lives, a reader that waits in the open of the pipe at `fifo` for
// more than `patience` is let go by a writer that opens and closes it at once.
class PipeWatch {
public:
    explicit PipeWatch(std::filesystem::path fifo, std::chrono::milliseconds patience = std::chrono::seconds(3))
        : fifo_(std::move(fifo)), watcher_([this, patience] {
              const auto until = std::chrono::steady_clock::now() + patience;
              while (!done_ && std::chrono::steady_clock::now() < until)
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              if (done_) return;
              // Succeeds only while a reader has the pipe open or waits in its open.
              const int fd = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
              if (fd >= 0) {
                  waited_ = true;
                  ::close(fd);
              }
          }) {}
    ~PipeWatch() { stop(); }
    // Ends the watch; true when a reader had to be let go.
    bool stop() {
        done_ = true;
        if (watcher_.joinable()) watcher_.join();
        return waited_;
    }
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

private:
    std::filesystem::path fifo_;
    std::atomic<bool> done_{false};
    std::atomic<bool> waited_{false};
    std::thread watcher_;
};

}  // namespace testsupport
