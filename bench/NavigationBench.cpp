// Navigation costs at city size: the mesh build (decides whether a scene caches it), one path
// query across the city, and one crowd update of walking agents.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "engine/core/Log.h"
#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavMesh.h"

namespace {

constexpr float kHalfCity = 100.0f;

// Ground of 200 x 200 m in 10 m quads, with 60 buildings on a grid of blocks: an 8 x 8 grid
// with the four central blocks left open as a square. Sizes and a few turns vary by block.
NavMeshInput CityInput() {
    NavMeshInput input;
    constexpr int kQuads = 20;
    constexpr float kQuad = 2.0f * kHalfCity / kQuads;
    for (int z = 0; z <= kQuads; ++z) {
        for (int x = 0; x <= kQuads; ++x)
            input.groundVertices.emplace_back(-kHalfCity + x * kQuad, 0.0f, -kHalfCity + z * kQuad);
    }
    for (int z = 0; z < kQuads; ++z) {
        for (int x = 0; x < kQuads; ++x) {
            const int a = z * (kQuads + 1) + x;
            for (int corner : {a, a + kQuads + 1, a + 1, a + 1, a + kQuads + 1, a + kQuads + 2}) {
                input.groundTriangles.push_back(corner);
            }
        }
    }
    constexpr float kPitch = 22.0f;
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
            if ((row == 3 || row == 4) && (col == 3 || col == 4)) continue;
            const int k = row * 8 + col;
            const float half = 5.0f + static_cast<float>(k % 4);
            const float height = 6.0f + static_cast<float>((k * 7) % 20);
            const glm::vec3 center(-77.0f + col * kPitch, height * 0.5f, -77.0f + row * kPitch);
            input.obstacles.push_back(
                {center, {half, height * 0.5f, half - static_cast<float>(k % 3)}, k % 5 == 0 ? 0.3f : 0.0f});
        }
    }
    return input;
}

// Quiets the build's information lines while a benchmark runs.
class QuietLog {
public:
    QuietLog() { Log::SetConsoleLevel(LogLevel::Warning); }
    ~QuietLog() { Log::SetConsoleLevel(LogLevel::Info); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
};

std::unique_ptr<NavMesh> CityMesh() {
    QuietLog quiet;
    std::string error;
    return NavMesh::Build(CityInput(), &error);
}

// A fixed sequence of street points, the same on every run.
class StreetPoints {
public:
    explicit StreetPoints(const NavMesh& mesh) : mesh_(mesh) {}
    glm::vec3 Next() {
        for (;;) {
            const glm::vec3 p(Coordinate(), 0.0f, Coordinate());
            if (auto onMesh = mesh_.NearestPoint(p, {12.0f, 4.0f, 12.0f})) return *onMesh;
        }
    }

private:
    float Coordinate() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return -kHalfCity + 2.0f * kHalfCity * static_cast<float>(state_ >> 40) / static_cast<float>(1 << 24);
    }
    const NavMesh& mesh_;
    std::uint64_t state_ = 12345;
};

void BM_NavMeshBuild(benchmark::State& state) {
    const NavMeshInput input = CityInput();
    QuietLog quiet;
    int polygons = 0;
    for (auto _ : state) {
        std::string error;
        auto mesh = NavMesh::Build(input, &error);
        if (!mesh) {
            state.SkipWithError(error.c_str());
            return;
        }
        polygons = mesh->polygonCount();
        benchmark::DoNotOptimize(mesh.get());
    }
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_NavMeshBuild)->Unit(benchmark::kMillisecond);

void BM_PathQuery(benchmark::State& state) {
    const auto mesh = CityMesh();
    if (!mesh) {
        state.SkipWithError("city mesh did not build");
        return;
    }
    const glm::vec3 from(-95.0f, 0.0f, -95.0f);
    const glm::vec3 to(95.0f, 0.0f, 95.0f);
    std::vector<glm::vec3> corners;
    for (auto _ : state) {
        if (!mesh->FindPath(from, to, corners)) {
            state.SkipWithError("no path across the city");
            return;
        }
        benchmark::DoNotOptimize(corners.data());
    }
    state.counters["corners"] = static_cast<double>(corners.size());
}
BENCHMARK(BM_PathQuery)->Unit(benchmark::kMicrosecond);

// One frame of N agents walking to street points; an agent that arrives gets the next point,
// as the game's walkers do, so the crowd keeps walking however long the benchmark runs.
void BM_CrowdUpdate(benchmark::State& state) {
    const auto mesh = CityMesh();
    if (!mesh) {
        state.SkipWithError("city mesh did not build");
        return;
    }
    const int agents = static_cast<int>(state.range(0));
    auto crowd = NavCrowd::Create(*mesh, NavCrowdSettings{agents, 1.0f, {4.0f, 4.0f, 4.0f}});
    StreetPoints points(*mesh);
    std::vector<NavAgentId> ids;
    for (int i = 0; i < agents; ++i) {
        ids.push_back(crowd->AddAgent(points.Next(), {}));
        if (!crowd->SetDestination(ids.back(), points.Next())) state.SkipWithError("agent cannot walk");
    }
    // Settle paths and spread the crowd out before measuring.
    for (int frame = 0; frame < 120; ++frame) crowd->Update(1.0f / 60.0f);
    for (auto _ : state) {
        crowd->Update(1.0f / 60.0f);
        for (const NavAgentId id : ids) {
            if (crowd->hasArrived(id)) benchmark::DoNotOptimize(crowd->SetDestination(id, points.Next()));
        }
    }
    state.counters["per_agent"] =
        benchmark::Counter(static_cast<double>(agents),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CrowdUpdate)->Arg(32)->Arg(128)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
