// The program's Windows paths on the local disk, whole-file writing and the
// error report file.
#include "platform/platform.h"
#include "platform/test_api.h"
#include "support/full_disk.h"

#include "support/file_time.h"
#include "support/pipes_and_devices.h"
#include "support/plain_user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        test::reset();
        root = std::getenv("KELVOR_ROOT");
        fs::remove_all(root / "kelvor");
    }
    fs::path root;
};

TEST_F(Files, DrivePathsMapUnderTheRootLowerCased) {
    struct Case { const char* logical; fs::path want; };
    const fs::path r = std::getenv("KELVOR_ROOT");
    const Case cases[] = {
        {"C:\\kelvor\\kelvor.cfg", r / "kelvor" / "kelvor.cfg"},
        {"c:\\Kelvor\\error.txt", r / "kelvor" / "error.txt"},
        {"C:/KELVOR/Sub\\Part.DXF", r / "kelvor" / "sub" / "part.dxf"},
        {"C:\\kelvor\\\\.\\x.nc", r / "kelvor" / "x.nc"},
        {"C:\\..\\..\\kelvor\\x", r / "kelvor" / "x"},  // never above the drive
        {"D:\\data\\A.nc", r.parent_path() / "d" / "data" / "a.nc"},
        {"kelic.ico", "kelic.ico"},
        {"img\\Logo.BMP", "img/Logo.BMP"},
        {"/home/op/My Part.DXF", "/home/op/My Part.DXF"},
    };
    for (const auto& c : cases) EXPECT_EQ(map_path(c.logical), c.want) << c.logical;
}

TEST_F(Files, DriveCDefaultsToTheUsersDataFolder) {
    std::string saved = root.string();
    unsetenv("KELVOR_ROOT");
    std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", "/home/op", 1);
    EXPECT_EQ(map_path("C:\\kelvor\\kelvor.cfg"), fs::path("/home/op/.local/share/kelvor/c/kelvor/kelvor.cfg"));
    setenv("HOME", home.c_str(), 1);
    setenv("KELVOR_ROOT", saved.c_str(), 1);
}

TEST_F(Files, WriteCreatesTheFoldersAndReadGivesTheWholeFile) {
    const std::string text = "1.0000@2.0000@\r\nsecond\rthird\n";
    ASSERT_TRUE(write_file("C:\\Kelvor\\Deep\\Kelvor.cfg", text));
    EXPECT_TRUE(fs::exists(root / "kelvor" / "deep" / "kelvor.cfg"));
    std::string back;
    ASSERT_TRUE(read_file("c:\\kelvor\\deep\\KELVOR.CFG", back));
    EXPECT_EQ(back, text);
    // Rewriting replaces the file and leaves no temporary file behind.
    ASSERT_TRUE(write_file("C:\\kelvor\\deep\\kelvor.cfg", "short"));
    ASSERT_TRUE(read_file("C:\\kelvor\\deep\\kelvor.cfg", back));
    EXPECT_EQ(back, "short");
    int entries = 0;
    for (auto& e : fs::directory_iterator(root / "kelvor" / "deep")) ++entries, (void)e;
    EXPECT_EQ(entries, 1);
}

TEST_F(Files, ReadGivesTheWholeFileWhateverItsSizeSays) {
    // Files whose size the directory gives, around and beyond one read step.
    for (size_t size : {size_t(0), size_t(1), size_t(65536), size_t(200001)}) {
        SCOPED_TRACE(size);
        std::string text(size, ' ');
        for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + i % 23);
        { std::ofstream(root / "sized.txt", std::ios::binary) << text; }
        std::string back = "old";
        ASSERT_TRUE(read_file((root / "sized.txt").string(), back));
        EXPECT_EQ(back, text);
    }
    // A file the system gives no size for, though it holds text.
    std::string status;
    ASSERT_TRUE(read_file("/proc/self/status", status));
    EXPECT_EQ(status.rfind("Name:", 0), 0u);
    EXPECT_NE(status.find("\nVmRSS:"), std::string::npos);
}

