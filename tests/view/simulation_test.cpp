// The simulation run with the scripted window layer: the End key, the stop
// dialog's answers, the SPEED bar, the finish picture, resuming, and what
// happens when the path or the program goes away under a run.
#include "support/program_fixture.h"
#include "windows/handles.h"
#include "app/wiring.h"
#include "model/drawing.h"
#include "path/buffer.h"
#include "path/interpolate.h"
#include "path/path_state.h"
#include "view/simulation_guard.h"
#include "view/simulation.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "settings/settings_state.h"
#include "view/view.h"
#include "platform/test_api.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using platform::rgb;
namespace T = platform::test;

const char* kStopTitle = "SIMULATION HALTED";
const char* kRunning = " ..SIMULATION.. Press 'End' to STOP";
const char* kFinished = "            SIMULATION - FINISHED        ";

// The run's event pump replaced by one that notes the clock at every round,
// costs clock time as a real round of event processing does, and may act as
// a handler or a key press that arrives in that round.
struct PumpScript {
    std::vector<std::pair<long long, long long>> rounds;  // clock at start, at end
    long long costMs = 0;
    std::function<void(int)> action;  // with the round's number, from 1
};
PumpScript pumpScript;
void scripted_pump() {
    const long long start = platform::clock_ms();
    if (pumpScript.costMs) T::advance_clock(pumpScript.costMs);
    pumpScript.rounds.push_back({start, platform::clock_ms()});
    platform::do_events();
    if (pumpScript.action) pumpScript.action(static_cast<int>(pumpScript.rounds.size()));
}

class Simulation : public ::testing::Test {
protected:
    void SetUp() override {
        T::reset();
        kelvortest::reset_program();
        settings::resolutionX = settings::resolutionY = settings::resolutionZ = 0.025;
        settings::machinePosX = settings::machinePosY = settings::machinePosZ = 0;
        // One step is one pixel on the run window.
        view::viewScale = 40;
        view::viewOriginX = 50;
        view::viewOriginY = 50;

        using platform::Kind;
        handles::mainWindow = platform::create(Kind::Window, "main", 0, 0, 0, 1920, 1080);
        handles::canvas = platform::create(Kind::ChildWindow, "", handles::mainWindow, 6, 40, 1700, 825);
        handles::canvasPixmap = platform::create(Kind::Pixmap, "", handles::mainWindow, 0, 0, 1700, 825);
        handles::statusStrip = platform::create(Kind::Strip, "", handles::mainWindow, 6, 870, 800, 35);
        handles::runWindow = platform::create(Kind::Window, "", handles::mainWindow, 6, 40, 1700, 825);
        handles::simulateButton =
            platform::create(Kind::PictureButton, "SIMULATE", handles::mainWindow, 1750, 273, 160, 37);
        handles::makeNcButton =
            platform::create(Kind::PictureButton, "MAKE NC PROGRAM  ", handles::mainWindow, 1750, 198, 160, 36);
        handles::writeDxfButton =
            platform::create(Kind::PictureButton, "WRITE DXF FILE", handles::mainWindow, 1750, 161, 160, 36);
        handles::speedBar = platform::create(Kind::ScrollBar, "SPEED", handles::mainWindow, 1750, 312, 160, 30);
        platform::set_scroll_range(handles::speedBar, 1, 80);
        platform::set_scroll_pos(handles::speedBar, 40);
        app::wire_output();

        T::on_box([this](const T::Box& b) {
            if (b.title == kStopTitle) {
                ++stopBoxes;
                if (onStop) onStop(stopBoxes);
            }
        });
    }
    void TearDown() override {
        T::set_key_down(platform::VK_END, false);
        T::on_box(nullptr);
        model::drawing.clear();
        path::rebuild_buffer();
        path::onMoveStep = nullptr;
        path::onPlusYIteration = nullptr;
        view::runEventPump = platform::do_events;
        pumpScript = PumpScript{};
    }

    // One entity of `n` points one step apart along X (record k at x = k steps).
    static void load_steps(int n, int stepsApart = 1) {
        model::Entity e;
        for (int k = 1; k <= n; ++k) e.push_back({1, k, 0.025 * k * stepsApart, 0.0, 0.0, 0, 0});
        model::drawing = {e};
        path::rebuild_buffer();
    }
    // The End key is held from the first step on; the stop dialogs take the
    // given answers in turn and the key is let go with the last of them.
    void stop_with(std::vector<int> answers) {
        for (int a : answers) T::queue_answer(a);
        const size_t n = answers.size();
        onStop = [n](int count) {
            if (static_cast<size_t>(count) >= n) T::set_key_down(platform::VK_END, false);
        };
        T::set_key_down(platform::VK_END, true);
    }
    std::vector<T::Box> stop_boxes() const {
        std::vector<T::Box> out;
        for (const auto& b : T::boxes())
            if (b.title == kStopTitle) out.push_back(b);
        return out;
    }
    static std::string destination_of(const T::Box& b) {
        return b.text.substr(b.text.find("Destination position   --> "));
    }

