/*
 * Loads one packed tile into a Detour mesh and answers nearest-point and path queries on it. Load
 * copies the bytes into memory the library can own, then sets up the query object on that mesh.
 * FindPath snaps both ends with Nearest, searches for a corridor of polygons, and pulls a straight
 * line of corners through it. Its scratch buffers belong to the loaded object, so although
 * FindPath is const, calls on one object must not overlap.
 */
#include "engine/navigation/NavMeshCore.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourStatus.h>

#include <cstring>
#include <type_traits>

// Polygon references leave this class as 64-bit integers and are cast back for the library; this
// guarantees that the round trip loses nothing.
static_assert(std::is_unsigned_v<dtPolyRef> && sizeof(dtPolyRef) <= sizeof(std::uint64_t));

namespace {

// A path across the city crosses a few hundred polygons; the search may visit some thousands.
constexpr int kMaxPathPolys = 4096;
constexpr int kMaxCorners = 1024;
constexpr int kMaxSearchNodes = 8192;

// The library reads points as three floats; copying keeps glm's layout out of the question.
struct Point3 {
    float v[3];
    explicit Point3(glm::vec3 p) noexcept : v{p.x, p.y, p.z} {}
    [[nodiscard]] glm::vec3 vec() const noexcept { return {v[0], v[1], v[2]}; }
};

}  // namespace

// Owns the library objects, which start as null so that Load can give up at any step and leave the
// cleanup to the destructor.
struct NavMeshCore::Detour {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    int polygonCount = 0;
    // Scratch for path queries, kept so that a query allocates nothing.
    std::vector<dtPolyRef> polys = std::vector<dtPolyRef>(kMaxPathPolys);
    std::vector<float> corners = std::vector<float>(3 * kMaxCorners);

    Detour() = default;
    Detour(const Detour&) = delete;
    Detour& operator=(const Detour&) = delete;
    ~Detour() {
        // The query keeps a pointer to the mesh, so it goes first. Both free functions accept
        // null, which a partly finished Load relies on.
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
};

NavMeshCore::NavMeshCore(std::unique_ptr<Detour> detour) noexcept : d_(std::move(detour)) {}

// Defined here because the unique_ptr needs the complete Detour type to destroy it, and the header
// only declares that type.
NavMeshCore::~NavMeshCore() = default;

std::unique_ptr<NavMeshCore> NavMeshCore::Load(const std::vector<std::uint8_t>& tile, std::string* error) {
    auto fail = [error](const char* message) {
        if (error) *error = message;
        return nullptr;
    };
    if (tile.size() < sizeof(dtMeshHeader)) return fail("navigation tile is too short");
    auto d = std::make_unique<Detour>();
    d->mesh = dtAllocNavMesh();
    d->query = dtAllocNavMeshQuery();
    // The buffer has to come from dtAlloc, since the mesh later releases it with dtFree; the
    // caller's vector is only copied from.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
    if (d->mesh == nullptr || d->query == nullptr || data == nullptr) {
        dtFree(data);
        return fail("out of memory for the navigation tile");
    }
    std::memcpy(data, tile.data(), tile.size());
    // With DT_TILE_FREE_DATA the mesh owns `data` once it is added; a failed add leaves it ours.
    if (dtStatusFailed(d->mesh->init(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
        dtFree(data);
        return fail("navigation tile is not valid for this build of the library");
    }
    if (dtStatusFailed(d->query->init(d->mesh, kMaxSearchNodes)))
        return fail("cannot set up navigation queries");
    // The cast selects the const overload of getTile, the one that is public. A mesh initialised
    // from a single tile keeps it at index 0.
    const dtMeshTile* loaded = static_cast<const dtNavMesh*>(d->mesh)->getTile(0);
    d->polygonCount = loaded != nullptr && loaded->header != nullptr ? loaded->header->polyCount : 0;
    return std::unique_ptr<NavMeshCore>(new NavMeshCore(std::move(d)));
}

int NavMeshCore::polygonCount() const noexcept {
    return d_->polygonCount;
}

dtNavMesh* NavMeshCore::detourMesh() const noexcept {
    return d_->mesh;
}

bool NavMeshCore::Nearest(glm::vec3 p, glm::vec3 extents, std::uint64_t& outPoly, glm::vec3& outPoint) const {
    dtPolyRef ref = 0;
    const Point3 center(p);
    const Point3 half(extents);
    Point3 nearest(p);
    const dtStatus status = d_->query->findNearestPoly(center.v, half.v, &d_->filter, &ref, nearest.v);
    // The library also reports success when the box holds no polygon and then leaves the reference
    // at 0, so both tests are needed. The outputs stay untouched on failure.
    if (dtStatusFailed(status) || ref == 0) return false;
    outPoly = ref;
    outPoint = nearest.vec();
    return true;
}

bool NavMeshCore::FindPath(glm::vec3 from, glm::vec3 to, glm::vec3 snapExtents,
                           std::vector<glm::vec3>& outCorners) const {
    outCorners.clear();
    std::uint64_t startRef = 0;
    std::uint64_t endRef = 0;
    glm::vec3 snappedStart{};
    glm::vec3 snappedEnd{};
    if (!Nearest(from, snapExtents, startRef, snappedStart) ||
        !Nearest(to, snapExtents, endRef, snappedEnd)) {
        return false;
    }
    const Point3 start(snappedStart);
    Point3 end(snappedEnd);

    int polyCount = 0;
    const dtStatus found =
        d_->query->findPath(static_cast<dtPolyRef>(startRef), static_cast<dtPolyRef>(endRef), start.v, end.v,
                            &d_->filter, d_->polys.data(), &polyCount, kMaxPathPolys);
    if (dtStatusFailed(found) || polyCount == 0) return false;
    // An unreachable goal is not an error to findPath: it returns the corridor that gets closest.
    // Only the last polygon tells the cases apart. With both ends in one polygon the corridor has
    // a single entry, which is the goal, so the path counts as complete.
    const bool complete = d_->polys[static_cast<std::size_t>(polyCount - 1)] == endRef;
    if (!complete) {
        // The goal is out of reach: lead to the closest point of the last polygon reached.
        Point3 closest(snappedEnd);
        if (dtStatusFailed(d_->query->closestPointOnPoly(d_->polys[static_cast<std::size_t>(polyCount - 1)],
                                                         end.v, closest.v, nullptr))) {
            return false;
        }
        // The end point has to lie in the corridor's last polygon, so for a partial path it moves
        // there before the corners are computed.
        end = closest;
    }

    int cornerCount = 0;
    const dtStatus straight =
        d_->query->findStraightPath(start.v, end.v, d_->polys.data(), polyCount, d_->corners.data(), nullptr,
                                    nullptr, &cornerCount, kMaxCorners);
    if (dtStatusFailed(straight)) return false;
    outCorners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) {
        // Corners are packed as three floats each, so corner 2 starts at index 6.
        const float* c = &d_->corners[static_cast<std::size_t>(3 * i)];
        outCorners.emplace_back(c[0], c[1], c[2]);
    }
    // A path with more than 1024 corners is cut off at the buffer's end. The caller still receives
    // those first corners, but the result is false because they stop short of the goal.
    return complete && !dtStatusDetail(straight, DT_BUFFER_TOO_SMALL);
}
