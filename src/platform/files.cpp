// The program's Windows paths on the local file system, reading a whole
// file at once (in parts: file_parts.cpp), and writing.
#include "platform/qt_internal.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::filesystem::path drive_root(char drive) {
    std::filesystem::path c;
    if (const char* root = std::getenv("KELVOR_ROOT"); root && *root) {
        c = root;
    } else {
        const char* home = std::getenv("HOME");
        c = std::filesystem::path(home ? home : ".") / ".local" / "share" / "kelvor" / "c";
    }
    if (drive == 'c') return c;
    // Other drives lie beside drive C's folder.
    return c.parent_path() / std::string(1, drive);
}

char lower(char ch) { return (ch >= 'A' && ch <= 'Z') ? char(ch - 'A' + 'a') : ch; }

}  // namespace

namespace detail {

namespace {

// The reasons a read or a write can fail for, in the operator's words: the
// words for a read, then those for a write and for the write's folder where
// they differ (none: as for a read, and for the folder as for the write).
struct FailureWords {
    int error;
    const char* read;
    const char* write = nullptr;
    const char* folder = nullptr;
};
constexpr const char* kNoRightToRead = "There is no permission to read it.";
constexpr const char* kNoRightToWrite = "There is no permission to write it.";
constexpr const char* kNoRightInFolder = "There is no permission to write in its folder.";
constexpr const char* kDiskFull = "The disk is full.";
constexpr FailureWords kFailureWords[] = {
    {ENOENT, kNoSuchFile, "Its folder does not exist."},
    {EACCES, kNoRightToRead, kNoRightToWrite, kNoRightInFolder},
    {EPERM, kNoRightToRead, kNoRightToWrite, kNoRightInFolder},
    {EISDIR, "It is a folder, not a file."},
    {ENOTDIR, "A part of its path is a file, not a folder."},
    {ENAMETOOLONG, "Its name is too long."},
    {ELOOP, "Its path has a loop of links."},
    {EFBIG, kTooLarge, "It would be larger than the file-size limit allows."},
    {EOVERFLOW, kTooLarge},
    {ENOSPC, kDiskFull},
    {EDQUOT, "The disk space this user may take is used up."},
    {EROFS, "The disk is read-only."},
    {EIO, "The disk failed while it was read.", "The disk failed while it was written."},
    {EMFILE, "The program has too many files open."},
    {ENFILE, "The system has too many files open."},
    {ENOMEM, "The system has not enough memory for it."},
    {ENXIO, "The device it names is not there."},
    {ENODEV, "The device it names is not there."},
    {ETXTBSY, "It is a program that is running."},
    {EAGAIN, "Another program holds it locked."},
    {EBUSY, "The system is using it."},
    {EMLINK, "Its folder holds too many entries."},
    {EEXIST, "No free name was left for the temporary file in its folder."},
    {EXDEV, "It lies on another disk than its folder."},
    {ESTALE, "The network disk that held it no longer has it."},
    {ETIMEDOUT, "The network disk that holds it does not answer."},
    {EINVAL, "The system does not allow it for this file."},
};

}  // namespace

std::string file_failure(int error, FileAccess access) {
    for (const FailureWords& w : kFailureWords) {
        if (w.error != error) continue;
        const char* write = w.write ? w.write : w.read;
        if (access == FileAccess::Read) return w.read;
        return access == FileAccess::Write || !w.folder ? write : w.folder;
    }
    return "The system refused it (error " + std::to_string(error) + ").";
}

bool write_target(std::filesystem::path path, std::filesystem::path& target) {
    constexpr int kMaxLinks = 40;  // as the system's own limit on following links
    for (int i = 0; i < kMaxLinks; ++i) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(path, ec)) {
            target = std::move(path);
            return true;
        }
        std::filesystem::path next = std::filesystem::read_symlink(path, ec);
        if (ec) return false;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return false;
}

int replace_check(const char* path, mode_t& mode) noexcept {
    struct stat st {};
    if (::stat(path, &st) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISREG(st.st_mode)) return mode = st.st_mode, kNotARegularFile;
    if ((st.st_mode & 0222) == 0) return EACCES;
    if (::faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) != 0) return errno;
    mode = st.st_mode & 07777;
    return 0;
}

}  // namespace detail

