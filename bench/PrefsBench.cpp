#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/prefs/Preferences.h"

namespace {

// A fresh folder under the system's temporary folder, removed with what is in it; `dir` is empty
// when it could not be made.
struct ScratchFolder {
    std::string dir = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
    ScratchFolder() {
        if (mkdtemp(dir.data()) == nullptr) dir.clear();
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};

// One durable set into a store on disk, as the game does at every change of progress.
void BM_PrefsSetInt(benchmark::State& state) {
    const ScratchFolder scratch;
    if (scratch.dir.empty()) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    const std::string& dir = scratch.dir;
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
}
BENCHMARK(BM_PrefsSetInt);

// The frame's retry of a held set while another program keeps the write lock: what one frame
// pays for a save it cannot write (a bounded wait, never the lock's whole length).
void BM_PrefsRetryWhileLocked(benchmark::State& state) {
    const ScratchFolder scratch;
    if (scratch.dir.empty()) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    const std::string& dir = scratch.dir;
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
}
BENCHMARK(BM_PrefsRetryWhileLocked)->Unit(benchmark::kMillisecond);

}  // namespace