// A pipe, a socket or a device where a file belongs, by itself or at the end
// of a link: nothing is read from it (the open of a pipe would wait for a
// writer, a device may never end) and nothing replaces it, and the reason is
// the program's own, for a read and a write alike.
TEST_F(Files, WhatIsNoFileIsNeitherReadNorReplaced) {
    const fs::path dir = root / "kelvor";
    fs::create_directories(dir);
    const fs::path fifo = dir / "pipe.cfg", device = dir / "null.cfg", socket = dir / "socket.cfg";
    ASSERT_TRUE(testsupport::make_fifo(fifo));
    ASSERT_TRUE(testsupport::make_socket(socket));
    const bool devices = testsupport::make_device(device);
    fs::create_symlink(fifo, dir / "to_pipe.cfg");
    fs::create_symlink(socket, dir / "to_socket.cfg");
    fs::create_symlink("/dev/zero", dir / "to_zero.cfg");
    if (devices) fs::create_symlink(device, dir / "to_null.cfg");
    const std::string pipe = "It is a pipe, not a file.", dev = "It is a device, not a file.",
                      sock = "It is a socket, not a file.";
    struct Case {
        const char* file;
        const std::string& reason;
        bool written;  // also written to: only what the test made itself
        bool (*same)(const fs::path&);
    };
    const Case cases[] = {
        {"pipe.cfg", pipe, true, testsupport::is_fifo},
        {"to_pipe.cfg", pipe, true, testsupport::is_fifo},
        {"socket.cfg", sock, true, testsupport::is_socket},
        {"to_socket.cfg", sock, true, testsupport::is_socket},
        {"to_zero.cfg", dev, false, nullptr},
        {"null.cfg", dev, true, testsupport::is_null_device},
        {"to_null.cfg", dev, true, testsupport::is_null_device},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path p = dir / c.file;
        if (!fs::exists(fs::symlink_status(p))) continue;  // a device node needs root
        std::string back = "untouched", reason;
        testsupport::PipeWatch watch(fifo);
        EXPECT_FALSE(read_file(p.string(), back, &reason));
        EXPECT_FALSE(watch.stop()) << "the read waited for a writer";
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(back, "untouched");
        // The reading in parts, as of an NC program, refuses it alike.
        bool handed = false;
        reason.clear();
        testsupport::PipeWatch partsWatch(fifo);
        EXPECT_FALSE(read_file_parts(p.string(), [&handed](std::string_view) { return handed = true; }, &reason));
        EXPECT_FALSE(partsWatch.stop()) << "the read in parts waited for a writer";
        EXPECT_EQ(reason, c.reason);
        EXPECT_FALSE(handed);
        if (!c.written) continue;
        reason.clear();
        EXPECT_FALSE(write_file(p.string(), "new", &reason));
        EXPECT_EQ(reason, c.reason);
        EXPECT_TRUE(c.same(p));
        EXPECT_EQ(fs::is_symlink(p), std::string(c.file).rfind("to_", 0) == 0);
    }
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_NE(e.path().filename().string().front(), '.') << "temporary file left: " << e.path();
    if (!devices) GTEST_SKIP() << "no right to make a device node here; the pipes were tried";
}

TEST_F(Files, ATextInPartsIsWrittenAsOneInOrder) {
    const std::string big(150000, 'd');
    const std::vector<std::string_view> parts = {"ab", "", "c\n", big, "end"};
    ASSERT_TRUE(write_file("C:\\kelvor\\parts.nc", parts));
    std::string back;
    ASSERT_TRUE(read_file("C:\\kelvor\\parts.nc", back));
    EXPECT_EQ(back, "abc\n" + big + "end");
}

TEST_F(Files, ReadingWhatIsNotThereFails) {
    std::string back = "untouched";
    EXPECT_FALSE(read_file("C:\\kelvor\\missing.cfg", back));
    ASSERT_TRUE(write_file("C:\\kelvor\\dir\\f.txt", "x"));
    EXPECT_FALSE(read_file("C:\\kelvor\\dir", back));
    EXPECT_EQ(back, "untouched");
}