std::filesystem::path map_path(std::string_view logical) {
    bool drive = logical.size() >= 2 && logical[1] == ':' &&
                 ((logical[0] >= 'a' && logical[0] <= 'z') || (logical[0] >= 'A' && logical[0] <= 'Z'));
    if (!drive) {
        if (!logical.empty() && logical[0] == '/') return std::filesystem::path(logical);
        std::string s(logical);
        for (char& ch : s)
            if (ch == '\\') ch = '/';
        return std::filesystem::path(s);
    }
    std::filesystem::path out = drive_root(lower(logical[0]));
    std::vector<std::string> parts;
    std::string part;
    auto flush = [&] {
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        part.clear();
    };
    for (char ch : logical.substr(2)) {
        if (ch == '\\' || ch == '/') flush();
        else part += lower(ch);
    }
    flush();
    for (const auto& p : parts) out /= p;
    return out;
}

namespace {

std::string read_failure(int error) { return detail::file_failure(error, detail::FileAccess::Read); }

// What stands where a file was asked for, when it is no regular file.
const char* not_a_file(mode_t mode) {
    if (S_ISDIR(mode)) return "It is a folder, not a file.";
    if (S_ISFIFO(mode)) return "It is a pipe, not a file.";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "It is a device, not a file.";
    if (S_ISSOCK(mode)) return "It is a socket, not a file.";
    return "It is not a file.";
}

// Reads the open file to its end: into room of its size, taken at once, and
// what a file gained while it was read (or one whose size the system does not
// give, as under /proc) in steps after it. 0, or the error that stopped it
// (EFBIG for more than `maxBytes`).
int read_to_end(int fd, std::size_t size, std::size_t maxBytes, std::string& text) {
    if (size > maxBytes) return EFBIG;
    text.reserve(size);
    prefer_large_pages(text.data(), text.capacity());
    text.resize(size);
    std::size_t have = 0;
    while (have < size) {
        const ssize_t n = ::read(fd, text.data() + have, size - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) break;
        have += std::size_t(n);
    }
    text.resize(have);
    if (have < size) return 0;
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return 0;
        if (std::size_t(n) > maxBytes - text.size()) return EFBIG;
        text.append(buf, std::size_t(n));
    }
}

// Closes a file opened for reading on every way out, a throw included.
struct ClosedAtEnd {
    int fd;
    ~ClosedAtEnd() { ::close(fd); }
};

}  // namespace

namespace detail {

// Opens the regular file at `path` for reading, or says why not. Only a
// regular file is read: the open of a pipe would wait for a writer, and a
// device may never end. What the path names is asked before it is opened
// (opening a device may act on it), and what was opened is asked again, in
// case another took its place in between; the open never waits. -1 with
// `why` set when refused; `size` is the file's size when opened.
int open_regular_file(const std::filesystem::path& path, std::size_t& size, std::string& why) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return why = read_failure(errno), -1;
    if (!S_ISREG(st.st_mode)) return why = not_a_file(st.st_mode), -1;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return why = read_failure(errno), -1;
    if (::fstat(fd, &st) != 0) why = read_failure(errno);
    else if (!S_ISREG(st.st_mode)) why = not_a_file(st.st_mode);
    if (!why.empty()) return ::close(fd), -1;
    size = static_cast<std::size_t>(st.st_size);
    return fd;
}

}  // namespace detail

bool read_file(std::string_view logical, std::string& contents, std::string* reason, std::size_t maxBytes) {
    std::string text, why;
    std::size_t size = 0;
    const int fd = detail::open_regular_file(map_path(logical), size, why);
    if (fd >= 0) {
        const ClosedAtEnd closed{fd};
        if (const int error = read_to_end(fd, size, maxBytes, text))
            why = read_failure(error);
    }
    if (!why.empty()) {
        if (reason) *reason = std::move(why);
        return false;
    }
    contents = std::move(text);
    return true;
}

bool file_entry(std::string_view logical, FileEntry& entry) {
    QFileInfo info(QString::fromStdString(map_path(logical).string()));
    if (!info.exists() || !info.isFile()) return false;
    const QDateTime t = info.lastModified();
    entry.size = info.size();
    entry.modified = {t.date().year(), t.date().month(), t.date().day(),
                      t.time().hour(), t.time().minute(), t.time().second()};
    return true;
}

