// Shared set-up of the view tests: the drawing area, its back buffer and the
// strips as start-up makes them, a small cutting-path buffer owned by the
// test, and pixel helpers.
#pragma once

#include "support/program_fixture.h"
#include "windows/handles.h"
#include "editor/editor_state.h"
#include "model/drawing.h"
#include "path/path_state.h"
#include "platform/platform.h"
#include "settings/settings_state.h"
#include "view/view.h"
#include "platform/test_api.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace viewtest {

using platform::Colour;
using platform::rgb;

constexpr Colour kBack = rgb(1, 1, 1);

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        kelvortest::reset_program();
        settings::configRecord.assign(92, 0.0);
        settings::set_gridOn(1);
        settings::resolutionX = settings::resolutionY = 0.025;
        settings::interpolationLimit = 25;
        // The program's own block, if an earlier test made one, is put back
        // afterwards: these tests point the buffer at records of their own.
        programBlock_ = path::masterBufferAddr;
        path::masterBufferAddr = nullptr;
        path::masterRecordCount = path::masterDrawCount = 0;

        using namespace handles;
        mainWindow = platform::create(platform::Kind::Window, "", 0, 0, 0, 1920, 1080);
        canvas = platform::create(platform::Kind::ChildWindow, "", mainWindow, 20, 105, 1700, 825);
        canvasPixmap = platform::create(platform::Kind::Pixmap, "", canvas, 0, 0, 1700, 825);
        statusStrip = platform::create(platform::Kind::Strip, "", mainWindow, 398, 1, 895, 32);
        promptStrip = platform::create(platform::Kind::Strip, "", mainWindow, 810, 937, 719, 32);
        platform::set_font(statusStrip, "Anka/coder", 14);
        platform::set_font(promptStrip, "Anka/coder", 14);
        platform::on_paint(canvas, view::Paint);
    }

    void TearDown() override {
        path::masterBufferAddr = programBlock_;
        path::masterRecordCount = path::masterDrawCount = 0;
        platform::test::reset();
        handles::mainWindow = handles::canvas = handles::canvasPixmap = 0;
        handles::statusStrip = handles::promptStrip = 0;
    }

    // Makes `records` the cutting-path buffer.
    void use_buffer(std::vector<path::PathRecord> records) {
        buffer_ = std::move(records);
        path::masterBufferAddr = buffer_.empty() ? nullptr : buffer_.data();
        path::masterRecordCount = path::masterDrawCount = static_cast<int>(buffer_.size());
    }

    // Rebuilds the back buffer as a change would.
    void paint() {
        view::redrawFlag = 1;
        view::Paint(0, 0, 1700, 825);
    }

    static Colour px(int x, int y) { return platform::get_pixel(handles::canvasPixmap, x, y); }

    std::vector<path::PathRecord> buffer_;
    path::PathRecord* programBlock_ = nullptr;
};

// A record at drawing position (x, y) mm with resolution 0.025 mm per step.
inline path::PathRecord rec(int entity, int point, double x_mm, double y_mm, bool last = false,
                            int direction = 0, int flag = 0) {
    return {entity, point, static_cast<int32_t>(std::lround(x_mm / 0.025)),
            static_cast<int32_t>(std::lround(y_mm / 0.025)), last ? 5 : 0, direction, flag};
}

// Whether any pixel of the rectangle [x1, x2) x [y1, y2) of `s` has colour `c`.
inline bool any_pixel(platform::Control s, int x1, int y1, int x2, int y2, Colour c) {
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            if (platform::get_pixel(s, x, y) == c) return true;
    return false;
}

// Counts the pixels of the rectangle that differ between two surfaces.
inline int differing_pixels(platform::Control a, platform::Control b, int x1, int y1, int x2,
                            int y2) {
    int n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            if (platform::get_pixel(a, x, y) != platform::get_pixel(b, x, y)) ++n;
    return n;
}

// A surface of w x h filled with `back`, with `text` written at (x, y) in
// `colour` and the given font: what a correctly written label looks like.
inline platform::Control text_reference(int w, int h, Colour back, int x, int y,
                                        const std::string& text, Colour colour,
                                        const std::string& face, int points) {
    platform::Control s = platform::create(platform::Kind::Pixmap, "", 0, 0, 0, w, h);
    platform::set_pen_color(s, back);
    platform::draw_rectangle(s, true, 0, 0, w, h);
    platform::set_font(s, face, points);
    platform::set_text_color(s, colour);
    platform::set_pen_pos(s, x, y);
    platform::draw_text(s, text);
    return s;
}

}  // namespace viewtest
