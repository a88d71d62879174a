// A small JSON reader for the description files beside the test fixtures:
// objects, arrays, strings (with \uXXXX escapes written as UTF-8), numbers,
// true, false and null. A malformed text gives a null value and ok() false.
#pragma once

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// One value of any JSON type: only the field that matches `type` is filled (boolean, number, text,
// items or members). Object members sit in a std::map sorted by key, so a key given twice keeps
// the last value read.
struct Json {
    enum Type { Null, Bool, Number, String, Array, Object } type = Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<Json> items;
    std::map<std::string, Json> members;

    // A member of an object (a null value when there is none).
    const Json& operator[](const std::string& key) const {
        // One shared null returned by reference for every missing key, so lookups chain:
        // j["a"]["b"] on a missing "a" gives null instead of failing.
        static const Json none;
        auto it = members.find(key);
        return it == members.end() ? none : it->second;
    }
    // at() throws std::out_of_range past the end; a value that is not an array has no items, so
    // any index throws.
    const Json& operator[](std::size_t i) const { return items.at(i); }
    // Anything that is not an Array reports its member count, so a string or a number gives 0.
    std::size_t size() const { return type == Array ? items.size() : members.size(); }
    bool has(const std::string& key) const { return members.count(key) != 0; }
};

class JsonReader {
public:
    explicit JsonReader(std::string_view text) : s_(text) {}

    // Reads one value, then allows only blanks after it. Trailing text or any earlier error turns
    // the whole result into a null Json, so a half-read tree never comes out.
    Json read() {
        Json v = value();
        blanks();
        if (pos_ != s_.size()) ok_ = false;
        return ok_ ? v : Json{};
    }
    bool ok() const { return ok_; }

private:
    std::string_view s_;
    std::size_t pos_ = 0;
    bool ok_ = true;

    void blanks() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\n' || s_[pos_] == '\r' || s_[pos_] == '\t'))
            ++pos_;
    }
    // take skips blanks before it matches, but word does not, so true, false and null must begin
    // exactly at pos_.
    bool take(char c) {
        blanks();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool word(std::string_view w) {
        if (s_.substr(pos_, w.size()) != w) return false;
        pos_ += w.size();
        return true;
    }
    // Encodes a code point in one to four bytes by range: 0xE9 is below 0x800, so it gives 0xC3
    // (0xC0 | 3) then 0xA9 (0x80 | 0x29).
    static void utf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    unsigned hex4() {
        // Fewer than four characters left marks the text malformed.
        if (pos_ + 4 > s_.size()) { ok_ = false; return 0; }
        unsigned v = unsigned(std::strtoul(std::string(s_.substr(pos_, 4)).c_str(), nullptr, 16));
        pos_ += 4;
        return v;
    }
    std::string string_body() {
        std::string out;
        while (pos_ < s_.size() && s_[pos_] != '"') {
            char c = s_[pos_++];
            if (c != '\\') { out += c; continue; }
            if (pos_ >= s_.size()) break;
            char e = s_[pos_++];
            switch (e) {
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': {
                unsigned cp = hex4();
                if (cp >= 0xD800 && cp < 0xDC00 && word("\\u")) cp = 0x10000 + ((cp - 0xD800) << 10) + (hex4() - 0xDC00);
                utf8(out, cp);
                break;
            }
            default: out += e;
            }
        }
        // Running out of text before the closing quote marks failure; otherwise the quote is
        // consumed.
        if (pos_ >= s_.size()) ok_ = false;
        else ++pos_;
        return out;
    }
    Json value() {
        Json v;
        blanks();
        if (pos_ >= s_.size()) { ok_ = false; return v; }
        char c = s_[pos_];
        if (c == '{') {
            ++pos_;
            v.type = Json::Object;
            if (take('}')) return v;
            do {
                if (!take('"')) { ok_ = false; return v; }
                std::string key = string_body();
                if (!take(':')) { ok_ = false; return v; }
                v.members[key] = value();
            } while (ok_ && take(','));
            if (!take('}')) ok_ = false;
        } else if (c == '[') {
            ++pos_;
            v.type = Json::Array;
            if (take(']')) return v;
            do v.items.push_back(value());
            while (ok_ && take(','));
            if (!take(']')) ok_ = false;
        } else if (c == '"') {
            ++pos_;
            v.type = Json::String;
            v.text = string_body();
        } else if (word("true")) {
            v.type = Json::Bool;
            v.boolean = true;
        } else if (word("false")) {
            v.type = Json::Bool;
        } else if (word("null")) {
        } else {
            std::string num;
            // Gathers the characters a number may hold; strtod then reads the longest valid
            // prefix, so "1e5" gives 100000.
            while (pos_ < s_.size() && std::string_view("+-0123456789.eE").find(s_[pos_]) != std::string_view::npos)
                num += s_[pos_++];
            if (num.empty()) { ok_ = false; return v; }
            v.type = Json::Number;
            v.number = std::strtod(num.c_str(), nullptr);
        }
        return v;
    }
};

// The reader's ok flag is not passed on: a malformed text shows only as a null result, the same as
// a literal null.
inline Json parse_json(std::string_view text) { return JsonReader(text).read(); }

}  // namespace testsupport
