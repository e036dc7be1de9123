// Runs of the real game in a window on a virtual display, checked by their pixels; and how the
// game picks headless when there is no display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameProcess.h"
#include "PngImage.h"
#include "TempFolder.h"
#include "engine/prefs/Preferences.h"
#include "presentation/UiStyle.h"

namespace {

// The splash covers the game for its first seconds: 3 s, then about 90 frames of its bar, each
// at most 0.1 s of game time in a slow window, then its fade.
constexpr const char* kPastTheSplash = "wait 13\n";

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

// Starts a program on a fresh virtual X display of `screen` pixels; empty when xvfb-run is not
// installed.
std::vector<std::string> VirtualDisplay(const std::string& screen = "1280x720") {
    const std::string xvfb = OnPath("xvfb-run");
    if (xvfb.empty()) return {};
    return {xvfb, "-a", "-s", "-screen 0 " + screen + "x24"};
}

PngImage Picture(const TempFolder& dir, const std::string& name) {
    std::string error;
    std::optional<PngImage> image = PngImage::Load(dir.path() / name, &error);
    EXPECT_TRUE(image.has_value()) << error;
    return image.value_or(PngImage{});
}

nlohmann::json State(const TempFolder& dir, const std::string& dump) {
    return nlohmann::json::parse(dir.Read(dump), nullptr, false);
}

// Writes `script` into `file` and plays it in a window on `display`, on a save in "data".
GameResult PlayScript(const TempFolder& dir, const std::string& file, const std::string& script,
                      const std::vector<std::string>& display) {
    dir.Write(file, std::string(kPastTheSplash) + script);
    return GameProcess::Run({"--data-dir", "data", "--seed", "3", "--script", file}, dir.path(), display);
}

glm::vec3 CourierAt(const TempFolder& dir, const std::string& dump) {
    const nlohmann::json state = State(dir, dump);
    const nlohmann::json& at = state.at("player").at("position");
    return {at[0].get<float>(), at[1].get<float>(), at[2].get<float>()};
}

// The game screen's canvas has 1920 reference units of height whatever the window's shape, so
// its widgets are found from the picture's height. Rects here are in those units from the
// top-left corner, where the counters and the carried orders sit.
PixelRect OnScreen(const PngImage& image, float x, float y, float width, float height) {
    const float k = static_cast<float>(image.height()) / 1920.0f;
    return {static_cast<int>(std::floor(x * k)), static_cast<int>(std::floor(y * k)),
            static_cast<int>(std::ceil(width * k)), static_cast<int>(std::ceil(height * k))};
}

// The cash and tip counters side by side: icons, amounts and their cards.
PixelRect Counters(const PngImage& image) {
    return OnScreen(image, UiStyle::kMargin, UiStyle::kMargin, 630.0f, UiStyle::kCounterHeight);
}

// The cash counter's amount, right of its icon.
PixelRect CashAmount(const PngImage& image) {
    return OnScreen(image, UiStyle::kMargin + 90.0f, UiStyle::kMargin, 210.0f, UiStyle::kCounterHeight);
}

// The first entry of the carried-orders list: a light card with the food's icon on the left and
// the count beside it.
constexpr float kListTop = 180.0f;
PixelRect FirstOrder(const PngImage& image) {
    return OnScreen(image, UiStyle::kMargin, kListTop, 220.0f, 110.0f);
}
PixelRect FirstOrderIcon(const PngImage& image) {
    return OnScreen(image, UiStyle::kMargin + 12.0f, kListTop + 12.0f, 86.0f, 86.0f);
}
PixelRect FirstOrderCount(const PngImage& image) {
    return OnScreen(image, UiStyle::kMargin + 104.0f, kListTop + 10.0f, 110.0f, 90.0f);
}

// A customer's order bubble is a near-white card over the street. Found as a window of half its
// size (so a bubble cut by the picture's edge still counts) that is mostly that white in
// `after` and was not in `before` at the same place: white that was already there (awnings,
// road marks) does not count. Sized for the smaller of the two ways a canvas may scale.
constexpr glm::vec4 kBubbleWhite{1.0f, 1.0f, 1.0f, 1.0f};
bool NewBubbleDrawn(const PngImage& before, const PngImage& after) {
    const float k =
        std::min(static_cast<float>(after.width()) / 1080.0f, static_cast<float>(after.height()) / 1920.0f);
    const int w = std::max(4, static_cast<int>(70.0f * k));
    const int h = std::max(4, static_cast<int>(55.0f * k));
    for (int y = 0; y + h <= after.height(); y += h / 4) {
        for (int x = 0; x + w <= after.width(); x += w / 4) {
            const PixelRect window{x, y, w, h};
            if (after.ShareOf(window, kBubbleWhite, 14) >= 0.6 &&
                before.ShareOf(window, kBubbleWhite, 14) <= 0.2)
                return true;
        }
    }
    return false;
}

TEST(WindowedRun, AScriptedWalkShowsInTheWindowsPictures) {
    const std::vector<std::string> display = VirtualDisplay();
    if (display.empty()) GTEST_SKIP() << "xvfb-run is not installed, so the window cannot be tried here";
    TempFolder dir;
    dir.Write("walk.txt", std::string(kPastTheSplash) +
                              "screenshot start.png\ndump start.json\n"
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
    EXPECT_TRUE(start.HoldsText(Counters(start))) << "the counters' amounts are not drawn";
    EXPECT_GT(glm::distance(CourierAt(dir, "start.json"), CourierAt(dir, "walked.json")), 1.0f);
    // The camera follows the courier, so the walk shows in the middle of the picture: the courier
    // turned and in stride, and the streets moved on under it (about an eighth of the pixels
    // there). A stale frame, or one that draws the courier alone, changes far less.
    EXPECT_GT(start.ChangedShare(walked, start.Part(0.2f, 0.3f, 0.6f, 0.4f)), 0.05)
        << "the courier walked, but the picture did not change";
}

TEST(WindowedRun, WithoutPacingTheRunLogsItsMeanFrameTimeAtExit) {
    const std::vector<std::string> display = VirtualDisplay();
    if (display.empty()) GTEST_SKIP() << "xvfb-run is not installed, so the window cannot be tried here";
    TempFolder dir;
    const GameResult run = GameProcess::Run({"--data-dir", "data", "--seed", "3", "--seconds", "2",
                                             "--window", "640x360", "--no-pacing", "--log", "run.log"},
                                            dir.path(), display);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string log = dir.Read("run.log");
    // The window opens before the log file does, so its pacing line is on the console only.
    EXPECT_NE(run.err.find("no pacing: frames are neither capped nor synced to the display"),
              std::string::npos)
        << run.err;
    const std::size_t at = log.find("frame time: ");
    ASSERT_NE(at, std::string::npos) << log;
    const std::string line = log.substr(at, log.find('\n', at) - at);
    EXPECT_NE(line.find(" ms mean over "), std::string::npos) << line;
    EXPECT_EQ(line.find(" over 0 frames"), std::string::npos) << line;
}

TEST(WindowedRun, TheFirstDeliveryShowsTheCarriedOrderTheBubbleAndThePay) {
    const std::vector<std::string> display = VirtualDisplay();
    if (display.empty()) GTEST_SKIP() << "xvfb-run is not installed, so the window cannot be tried here";
    TempFolder dir;
    // In the pickup area before the first load is ready, once it is handed over (the tutorial's
    // customer appears with it), and after walking into that customer.
    const GameResult run =
        PlayScript(dir, "deliver.txt",
                   "goto-object HotDogStand/PickupArea 30\nscreenshot waiting.png\n"
                   "wait 2.5\nscreenshot carrying.png\ndump carrying.json\n"
                   "goto-object HotDogStand/CustomerSpot 30\nwait 2.5\nscreenshot paid.png\ndump paid.json\n",
                   display);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json carrying = State(dir, "carrying.json");
    const nlohmann::json paid = State(dir, "paid.json");
    ASSERT_EQ(carrying.at("carried").size(), 1u) << carrying.dump();
    ASSERT_EQ(carrying.at("customers").size(), 1u) << carrying.dump();
    ASSERT_GT(paid.at("cash").get<int>(), carrying.at("cash").get<int>()) << paid.dump();

    const PngImage waiting = Picture(dir, "waiting.png");
    const PngImage loaded = Picture(dir, "carrying.png");
    const PngImage after = Picture(dir, "paid.png");
    ASSERT_GT(waiting.width(), 0);

    // The load shows as a light card under the counters, with the food's picture and its count.
    EXPECT_LT(waiting.ShareOf(FirstOrder(waiting), UiStyle::kPanelLight), 0.05) << "an entry before any load";
    EXPECT_GT(loaded.ShareOf(FirstOrder(loaded), UiStyle::kPanelLight), 0.4)
        << "no card for the carried load";
    EXPECT_LT(loaded.ShareOf(FirstOrderIcon(loaded), UiStyle::kPanelLight), 0.9) << "the card shows no food";
    EXPECT_GT(loaded.ShareOf(FirstOrderCount(loaded), UiStyle::kTextDark, 24), 0.01)
        << "the card shows no count";

    EXPECT_TRUE(NewBubbleDrawn(waiting, loaded)) << "the customer appeared, but no order bubble was drawn";
    // The counter's amount is drawn anew: "0" became the customer's pay.
    EXPECT_GT(loaded.ChangedShare(after, CashAmount(loaded)), 0.02)
        << "paid, but the cash counter still shows " << carrying.at("cash");
}

// As found: with three orders carried, the auto refill's offer refuses its ad with a toast while
// its panel dims the screen. The refusal's letters are drawn white over the dim, not greyed by it.
TEST(WindowedRun, TheAutoRefillsRefusalIsReadOverItsPanel) {
    const std::vector<std::string> display = VirtualDisplay();
    if (display.empty()) GTEST_SKIP() << "xvfb-run is not installed, so the window cannot be tried here";
    TempFolder dir;
    {
        const std::unique_ptr<Preferences> prefs = Preferences::Open(dir.path() / "data", nullptr);
        ASSERT_NE(prefs, nullptr);
        ASSERT_TRUE(prefs->SetInt("UnlockCityCount", 1));  // the offer buttons are up
        ASSERT_TRUE(prefs->SetInt("ShowCustomerTutorial", 5));
    }
    const GameResult run = PlayScript(dir, "refill.txt",
                                      "goto-object HotDogStand/PickupArea 30\nwait 7\n"
                                      "press AutoRefillAdHomeClick\nwait 0.3\npress AutoRefillAdBtnClick\n"
                                      "wait 0.6\nscreenshot refused.png\ndump refused.json\nquit\n",
                                      display);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json refused = State(dir, "refused.json");
    ASSERT_GE(refused.at("carried").size(), 3u) << refused.dump();
    ASSERT_TRUE(refused.at("ui").at("active").at("autoRefillPanel").get<bool>()) << refused.dump();
    const nlohmann::json& toasts = refused.at("ui").at("toasts");
    ASSERT_FALSE(toasts.empty());
    ASSERT_EQ(toasts.back(), "You can pick max 3 type of food!");

    // The toast rests under the counters, right of the carried orders' column of light cards, its
    // line centred there; the cards stay out of this band.
    const PngImage image = Picture(dir, "refused.png");
    const float k = static_cast<float>(image.height()) / 1920.0f;
    constexpr float kCardsColumn = 240.0f + UiStyle::kSpacing;
    const float middle = 0.5f * static_cast<float>(image.width()) / k + 0.5f * kCardsColumn;
    const PixelRect line =
        OnScreen(image, middle - 250.0f, UiStyle::kMargin + UiStyle::kCounterHeight, 500.0f, 160.0f);
    // About 1 % of the band is the line's white letters; under the dim none is.
    EXPECT_GT(image.ShareOf(line, UiStyle::kText, 24), 0.004) << "the refusal is greyed by the panel's dim";
}

// The courier's shirt, lit or seen through a faded building; neither the restaurants' pinks nor
// the pale buildings come this close to it.
constexpr glm::vec4 kCourierRed{0.92f, 0.26f, 0.2f, 1.0f};
constexpr int kShirtTolerance = 64;

// The camera follows the courier rigidly, so in any window it is drawn at one place: around the
// middle of the picture's width, a little below the middle of its height.
PixelRect AroundTheCourier(const PngImage& image) {
    return image.Part(0.42f, 0.44f, 0.16f, 0.2f);
}

TEST(WindowedRun, TheCourierStaysInSightInEveryPickupAreaOfTheFirstDistrictInAnyWindowShape) {
    const std::vector<std::string> display = VirtualDisplay("1400x1400");
    if (display.empty()) GTEST_SKIP() << "xvfb-run is not installed, so the window cannot be tried here";
    // The second restaurant turns its back to the camera: the courier stands behind it.
    const std::vector<std::string> pickups{"HotDogStand", "IceCreamParlour"};
    std::string script = std::string(kPastTheSplash) + "screenshot start.png\n";
    for (const std::string& name : pickups) {
        script += "goto-object " + name + "/PickupArea 30\nwait 0.5\nscreenshot " + name + ".png\n";
    }
    for (const std::string size : {"364x648", "720x1280", "1280x720"}) {
        TempFolder dir;
        dir.Write("pickups.txt", script + "quit\n");
        const GameResult run = GameProcess::Run(
            {"--data-dir", "data", "--seed", "3", "--window", size, "--script", "pickups.txt"}, dir.path(),
            display);
        ASSERT_EQ(run.status, 0) << size << "\n" << run.err;
        const PngImage start = Picture(dir, "start.png");
        EXPECT_EQ(std::to_string(start.width()) + "x" + std::to_string(start.height()), size) << "--window";
        const double inTheOpen = start.ShareOf(AroundTheCourier(start), kCourierRed, kShirtTolerance);
        ASSERT_GT(inTheOpen, 0.005) << size << ": no courier where the camera frames it at the start";
        for (const std::string& name : pickups) {
            const PngImage shot = Picture(dir, name + ".png");
            EXPECT_GT(shot.ShareOf(AroundTheCourier(shot), kCourierRed, kShirtTolerance), 0.4 * inTheOpen)
                << size << ": the courier is hidden in the pickup area of " << name;
        }
    }
}

// As found in play in the three window shapes: the open settings let the street show through,
// and the city's picture must stay as lit and as full as it was while its framing changes. The
// floors sit a tenth under what a loaded courier at the first pickup area showed before.
TEST(WindowedRun, InEveryWindowShapeTheSettingsAreSolidAndTheStreetStaysLitAndFull) {
    const std::vector<std::string> display = VirtualDisplay("1400x1400");
    if (display.empty()) GTEST_SKIP() << "xvfb-run is not installed, so the window cannot be tried here";
    for (const std::string size : {"720x1280", "1280x720", "360x800"}) {
        SCOPED_TRACE(size);
        TempFolder dir;
        dir.Write("settings.txt",
                  std::string(kPastTheSplash) +
                      "goto-object HotDogStand/PickupArea 30\nwait 2.5\nscreenshot street.png\n"
                      "press SettingButton\nwait 0.5\nscreenshot settings.png\nquit\n");
        const GameResult run = GameProcess::Run(
            {"--data-dir", "data", "--seed", "3", "--window", size, "--script", "settings.txt"}, dir.path(),
            display);
        ASSERT_EQ(run.status, 0) << run.err;
        const PngImage street = Picture(dir, "street.png");
        const PngImage settings = Picture(dir, "settings.png");
        ASSERT_GT(street.width(), 0);
        EXPECT_GT(street.MeanBrightness(street.whole()), 119.0) << "the street is drawn darker";
        EXPECT_GT(street.DistinctColours(street.whole()), 185) << "the street is drawn emptier";
        // The panel's blank left margin, beside its rows: the card's own colour, with nothing of
        // the street mixed in.
        const float k = std::min(static_cast<float>(settings.width()) / 1080.0f,
                                 static_cast<float>(settings.height()) / 1920.0f);
        const float cx = 0.5f * static_cast<float>(settings.width());
        const float cy = 0.5f * static_cast<float>(settings.height());
        const PixelRect margin{static_cast<int>(cx - 440.0f * k), static_cast<int>(cy - 450.0f * k),
                               static_cast<int>(60.0f * k), static_cast<int>(900.0f * k)};
        EXPECT_GT(settings.ShareOf(margin, UiStyle::kCard, 6), 0.95) << "the settings panel is see-through";
    }
}

TEST(WindowedRun, AWindowStaysOpenPastAMinuteUntilItIsClosed) {
    // A small display makes a small window, so a minute of frames costs little.
    const std::vector<std::string> display = VirtualDisplay("320x240");
    if (display.empty()) GTEST_SKIP() << "xvfb-run is not installed, so the window cannot be tried here";
    TempFolder dir;
    GameProcess game = GameProcess::Start({"--data-dir", "data", "--seed", "3"}, dir.path(), display);
    // Wall time, not game time: the window must outlast the minute a headless run stops at.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(65);
    while (std::chrono::steady_clock::now() < until) {
        if (!game.Running()) {
            const GameResult early = game.Wait();
            FAIL() << "the window closed by itself (status " << early.status << ")\n"
                   << early.out << early.err;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    const std::optional<pid_t> pid = game.GamePid();
    ASSERT_TRUE(pid.has_value()) << "the launcher runs, but the game does not";
    ASSERT_EQ(kill(*pid, SIGTERM), 0);  // as a desktop's log-out closes it
    const GameResult run = game.Wait();
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Windowed run"), std::string::npos) << run.out << run.err;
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
        int status;
        std::string message;
    };
    // The option is a bad argument; the script's line is a bad script line.
    const std::vector<Case> cases{
        {{"--headless", "--screenshot", "shot.png"}, 2, "--screenshot: needs the game window"},
        {{"--screenshot", "shot.png"}, 2, "--screenshot: needs the game window"},  // no display here
        {{"--headless", "--script", "shot.txt"}, 3, "shot.txt line 2: 'screenshot' needs the game window"},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        dir.Write("shot.txt", "wait 1\nscreenshot shot.png\n");
        std::vector<std::string> args{"--data-dir", "data", "--dump-state", "end.json"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const GameResult run = GameProcess::Run(args, dir.path());
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "data")) << c.message;
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "shot.png")) << c.message;
    }
}

