// A small JSON reader for the fixtures' descriptions: objects, arrays,
// numbers, strings (escapes kept as read), true, false and null.
#pragma once

#include <charconv>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace jsonmin {

struct Value {
    enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
    bool b = false;
    double num = 0;
    std::string str;
    std::vector<Value> items;
    std::map<std::string, Value> fields;

    // Returns false for every kind but Object, so it can be asked of any value without throwing.
    bool has(const std::string& key) const { return kind == Object && fields.count(key) > 0; }
    // Throws on a missing key; on a value that is not an Object the map is empty, so any key
    // throws.
    const Value& operator[](const std::string& key) const {
        auto it = fields.find(key);
        if (it == fields.end()) throw std::runtime_error("no field " + key);
        return it->second;
    }
    // Uses at(), so an index past the end throws std::out_of_range rather than reading past the
    // vector.
    const Value& operator[](std::size_t i) const { return items.at(i); }
    std::size_t size() const { return items.size(); }
    bool is_null() const { return kind == Null; }
};

class Parser {
public:
    // Holds only a reference, so the text must outlive the parser and every call to parse().
    explicit Parser(const std::string& text) : s_(text) {}
    Value parse() {
        Value v = value();
        blanks();
        return v;
    }

private:
    void blanks() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t')) ++i_;
    }
    // Skips blanks before looking, so every token check below tolerates whitespace; throws at the
    // end of the text.
    char peek() {
        blanks();
        if (i_ >= s_.size()) throw std::runtime_error("unexpected end");
        return s_[i_];
    }
    void expect(char c) {
        if (peek() != c) throw std::runtime_error(std::string("expected ") + c);
        ++i_;
    }
    // A backslash copies itself and the next character unchanged, so an escaped quote such as \"
    // does not end the string and stays as two characters.
    std::string string_body() {
        expect('"');
        std::string out;
        while (i_ < s_.size() && s_[i_] != '"') {
            if (s_[i_] == '\\' && i_ + 1 < s_.size()) out += s_[i_++];
            out += s_[i_++];
        }
        ++i_;
        return out;
    }
    Value value() {
        Value v;
        const char c = peek();
        if (c == '{') {
            v.kind = Value::Object;
            ++i_;
            if (peek() == '}') { ++i_; return v; }
            for (;;) {
                std::string key = string_body();
                expect(':');
                // A repeated key replaces the earlier value, so the last one read wins.
                v.fields[key] = value();
                if (peek() == ',') { ++i_; continue; }
                expect('}');
                return v;
            }
        }
        if (c == '[') {
            v.kind = Value::Array;
            ++i_;
            if (peek() == ']') { ++i_; return v; }
            for (;;) {
                v.items.push_back(value());
                if (peek() == ',') { ++i_; continue; }
                expect(']');
                return v;
            }
        }
        if (c == '"') {
            v.kind = Value::String;
            v.str = string_body();
            return v;
        }
        // Each literal is matched by its whole word, so "nul" or "tru" falls through to the number
        // reader and fails there.
        if (s_.compare(i_, 4, "true") == 0) { i_ += 4; v.kind = Value::Bool; v.b = true; return v; }
        if (s_.compare(i_, 5, "false") == 0) { i_ += 5; v.kind = Value::Bool; return v; }
        if (s_.compare(i_, 4, "null") == 0) { i_ += 4; return v; }
        const char* first = s_.data() + i_;
        // The leading plus is passed over because std::from_chars accepts only a minus sign.
        if (*first == '+') ++first;
        const auto res = std::from_chars(first, s_.data() + s_.size(), v.num);
        // A value out of the double's range gives result_out_of_range and throws here, as does
        // text that starts no number.
        if (res.ec != std::errc()) throw std::runtime_error("bad value");
        i_ = static_cast<std::size_t>(res.ptr - s_.data());
        v.kind = Value::Number;
        return v;
    }

    const std::string& s_;
    std::size_t i_ = 0;
};

// The temporary Parser lives for the whole call, so its reference to text stays valid.
inline Value parse(const std::string& text) { return Parser(text).parse(); }

}  // namespace jsonmin