TEST_F(Files, DirectoryEntryGivesTheSizeAndTheLocalLastWriteTime) {
    ASSERT_TRUE(write_file("C:\\kelvor\\prog.nc", std::string(2048, 'x')));
    // 3 February 2025, 04:05:06 local time.
    ASSERT_TRUE(testsupport::set_local_write_time(root / "kelvor" / "prog.nc", 2025, 2, 3, 4, 5, 6));
    FileEntry e;
    ASSERT_TRUE(file_entry("C:\\Kelvor\\PROG.NC", e));
    EXPECT_EQ(e.size, 2048);
    EXPECT_EQ(e.modified.year, 2025);
    EXPECT_EQ(e.modified.month, 2);
    EXPECT_EQ(e.modified.day, 3);
    EXPECT_EQ(e.modified.hour, 4);
    EXPECT_EQ(e.modified.minute, 5);
    EXPECT_EQ(e.modified.second, 6);
    // No entry for what is not there, nor for a folder.
    FileEntry none{7, {1, 1, 1, 1, 1, 1}};
    EXPECT_FALSE(file_entry("C:\\kelvor\\missing.nc", none));
    EXPECT_FALSE(file_entry("C:\\kelvor", none));
    EXPECT_EQ(none.size, 7);
}

TEST_F(Files, AFailedWriteReportsItAndKeepsTheOldFile) {
    const std::string old = "the old settings";
    ASSERT_TRUE(write_file("C:\\kelvor\\kelvor.cfg", old));
    // The disk runs full half way: the write must fail as a whole.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    bool ok = write_file("C:\\kelvor\\kelvor.cfg", std::string(100000, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(ok);
    std::string back;
    ASSERT_TRUE(read_file("C:\\kelvor\\kelvor.cfg", back));
    EXPECT_EQ(back, old);
    // A path through a file cannot be written either.
    EXPECT_FALSE(write_file("C:\\kelvor\\kelvor.cfg\\inner.txt", "x"));
    EXPECT_FALSE(write_file("C:\\kelvor", "x"));  // a folder
}

