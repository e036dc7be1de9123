#pragma once
// The walkable area of a scene, built from ground triangles minus box obstacles, with path and
// nearest-point queries. Built once at scene load (optionally through a file cache keyed by
// the input's content hash); NavCrowd agents walk on it. Queries are not thread-safe.
#include <cstdint>
#include <filesystem>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/navigation/NavMeshInput.h"

class NavMeshCore;

class NavMesh {
public:
    // Path ends are snapped to the mesh within this box around them (metres, half sizes).
    static constexpr glm::vec3 kPathSnapExtents{2.0f, 4.0f, 2.0f};

    // Null with a reason in `error` (may be null) on bad input or a failed build.
    [[nodiscard]] static std::unique_ptr<NavMesh> Build(const NavMeshInput& input, std::string* error);
    // As Build, but loads `cacheDir/navmesh-<hash>.bin` when it holds this input's mesh, and
    // otherwise builds and writes that file. A damaged file is rebuilt with a warning; a file
    // that cannot be written costs a warning, never the mesh.
    [[nodiscard]] static std::unique_ptr<NavMesh> BuildCached(const NavMeshInput& input,
                                                              const std::filesystem::path& cacheDir,
                                                              std::string* error);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Straight-path corners from the snapped start to the snapped goal, into `outCorners`.
    // False when an end is off the mesh (empty result) or the goal is out of reach (the
    // corners then lead to the reachable point closest to it).
    [[nodiscard]] bool FindPath(glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& outCorners) const;
    // The mesh point nearest to `p` within `p ± searchExtents` (metres), or none.
    [[nodiscard]] std::optional<glm::vec3> NearestPoint(glm::vec3 p, glm::vec3 searchExtents) const;

    [[nodiscard]] std::uint64_t contentHash() const noexcept { return contentHash_; }
    [[nodiscard]] bool loadedFromCache() const noexcept { return loadedFromCache_; }
    [[nodiscard]] int polygonCount() const noexcept;
    // The library side, for NavCrowd in this folder.
    [[nodiscard]] const NavMeshCore& core() const noexcept { return *core_; }

private:
    NavMesh(std::unique_ptr<NavMeshCore> core, std::uint64_t contentHash, bool loadedFromCache) noexcept;

    std::unique_ptr<NavMeshCore> core_;
    std::uint64_t contentHash_ = 0;
    bool loadedFromCache_ = false;
};