    int stopBoxes = 0;
    std::function<void(int)> onStop;
};

TEST_F(Simulation, EmptyBufferIsRefused) {
    view::statusText = "before";
    T::click(handles::simulateButton);
    ASSERT_EQ(T::boxes().size(), 1u);
    EXPECT_EQ(T::boxes()[0].text, "Empty buffer, load data first");
    EXPECT_EQ(T::boxes()[0].title, "Info message");
    EXPECT_EQ(T::boxes()[0].style, 0x2030);
    EXPECT_EQ(view::statusText, "before");
    EXPECT_FALSE(platform::is_visible(handles::runWindow));
}

TEST_F(Simulation, RunToTheEndShowsTheFinishPicture) {
    load_steps(12);
    settings::machinePosZ = 0;
    T::click(handles::simulateButton);

    EXPECT_TRUE(T::boxes().empty());
    EXPECT_TRUE(platform::is_visible(handles::runWindow));
    EXPECT_EQ(view::statusText, kFinished);
    EXPECT_EQ(view::statusColor, rgb(0, 128, 128));
    // The counters are reset; Z stays where the last record left it.
    EXPECT_EQ(path::runRecordIndex, 0);
    EXPECT_EQ(settings::machinePosX, 0);
    EXPECT_EQ(settings::machinePosY, 0);
    EXPECT_EQ(settings::machinePosZ, 5);
    EXPECT_EQ(path::runActive, 0);

    // Eleven one-step records and the last one's five Z steps: markers after
    // steps 5, 10 and 15, at x = 5, 10 and 11 (pixels 55, 60, 61; y = 825 - 50).
    const platform::Control rc = view::runCanvas;
    const int my = 825 - 50;
    EXPECT_EQ(platform::get_pixel(rc, 54, my - 1), rgb(0, 0, 0));
    EXPECT_EQ(platform::get_pixel(rc, 59, my), rgb(0, 0, 0));
    // The background around the markers was flood-filled grey.
    EXPECT_EQ(platform::get_pixel(rc, 1, 1), rgb(224, 224, 224));
    EXPECT_EQ(platform::get_pixel(rc, 57, my), rgb(224, 224, 224));
    // The stamp: magenta title, green date.
    auto has_colour = [&](int x1, int y1, int x2, int y2, platform::Colour c) {
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                if (platform::get_pixel(rc, x, y) == c) return true;
        return false;
    };
    EXPECT_TRUE(has_colour(1200, 10, 1690, 48, rgb(128, 0, 128)));
    EXPECT_TRUE(has_colour(1180, 50, 1690, 78, rgb(0, 128, 0)));
    // The whole copy went into the run window at (1, 1).
    EXPECT_EQ(platform::get_pixel(handles::runWindow, 2, 2), rgb(224, 224, 224));
    EXPECT_EQ(platform::get_pixel(handles::runWindow, 55, my), rgb(0, 0, 0));
    EXPECT_EQ(platform::pen_mix_mode(handles::canvas), platform::R2_XORPEN);
}

TEST_F(Simulation, MarkerStepCountCarriesOverToTheNextRun) {
    // A run of 12 steps (one record 12 steps along X) marks after steps 5 and 10.
    load_steps(1, 12);
    T::click(handles::simulateButton);
    EXPECT_EQ(path::markerStepCount, 2);
    // The machine is back at x = 0; the next run's first marker comes 3 steps in.
    load_steps(1, 4);
    T::click(handles::simulateButton);
    const int my = 825 - 50;
    EXPECT_EQ(platform::get_pixel(view::runCanvas, 52, my), rgb(0, 0, 0));
    EXPECT_NE(platform::get_pixel(view::runCanvas, 54, my), rgb(0, 0, 0));
    EXPECT_NE(platform::get_pixel(view::runCanvas, 51, my), rgb(0, 0, 0));
    EXPECT_EQ(path::markerStepCount, 1);
}