// A file the operator keeps elsewhere and links to: the link stays a link and
// the file it points to gets the new text, replaced whole in its own folder
// (no temporary file is left in either folder).
TEST_F(Files, WritingThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink) {
    const fs::path dir = root / "kelvor";
    const fs::path elsewhere = root / "elsewhere";
    fs::create_directories(dir);
    fs::create_directories(elsewhere / "deeper");
    struct Case {
        const char* name;
        fs::path target;  // where the links end
        std::vector<std::pair<fs::path, fs::path>> links;  // link, what it points to
    };
    const Case cases[] = {
        {"absolute", elsewhere / "kelvor.cfg", {{dir / "kelvor.cfg", elsewhere / "kelvor.cfg"}}},
        {"relative", elsewhere / "kelvor.cfg", {{dir / "kelvor.cfg", "../elsewhere/kelvor.cfg"}}},
        {"a chain", elsewhere / "deeper" / "real.cfg",
         {{dir / "kelvor.cfg", elsewhere / "hop.cfg"}, {elsewhere / "hop.cfg", "deeper/real.cfg"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [link, to] : c.links) fs::remove(link);
        fs::remove(c.target);
        for (const auto& [link, to] : c.links) fs::create_symlink(to, link);
        // A link to a file not there yet creates that file.
        ASSERT_TRUE(write_file("C:\\kelvor\\kelvor.cfg", "first"));
        ASSERT_TRUE(write_file("C:\\kelvor\\kelvor.cfg", "second"));
        for (const auto& [link, to] : c.links) {
            EXPECT_TRUE(fs::is_symlink(link));
            EXPECT_EQ(fs::read_symlink(link), to);
        }
        std::string back;
        ASSERT_TRUE(read_file("C:\\kelvor\\kelvor.cfg", back));
        EXPECT_EQ(back, "second");
        std::ifstream in(c.target);
        std::string inTarget((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(inTarget, "second");
        for (const fs::path& folder : {dir, elsewhere, elsewhere / "deeper"})
            for (const auto& entry : fs::directory_iterator(folder))
                EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    }
    // A loop of links names no file: the write fails and the links stay.
    fs::remove(dir / "kelvor.cfg");
    fs::create_symlink(dir / "loop.cfg", dir / "kelvor.cfg");
    fs::create_symlink(dir / "kelvor.cfg", dir / "loop.cfg");
    EXPECT_FALSE(write_file("C:\\kelvor\\kelvor.cfg", "x"));
    EXPECT_TRUE(fs::is_symlink(dir / "kelvor.cfg"));
    EXPECT_TRUE(fs::is_symlink(dir / "loop.cfg"));
    fs::remove(dir / "loop.cfg");
    fs::remove_all(elsewhere);
}

// The rename that replaces a file needs only its folder's permission: a file
// the user may not write must be refused before it, whatever the folder.
TEST_F(Files, AFileTheUserMayNotWriteIsLeftAsItWas) {
    const fs::path dir = root / "kelvor";
    fs::create_directories(dir);
    const fs::path file = dir / "job.nc";
    struct Case { fs::perms mode; bool replaced; };
    // Root may write any file, so for root a file is read-only when no write
    // bit at all is set; for anybody else when theirs is not.
    const bool asRoot = geteuid() == 0;
    const Case cases[] = {
        {fs::perms(0444), false}, {fs::perms(0400), false}, {fs::perms(0000), false},
        {fs::perms(0644), true},  {fs::perms(0600), true},  {fs::perms(0200), true},
        {fs::perms(0464), asRoot}, {fs::perms(0446), asRoot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << int(c.mode));
        fs::remove(file);
        std::ofstream(file) << "old";
        fs::permissions(file, c.mode);
        EXPECT_EQ(write_file("C:\\kelvor\\job.nc", "new"), c.replaced);
        std::ifstream in(file);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), c.replaced ? "new" : "old");
        EXPECT_EQ(fs::status(file).permissions(), c.mode);  // kept either way
        int entries = 0;
        for (auto& e : fs::directory_iterator(dir)) ++entries, (void)e;
        EXPECT_EQ(entries, 1) << "no temporary file left";
    }
    // Through a link the file it points to decides, and the link stays.
    const fs::path target = root / "kept.nc";
    fs::remove(file);
    std::ofstream(target) << "old";
    fs::permissions(target, fs::perms(0444));
    fs::create_symlink(target, file);
    EXPECT_FALSE(write_file("C:\\kelvor\\job.nc", "new"));
    EXPECT_TRUE(fs::is_symlink(file));
    std::ifstream in(target);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "old");
    fs::remove(target);
}

TEST_F(Files, AsAPlainUserTheFilesOwnPermissionDecides) {
    // A folder the user may write, holding the user's own read-only file and
    // a file of another user: neither may be replaced, a new file may be made.
    const fs::path dir = root / "kelvor";
    fs::create_directories(dir);
    const fs::path own = dir / "own.cfg", other = dir / "other.cfg";
    std::ofstream(own) << "own";
    std::ofstream(other) << "other";
    fs::permissions(own, fs::perms(0444));
    fs::permissions(other, fs::perms(0644));
    if (!testsupport::give_to_plain_user(dir) || !testsupport::give_to_plain_user(own))
        GTEST_SKIP() << "cannot give the files to a plain user";
    if (geteuid() != 0) GTEST_SKIP() << "needs root to make a file of another user";
    fs::create_directories(dir / "closed");
    bool ownWritten, otherWritten, newWritten, inClosedWritten, unreadable;
    std::string back, reason, ownReason, otherReason, inClosedReason;
    {
        testsupport::AsPlainUser as;
        if (!as.ok()) GTEST_SKIP() << "cannot take a plain user's ids";
        ownWritten = write_file("C:\\kelvor\\own.cfg", "new", &ownReason);
        otherWritten = write_file("C:\\kelvor\\other.cfg", "new", &otherReason);
        newWritten = write_file("C:\\kelvor\\new.cfg", "new");
        // A folder of another user: no file may be made in it.
        inClosedWritten = write_file("C:\\kelvor\\closed\\new.cfg", "new", &inClosedReason);
        fs::permissions(own, fs::perms(0000));
        unreadable = !read_file("C:\\kelvor\\own.cfg", back, &reason);
    }
    EXPECT_FALSE(ownWritten);
    EXPECT_EQ(ownReason, "There is no permission to write it.");
    EXPECT_FALSE(otherWritten);
    EXPECT_EQ(otherReason, "There is no permission to write it.");
    EXPECT_TRUE(newWritten);
    EXPECT_FALSE(inClosedWritten);
    EXPECT_EQ(inClosedReason, "There is no permission to write in its folder.");
    EXPECT_TRUE(fs::is_empty(dir / "closed"));
    EXPECT_TRUE(unreadable);
    EXPECT_EQ(reason, "There is no permission to read it.");
    std::ifstream a(own), b(other);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(a)), {}), "own");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(b)), {}), "other");
}

