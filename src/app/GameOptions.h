#pragma once
// What the command line asked for, as plain data; CommandLine fills it, GameApp acts on it.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/AdsMode.h"
#include "platform/WallClock.h"

// The window's size in window units (--window WxH).
struct WindowSize {
    int width = 0;   // [Limit: kMin..kMax]
    int height = 0;  // [Limit: kMin..kMax]
    static constexpr int kMin = 64;
    static constexpr int kMax = 8192;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

struct GameOptions {
    bool headless = false;
    std::filesystem::path dataDir;                   // always set after parsing
    std::optional<std::uint32_t> seed;               // absent: the app takes one from the clock
    std::optional<double> seconds;                   // game seconds to run [Limit: > 0]
    std::optional<std::filesystem::path> script;     // an existing, readable file
    std::optional<std::filesystem::path> dumpState;  // written at exit
    std::optional<std::filesystem::path> logFile;
    bool autoplay = false;
    std::optional<std::filesystem::path> screenshot;
    std::optional<WindowSize> window;  // absent: portrait, fitted to the display
    std::optional<AdsMode> ads;
    std::optional<std::filesystem::path> reportDir;
    // The wall clock at the run's start, then moving on with game time (so a fast headless run and
    // a slow windowed one store the same quit times); absent: the machine's clock.
    std::optional<WallClock::TimePoint> clock;
    bool noPacing = false;  // windowed: no frame cap and no vsync, for measuring
};
