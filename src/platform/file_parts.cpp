// A file read from its start a part at a time, for a reader that asks for
// each part itself and for one that is handed them.
#include "platform/platform.h"
#include "platform/qt_internal.h"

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
    const int fd = detail::open_regular_file(map_path(logical), size, why);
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
        if (n < 0 && reason) *reason = detail::file_failure(errno, detail::FileAccess::Read);
        // At the end, or stopped: the file is closed and its room given back.
        ::close(file.fd);
        file.fd = -1;
        std::string().swap(file.room);
        return false;
    }
}

bool read_file_parts(std::string_view logical, const std::function<bool(std::string_view)>& take,
                     std::string* reason) {
    FileParts file;
    if (!open_file_parts(logical, file, reason)) return false;
    std::string why;
    std::string_view part;
    while (read_part(file, part, &why))
        if (!take(part)) return true;
    if (why.empty()) return true;
    if (reason) *reason = std::move(why);
    return false;
}

}  // namespace platform
