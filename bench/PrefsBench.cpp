#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/prefs/Preferences.h"

namespace {

// One durable set into a store on disk, as the game does at every change of progress.
void BM_PrefsSetInt(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
    if (mkdtemp(dir.data()) == nullptr) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    std::string error;
    auto prefs = Preferences::Open(dir, &error);
    if (prefs == nullptr) {
        state.SkipWithError(error.c_str());
        return;
    }
    int value = 0;
    for (auto _ : state) {
        if (!prefs->SetInt("coins", ++value)) {
            state.SkipWithError("SetInt failed");
        }
    }
    prefs.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_PrefsSetInt);

// The frame's retry of a held set while another program keeps the write lock: what one frame
// pays for a save it cannot write (a bounded wait, never the lock's whole length).
void BM_PrefsRetryWhileLocked(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
    if (mkdtemp(dir.data()) == nullptr) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    std::string error;
    auto prefs = Preferences::Open(dir, &error);
    sqlite3* other = nullptr;
    if (prefs == nullptr ||
        sqlite3_open((std::filesystem::path(dir) / "prefs.sqlite3").c_str(), &other) != SQLITE_OK ||
        sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        state.SkipWithError("cannot set up the locked store");
        sqlite3_close(other);
        return;
    }
    (void)prefs->SetInt("coins", 1);  // held: the lock is taken
    for (auto _ : state) {
        if (prefs->RetryPending()) {
            state.SkipWithError("the retry got through a held lock");
            break;
        }
    }
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    prefs.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_PrefsRetryWhileLocked)->Unit(benchmark::kMillisecond);

}  // namespace
