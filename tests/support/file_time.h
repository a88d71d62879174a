// Sets a file's last-write time to a local date and time, for tests of what
// the program shows about a file.
#pragma once

#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace testsupport {

inline bool set_local_write_time(const std::filesystem::path& file, int year, int month, int day,
                                 int hour, int minute, int second = 0) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    const timespec times[2] = {{t, 0}, {t, 0}};
    return utimensat(AT_FDCWD, file.c_str(), times, 0) == 0;
}

}  // namespace testsupport
