// The program's Windows paths on the local disk, whole-file writing and the
// error report file.
#include "platform/platform.h"
#include "platform/qt_internal.h"
#include "platform/test_api.h"
#include "support/full_disk.h"
#include "support/size_limit_signal.h"

#include "support/file_time.h"
#include "support/fixture_files.h"
#include "support/pipes_and_devices.h"
#include "support/plain_user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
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
#include <pthread.h>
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

// With `limit` -1, for as long as it lives, the process may open no file
// beyond those it holds open now (0: no limit is set).
class OpenFilesLimit {
public:
    explicit OpenFilesLimit(int limit) : set_(limit != 0) {
        if (!set_) return;
        getrlimit(RLIMIT_NOFILE, &saved_);
        const int lowestFree = ::dup(0);
        ::close(lowestFree);
        rlimit now = saved_;
        now.rlim_cur = rlim_t(lowestFree);
        setrlimit(RLIMIT_NOFILE, &now);
    }
    ~OpenFilesLimit() {
        if (set_) setrlimit(RLIMIT_NOFILE, &saved_);
    }
    OpenFilesLimit(const OpenFilesLimit&) = delete;
    OpenFilesLimit& operator=(const OpenFilesLimit&) = delete;

private:
    bool set_;
    rlimit saved_{};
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

// The words of a read that the disk failed (a file of this process's memory:
// its first bytes are no memory the process has).
const char* const kDiskFailedReading = "The disk failed while it was read.";

TEST_F(Files, AFailedReadSaysWhy) {
    const fs::path dir = root / "kelvor";
    fs::create_directories(dir / "folder.cfg");
    fs::create_symlink(dir / "loop2.cfg", dir / "loop1.cfg");
    fs::create_symlink(dir / "loop1.cfg", dir / "loop2.cfg");
    fs::create_symlink(dir / "nowhere.cfg", dir / "dangling.cfg");
    std::ofstream(dir / "plain") << "a file";
    std::ofstream(dir / "there.cfg") << "a file";
    const std::string longPath = testsupport::path_of_more_than_4_kb(dir, "job.cfg").string();
    const struct Case {
        const char* name;
        std::string file;
        std::string reason;
        int openFiles = 0;  // a limit on the files the process may hold open, 0 for none
    } cases[] = {
        {"missing", "C:\\kelvor\\missing.cfg", kNoSuchFile},
        {"a dangling link", "C:\\kelvor\\dangling.cfg", kNoSuchFile},
        {"a folder", "C:\\kelvor\\folder.cfg", "It is a folder, not a file."},
        {"a loop of links", "C:\\kelvor\\loop1.cfg", "Its path has a loop of links."},
        {"a path through a file", "C:\\kelvor\\plain\\job.cfg", "A part of its path is a file, not a folder."},
        {"a name of 256 bytes", (dir / std::string(256, 'n')).string(), "Its name is too long."},
        {"a path of more than 4 KB", longPath, "Its name is too long."},
        {"every file the process may open is open", "C:\\kelvor\\there.cfg",
         "The program has too many files open.", -1},
        {"a file whose first read fails", "/proc/self/mem", kDiskFailedReading},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OpenFilesLimit limit(c.openFiles);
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

// Every reason a read or a write can fail for is told in the program's own
// words, never in the system's, also those that no test can bring about
// here (a failing disk, a full table of the system's files).
TEST_F(Files, EveryReasonIsGivenInTheProgramsWords) {
    using detail::FileAccess;
    const int errors[] = {EACCES, EPERM, ENOENT, ENOTDIR, ENAMETOOLONG, ELOOP, EISDIR, EIO, EMFILE, ENFILE,
                          ENOMEM, EFBIG, ENOSPC, EDQUOT, EROFS, ENXIO, ENODEV, ETXTBSY, EOVERFLOW, EAGAIN,
                          EBUSY, EMLINK, EEXIST, EXDEV, ESTALE, ETIMEDOUT, EINVAL, EHWPOISON};
    for (const int error : errors) {
        for (const FileAccess access : {FileAccess::Read, FileAccess::Write, FileAccess::Folder}) {
            SCOPED_TRACE(testing::Message() << "error " << error << ", access " << int(access));
            const std::string words = detail::file_failure(error, access);
            EXPECT_NE(words, std::strerror(error));
            ASSERT_GE(words.size(), 10u);
            EXPECT_TRUE(words.front() >= 'A' && words.front() <= 'Z') << words;
            EXPECT_EQ(words.back(), '.') << words;
        }
    }
    // Where a read and a write differ, each says what it could not do.
    EXPECT_EQ(detail::file_failure(EACCES, FileAccess::Read), "There is no permission to read it.");
    EXPECT_EQ(detail::file_failure(EACCES, FileAccess::Write), "There is no permission to write it.");
    EXPECT_EQ(detail::file_failure(EACCES, FileAccess::Folder), "There is no permission to write in its folder.");
    EXPECT_EQ(detail::file_failure(EFBIG, FileAccess::Read), kTooLarge);
    EXPECT_EQ(detail::file_failure(EFBIG, FileAccess::Write), "It would be larger than the file-size limit allows.");
    // A disk that fails under a write does not say that it failed in a read.
    EXPECT_EQ(detail::file_failure(EIO, FileAccess::Read), kDiskFailedReading);
    EXPECT_NE(detail::file_failure(EIO, FileAccess::Write), kDiskFailedReading);
    // An error without words of its own still gives its number.
    EXPECT_EQ(detail::file_failure(EHWPOISON, FileAccess::Write), "The system refused it (error 133).");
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
        int openFiles = 0;  // as for OpenFilesLimit
    };
    const Case cases[] = {
        {"a folder", dir / "folder.nc", 0, "It is a folder, not a file."},
        {"a file without write permission", dir / "locked.nc", 0, "There is no permission to write it."},
        {"a path through a file", dir / "plain" / "job.nc", 0, "A part of its path is a file, not a folder."},
        {"a folder through a file", dir / "plain" / "sub" / "job.nc", 0, "A part of its path is a file, not a folder."},
        {"a name of 256 bytes", dir / (std::string(253, 'n') + ".nc"), 0, "Its name is too long."},
        {"a file-size limit", dir / "job.nc", 1000, "It would be larger than the file-size limit allows."},
        {"a loop of links", dir / "loop1.nc", 0, "Its path has a loop of links."},
        {"a path of more than 4 KB", testsupport::path_of_more_than_4_kb(dir, "job.nc"), 0, "Its name is too long."},
        {"a link into a folder that is not there", dir / "dangling.nc", 0, "Its folder does not exist."},
        {"every file the process may open is open", dir / "job.nc", 0, "The program has too many files open.", -1},
    };
    fs::create_symlink(dir / "gone" / "job.nc", dir / "dangling.nc");
    const std::string text(100000, 'x');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OpenFilesLimit openFiles(c.openFiles);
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

// The name of the first temporary file (a name that starts with ".") seen
// in `dir`, looked for until there is one.
std::string first_temp_name(const fs::path& dir) {
    for (;;) {
        std::error_code ec;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
            if (std::string name = it->path().filename().string(); name.front() == '.') return name;
        std::this_thread::yield();
    }
}

std::vector<std::string> names_in(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    return names;
}

// SIGTERM, SIGHUP, SIGINT or SIGQUIT in the middle of saving a large file,
// sent once the temporary file is there: the temporary file goes, the program
// ends by the signal as it would without the save, and the file is whole,
// the old text or the new. The signal is sent to the program, or to another
// of its threads than the one that saves, as a signal for the whole program
// may reach any.
TEST_F(Files, ASignalDuringASaveLeavesNoTemporaryFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const fs::path dir = root / "kelvor" / "signals";
    fs::create_directories(dir);
    const std::string file = (dir / "big.nc").string();
    const std::string oldText(16 << 20, 'o'), newText(16 << 20, 'n');
    const int endingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
    for (int sig : endingSignals) {
        for (const bool toAnotherThread : {false, true}) {
            SCOPED_TRACE(testing::Message() << "signal " << sig << (toAnotherThread ? ", to another thread" : ""));
            // Written without write_file: in the child that the death test
            // starts afresh, the first save is the one in the loop.
            { std::ofstream(file, std::ios::binary) << oldText; }
            EXPECT_EXIT(
                {
                    // The program as started from a terminal.
                    for (int s : endingSignals) std::signal(s, SIG_DFL);
                    testsupport::no_core_files();
                    std::thread([sig, toAnotherThread, dir] {
                        first_temp_name(dir);
                        if (toAnotherThread) pthread_kill(pthread_self(), sig);
                        else ::kill(::getpid(), sig);
                    }).detach();
                    for (int k = 0;; ++k) write_file(file, k % 2 ? oldText : newText);
                },
                ::testing::KilledBySignal(sig), "");
            EXPECT_EQ(names_in(dir), std::vector<std::string>{"big.nc"});
            std::string back;
            ASSERT_TRUE(read_file(file, back));
            EXPECT_TRUE(back == oldText || back == newText) << back.size() << " bytes";
        }
    }
    fs::remove_all(dir);
}

// The signal the writer's own thread raises when its write meets the limit.
int faultToRaise = 0;
extern "C" void raise_fault(int) { std::raise(faultToRaise); }

// A fault in the thread that saves, while its temporary file is there: the
// error report is written, the temporary file goes, the old file stays as it
// was, and the program ends by the fault's signal.
TEST_F(Files, AFatalSignalDuringASaveLeavesNoTemporaryFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const fs::path dir = root / "kelvor" / "signals";
    const fs::path report = root / "kelvor" / "error.txt";
    const std::string file = (dir / "big.nc").string();
    const struct { int sig; const char* report; } cases[] = {
        {SIGSEGV, "fatal signal 11 (invalid memory access)"},
        {SIGBUS, "fatal signal 7 (bus error)"},
        {SIGABRT, "fatal signal 6 (abort)"},
        {SIGFPE, "fatal signal 8 (arithmetic fault)"},
        {SIGILL, "fatal signal 4 (illegal instruction)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sig);
        fs::remove_all(dir);
        fs::remove(report);
        fs::create_directories(dir);
        { std::ofstream(file, std::ios::binary) << "the old program"; }
        EXPECT_EXIT(
            {
                testsupport::no_core_files();
                set_error_report_file("c:\\Kelvor\\error.txt", "KELVOR - unrecoverable internal error: ");
                faultToRaise = c.sig;
                // The report, far shorter, stays within the limit.
                testsupport::at_file_size_limit(4096, raise_fault);
                write_file(file, std::string(100000, 'n'));
                std::exit(3);  // not reached
            },
            ::testing::KilledBySignal(c.sig), "fatal signal");
        EXPECT_EQ(names_in(dir), std::vector<std::string>{"big.nc"});
        // No ASSERT here: the child of a later case passes this point too,
        // where the earlier case's child did not run.
        std::string back = "(no file)", written = "(no report)";
        read_file(file, back);
        read_file(report.string(), written);
        EXPECT_EQ(back, "the old program");
        EXPECT_EQ(written, std::string("KELVOR - unrecoverable internal error: ") + c.report + "\n");
    }
    fs::remove_all(dir);
}

// A file-size limit that cuts the write of a text in parts short, wherever
// it falls among the parts, an empty part after it too: the old file stays
// whole and no temporary file is left. A limit the whole text fits in lets
// it be written.
TEST_F(Files, AWriteCutShortByTheFileSizeLimitNeverReplacesTheOldFile) {
    const fs::path dir = root / "kelvor" / "limited";
    fs::create_directories(dir);
    const std::string file = (dir / "job.nc").string();
    const std::string a(2000, 'a'), b(2000, 'b');
    const std::vector<std::string_view> fourParts = {a, "", b, ""}, twoParts = {a, ""};
    const struct Case {
        const char* name;
        const std::vector<std::string_view>& parts;
        rlim_t limit;
        bool written;
    } cases[] = {
        {"in the first part", fourParts, 1000, false},
        {"at the end of the first part, an empty part after it", fourParts, 2000, false},
        {"in the third part", fourParts, 3000, false},
        {"before the last byte of the last part, an empty part after it", fourParts, 3999, false},
        {"in the first of two parts, the second empty", twoParts, 1000, false},
        {"the whole text within the limit", fourParts, 4000, true},
    };
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        { std::ofstream(file, std::ios::binary) << "the old program"; }
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = c.limit;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        std::string reason;
        const bool written = write_file(file, c.parts, &reason);
        setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_EQ(written, c.written);
        std::string back;
        ASSERT_TRUE(read_file(file, back));
        EXPECT_EQ(back, c.written ? a + b : "the old program");
        EXPECT_EQ(reason, c.written ? "" : "It would be larger than the file-size limit allows.");
        EXPECT_EQ(names_in(dir), std::vector<std::string>{"job.nc"});
    }
    std::signal(SIGXFSZ, oldHandler);
    fs::remove_all(dir);
}

// Whether `text` is whole UTF-8: every character's bytes all there.
bool whole_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                                                   : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

// A name of 255 bytes leaves room for 247 of its bytes in the temporary
// name; the cut falls before the character that the 248th byte is part of,
// as the folder shows it while the file is written.
TEST_F(Files, TheTemporaryNameOfALongNameIsCutBetweenCharacters) {
    const fs::path dir = root / "kelvor" / "names";
    fs::create_directories(dir);
    const auto repeated = [](std::string_view character, int times) {
        std::string s;
        for (int k = 0; k < times; ++k) s += character;
        return s;
    };
    const struct { const char* name; std::string file; std::size_t kept; } cases[] = {
        {"two-byte characters", repeated("\xc3\xa9", 125) + "ab.nc", 246},      // é
        {"three-byte characters", repeated("\xe2\x82\xac", 85), 246},          // €
        {"four-byte characters", repeated("\xf0\x9f\x98\x80", 63) + "abc", 244},  // an emoji
    };
    const std::string text(4 << 20, 'x');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.file.size(), 255u);
        const std::string file = (dir / c.file).string();
        std::atomic<bool> seen = false;
        std::string temp;
        std::thread watch([&] {
            temp = first_temp_name(dir);
            seen = true;
        });
        while (!seen) {
            if (write_file(file, text)) continue;
            ADD_FAILURE() << "the write failed";
            std::ofstream(dir / ".failed");  // what the watch waits for
        }
        watch.join();
        EXPECT_EQ(temp.size(), 1 + c.kept + 7);
        EXPECT_EQ(temp.substr(0, 1 + c.kept), "." + c.file.substr(0, c.kept));
        EXPECT_EQ(temp.substr(1 + c.kept, 1), ".");
        EXPECT_TRUE(whole_utf8(temp)) << temp;
        fs::remove(file);
    }
    fs::remove_all(dir);
}

// A program started ignoring a signal (as under nohup) goes on ignoring it,
// also once it has saved.
TEST_F(Files, ASignalIgnoredAtTheStartStaysIgnoredAfterASave) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
        SCOPED_TRACE(sig);
        EXPECT_EXIT(
            {
                std::signal(sig, SIG_IGN);
                if (!write_file("C:\\kelvor\\job.nc", "G1 X1\n")) std::exit(2);
                ::kill(::getpid(), sig);
                std::exit(3);
            },
            ::testing::ExitedWithCode(3), "");
    }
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
