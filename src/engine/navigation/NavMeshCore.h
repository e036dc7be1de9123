#pragma once
// The loaded navigation tile with its query object: the library side of a NavMesh, shared with
// NavCrowd. Internal to engine/navigation; game code uses NavMesh and NavCrowd instead.
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

class dtNavMesh;

class NavMeshCore {
public:
    // Null with a reason in `error` (may be null) when `tile` is not a navigation tile.
    [[nodiscard]] static std::unique_ptr<NavMeshCore> Load(const std::vector<std::uint8_t>& tile,
                                                           std::string* error);
    ~NavMeshCore();
    NavMeshCore(const NavMeshCore&) = delete;
    NavMeshCore& operator=(const NavMeshCore&) = delete;

    // The polygon nearest to `p` within the box `p ± extents` and the closest point on it.
    [[nodiscard]] bool Nearest(glm::vec3 p, glm::vec3 extents, std::uint64_t& outPoly,
                               glm::vec3& outPoint) const;
    // Straight path corners; false when an end is off the mesh or the goal is out of reach
    // (`outCorners` then leads as close as the mesh allows, or is empty).
    [[nodiscard]] bool FindPath(glm::vec3 from, glm::vec3 to, glm::vec3 snapExtents,
                                std::vector<glm::vec3>& outCorners) const;
    [[nodiscard]] int polygonCount() const noexcept;
    [[nodiscard]] dtNavMesh* detourMesh() const noexcept;

private:
    struct Detour;
    explicit NavMeshCore(std::unique_ptr<Detour> detour) noexcept;
    std::unique_ptr<Detour> d_;
};
