#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr int kVolumes = 200;
constexpr int kMovers = 50;
constexpr float kFixedStep = 0.02f;  // seconds, the engine's default fixed step

const glm::quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// A city-sized scene: 200 trigger volumes on a 20 x 10 grid of 5 m cells (boxes and spheres of
// varied size, some on other layers) and 50 couriers (capsules and spheres) running circles
// through them at about 6 m/s.
struct BenchCity {
    PhysicsWorld world;
    std::vector<PhysicsBodyId> movers;
    float time = 0.0f;

    BenchCity() {
        for (int i = 0; i < kVolumes; ++i) {
            PhysicsBodyDef def;
            const float size = 0.6f + 0.2f * static_cast<float>(i % 7);
            def.shape =
                i % 3 == 0 ? PhysicsShape::Sphere(size) : PhysicsShape::Box({size, 1.0f, 0.5f * size});
            def.position = {5.0f * static_cast<float>(i % 20) - 47.5f, 1.0f,
                            5.0f * static_cast<float>(i / 20) - 22.5f};
            def.isTrigger = true;
            def.layer = i % 4;
            def.userData = static_cast<std::uint64_t>(i);
            (void)world.CreateBody(def);
        }
        for (int i = 0; i < kMovers; ++i) {
            PhysicsBodyDef def;
            def.shape = i % 2 == 0 ? PhysicsShape::Capsule(0.4f, 1.8f) : PhysicsShape::Sphere(0.5f);
            def.kinematic = true;
            def.position = Pose(i, 0.0f);
            def.userData = 1000 + static_cast<std::uint64_t>(i);
            movers.push_back(world.CreateBody(def));
        }
        std::vector<TriggerEvent> events;
        world.Step(events);
    }

    [[nodiscard]] static glm::vec3 Pose(int mover, float t) {
        const float radius = 8.0f + static_cast<float>(mover % 5) * 3.0f;
        const float angle = t * 6.0f / radius + static_cast<float>(mover);
        const glm::vec3 centre{static_cast<float>(mover % 10) * 8.0f - 36.0f, 1.0f,
                               static_cast<float>(mover / 10) * 4.0f - 8.0f};
        return centre + glm::vec3(std::cos(angle) * radius, 0.0f, std::sin(angle) * radius);
    }

    void Advance(std::vector<TriggerEvent>& events) {
        time += kFixedStep;
        for (int i = 0; i < kMovers; ++i)
            (void)world.MoveKinematic(movers[static_cast<std::size_t>(i)], Pose(i, time), kIdentity);
        world.Step(events);
    }
};

// One fixed step of the game's physics: 50 requested moves, then the Step with its reports.
void BM_PhysicsStep(benchmark::State& state) {
    BenchCity city;
    std::vector<TriggerEvent> events;
    std::size_t reported = 0;
    for (auto _ : state) {
        events.clear();
        city.Advance(events);
        reported += events.size();
        benchmark::DoNotOptimize(events.data());
    }
    state.counters["events/step"] =
        benchmark::Counter(static_cast<double>(reported), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStep);

// One ray cast across the same city, 50 m long, cycling through rays in many directions.
void BM_Raycast(benchmark::State& state) {
    BenchCity city;
    std::vector<TriggerEvent> events;
    for (int i = 0; i < 10; ++i) city.Advance(events);
    std::vector<glm::vec3> origins, directions;
    for (int i = 0; i < 64; ++i) {
        const float angle = static_cast<float>(i) * 0.7f;
        origins.push_back(BenchCity::Pose(i % kMovers, 0.0f));
        directions.push_back({std::cos(angle), -0.02f, std::sin(angle)});
    }
    std::size_t hits = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto hit = city.world.Raycast(origins[next], directions[next], 50.0f, ~0u);
        hits += hit.has_value() ? 1 : 0;
        benchmark::DoNotOptimize(hit);
        next = (next + 1) % origins.size();
    }
    state.counters["hit rate"] =
        benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Raycast);

}  // namespace