namespace {

std::string write_failure(int error) { return detail::file_failure(error, detail::FileAccess::Write); }
std::string folder_failure(int error) { return detail::file_failure(error, detail::FileAccess::Folder); }

// The temporary file beside the one a write replaces: "." + its name +
// ".XXXXXX", the name cut short so that the whole stays within the system's
// limit on a name (cut before a character, not inside one). Put together in
// `out` piece by piece: the signal handlers read it there. False when even
// the folder's path is too long for a path.
bool temp_name(const std::filesystem::path& dir, std::string_view name,
               char (&out)[sizeof(detail::PendingTemp::path)]) {
    constexpr std::string_view kSuffix = ".XXXXXX";
    std::size_t keep = std::min(name.size(), std::size_t(NAME_MAX) - 1 - kSuffix.size());
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    const std::string_view folder = dir.native();
    const bool slash = folder.empty() || folder.back() != '/';
    if (folder.size() + std::size_t(slash) + 1 + keep + kSuffix.size() >= sizeof out) return false;
    char* at = std::copy(folder.begin(), folder.end(), out);
    if (slash) *at++ = '/';
    *at++ = '.';
    at = std::copy_n(name.begin(), keep, at);
    at = std::copy(kSuffix.begin(), kSuffix.end(), at);
    *at = '\0';
    return true;
}

// The one write in progress at a time; a signal that ends the program
// removes its temporary file.
detail::PendingTemp saveTemp;

// Writes all of `text` to `fd`: 0, or the error that stopped it.
int write_all(int fd, std::string_view text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        p += n, left -= std::size_t(n);
    }
    return 0;
}

// The work of write_file: "" when the file is written, else why not.
std::string write_parts(std::string_view logical, std::span<const std::string_view> parts) {
    const auto named = map_path(logical);
    std::error_code ec;
    if (named.has_parent_path()) {
        std::filesystem::create_directories(named.parent_path(), ec);
        if (ec) return folder_failure(ec.value());
    }
    std::filesystem::path path;
    if (!detail::write_target(named, path)) return write_failure(ELOOP);
    // The file keeps the old file's permissions; a new one gets the usual ones.
    mode_t mode = ::umask(0);
    ::umask(mode);
    mode = 0666 & ~mode;
    if (const int refused = detail::replace_check(path.c_str(), mode))
        return refused == detail::kNotARegularFile ? not_a_file(mode) : write_failure(refused);
    // The new text goes to a temporary file beside the old one (the link's
    // target, in the target's folder, for a link) and replaces it
    // only when it is on the disk whole: every write, the sync to the disk and
    // the close are checked (a full disk may show only at the sync or the
    // close), and the old file is never truncated first.
    const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : ".";
    if (!temp_name(dir, path.filename().native(), saveTemp.path)) return write_failure(ENAMETOOLONG);
    detail::remove_on_ending_signals(saveTemp);
    // Marked before the file is made: mkostemp fills in the name in place,
    // so a signal finds there whatever file it made.
    saveTemp.writer = pthread_self();
    saveTemp.pending = true;
    const int fd = ::mkostemp(saveTemp.path, O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        saveTemp.pending = false;
        return folder_failure(error);
    }
    int error = 0;
    for (const std::string_view part : parts)
        if ((error = write_all(fd, part)) != 0) break;
    if (!error) ::fchmod(fd, mode);
    if (!error && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    if (!error && ::rename(saveTemp.path, path.c_str()) != 0) error = errno;
    if (error) ::unlink(saveTemp.path);
    saveTemp.pending = false;
    return error ? write_failure(error) : std::string();
}

}  // namespace

bool write_file(std::string_view logical, std::string_view contents, std::string* reason) {
    return write_file(logical, std::span<const std::string_view>(&contents, 1), reason);
}

bool write_file(std::string_view logical, std::span<const std::string_view> parts, std::string* reason) {
    std::string why = write_parts(logical, parts);
    if (why.empty()) return true;
    if (reason) *reason = std::move(why);
    return false;
}

}  // namespace platform