TEST_F(Simulation, StatusDuringTheRunAndCancelContinues) {
    load_steps(10);
    std::vector<std::string> seen;
    stop_with({platform::IDCANCEL, platform::IDCANCEL});
    onStop = [&](int count) {
        seen.push_back(view::statusText);
        if (count >= 2) T::set_key_down(platform::VK_END, false);
    };
    T::click(handles::simulateButton);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "     ! ! >> JOB INTERRUPTED << ! !");
    auto boxes = stop_boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].style, 0x33);
    // Cancel went on from the same step: the second stop came one step later.
    EXPECT_NE(destination_of(boxes[0]), destination_of(boxes[1]));
    EXPECT_EQ(view::statusText, kFinished);
}

TEST_F(Simulation, EndTappedBeforeTheRunDoesNotStopItAndEndHeldDoes) {
    load_steps(10);
    // A tap of End before SIMULATE (in an entry field, or during the last run
    // after its question) is over when the run starts.
    T::set_key_down(platform::VK_END, true);
    T::set_key_down(platform::VK_END, false);
    T::click(handles::simulateButton);
    EXPECT_TRUE(stop_boxes().empty());
    EXPECT_EQ(view::statusText, kFinished);
    // Held down as SIMULATE is clicked, it stops the run at its first step.
    stop_with({platform::IDYES});
    T::click(handles::simulateButton);
    EXPECT_EQ(stop_boxes().size(), 1u);
    EXPECT_EQ(view::statusText, " - IDLE - simulation partialy executed !");
}

