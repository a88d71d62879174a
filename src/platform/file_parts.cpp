// A file read in parts that the reader asks for one after the other.
#include "platform/file_reading.h"
#include "platform/platform.h"

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace platform {

FileParts::~FileParts() {
    if (fd >= 0) ::close(fd);
}

bool open_file_parts(std::string_view logical, FileParts& file, std::string* reason) {
    std::string why;
    std::size_t size = 0;
    const int fd = detail::open_file_for_reading(map_path(logical), size, why);
    if (fd < 0) {
        if (reason) *reason = std::move(why);
        return false;
    }
    if (file.fd >= 0) ::close(file.fd);
    file.fd = fd;
    file.size = size;
    return true;
}

bool read_part(FileParts& file, std::string_view& part, std::string* reason) {
    if (file.fd < 0) return false;
    file.room.resize(kReadPartBytes);
    for (;;) {
        const ssize_t n = ::read(file.fd, file.room.data(), file.room.size());
        if (n < 0 && errno == EINTR) continue;
        if (n > 0) {
            part = std::string_view(file.room.data(), std::size_t(n));
            return true;
        }
        if (n < 0 && reason) *reason = detail::read_failure_text(errno);
        // At the end, or stopped: the file is closed and its room given back.
        ::close(file.fd);
        file.fd = -1;
        std::string().swap(file.room);
        return false;
    }
}

}  // namespace platform
