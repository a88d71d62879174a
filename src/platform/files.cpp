// The program's Windows paths on the local file system, and whole-file
// reading and writing.
#include "platform/qt_internal.h"

#include <QDateTime>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

}  // namespace detail

namespace {

// Whether a write may replace the file at `path`: one that does not exist
// yet may be made. The rename that replaces a file needs only the folder's
// permission, so the file's own is asked first: the effective user must be
// able to write it, and at least one write bit must be set, since root may
// write any file and a file nobody may write was made read-only on purpose.
bool may_replace(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT;
    if ((st.st_mode & 0222) == 0) return false;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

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

// Why a file could not be read, in the operator's words.
std::string read_failure(int error) {
    switch (error) {
    case ENOENT: return kNoSuchFile;
    case EACCES:
    case EPERM: return "There is no permission to read it.";
    case EISDIR: return "It is a folder, not a file.";
    default: return std::strerror(error);
    }
}

}  // namespace

bool read_file(std::string_view logical, std::string& contents, std::string* reason) {
    auto path = map_path(logical);
    auto fail = [&](int error) {
        if (reason) *reason = read_failure(error);
        return false;
    };
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return fail(EISDIR);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return fail(errno);
    // A file's text is read into room of the file's size, taken at once; what
    // a file of unknown size (a pipe, a device) holds, or what a file gained
    // while it was read, follows in steps.
    std::string text;
    struct stat st {};
    if (::fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        text.reserve(static_cast<std::size_t>(st.st_size));
        prefer_large_pages(text.data(), text.capacity());
        text.resize(static_cast<std::size_t>(st.st_size));
        text.resize(std::fread(text.data(), 1, text.size(), f));
    }
    char buf[1 << 16];
    std::size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, got);
    const int error = std::ferror(f) ? (errno ? errno : EIO) : 0;
    std::fclose(f);
    if (error) return fail(error);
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

bool write_file(std::string_view logical, std::string_view contents) {
    return write_file(logical, std::span<const std::string_view>(&contents, 1));
}

bool write_file(std::string_view logical, std::span<const std::string_view> parts) {
    const auto named = map_path(logical);
    std::error_code ec;
    if (named.has_parent_path()) {
        std::filesystem::create_directories(named.parent_path(), ec);
        if (ec) return false;
    }
    std::filesystem::path path;
    if (!detail::write_target(named, path)) return false;
    if (std::filesystem::is_directory(path, ec) || !may_replace(path)) return false;
    // The new text goes to a temporary file beside the old one (the link's
    // target, in the target's folder, for a link) and replaces it
    // only when it is on the disk whole: every write, the sync to the disk and
    // the close are checked (a full disk may show only at the sync or the
    // close), and the old file is never truncated first.
    const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : ".";
    // GCC 12 at -O3 warns (-Wrestrict) inside its own inlined string code
    // when a literal is put before a temporary string: nothing overlaps here.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    std::string temp = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
#pragma GCC diagnostic pop
    const int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    bool ok = true;
    for (const std::string_view part : parts) {
        const char* p = part.data();
        size_t left = part.size();
        while (ok && left > 0) {
            const ssize_t n = ::write(fd, p, left);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) ok = false;
            else p += n, left -= size_t(n);
        }
    }
    // The file keeps the old file's permissions; a new one gets the usual ones.
    struct stat old {};
    mode_t mode;
    if (::stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        mode = ::umask(0);
        ::umask(mode);
        mode = 0666 & ~mode;
    }
    if (ok) ::fchmod(fd, mode);
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

}  // namespace platform