TEST_F(Files, AFailedReadSaysWhy) {
    const fs::path dir = root / "kelvor";
    fs::create_directories(dir / "folder.cfg");
    fs::create_symlink(dir / "loop2.cfg", dir / "loop1.cfg");
    fs::create_symlink(dir / "loop1.cfg", dir / "loop2.cfg");
    fs::create_symlink(dir / "nowhere.cfg", dir / "dangling.cfg");
    const struct { const char* file; std::string reason; } cases[] = {
        {"C:\\kelvor\\missing.cfg", kNoSuchFile},
        {"C:\\kelvor\\dangling.cfg", kNoSuchFile},
        {"C:\\kelvor\\folder.cfg", "It is a folder, not a file."},
        {"C:\\kelvor\\loop1.cfg", std::strerror(ELOOP)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string back = "untouched", reason;
        EXPECT_FALSE(read_file(c.file, back, &reason));
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(back, "untouched");
        // Read in parts: the same reason, and no part.
        reason.clear();
        bool handed = false;
        EXPECT_FALSE(read_file_parts(c.file, [&handed](std::string_view) { return handed = true; }, &reason));
        EXPECT_EQ(reason, c.reason);
        EXPECT_FALSE(handed);
    }
}

TEST_F(Files, AFileReadInPartsComesInOrderUntilTheReaderStops) {
    const std::string file = "C:\\kelvor\\parts.nc";
    std::string text;
    for (int k = 0; text.size() < 2 * kReadPartBytes + 1000; ++k) text += "G1 X" + std::to_string(k) + "\n";
    ASSERT_TRUE(write_file(file, text));
    std::string back;
    int parts = 0;
    ASSERT_TRUE(read_file_parts(file, [&](std::string_view part) {
        EXPECT_LE(part.size(), kReadPartBytes);
        back += part;
        ++parts;
        return true;
    }));
    EXPECT_TRUE(back == text);
    EXPECT_EQ(parts, 3);
    // A reader that stops after the first part is handed no other.
    parts = 0;
    ASSERT_TRUE(read_file_parts(file, [&parts](std::string_view) {
        ++parts;
        return false;
    }));
    EXPECT_EQ(parts, 1);
    // An empty file: no part.
    ASSERT_TRUE(write_file(file, ""));
    EXPECT_TRUE(read_file_parts(file, [&parts](std::string_view) {
        ++parts;
        return true;
    }));
    EXPECT_EQ(parts, 1);
}

TEST_F(Files, OnAFullDiskTheWriteFailsAndTheOldFileStays) {
    testsupport::FullDisk disk;
    if (!disk.mounted()) GTEST_SKIP() << "no right to mount a small file system here";
    const std::string file = disk.path("kelvor.cfg").string();
    const std::string old(700, 'o');
    ASSERT_TRUE(write_file(file, old));
    // A text in parts beyond the room there is: the first parts fit, a later
    // one does not.
    const std::string part(20000, 'q');
    const std::vector<std::string_view> parts(6, part);
    std::string reason;
    EXPECT_FALSE(write_file(file, parts, &reason));
    EXPECT_EQ(reason, "The disk is full.");
    std::string kept;
    ASSERT_TRUE(read_file(file, kept));
    EXPECT_EQ(kept, old);
    disk.fill();
    // Sizes far below a write buffer's too: nothing reaches the disk before
    // the file is flushed, and that is where the disk says it is full.
    for (size_t size : {size_t(1), size_t(717), size_t(3000), size_t(100000)}) {
        SCOPED_TRACE(size);
        reason.clear();
        EXPECT_FALSE(write_file(file, std::string(size, 'n'), &reason));
        EXPECT_EQ(reason, "The disk is full.");
        std::string back;
        ASSERT_TRUE(read_file(file, back));
        EXPECT_EQ(back, old);
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(disk.dir())) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"filler", "kelvor.cfg"}));  // no temporary file left
    }
    disk.empty();
    EXPECT_TRUE(write_file(file, "new"));
    std::string back;
    ASSERT_TRUE(read_file(file, back));
    EXPECT_EQ(back, "new");
}