// A picture, the option's or the script's, never replaces a file of the save, however the path
// reaches it.
TEST(WindowedRun, AScreenshotNeverReplacesAFileOfTheSave) {
    const std::vector<std::string> display = VirtualDisplay("320x240");
    if (display.empty()) GTEST_SKIP() << "xvfb-run is not installed, so the window cannot be tried here";
    TempFolder dir;
    ASSERT_EQ(GameProcess::Run({"--headless", "--data-dir", "data", "--seconds", "0.2"}, dir.path()).status,
              0);
    std::filesystem::create_directory_symlink("data", dir.path() / "alias");
    dir.Write("shot.txt", "wait 0.2\nscreenshot alias/prefs.sqlite3\n");
    const std::string save = dir.Read("data/prefs.sqlite3");
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    const std::vector<Case> cases{
        {{"--script", "shot.txt"}, 3},
        {{"--screenshot", "alias/../data//events.jsonl", "--seconds", "0.5"}, 2},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--data-dir", "data", "--window", "320x240"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const GameResult run = GameProcess::Run(args, dir.path(), display);
        EXPECT_EQ(run.status, c.status) << c.args[1] << "\n" << run.err;
        EXPECT_NE(run.err.find("is a file of the save"), std::string::npos) << c.args[1] << "\n" << run.err;
    }
    EXPECT_TRUE(dir.Read("data/prefs.sqlite3") == save) << "the save was replaced";
}

}  // namespace