TEST_F(Simulation, EndPressedWhileTheQuestionIsOpenIsTheBoxs) {
    // End comes as Qt key events into the drawing area, pressed in the third
    // event round of a long run; while the question is open it is tapped
    // again, or held (the toolkit repeating its press) and let go, or held on
    // past the answer. Every question is answered by Cancel.
    using platform::VK_END;
    struct Case {
        const char* name;
        bool tapped;  // a tap asks the first question, else a press held on
        std::function<void()> inFirstBox;  // what End does while it is open
        size_t questions;
    };
    const auto repeat = [] {
        for (int i = 0; i < 3; ++i) T::send_key_press(handles::canvas, VK_END, 0, true);
    };
    const Case cases[] = {
        {"tapped again", true, [] { T::send_key(handles::canvas, VK_END); }, 1},
        {"held, repeated, let go", false, [&] { repeat(); T::send_key_release(handles::canvas, VK_END); }, 1},
        // A stop key still down after the answer is a stop key pressed: it
        // asks again at the next step, and is let go in that question.
        {"held on past the answer", false, repeat, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        stopBoxes = 0;
        platform::open_window(handles::mainWindow, 0);
        platform::open_window(handles::canvas, 0);
        load_steps(1, 4000);
        T::queue_answer(platform::IDCANCEL);
        T::queue_answer(platform::IDCANCEL);
        onStop = [&](int count) {
            if (count == 1) c.inFirstBox();
            else T::send_key_release(handles::canvas, VK_END);
        };
        view::runEventPump = scripted_pump;
        pumpScript.action = [&](int round) {
            if (round != 3) return;
            if (c.tapped) T::send_key(handles::canvas, VK_END);
            else T::send_key_press(handles::canvas, VK_END);
        };
        T::click(handles::simulateButton);
        EXPECT_EQ(stop_boxes().size(), c.questions);
        EXPECT_EQ(view::statusText, kFinished);
        EXPECT_FALSE(platform::key_down(VK_END));
        TearDown();
    }
}

TEST_F(Simulation, StopAnswersAtOneStep) {
    // One step of a move in progress, End held, each answer of the dialog.
    struct Case {
        int answer;
        const char* status;
        platform::Colour colour;
        bool moveEnds;
        int runEnd;
        int brokenOff;
    };
    const Case cases[] = {
        {platform::IDCANCEL, kRunning, rgb(255, 0, 0), false, 10, 0},
        {0, kRunning, rgb(255, 0, 0), false, 10, 0},
        {platform::IDNO, " - IDLE - Job partialy executed 2!", rgb(235, 185, 200), false, 0, 1},
        {platform::IDYES, " - IDLE - simulation partialy executed !", rgb(235, 185, 200), true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        load_steps(10);
        path::runRecordIndex = 3;
        path::runEnd = 10;
        path::runBrokenOff = 0;
        settings::machinePosX = 7;
        path::moveLength = 20;
        path::moveStepIndex = 4;
        view::begin_run_guard();
        T::queue_answer(c.answer);
        onStop = [](int) { T::set_key_down(platform::VK_END, false); };
        T::set_key_down(platform::VK_END, true);
        view::sim_step_display();
        EXPECT_EQ(view::statusText, c.status);
        EXPECT_EQ(view::statusColor, c.colour);
        EXPECT_EQ(path::moveStepIndex, c.moveEnds ? 20 : 4);
        EXPECT_EQ(path::runEnd, c.runEnd);
        EXPECT_EQ(path::runBrokenOff, c.brokenOff);
        // YES forgets the run at once; the other answers leave the machine be.
        EXPECT_EQ(path::runRecordIndex, c.answer == platform::IDYES ? 0 : 3);
        EXPECT_EQ(settings::machinePosX, c.answer == platform::IDYES ? 0 : 7);
        view::end_run_guard();
    }
}

TEST_F(Simulation, StopDialogShowsWhereTheMachineIsAndWhereItGoes) {
    settings::machinePosX = 400;
    settings::machinePosY = 200;
    settings::machinePosZ = 5;
    path::currentRecord = {1, 1, 800, 200, 0, 0, 0};
    T::queue_answer(platform::IDCANCEL);
    view::job_interrupt_dialog();
    ASSERT_EQ(T::boxes().size(), 1u);
    EXPECT_EQ(T::boxes()[0].text,
              "'YES'                -> Brake current job immediately\n"
              "'NO'                 -> Break after finishing current G-code line \n"
              "'Cancel or Esc' -> Continue job \n"
              "\n"
              "Current       position   --> X : 10.0000   Y : 5.0000   Z : 0.1250 \n"
              "Destination position   --> X : 20.0000   Y : 5.0000   Z : 0.0000 ");
    EXPECT_EQ(T::boxes()[0].title, kStopTitle);
    EXPECT_EQ(T::boxes()[0].style, 0x33);
    EXPECT_EQ(path::stopAnswer, platform::IDCANCEL);
    EXPECT_EQ(view::statusColor, rgb(235, 185, 200));
}

// Ten records one step apart: with End held from the start, dialog k comes
// at the only step of record k.
TEST_F(Simulation, NoDuringRecordSixThenResumeOrRestart) {
    struct Case { int answer; const char* firstDestination; };
    const Case cases[] = {
        {platform::IDYES, "Destination position   --> X : 0.1250"},  // record 5
        {platform::IDNO, "Destination position   --> X : 0.0250"},   // record 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        SetUp();
        stopBoxes = 0;
        load_steps(10);
        stop_with({2, 2, 2, 2, 2, platform::IDNO});
        T::click(handles::simulateButton);
        EXPECT_EQ(path::runRecordIndex, 6);
        EXPECT_EQ(settings::machinePosX, 6);
        EXPECT_EQ(view::statusText, " - IDLE - Job partialy executed 2!");
        EXPECT_EQ(path::runBrokenOff, 0);

        // The next SIMULATE asks; the first stop of that run shows which record runs.
        T::clear_boxes();
        stopBoxes = 0;
        T::queue_answer(c.answer);
        stop_with({platform::IDCANCEL});
        T::click(handles::simulateButton);
        ASSERT_GE(T::boxes().size(), 2u);
        EXPECT_EQ(T::boxes()[0].title, " INFO !");
        EXPECT_EQ(T::boxes()[0].style, 0x24);
        EXPECT_EQ(T::boxes()[0].text,
                  "Currently you have unfinished tracing \n\nTo continue same tracing press YES, "
                  "to start from begining press NO ");
        auto boxes = stop_boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(destination_of(boxes[0]).rfind(c.firstDestination, 0), 0u) << boxes[0].text;
        EXPECT_EQ(view::statusText, kFinished);
        EXPECT_EQ(path::runRecordIndex, 0);
        TearDown();
    }
}

TEST_F(Simulation, NoDuringTheLastRecordLeavesNoUnfinishedRun) {
    load_steps(3);
    // The last record also lifts Z by 5 steps: its first step is the third dialog.
    stop_with({2, 2, platform::IDNO});
    T::click(handles::simulateButton);
    EXPECT_EQ(path::runRecordIndex, 3);
    T::clear_boxes();
    T::click(handles::simulateButton);
    EXPECT_TRUE(T::boxes().empty());  // no question: a fresh start
    EXPECT_EQ(view::statusText, kFinished);
}

TEST_F(Simulation, YesBreaksOffAtOnceAndLiftsZ) {
    load_steps(10, 4);  // four steps per record
    settings::machinePosZ = -3;
    // Record 1 goes from (0, 0, -3) to (4, 0, 0): X dominant, Z steps along.
    stop_with({2, platform::IDYES});
    T::click(handles::simulateButton);
    EXPECT_EQ(view::statusText, " - IDLE - simulation partialy executed !");
    EXPECT_EQ(path::runRecordIndex, 0);
    EXPECT_EQ(settings::machinePosX, 0);
    EXPECT_EQ(settings::machinePosY, 0);
    EXPECT_EQ(settings::machinePosZ, 0);  // the closing move brought Z up to 0
    EXPECT_EQ(path::runBrokenOff, 0);
    // No unfinished run: the next SIMULATE starts without asking.
    T::clear_boxes();
    T::click(handles::simulateButton);
    EXPECT_TRUE(T::boxes().empty());
    EXPECT_EQ(view::statusText, kFinished);
}

TEST_F(Simulation, ResumeAfterOneRecordStartsAtTheFirstRecord) {
    load_steps(10);
    stop_with({platform::IDNO});
    T::click(handles::simulateButton);
    ASSERT_EQ(path::runRecordIndex, 1);
    T::clear_boxes();
    stopBoxes = 0;
    T::queue_answer(platform::IDYES);
    stop_with({platform::IDCANCEL});
    T::click(handles::simulateButton);
    auto boxes = stop_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    // Machine at x = 1 goes back to record 1 (x = 1): its first step is record 2's.
    EXPECT_EQ(destination_of(boxes[0]).rfind("Destination position   --> X : 0.0500", 0), 0u)
        << boxes[0].text;
    EXPECT_EQ(view::statusText, kFinished);
    EXPECT_EQ(path::runRecordIndex, 0);
}

TEST_F(Simulation, SpeedBarSetsTheDelay) {
    EXPECT_EQ(path::simDelay, 5000);  // the thumb shows 40 until it moves
    struct Case { int pos; int delay; int afterStep; };
    const Case cases[] = {{1, 1000, 100}, {2, 2000, 2000}, {40, 40000, 40000}, {80, 80000, 80000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        T::scroll(handles::speedBar, c.pos);
        EXPECT_EQ(path::simDelay, c.delay);
        load_steps(1);
        T::click(handles::simulateButton);
        EXPECT_EQ(path::simDelay, c.afterStep);
    }
}

TEST_F(Simulation, StepDelayIsTiedToTheClock) {
    // 400 steps: 50 us each at the start delay, 0.8 ms at the slowest position.
    struct Case { int pos; long long ms; };
    const Case cases[] = {{0, 20}, {80, 320}, {2, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        if (c.pos) T::scroll(handles::speedBar, c.pos);
        load_steps(1, 400);
        const long long t0 = platform::clock_ms();
        T::click(handles::simulateButton);
        // The last record's Z lift adds no steps here (400 > 5): 400 steps in all.
        const long long took = platform::clock_ms() - t0;
        EXPECT_GE(took, c.ms - 1);
        EXPECT_LE(took, c.ms);
    }
}

TEST_F(Simulation, EventRoundsComeEveryFewMillisecondsWhileTheStepsKeepTheirPace) {
    // One record of `steps` steps along X; a round of event processing that
    // itself costs `costMs` of the clock.
    struct Case { int pos; int steps; long long ms; long long costMs; };
    const Case cases[] = {
        {0, 4000, 200, 0},   // 50 us a step, the start delay
        {0, 4000, 200, 2},
        {80, 400, 320, 2},   // 0.8 ms a step
        {2, 4000, 80, 3},    // 20 us a step
        {1, 4000, 4, 0},     // 1 us a step: a single round at the start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pos " << c.pos << " cost " << c.costMs);
        SetUp();
        stopBoxes = 0;
        if (c.pos) T::scroll(handles::speedBar, c.pos);
        load_steps(1, c.steps);
        view::runEventPump = scripted_pump;
        pumpScript.costMs = c.costMs;
        // What the status strip says in every round of the run.
        std::vector<std::string> statusAtRound;
        int redRounds = 0;
        pumpScript.action = [&](int) {
            statusAtRound.push_back(view::statusText);
            redRounds += view::statusColor == rgb(255, 0, 0) &&
                         platform::get_pixel(handles::statusStrip, 793, 31) == rgb(255, 0, 0);
        };
        const long long t0 = platform::clock_ms();
        T::click(handles::simulateButton);
        const long long t1 = platform::clock_ms();
        EXPECT_EQ(statusAtRound, std::vector<std::string>(statusAtRound.size(), kRunning));
        EXPECT_EQ(redRounds, static_cast<int>(statusAtRound.size()));
        EXPECT_EQ(view::statusText, kFinished);
        EXPECT_EQ(path::markerStepCount, c.steps % 5);

        // The pace of the steps holds, whatever the rounds cost (the last
        // round's cost may come on top).
        EXPECT_GE(t1 - t0, c.ms - 1);
        EXPECT_LE(t1 - t0, c.ms + c.costMs);

        // A round at the start, then one every interval: never sooner, never
        // more than a step of the clock later, up to the end of the run.
        const auto& r = pumpScript.rounds;
        ASSERT_GE(r.size(), 1u);
        EXPECT_EQ(r[0].first, t0);
        for (size_t k = 1; k < r.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_GE(r[k].first - r[k - 1].second, view::kEventIntervalMs);
            EXPECT_LE(r[k].first - r[k - 1].second, view::kEventIntervalMs + 1);
        }
        EXPECT_LE(t1 - r.back().second, view::kEventIntervalMs + 1);
        // So no more rounds than the run's time allows, far fewer than steps.
        EXPECT_LE(r.size(), static_cast<size_t>((t1 - t0) / view::kEventIntervalMs + 1));
        EXPECT_LT(r.size(), static_cast<size_t>(c.steps) / 10);
        TearDown();
    }
}

TEST_F(Simulation, KeyOrHandlerOfAnEventRoundIsSeenAtTheSameStep) {
    // 4000 steps along X at 50 us; the third round (some 20 ms in) brings
    // a key press or runs a handler.
    constexpr int kSteps = 4000;
    struct Case {
        const char* name;
        std::function<void()> action;
        const char* status;
    };
    const Case cases[] = {
        {"End pressed", [] { T::set_key_down(platform::VK_END, true); }, kFinished},
        {"path rebuilt", [] { load_steps(1, kSteps); }, " - IDLE - simulation partialy executed !"},
        {"path cleared", [] { view::clear_drawing_area(); }, " - IDLE - simulation partialy executed !"},
        {"SIMULATE clicked", [] { T::click(handles::simulateButton); }, kFinished},
        {"SPEED moved", [] { T::scroll(handles::speedBar, 80); }, kFinished},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        stopBoxes = 0;
        load_steps(1, kSteps);
        T::queue_answer(platform::IDCANCEL);
        onStop = [](int) { T::set_key_down(platform::VK_END, false); };
        long long xAtRound = -1, tAtRound = -1;
        size_t boxesAtRound = 0;
        view::runEventPump = scripted_pump;
        pumpScript.action = [&](int round) {
            if (round != 3) return;
            c.action();
            xAtRound = settings::machinePosX;
            tAtRound = platform::clock_ms();
            boxesAtRound = T::boxes().size();
        };
        const long long t0 = platform::clock_ms();
        T::click(handles::simulateButton);
        ASSERT_GE(xAtRound, 0);
        EXPECT_EQ(view::statusText, c.status);
        EXPECT_EQ(path::runActive, 0);
        const std::string name = c.name;
        if (name == "End pressed") {
            // The stop dialog came at the step of that round.
            auto boxes = stop_boxes();
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_NE(boxes[0].text.find("Current       position   --> X : " +
                                         platform::fmt("%1.4f", xAtRound * 0.025) + "   Y"),
                      std::string::npos)
                << boxes[0].text;
        } else if (name == "path rebuilt" || name == "path cleared") {
            // Not one step more after the change.
            EXPECT_EQ(settings::machinePosX, xAtRound);
        } else if (name == "SIMULATE clicked") {
            EXPECT_EQ(T::boxes().size(), boxesAtRound);
            EXPECT_TRUE(T::boxes().empty());
        } else {
            // The steps after the round take the new delay of 0.8 ms.
            const long long expect = tAtRound - t0 + (kSteps - xAtRound) * 8 / 10;
            EXPECT_GE(platform::clock_ms() - t0, expect - 1);
            EXPECT_LE(platform::clock_ms() - t0, expect + 1);
        }
        TearDown();
    }
}

TEST_F(Simulation, OneRecordRunsFromWhereTheMachineStands) {
    // Machine at (100, 40, 0) steps; the one record lies at (3, 0, 5): 97
    // steps along X, then the finish.
    model::Entity e{{1, 1, 0.075, 0.0, 0.0, 0, 0}};
    model::drawing = {e};
    path::rebuild_buffer();
    ASSERT_EQ(path::masterRecordCount, 1);
    settings::machinePosX = 100;
    settings::machinePosY = 40;
    T::click(handles::simulateButton);
    EXPECT_EQ(view::statusText, kFinished);
    EXPECT_EQ(path::markerStepCount, 97 % 5);
    EXPECT_EQ(settings::machinePosX, 0);
    EXPECT_EQ(settings::machinePosY, 0);
    EXPECT_EQ(settings::machinePosZ, 5);
    EXPECT_EQ(path::runRecordIndex, 0);
}

TEST_F(Simulation, RecordAtTheMachinePositionIsConsumedWithoutAStep) {
    // Records at x = 0, 1 and 2 steps from a machine at 0: the first makes
    // no step, the second one, the last five (its Z lift dominates).
    model::Entity e;
    for (int k = 0; k < 3; ++k) e.push_back({1, k + 1, 0.025 * k, 0.0, 0.0, 0, 0});
    model::drawing = {e};
    path::rebuild_buffer();
    ASSERT_EQ(path::masterRecordCount, 3);
    std::vector<int> answers(6, platform::IDCANCEL);
    stop_with(answers);
    std::vector<int> recordAtStop;
    onStop = [&](int count) {
        recordAtStop.push_back(path::runRecordIndex);
        if (count >= 6) T::set_key_down(platform::VK_END, false);
    };
    T::click(handles::simulateButton);
    EXPECT_EQ(recordAtStop, (std::vector<int>{2, 3, 3, 3, 3, 3}));
    EXPECT_EQ(view::statusText, kFinished);
}

TEST_F(Simulation, ClosingMoveAfterYesOnlyLiftsZBelowZero) {
    // Record 1 goes to (4, 0, 0); YES at the step given.
    struct Case { long long startZ; std::vector<int> answers; long long endZ; };
    const Case cases[] = {
        {-3, {platform::IDCANCEL, platform::IDYES}, 0},  // Z at -2, lifted 2 steps
        {0, {platform::IDYES}, 0},
        {5, {platform::IDYES}, 4},                       // Z dominant, one step down; stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startZ);
        SetUp();
        stopBoxes = 0;
        load_steps(10, 4);
        settings::machinePosZ = c.startZ;
        stop_with(c.answers);
        T::click(handles::simulateButton);
        EXPECT_EQ(view::statusText, " - IDLE - simulation partialy executed !");
        EXPECT_EQ(settings::machinePosZ, c.endZ);
        EXPECT_EQ(stop_boxes().size(), c.answers.size());
        TearDown();
    }
}

TEST_F(Simulation, OutputButtonsReachTheWriters) {
    // With an empty buffer both writers refuse before any dialog.
    T::click(handles::makeNcButton);
    T::click(handles::writeDxfButton);
    ASSERT_EQ(T::boxes().size(), 2u);
    EXPECT_EQ(T::boxes()[0].text, "Empty buffer, load data first");
    EXPECT_EQ(T::boxes()[1].text, "Empty buffer, load data first");
    EXPECT_TRUE(T::dialogs().empty());
}

// ---------------------------------------------------------- mended faults
TEST_F(Simulation, SimulateIsIgnoredWhileARunIsActive) {
    load_steps(10);
    int nested = -1;
    stop_with({platform::IDCANCEL});
    onStop = [&](int) {
        T::set_key_down(platform::VK_END, false);
        const size_t before = T::boxes().size();
        T::click(handles::simulateButton);
        nested = static_cast<int>(T::boxes().size() - before);
        EXPECT_EQ(path::runActive, 1);
    };
    T::click(handles::simulateButton);
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(stop_boxes().size(), 1u);
    EXPECT_EQ(view::statusText, kFinished);
    EXPECT_EQ(path::runActive, 0);
}

// The run window's close box (the window manager's close request) during a
// run stops it as End and YES do; nothing of the run is left to resume.
TEST_F(Simulation, ClosingTheRunWindowStopsTheRunAsYesDoes) {
    constexpr int kSteps = 4000;
    load_steps(1, kSteps);
    settings::machinePosZ = -3;
    view::runEventPump = scripted_pump;
    long long xAtClose = -1;
    pumpScript.action = [&](int round) {
        if (round != 3) return;
        T::close_request(handles::runWindow);
        xAtClose = settings::machinePosX;
    };
    T::click(handles::simulateButton);
    ASSERT_GT(xAtClose, 0);
    ASSERT_LT(xAtClose, kSteps);
    EXPECT_FALSE(platform::is_visible(handles::runWindow));
    EXPECT_EQ(view::statusText, " - IDLE - simulation partialy executed !");
    EXPECT_EQ(view::statusColor, rgb(235, 185, 200));
    EXPECT_TRUE(stop_boxes().empty());
    EXPECT_EQ(path::runRecordIndex, 0);
    EXPECT_EQ(settings::machinePosX, 0);
    EXPECT_EQ(settings::machinePosZ, 0);  // the closing move lifted Z
    EXPECT_EQ(path::runBrokenOff, 0);
    EXPECT_EQ(path::runActive, 0);
    // The next SIMULATE asks nothing, shows the window again and runs to its end.
    pumpScript = PumpScript{};
    view::runEventPump = platform::do_events;
    T::clear_boxes();
    T::click(handles::simulateButton);
    EXPECT_TRUE(T::boxes().empty());
    EXPECT_TRUE(platform::is_visible(handles::runWindow));
    EXPECT_EQ(view::statusText, kFinished);
}

TEST_F(Simulation, RunStopsAtOnceWhenThePathChangesUnderIt) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"cleared", [] { view::clear_drawing_area(); }},
        {"rebuilt shorter", [] { load_steps(2); }},
        {"rebuilt, same length", [] {
             for (auto& p : model::drawing[0]) p.y += 1.0;
             path::rebuild_buffer();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        load_steps(10);
        stop_with({platform::IDCANCEL});
        long long xAtChange = -1;
        onStop = [&](int) {
            T::set_key_down(platform::VK_END, false);
            c.change();
            xAtChange = settings::machinePosX;
        };
        T::click(handles::simulateButton);  // stop dialog at the first step
        EXPECT_EQ(view::statusText, " - IDLE - simulation partialy executed !");
        EXPECT_EQ(path::runActive, 0);
        // Not one step more after the change.
        EXPECT_EQ(settings::machinePosX, xAtChange);
        EXPECT_EQ(settings::machinePosY, 0);
        TearDown();
    }
}

TEST_F(Simulation, AStopByARebuiltPathLeavesNoRunToResume) {
    load_steps(10);
    stop_with({platform::IDCANCEL});
    onStop = [](int) {
        T::set_key_down(platform::VK_END, false);
        load_steps(40);  // a longer path: the old read position lies inside it
    };
    T::click(handles::simulateButton);
    EXPECT_EQ(view::statusText, " - IDLE - simulation partialy executed !");
    EXPECT_EQ(path::runRecordIndex, 0);
    // The next SIMULATE asks nothing and runs the new path from its start.
    T::clear_boxes();
    T::click(handles::simulateButton);
    for (const auto& b : T::boxes()) EXPECT_NE(b.title, " INFO !") << b.text;
    EXPECT_EQ(view::statusText, kFinished);
}

TEST_F(Simulation, PathChangedWhileTheStopDialogIsOpenEndsTheMoveAtThatStep) {
    // Records 50 steps apart: the change comes in the middle of a move.
    struct Case { int answer; const char* status; };
    const Case cases[] = {
        {platform::IDCANCEL, " - IDLE - simulation partialy executed !"},
        {platform::IDNO, " - IDLE - simulation partialy executed !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        SetUp();
        stopBoxes = 0;
        load_steps(4, 50);
        stop_with({platform::IDCANCEL, platform::IDCANCEL, c.answer});
        onStop = [](int count) {
            if (count < 3) return;
            T::set_key_down(platform::VK_END, false);
            for (auto& p : model::drawing[0]) p.y += 1.0;
            path::rebuild_buffer();
        };
        T::click(handles::simulateButton);
        EXPECT_EQ(settings::machinePosX, 3);
        EXPECT_EQ(view::statusText, c.status);
        EXPECT_EQ(path::runBrokenOff, 0);
        TearDown();
    }
}

TEST_F(Simulation, ClosingTheMainWindowEndsTheRun) {
    load_steps(10);
    platform::open_window(handles::mainWindow, 0);
    ASSERT_TRUE(platform::is_visible(handles::mainWindow));
    stop_with({platform::IDCANCEL});
    long long xAtClose = -1;
    onStop = [&](int) {
        T::set_key_down(platform::VK_END, false);
        platform::close_window(handles::mainWindow);
        xAtClose = settings::machinePosX;
    };
    view::statusText = "";
    T::click(handles::simulateButton);
    EXPECT_EQ(path::runActive, 0);
    EXPECT_EQ(settings::machinePosX, xAtClose);
    EXPECT_NE(view::statusText, kFinished);
}

}  // namespace
