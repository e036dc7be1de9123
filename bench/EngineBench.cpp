// Frame cost of the engine core itself: the lifecycle passes over many components.
#include <benchmark/benchmark.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"

namespace {

class Ticker : public Component {
public:
    int ticks = 0;

protected:
    void Update() override { benchmark::DoNotOptimize(++ticks); }
};

// One frame of a scene whose only work is N components with an Update.
void BM_FrameEmptyScene(benchmark::State& state) {
    Scene scene;
    FrameLoop loop(scene);
    for (int i = 0; i < state.range(0); ++i) scene.CreateObject("ticker").AddComponent<Ticker>();
    loop.RunFrame(1.0f / 60);
    for (auto _ : state) loop.RunFrame(1.0f / 60);
}
BENCHMARK(BM_FrameEmptyScene)->Arg(1000);

}  // namespace
