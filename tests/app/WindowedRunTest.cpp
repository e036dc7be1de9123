// Runs of the real game in a window on a virtual display, checked by their pixels; and how the
// game picks headless when there is no display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "PngImage.h"
#include "TempFolder.h"

namespace {

// The full path of `program` on PATH, or empty.
std::string OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(dir) / program;
        if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

// Starts a program on a fresh virtual X display; empty when xvfb-run is not installed.
std::vector<std::string> VirtualDisplay() {
    const std::string xvfb = OnPath("xvfb-run");
    if (xvfb.empty()) return {};
    return {xvfb, "-a", "-s", "-screen 0 1280x720x24"};
}

PngImage Picture(const TempFolder& dir, const std::string& name) {
    std::string error;
    std::optional<PngImage> image = PngImage::Load(dir.path() / name, &error);
    EXPECT_TRUE(image.has_value()) << error;
    return image.value_or(PngImage{});
}

glm::vec3 CourierAt(const TempFolder& dir, const std::string& dump) {
    const nlohmann::json state = nlohmann::json::parse(dir.Read(dump), nullptr, false);
    const nlohmann::json& at = state.at("player").at("position");
    return {at[0].get<float>(), at[1].get<float>(), at[2].get<float>()};
}

TEST(WindowedRun, AScriptedWalkShowsInTheWindowsPictures) {
    const std::vector<std::string> display = VirtualDisplay();
    if (display.empty()) GTEST_SKIP() << "xvfb-run is not installed, so the window cannot be tried here";
    TempFolder dir;
    dir.Write("walk.txt",
              "wait 0.5\nscreenshot start.png\ndump start.json\n"
              "stick 1 0 2\nscreenshot walked.png\ndump walked.json\n");
    const GameResult run = GameProcess::Run(
        {"--data-dir", "data", "--seed", "3", "--script", "walk.txt", "--screenshot", "exit.png"}, dir.path(),
        display);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_NE(run.out.find("Windowed run"), std::string::npos) << run.out << run.err;

    const PngImage start = Picture(dir, "start.png");
    const PngImage walked = Picture(dir, "walked.png");
    const PngImage exit = Picture(dir, "exit.png");
    ASSERT_GT(start.width(), 0);
    ASSERT_EQ(walked.width(), start.width());
    ASSERT_EQ(exit.height(), start.height());
    ASSERT_LT(start.width(), start.height()) << "the game's screens are portrait";

    EXPECT_GT(start.DistinctColours(start.whole()), 16) << "a drawn city, not a cleared window";
    EXPECT_GT(walked.DistinctColours(walked.whole()), 16);
    EXPECT_GT(glm::distance(CourierAt(dir, "start.json"), CourierAt(dir, "walked.json")), 1.0f);
    // The camera follows the courier, so the walk shows in the middle of the picture: the courier
    // turned and in stride, and the city around it moved on. A stale or undrawn frame shows none.
    EXPECT_GT(start.ChangedShare(walked, start.Part(0.2f, 0.3f, 0.6f, 0.4f)), 0.002)
        << "the courier walked, but the picture did not change";
}

TEST(WindowedRun, WithoutADisplayTheGameSaysSoOnceAndRunsHeadless) {
    TempFolder dir;
    const GameResult run = GameProcess::Run({"--data-dir", "data", "--seconds", "0.5"}, dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string notice = "no display found; running headless (use --headless to silence this)";
    const size_t at = run.err.find(notice);
    ASSERT_NE(at, std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(notice, at + 1), std::string::npos) << "said more than once";
    EXPECT_NE(run.out.find("Headless run: 0.50 s of game time, 30 frames"), std::string::npos) << run.out;

    const GameResult quiet =
        GameProcess::Run({"--headless", "--data-dir", "data", "--seconds", "0.5"}, dir.path());
    EXPECT_EQ(quiet.err.find(notice), std::string::npos) << "--headless silences it";
}

TEST(WindowedRun, AScreenshotWithoutAWindowIsRefusedBeforeAnythingRuns) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases{
        {{"--headless", "--screenshot", "shot.png"}, "--screenshot: needs the game window"},
        {{"--screenshot", "shot.png"}, "--screenshot: needs the game window"},  // no display here
        {{"--headless", "--script", "shot.txt"}, "shot.txt line 2: 'screenshot' is not available"},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        dir.Write("shot.txt", "wait 1\nscreenshot shot.png\n");
        std::vector<std::string> args{"--data-dir", "data", "--dump-state", "end.json"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const GameResult run = GameProcess::Run(args, dir.path());
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "data")) << c.message;
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "shot.png")) << c.message;
    }
}

}  // namespace
