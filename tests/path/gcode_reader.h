// A small reader of the G-code subset the NC writer emits, for the tests that
// read a program back: N, G0/G1/G4, X, Y, F, P, M words; comments in
// parentheses or after ';'. Positions and feed are modal.
#pragma once

#include "platform/numtext.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace pathtest {

struct Move {
    bool rapid;
    double x, y;
    double feed;  // modal feed in force (cutting moves)
};
struct Program {
    std::vector<Move> moves;
    std::vector<std::pair<size_t, double>> dwells;  // (moves made before it, ms)
    std::vector<int> blockNumbers;
    std::vector<std::string> mWords;
    std::vector<std::string> comments;
    bool metric = false, absolute = false;
};

inline Program read_gcode(const std::string& text) {
    Program p;
    std::istringstream in(text);
    std::string raw;
    double x = 0, y = 0, feed = 0;
    while (std::getline(in, raw)) {
        std::string line;
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '(') {
                size_t close = raw.find(')', i);
                p.comments.push_back(raw.substr(i, close - i + 1));
                i = close == std::string::npos ? raw.size() : close;
            } else if (raw[i] == ';') {
                break;
            } else {
                line += raw[i];
            }
        }
        std::map<char, std::vector<double>> words;
        size_t i = 0;
        while (i < line.size()) {
            char c = line[i];
            if (std::isspace(static_cast<unsigned char>(c))) { ++i; continue; }
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c))) << raw;
            size_t j = i + 1;
            while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
            std::string num = line.substr(i + 1, j - i - 1);
            if (c == 'M') p.mWords.push_back("M" + num);
            words[c].push_back(platform::object_from_text(num).value);
            i = j;
        }
        if (words.empty()) continue;
        if (words.count('N')) p.blockNumbers.push_back(static_cast<int>(words['N'][0]));
        if (words.count('F')) feed = words['F'][0];
        int motion = -1;
        for (double g : words['G']) {
            int gi = static_cast<int>(g);
            if (gi == 21) p.metric = true;
            if (gi == 90) p.absolute = true;
            // G4 P is a dwell in milliseconds, the reading the program's
            // README documents for its output.
            if (gi == 4) p.dwells.push_back({p.moves.size(), words['P'].at(0)});
            if (gi == 0 || gi == 1) motion = gi;
        }
        if (motion >= 0) {
            if (words.count('X')) x = words['X'][0];
            if (words.count('Y')) y = words['Y'][0];
            p.moves.push_back({motion == 0, x, y, feed});
        }
    }
    return p;
}

inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) out.push_back(l);
    return out;
}

}  // namespace pathtest