TEST_F(Files, OnAReadOnlyDiskTheWriteSaysSoAndTheOldFileStays) {
    testsupport::FullDisk disk;
    if (!disk.mounted()) GTEST_SKIP() << "no right to mount a small file system here";
    const std::string file = disk.path("kelvor.cfg").string();
    ASSERT_TRUE(write_file(file, "old"));
    ASSERT_TRUE(disk.make_read_only());
    // The file there and a new one alike.
    for (const std::string& target : {file, disk.path("new.nc").string()}) {
        SCOPED_TRACE(target);
        std::string reason;
        EXPECT_FALSE(write_file(target, "new", &reason));
        EXPECT_EQ(reason, "The disk is read-only.");
    }
    std::string back;
    ASSERT_TRUE(read_file(file, back));
    EXPECT_EQ(back, "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(disk.dir()), fs::directory_iterator()), 1);
}

// Whatever refuses a write, the reason says it in the program's words; the
// old file stays and no temporary file is left.
TEST_F(Files, ARefusedWriteSaysWhy) {
    const fs::path dir = root / "kelvor";
    fs::create_directories(dir / "folder.nc" / "inside");
    std::ofstream(dir / "plain") << "old";
    std::ofstream(dir / "locked.nc") << "old";
    fs::permissions(dir / "locked.nc", fs::perms(0444));
    std::ofstream(dir / "job.nc") << "old";
    fs::create_symlink(dir / "loop2.nc", dir / "loop1.nc");
    fs::create_symlink(dir / "loop1.nc", dir / "loop2.nc");
    struct Case {
        const char* name;
        fs::path file;
        rlim_t sizeLimit;  // 0: none
        std::string reason;
    };
    const Case cases[] = {
        {"a folder", dir / "folder.nc", 0, "It is a folder, not a file."},
        {"a file without write permission", dir / "locked.nc", 0, "There is no permission to write it."},
        {"a path through a file", dir / "plain" / "job.nc", 0, "A part of its path is a file, not a folder."},
        {"a folder through a file", dir / "plain" / "sub" / "job.nc", 0, "A part of its path is a file, not a folder."},
        {"a name of 256 bytes", dir / (std::string(253, 'n') + ".nc"), 0, "Its name is too long."},
        {"a file-size limit", dir / "job.nc", 1000, "It would be larger than the file-size limit allows."},
        {"a loop of links", dir / "loop1.nc", 0, std::strerror(ELOOP)},
    };
    const std::string text(100000, 'x');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        if (c.sizeLimit) {
            rlimit small = saved;
            small.rlim_cur = c.sizeLimit;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        std::string reason;
        const bool written = write_file(c.file.string(), text, &reason);
        setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_FALSE(written);
        EXPECT_EQ(reason, c.reason);
    }
    EXPECT_TRUE(fs::is_directory(dir / "folder.nc" / "inside"));
    for (const char* name : {"plain", "locked.nc", "job.nc"}) {
        std::string back;
        ASSERT_TRUE(read_file((dir / name).string(), back));
        EXPECT_EQ(back, "old") << name;
    }
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_NE(e.path().filename().string().front(), '.') << "temporary file left: " << e.path();
}

// The temporary file is named after the file: a name up to the system's limit
// of 255 bytes is saved and replaced all the same, whatever its characters.
TEST_F(Files, ANameUpToTheSystemsLimitIsSavedAndReplaced) {
    const fs::path dir = root / "kelvor";
    fs::create_directories(dir);
    std::string twoByteName;
    for (int k = 0; k < 125; ++k) twoByteName += "\xc3\xa9";  // é
    twoByteName += "ab.nc";
    const std::string names[] = {
        std::string(244, 'n') + ".nc",  // 247: the last whose temporary name needed no cut
        std::string(245, 'n') + ".nc",  // 248
        std::string(251, 'n') + ".nc",  // 254
        std::string(252, 'n') + ".nc",  // 255
        twoByteName,                    // 255, a cut inside a character
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        ASSERT_EQ(name.size() <= 255, true);
        const fs::path file = dir / name;
        for (const char* text : {"first", "second"}) {
            std::string reason;
            EXPECT_TRUE(write_file(file.string(), text, &reason)) << reason;
            std::string back;
            ASSERT_TRUE(read_file(file.string(), back));
            EXPECT_EQ(back, text);
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
        fs::remove(file);
    }
}

// The caller gives the longest file it can use: a longer one is refused at
// once, before any room is taken for it, whether its size is known at the
// open (a sparse file of 20 or 100 GB, read in no time) or only shows while
// it is read.
TEST_F(Files, AReadStopsAtTheLengthTheCallerAllows) {
    const fs::path file = root / "kelvor" / "sized.cfg";
    fs::create_directories(file.parent_path());
    struct Case {
        const char* name;
        std::uintmax_t size;
        std::size_t maxBytes;
        bool read;
    };
    const Case cases[] = {
        {"empty, nothing allowed", 0, 0, true},
        {"as long as allowed", 1000, 1000, true},
        {"a byte longer", 1001, 1000, false},
        {"20 GB", std::uintmax_t(20) << 30, 1 << 20, false},
        {"100 GB", std::uintmax_t(100) << 30, 1 << 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file);
        std::ofstream(file) << "";
        fs::resize_file(file, c.size);
        std::string back = "untouched", reason;
        EXPECT_EQ(read_file(file.string(), back, &reason, c.maxBytes), c.read);
        if (c.read) {
            EXPECT_EQ(back.size(), c.size);
        } else {
            EXPECT_EQ(back, "untouched");
            EXPECT_EQ(reason, kTooLarge);
        }
    }
    fs::remove(file);
    // A file whose size the system does not give: the bound holds while it
    // is read.
    std::string status = "untouched", reason;
    EXPECT_FALSE(read_file("/proc/self/status", status, &reason, 16));
    EXPECT_EQ(reason, kTooLarge);
    EXPECT_EQ(status, "untouched");
    EXPECT_TRUE(read_file("/proc/self/status", status, &reason, 1 << 20));
}

int open_descriptors() {
    return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// Every read and write closes what it opened, whether it succeeds or fails
// after the open.
TEST_F(Files, ReadsAndWritesLeaveNoFileOpen) {
    const std::string small = "C:\\kelvor\\small.nc", large = "C:\\kelvor\\large.nc";
    ASSERT_TRUE(write_file(small, "G1 X1\n"));
    ASSERT_TRUE(write_file(large, std::string(3 * kReadPartBytes, 'g')));
    const auto limited = [](auto write) {
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit tiny = saved;
        tiny.rlim_cur = 10;
        setrlimit(RLIMIT_FSIZE, &tiny);
        const bool ok = write();
        setrlimit(RLIMIT_FSIZE, &saved);
        return ok;
    };
    struct Case { const char* name; std::function<bool()> run; bool ok; };
    std::string text;
    const auto every = [](std::string_view) { return true; };
    const auto first = [](std::string_view) { return false; };
    const Case cases[] = {
        {"a whole read", [&] { return read_file(small, text); }, true},
        {"a read refused as too long", [&] { return read_file(large, text, nullptr, 100); }, false},
        {"a read of what is not there", [&] { return read_file("C:\\kelvor\\none.nc", text); }, false},
        {"a read in parts to the end", [&] { return read_file_parts(large, every); }, true},
        {"a read in parts stopped by its reader", [&] { return read_file_parts(large, first); }, true},
        {"a write", [&] { return write_file("C:\\kelvor\\out.nc", "G1 X2\n"); }, true},
        {"a write cut short",
         [&] { return limited([] { return write_file("C:\\kelvor\\out.nc", std::string(100, 'x')); }); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = open_descriptors();
        for (int k = 0; k < 20; ++k) ASSERT_EQ(c.run(), c.ok);
        EXPECT_EQ(open_descriptors(), before);
    }
}

// A new file gets the permissions the umask leaves (an old one keeps its own).
TEST_F(Files, ANewFileTakesItsModeFromTheUmask) {
    const fs::path file = root / "kelvor" / "new.nc";
    const struct { mode_t umask; fs::perms mode; } cases[] = {
        {077, fs::perms(0600)}, {027, fs::perms(0640)}, {022, fs::perms(0644)}, {0, fs::perms(0666)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << c.umask);
        fs::remove(file);
        const mode_t saved = ::umask(c.umask);
        const bool written = write_file(file.string(), "new");
        ::umask(saved);
        ASSERT_TRUE(written);
        EXPECT_EQ(fs::status(file).permissions(), c.mode);
    }
}

// SIGTERM, SIGHUP or SIGINT in the middle of saving a large file: the
// temporary file goes, the program ends by the signal as it would without
// the save, and the file is whole, the old text or the new. The signal comes
// from another thread, as a signal for the whole program may reach any.
TEST_F(Files, ASignalDuringASaveLeavesNoTemporaryFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const fs::path dir = root / "kelvor" / "signals";
    fs::create_directories(dir);
    const std::string file = (dir / "big.nc").string();
    const std::string oldText(16 << 20, 'o'), newText(16 << 20, 'n');
    const int signals[] = {SIGTERM, SIGHUP, SIGINT};
    for (int sig : signals) {
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(testing::Message() << "signal " << sig << ", run " << run);
            // Written without write_file: in the child that the death test
            // starts afresh, the first save is the one in the loop.
            { std::ofstream(file, std::ios::binary) << oldText; }
            EXPECT_EXIT(
                {
                    // The program as started from a terminal.
                    for (int s : signals) std::signal(s, SIG_DFL);
                    std::thread([sig, run] {
                        std::this_thread::sleep_for(std::chrono::milliseconds(5 + 25 * run));
                        ::kill(::getpid(), sig);
                    }).detach();
                    for (int k = 0;; ++k) write_file(file, k % 2 ? oldText : newText);
                },
                ::testing::KilledBySignal(sig), "");
            std::vector<std::string> names;
            for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
            EXPECT_EQ(names, std::vector<std::string>{"big.nc"});
            std::string back;
            ASSERT_TRUE(read_file(file, back));
            EXPECT_TRUE(back == oldText || back == newText) << back.size() << " bytes";
        }
    }
    fs::remove_all(dir);
}

// A program started ignoring a signal (as under nohup) goes on ignoring it,
// also once it has saved.
TEST_F(Files, ASignalIgnoredAtTheStartStaysIgnoredAfterASave) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::signal(SIGHUP, SIG_IGN);
            if (!write_file("C:\\kelvor\\job.nc", "G1 X1\n")) std::exit(2);
            ::kill(::getpid(), SIGHUP);
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "");
}

TEST_F(Files, FatalErrorWritesTheReportAndEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    set_error_report_file("c:\\Kelvor\\error.txt");
    EXPECT_EQ(error_report_file(), "c:\\Kelvor\\error.txt");
    EXPECT_EXIT(
        {
            set_error_report_file("c:\\Kelvor\\error.txt");
            fatal_error("buffer overrun in rebuild_buffer");
        },
        ::testing::ExitedWithCode(1), "buffer overrun");
    std::string report;
    ASSERT_TRUE(read_file("C:\\kelvor\\error.txt", report));
    EXPECT_EQ(report, "buffer overrun in rebuild_buffer");
}

}  // namespace
