#include "engine/navigation/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

// The pipeline is the usual single-tile one: rasterise, filter, compact, erode, partition into
// regions, trace contours, make polygons and a height detail mesh, then pack a tile.
//
// Obstacles are cut twice on purpose. Rasterising each box as solid, unwalkable geometry makes
// the voxel field see it as a real volume (its top is not walkable, the ground under it loses
// its headroom, and a box raised higher than an agent leaves the ground under it walkable).
// A box lower than the climb height would still merge into the ground and be walked over, so
// its footprint is also marked unwalkable in the compact field. Both happen before erosion,
// which then pulls the walkable edge back from every box by the agent radius.

namespace {

// Keeps the last error line of the build so that a failure can say why.
class BuildContext final : public rcContext {
public:
    BuildContext() : rcContext(true) { enableTimer(false); }
    std::string lastError;

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR && msg != nullptr && len > 0)
            lastError.assign(msg, static_cast<std::size_t>(len));
    }
};

// A grid side beyond this does not fit the 16-bit vertex coordinates of one tile with margin.
constexpr int kMaxGridSide = 10000;
constexpr unsigned short kWalkableFlag = 1;

struct HeightfieldFree {
    void operator()(rcHeightfield* p) const noexcept { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const noexcept { rcFreeCompactHeightfield(p); }
};
struct ContourFree {
    void operator()(rcContourSet* p) const noexcept { rcFreeContourSet(p); }
};
struct PolyMeshFree {
    void operator()(rcPolyMesh* p) const noexcept { rcFreePolyMesh(p); }
};
struct DetailFree {
    void operator()(rcPolyMeshDetail* p) const noexcept { rcFreePolyMeshDetail(p); }
};

bool Fail(std::string* error, const BuildContext& ctx, const std::string& step) {
    if (error) *error = "navmesh build: " + step + (ctx.lastError.empty() ? "" : " (" + ctx.lastError + ")");
    return false;
}

rcConfig MakeConfig(const NavBuildSettings& s) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlopeDegrees;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / s.cellSize);
    cfg.maxSimplificationError = s.edgeMaxError;
    cfg.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
    cfg.mergeRegionArea = static_cast<int>(s.regionMergeSize * s.regionMergeSize);
    cfg.maxVertsPerPoly = s.vertsPerPoly;
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.0f : s.cellSize * s.detailSampleDistance;
    cfg.detailSampleMaxError = s.cellHeight * s.detailSampleMaxError;
    return cfg;
}

// Vertices as the flat x, y, z floats the voxel build reads.
std::vector<float> Flatten(const std::vector<glm::vec3>& vertices) {
    std::vector<float> flat;
    flat.reserve(vertices.size() * 3);
    for (const glm::vec3& v : vertices) flat.insert(flat.end(), {v.x, v.y, v.z});
    return flat;
}

// The eight corners of a box as flat floats, bottom four first, turned by its yaw about +y.
std::array<float, 24> BoxCorners(const NavObstacle& o) {
    const float c = std::cos(o.yawRadians);
    const float s = std::sin(o.yawRadians);
    std::array<float, 24> corners{};
    constexpr std::array<std::array<float, 2>, 4> kFootprint{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    for (int level = 0; level < 2; ++level) {
        for (int i = 0; i < 4; ++i) {
            const float x = kFootprint[i][0] * o.halfExtents.x;
            const float z = kFootprint[i][1] * o.halfExtents.z;
            const float y = (level == 0 ? -1.0f : 1.0f) * o.halfExtents.y;
            const glm::vec3 p = o.center + glm::vec3(x * c + z * s, y, -x * s + z * c);
            const auto at = static_cast<std::size_t>(3 * (level * 4 + i));
            corners[at] = p.x;
            corners[at + 1] = p.y;
            corners[at + 2] = p.z;
        }
    }
    return corners;
}

// Box bounds and ground bounds together: the field must be tall enough to hold every box top,
// or a box would be clipped to the ground and lose its volume.
//
// Voxel tops round up to whole cell heights above the field's floor, which would lift the mesh
// up to one cell height above the ground. Starting the field just under one cell below the
// lowest ground puts the top of that ground's voxels back on it (within 1% of a cell), so on
// flat ground agents stand on the ground rather than above it.
void FieldBounds(const NavMeshInput& input, const std::vector<float>& ground, float* bmin, float* bmax) {
    rcCalcBounds(ground.data(), static_cast<int>(input.groundVertices.size()), bmin, bmax);
    bmin[1] -= 0.99f * input.settings.cellHeight;
    for (const NavObstacle& o : input.obstacles) {
        bmax[1] = std::max(bmax[1], o.center.y + o.halfExtents.y);
    }
    bmax[1] += input.settings.agentHeight;
}

// Ground is walkable by declaration, whichever way its triangles wind; only slope rules it out.
std::vector<unsigned char> GroundAreas(const NavMeshInput& input) {
    const float minUp = std::cos(input.settings.agentMaxSlopeDegrees * 3.14159265f / 180.0f);
    const auto& v = input.groundVertices;
    const auto& t = input.groundTriangles;
    std::vector<unsigned char> areas(t.size() / 3, RC_NULL_AREA);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const glm::vec3 a = v[static_cast<std::size_t>(t[3 * i])];
        const glm::vec3 e0 = v[static_cast<std::size_t>(t[3 * i + 1])] - a;
        const glm::vec3 e1 = v[static_cast<std::size_t>(t[3 * i + 2])] - a;
        const glm::vec3 n(e0.y * e1.z - e0.z * e1.y, e0.z * e1.x - e0.x * e1.z, e0.x * e1.y - e0.y * e1.x);
        const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        if (length > 0.0f && std::abs(n.y) / length >= minUp) areas[i] = RC_WALKABLE_AREA;
    }
    return areas;
}

