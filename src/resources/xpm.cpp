// Reading and writing the XPM rows of the built-in pictures.
#include "resources/xpm.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace resources {
namespace {

// The largest side a picture may have; the store's largest is 938 pixels.
constexpr int kMaxSide = 16384;

// A header word as a whole number; false when it is not one.
bool read_number(std::string_view word, int& value) {
    if (word.empty() || word.front() < '0' || word.front() > '9') return false;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc() && end == word.data() + word.size();
}

std::vector<std::string_view> header_words(std::string_view row) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < row.size()) {
        while (i < row.size() && row[i] == ' ') ++i;
        size_t start = i;
        while (i < row.size() && row[i] != ' ') ++i;
        if (i > start) words.push_back(row.substr(start, i - start));
    }
    return words;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The colour after "c ": "None" or "#RRGGBB"; false for anything else.
bool read_colour(std::string_view text, Colour& colour) {
    if (text == "None") {
        colour = xpmTransparentColour;
        return true;
    }
    if (text.size() != 7 || text[0] != '#') return false;
    int v[6];
    for (int i = 0; i < 6; ++i) {
        v[i] = hex_digit(text[1 + i]);
        if (v[i] < 0) return false;
    }
    colour = platform::rgb(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]);
    return true;
}

// A key of one or two characters as an index into a flat table.
int key_code(std::string_view row, size_t at, int chars) {
    int code = static_cast<unsigned char>(row[at]);
    if (chars == 2) code |= static_cast<unsigned char>(row[at + 1]) << 8;
    return code;
}

const std::string& one_space_alphabet() {
    static const std::string alphabet = [] {
        std::string a;
        for (char c = 32; c < 127; ++c)
            if (c != '"' && c != '?' && c != '\\') a += c;
        return a;
    }();
    return alphabet;
}

const std::string& toolkit_alphabet() {
    static const std::string alphabet =
        " .+@#$%&*=-;>,')!~{]^/(_:<[}|1234567890"
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return alphabet;
}

// Each key's palette position, -1 for a key no colour row defines. The table
// covers every two-character key (65536 slots): one is kept for the thread and
// only the slots a picture set are cleared when it is done with, so reading a
// picture of a few rows costs a few rows, not a quarter megabyte filled anew.
class KeyTable {
public:
    explicit KeyTable(int colours) : slots_(slots()) { set_.reserve(static_cast<size_t>(colours)); }
    ~KeyTable() {
        for (int code : set_) slots_[code] = -1;
    }
    KeyTable(const KeyTable&) = delete;
    KeyTable& operator=(const KeyTable&) = delete;

    int at(int code) const { return slots_[code]; }
    void set(int code, int index) {
        slots_[code] = index;
        set_.push_back(code);
    }

private:
    static std::vector<int>& slots() {
        thread_local std::vector<int> table(65536, -1);
        return table;
    }
    std::vector<int>& slots_;
    std::vector<int> set_;
};

}  // namespace

int parseXpm(const BuiltinImage& rows, XpmPixels& out) {
    out = XpmPixels{};
    if (rows.empty()) return xpmBadHeader;
    std::vector<std::string_view> words = header_words(rows[0]);
    if (words.size() < 4) return xpmBadHeader;
    int w = 0, h = 0, n = 0, c = 0;
    if (!read_number(words[0], w) || !read_number(words[1], h) || !read_number(words[2], n) ||
        !read_number(words[3], c))
        return xpmBadHeader;
    if (w < 1 || h < 1 || n < 1 || w > kMaxSide || h > kMaxSide || c < 1 || c > 2)
        return xpmBadHeader;
    if (n > (c == 1 ? 256 : 65536)) return xpmBadHeader;  // more colours than keys

    // Colour rows first (a refused colour wins over missing pixel rows that
    // follow it), but never beyond the rows there are.
    // Never more colours than the rows that follow the header.
    const int colourRows = static_cast<int>(std::min<size_t>(static_cast<size_t>(n), rows.size() - 1));
    KeyTable keyIndex(colourRows);
    std::vector<Colour> palette;
    palette.reserve(static_cast<size_t>(colourRows));
    for (int i = 0; i < n; ++i) {
        if (1 + static_cast<size_t>(i) >= rows.size()) return xpmBadPixels;
        std::string_view row = rows[1 + i];
        if (row.size() < static_cast<size_t>(c)) return xpmBadColour;
        size_t at = row.find("c ", c);
        if (at == std::string_view::npos) return xpmBadColour;
        Colour colour = 0;
        if (!read_colour(row.substr(at + 2), colour)) return xpmBadColour;
        const int key = key_code(row, 0, c);
        if (keyIndex.at(key) >= 0) return xpmBadPixels;  // the key stands for two colours
        keyIndex.set(key, i);
        palette.push_back(colour);
    }

    if (rows.size() < 1 + static_cast<size_t>(n) + h) return xpmBadPixels;
    const size_t rowLength = static_cast<size_t>(w) * c;
    for (int y = 0; y < h; ++y)
        if (rows[1 + n + y].size() != rowLength) return xpmBadPixels;

    std::vector<int> pixels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = reinterpret_cast<const unsigned char*>(rows[1 + n + y].data());
        int* out = pixels.data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            const int code = c == 2 ? row[2 * x] | row[2 * x + 1] << 8 : row[x];
            const int index = keyIndex.at(code);
            if (index < 0) return xpmBadPixels;
            out[x] = index;
        }
    }
    out.width = w;
    out.height = h;
    out.palette = std::move(palette);
    out.pixels = std::move(pixels);
    return xpmAccepted;
}

