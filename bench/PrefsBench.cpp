#include <benchmark/benchmark.h>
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

}  // namespace