bool RasteriseObstacles(BuildContext& ctx, const NavMeshInput& input, rcHeightfield& solid, int climb) {
    static constexpr std::array<int, 36> kBoxTris{0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 0, 4, 5, 0, 5, 1,
                                                  1, 5, 6, 1, 6, 2, 2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0};
    static constexpr std::array<unsigned char, 12> kNullAreas{};
    for (const NavObstacle& o : input.obstacles) {
        const std::array<float, 24> corners = BoxCorners(o);
        if (!rcRasterizeTriangles(&ctx, corners.data(), 8, kBoxTris.data(), kNullAreas.data(), 12, solid,
                                  climb)) {
            return false;
        }
    }
    return true;
}

void MarkObstacleFootprints(BuildContext& ctx, const NavMeshInput& input, rcCompactHeightfield& chf) {
    const float climb = input.settings.agentMaxClimb;
    for (const NavObstacle& o : input.obstacles) {
        const std::array<float, 24> corners = BoxCorners(o);
        rcMarkConvexPolyArea(&ctx, corners.data(), 4, o.center.y - o.halfExtents.y - climb,
                             o.center.y + o.halfExtents.y + climb, RC_NULL_AREA, chf);
    }
}

// Voxelises ground and boxes and returns the walkable, eroded compact field.
std::unique_ptr<rcCompactHeightfield, CompactFree> BuildCompactField(BuildContext& ctx,
                                                                     const NavMeshInput& input,
                                                                     const std::vector<float>& ground,
                                                                     const rcConfig& cfg,
                                                                     std::string* error) {
    std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        Fail(error, ctx, "cannot allocate the voxel field");
        return nullptr;
    }
    const std::vector<unsigned char> areas = GroundAreas(input);
    if (!rcRasterizeTriangles(&ctx, ground.data(), static_cast<int>(input.groundVertices.size()),
                              input.groundTriangles.data(), areas.data(), static_cast<int>(areas.size()),
                              *solid, cfg.walkableClimb) ||
        !RasteriseObstacles(ctx, input, *solid, cfg.walkableClimb)) {
        Fail(error, ctx, "cannot rasterise the input");
        return nullptr;
    }
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        Fail(error, ctx, "cannot build the compact field");
        return nullptr;
    }
    solid.reset();
    MarkObstacleFootprints(ctx, input, *chf);
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) {
        Fail(error, ctx, "cannot erode the walkable area");
        return nullptr;
    }
    return chf;
}

bool PackTile(const rcConfig& cfg, const NavBuildSettings& s, rcPolyMesh& pmesh,
              const rcPolyMeshDetail& dmesh, std::vector<std::uint8_t>& outTile, std::string* error) {
    for (int i = 0; i < pmesh.npolys; ++i)
        pmesh.flags[i] = pmesh.areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    dtNavMeshCreateParams params{};
    params.verts = pmesh.verts;
    params.vertCount = pmesh.nverts;
    params.polys = pmesh.polys;
    params.polyAreas = pmesh.areas;
    params.polyFlags = pmesh.flags;
    params.polyCount = pmesh.npolys;
    params.nvp = pmesh.nvp;
    params.detailMeshes = dmesh.meshes;
    params.detailVerts = dmesh.verts;
    params.detailVertsCount = dmesh.nverts;
    params.detailTris = dmesh.tris;
    params.detailTriCount = dmesh.ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, pmesh.bmin);
    rcVcopy(params.bmax, pmesh.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size) || data == nullptr || size <= 0) {
        if (error) *error = "navmesh build: cannot pack the navigation tile";
        return false;
    }
    outTile.assign(data, data + size);
    dtFree(data);
    return true;
}

}  // namespace

bool BuildNavMeshTile(const NavMeshInput& input, std::vector<std::uint8_t>& outTile, std::string* error) {
    outTile.clear();
    if (!ValidateNavMeshInput(input, error)) return false;
    BuildContext ctx;
    rcConfig cfg = MakeConfig(input.settings);
    const std::vector<float> ground = Flatten(input.groundVertices);
    FieldBounds(input, ground, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    if (cfg.width < 1 || cfg.height < 1 || cfg.width > kMaxGridSide || cfg.height > kMaxGridSide) {
        if (error) {
            *error = "navmesh build: ground spans " + std::to_string(cfg.width) + " x " +
                     std::to_string(cfg.height) + " cells; one tile holds 1.." +
                     std::to_string(kMaxGridSide) + " a side (change the cell size)";
        }
        return false;
    }

    auto chf = BuildCompactField(ctx, input, ground, cfg, error);
    if (!chf) return false;
    if (!rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        return Fail(error, ctx, "cannot partition the walkable area");
    }
    std::unique_ptr<rcContourSet, ContourFree> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
        return Fail(error, ctx, "cannot trace contours");
    }
    std::unique_ptr<rcPolyMesh, PolyMeshFree> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
        return Fail(error, ctx, "cannot build polygons");
    }
    if (pmesh->npolys == 0) {
        if (error) *error = "navmesh build: no walkable area is left";
        return false;
    }
    std::unique_ptr<rcPolyMeshDetail, DetailFree> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        return Fail(error, ctx, "cannot build the height detail");
    }
    return PackTile(cfg, input.settings, *pmesh, *dmesh, outTile, error);
}