std::vector<Colour> xpm_colours(const XpmPixels& picture) {
    std::vector<Colour> colours;
    colours.reserve(picture.pixels.size());
    for (int index : picture.pixels) colours.push_back(picture.palette[index]);
    return colours;
}

platform::Control bitmapFromPixels(const XpmPixels& picture) {
    if (picture.width < 1 || picture.height < 1) return 0;
    return platform::create_bitmap(picture.width, picture.height, xpm_colours(picture));
}

platform::Control bitmapFromPixels(XpmPixels&& picture) {
    if (picture.width < 1 || picture.height < 1) return 0;
    for (int& index : picture.pixels) index = picture.palette[static_cast<size_t>(index)];
    return platform::create_bitmap(picture.width, picture.height, std::move(picture.pixels));
}

std::string xpm_colour_text(Colour c) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text = "#000000";
    const int parts[3] = {platform::red_of(c), platform::green_of(c), platform::blue_of(c)};
    for (int i = 0; i < 3; ++i) {
        text[1 + 2 * i] = digits[parts[i] >> 4];
        text[2 + 2 * i] = digits[parts[i] & 15];
    }
    return text;
}

BuiltinImage write_xpm(int w, int h, const std::vector<Colour>& pixels, int charsPerPixel,
                       KeySpacing spacing, Colour transparent) {
    const std::string& alphabet =
        spacing == KeySpacing::One ? one_space_alphabet() : toolkit_alphabet();
    const size_t base = alphabet.size();
    const size_t keyCount = charsPerPixel == 1 ? base : base * base;

    // The palette in order of first appearance, each colour's position
    // found in an open-addressed table of colours (runs of one colour, common
    // in the pictures, reuse the position before).
    // The table keeps at least twice as many slots as colours found so far,
    // doubling as the palette grows.
    size_t slots = 64;
    std::vector<Colour> slotColour(slots, -1);
    std::vector<int> slotIndex(slots, -1);
    std::vector<Colour> palette;
    const auto slot_of = [&](Colour colour) {
        size_t at = (static_cast<uint32_t>(colour) * 2654435761u) & (slots - 1);
        while (slotIndex[at] >= 0 && slotColour[at] != colour) at = (at + 1) & (slots - 1);
        return at;
    };
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (i > 0 && pixels[i] == pixels[i - 1]) continue;
        const size_t at = slot_of(pixels[i]);
        if (slotIndex[at] >= 0) continue;
        slotColour[at] = pixels[i];
        slotIndex[at] = static_cast<int>(palette.size());
        palette.push_back(pixels[i]);
        if (palette.size() > keyCount) throw std::length_error("picture has more colours than keys");
        if (2 * palette.size() > slots) {
            slots *= 2;
            slotColour.assign(slots, -1);
            slotIndex.assign(slots, -1);
            for (size_t k = 0; k < palette.size(); ++k) {
                const size_t to = slot_of(palette[k]);
                slotColour[to] = palette[k];
                slotIndex[to] = static_cast<int>(k);
            }
        }
    }

    // The keys, the first character running fastest, back to back.
    std::vector<char> keys(palette.size() * charsPerPixel);
    for (size_t i = 0; i < palette.size(); ++i) {
        keys[i * charsPerPixel] = alphabet[i % base];
        if (charsPerPixel == 2) keys[i * 2 + 1] = alphabet[i / base];
    }

    BuiltinImage rows;
    rows.reserve(1 + palette.size() + h);
    rows.push_back(std::to_string(w) + " " + std::to_string(h) + " " +
                   std::to_string(palette.size()) + " " + std::to_string(charsPerPixel));
    const std::string_view gap = spacing == KeySpacing::One ? " c " : "        c ";
    for (size_t i = 0; i < palette.size(); ++i) {
        std::string row(&keys[i * charsPerPixel], static_cast<size_t>(charsPerPixel));
        row += gap;
        row += palette[i] == transparent ? std::string("None") : xpm_colour_text(palette[i]);
        rows.push_back(std::move(row));
    }
    for (int y = 0; y < h; ++y) {
        std::string row(static_cast<size_t>(w) * charsPerPixel, ' ');
        const Colour* colour = pixels.data() + static_cast<size_t>(y) * w;
        const char* key = nullptr;
        for (int x = 0; x < w; ++x) {
            if (x == 0 || colour[x] != colour[x - 1])
                key = &keys[static_cast<size_t>(slotIndex[slot_of(colour[x])]) * charsPerPixel];
            for (int k = 0; k < charsPerPixel; ++k) row[static_cast<size_t>(x) * charsPerPixel + k] = key[k];
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace resources
