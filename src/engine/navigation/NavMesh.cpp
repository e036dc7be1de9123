/*
 * Turns scene geometry into a mesh that answers path and nearest-point queries, either by building
 * a tile or by reading one back from a cache file. Both routes end in NavMeshCore::Load, so a
 * fresh tile goes through the same loading step as a cached one. The input's content hash picks
 * the cache file and stays with the finished mesh. Queries turn away non-finite points here and
 * leave the search itself to the core.
 */
#include "engine/navigation/NavMesh.h"

#include <chrono>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/navigation/NavMeshCore.h"

namespace {

bool Finite(glm::vec3 v) noexcept {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Builds the tile and says how long it took: the figure that decides whether a scene caches.
bool BuildTile(const NavMeshInput& input, std::vector<std::uint8_t>& tile, std::string* error) {
    const auto started = std::chrono::steady_clock::now();
    if (!BuildNavMeshTile(input, tile, error)) return false;
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    // Whole KiB, rounded down: a tile of 2047 bytes is logged as 1 KiB.
    Log::Info("NavMesh: built in " + std::to_string(ms.count()) + " ms (" +
              std::to_string(tile.size() / 1024) + " KiB)");
    return true;
}

}  // namespace

NavMesh::NavMesh(std::unique_ptr<NavMeshCore> core, std::uint64_t contentHash, bool loadedFromCache) noexcept
    : core_(std::move(core)), contentHash_(contentHash), loadedFromCache_(loadedFromCache) {}

// Defined here because deleting the core needs the complete NavMeshCore, which the header only
// forward-declares.
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Build(const NavMeshInput& input, std::string* error) {
    std::vector<std::uint8_t> tile;
    if (!BuildTile(input, tile, error)) return nullptr;
    auto core = NavMeshCore::Load(tile, error);
    if (!core) return nullptr;
    return std::unique_ptr<NavMesh>(new NavMesh(std::move(core), NavMeshContentHash(input), false));
}

std::unique_ptr<NavMesh> NavMesh::BuildCached(const NavMeshInput& input,
                                              const std::filesystem::path& cacheDir, std::string* error) {
    const std::uint64_t hash = NavMeshContentHash(input);
    const std::filesystem::path file = NavMeshCachePath(cacheDir, hash);
    // With an error code `exists` reports a file system error as false instead of throwing, so an
    // unreadable path leads to a build.
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::vector<std::uint8_t> tile;
        // Kept apart from `error`: a rejected cache file is no failure for the caller, so its
        // reason only reaches the log.
        std::string why;
        if (ReadNavMeshCache(file, hash, tile, &why)) {
            if (auto core = NavMeshCore::Load(tile, &why)) {
                Log::Info("NavMesh: loaded " + file.string());
                return std::unique_ptr<NavMesh>(new NavMesh(std::move(core), hash, true));
            }
        }
        Log::Warning("NavMesh: ignoring cache file " + file.string() + ": " + why + "; rebuilding");
    }

    std::vector<std::uint8_t> tile;
    if (!BuildTile(input, tile, error)) return nullptr;
    // Loading comes before writing, so a tile the core refuses is never cached.
    auto core = NavMeshCore::Load(tile, error);
    if (!core) return nullptr;
    std::string why;
    if (!WriteNavMeshCache(file, hash, tile, &why)) Log::Warning("NavMesh: cannot write cache file: " + why);
    return std::unique_ptr<NavMesh>(new NavMesh(std::move(core), hash, false));
}

int NavMesh::polygonCount() const noexcept {
    return core_->polygonCount();
}

bool NavMesh::FindPath(glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& outCorners) const {
    if (!Finite(from) || !Finite(to)) {
        // A reused vector must not keep the corners of an earlier path.
        outCorners.clear();
        Log::Warning("NavMesh::FindPath: an end is not a finite point");
        return false;
    }
    return core_->FindPath(from, to, kPathSnapExtents, outCorners);
}

std::optional<glm::vec3> NavMesh::NearestPoint(glm::vec3 p, glm::vec3 searchExtents) const {
    if (!Finite(p) || !Finite(searchExtents)) {
        Log::Warning("NavMesh::NearestPoint: point or extents not finite");
        return std::nullopt;
    }
    std::uint64_t poly = 0;
    glm::vec3 nearest{};
    // Finding nothing in range is an ordinary answer, so it logs no warning here.
    if (!core_->Nearest(p, searchExtents, poly, nearest)) return std::nullopt;
    return nearest;
}
