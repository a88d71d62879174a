// The program's Windows paths on the local file system, whole-file reading
// and writing, and the error report file.
#include "platform/qt_internal.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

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

bool read_file(std::string_view logical, std::string& contents) {
    auto path = map_path(logical);
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buf;
    buf << in.rdbuf();
    if (in.bad()) return false;
    contents = std::move(buf).str();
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
    auto path = map_path(logical);
    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) return false;
    }
    // The new text goes to a temporary file beside the old one and replaces it
    // only when written whole; the old file is never truncated first.
    QSaveFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(contents.data(), qint64(contents.size())) != qint64(contents.size())) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

void set_error_report_file(std::string_view logical) { detail::state().errorFile = std::string(logical); }
std::string error_report_file() { return detail::state().errorFile; }

void fatal_error(std::string_view report) {
    std::fprintf(stderr, "%.*s\n", int(report.size()), report.data());
    const std::string& file = detail::state().errorFile;
    if (!file.empty()) write_file(file, report);
    std::fflush(nullptr);
    std::_Exit(1);
}

}  // namespace platform
