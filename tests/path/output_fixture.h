// The fixture of the tests that save NC programs and DXF drawings: cutting
// settings in the settings record (straight 2700 and curved 1700 mm/min, a
// 70 mm threshold, 600 ms dwells at turns over 88 degrees), an empty output
// folder, and helpers to load a drawing into the cutting path and to read a
// written file.
#pragma once

#include "support/program_fixture.h"
#include "model/drawing.h"
#include "path/buffer.h"
#include "path/prepare.h"
#include "settings/settings_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace pathtest {

class OutputFiles : public ::testing::Test {
protected:
    void SetUp() override {
        kelvortest::reset_program();
        settings::resolutionX = settings::resolutionY = settings::resolutionZ = 0.025;
        settings::configRecord.assign(92, 0.0);
        settings::configRecord[13] = 2700;
        settings::configRecord[14] = 1700;
        settings::configRecord[16] = 70;
        settings::configRecord[19] = 1;
        settings::configRecord[20] = 600;
        settings::configRecord[21] = 88;
        dir = std::filesystem::path(std::getenv("KELVOR_ROOT")) / "out";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        model::drawing.clear();
        path::rebuild_buffer();
    }
    static model::Entity entity(std::vector<std::pair<double, double>> pts, int no, int closed) {
        model::Entity e;
        int k = 0;
        for (auto [x, y] : pts) e.push_back({no, ++k, x, y, 0.0, closed, 0});
        return e;
    }
    void load(const model::Drawing& d) {
        model::drawing = d;
        path::prepare_path();
        path::rebuild_buffer();
    }
    static std::string read(const std::filesystem::path& f) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::filesystem::path dir;
};

}  // namespace pathtest
