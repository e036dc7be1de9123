#include <benchmark/benchmark.h>

#include "render/IconAtlas.h"

namespace {

// Baking every icon at every size, as the UI pass does once when the game starts.
void BM_IconAtlasBake(benchmark::State& state) {
    for (auto _ : state) {
        IconAtlas atlas;
        atlas.Bake(2048);
        benchmark::DoNotOptimize(atlas.pixels().data());
        state.counters["rows"] = static_cast<double>(atlas.size().y);
    }
}
BENCHMARK(BM_IconAtlasBake)->Unit(benchmark::kMillisecond);

}  // namespace
