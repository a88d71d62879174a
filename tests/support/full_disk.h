// A small file system of its own (a 64 KiB tmpfs) that a test can fill up or
// make read-only, for the writers' behaviour on a full or a read-only disk. Mounting needs the right to mount;
// where the machine does not give it, `mounted()` is false and the test skips.
#pragma once

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace testsupport {

class FullDisk {
public:
    FullDisk() {
        char pattern[] = "/tmp/kelvor-full-XXXXXX";
        if (!mkdtemp(pattern)) return;
        dir_ = pattern;
        mounted_ = mount("tmpfs", pattern, "tmpfs", 0, "size=64k") == 0;
    }
    ~FullDisk() {
        if (mounted_) umount(dir_.c_str());
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return mounted_; }
    std::filesystem::path path(const std::string& name) const { return dir_ / name; }
    const std::filesystem::path& dir() const { return dir_; }

    // Takes all the room that is left with a filler file.
    void fill() {
        std::FILE* f = std::fopen(path("filler").c_str(), "wb");
        if (!f) return;
        std::setvbuf(f, nullptr, _IONBF, 0);
        const std::string block(512, 'f');
        while (std::fwrite(block.data(), 1, block.size(), f) == block.size()) {}
        std::fputc('f', f);  // the last few bytes
        std::fclose(f);
    }
    // From now on nothing on it may be written.
    bool make_read_only() {
        return mounted_ && mount("tmpfs", dir_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
    }
    // Gives the room back.
    void empty() {
        std::error_code ec;
        std::filesystem::remove(path("filler"), ec);
    }

private:
    std::filesystem::path dir_;
    bool mounted_ = false;
};

}  // namespace testsupport
