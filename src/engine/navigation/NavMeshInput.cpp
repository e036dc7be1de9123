/*
 * Gives a NavMeshInput a 64-bit content hash and checks that its numbers can be built from. The
 * hash feeds vertices, triangles, obstacles and settings in a fixed order through one running
 * Hasher state. Validation stops at the first broken rule and reports it through `error`. The two
 * do not call each other, so hashing also accepts input that validation would reject.
 */
#include "engine/navigation/NavMeshInput.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "engine/core/BitCast.h"

namespace {

// FNV-1a over a canonical byte stream: each number goes in as its own bytes in little-endian
// order, never as raw struct memory, so padding and the host byte order cannot change a hash.
// Bump the tag whenever the builder changes what it makes from the same numbers: old cache
// files then simply stop matching.
constexpr std::uint64_t kHashTag = 0x6e61766d65736801ULL;  // "navmesh", build format 1

class Hasher {
public:
    // Lowest byte first: 0x01020304 goes in as 04, 03, 02, 01.
    void U32(std::uint32_t v) noexcept {
        for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void U64(std::uint64_t v) noexcept {
        U32(static_cast<std::uint32_t>(v));
        U32(static_cast<std::uint32_t>(v >> 32));
    }
    // -0.0f equals 0.0f but has a different sign bit, so both go in as +0.0f and hash alike.
    void F32(float v) noexcept { U32(BitCast<std::uint32_t>(v == 0.0f ? 0.0f : v)); }
    void Vec(const glm::vec3& v) noexcept {
        F32(v.x);
        F32(v.y);
        F32(v.z);
    }
    // Leaves the running state untouched. Each step can be inverted, so two different states never
    // end in the same result.
    [[nodiscard]] std::uint64_t Finish() const noexcept {
        // A final mix so that inputs differing in one number differ in all bits of the name.
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

private:
    void Byte(std::uint8_t b) noexcept {
        state_ ^= b;
        state_ *= 0x100000001b3ULL;
    }
    std::uint64_t state_ = 0xcbf29ce484222325ULL;
};

// The order of this list is part of the hash. A setting missing here could change without changing
// the cache file name, and a stale mesh would load.
void HashSettings(Hasher& h, const NavBuildSettings& s) noexcept {
    for (float v : {s.cellSize, s.cellHeight, s.agentRadius, s.agentHeight, s.agentMaxClimb,
                    s.agentMaxSlopeDegrees, s.regionMinSize, s.regionMergeSize, s.edgeMaxLength,
                    s.edgeMaxError, s.detailSampleDistance, s.detailSampleMaxError}) {
        h.F32(v);
    }
    h.U32(static_cast<std::uint32_t>(s.vertsPerPoly));
}

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool ValidateSettings(const NavBuildSettings& s, std::string* error) {
    for (float v : {s.cellSize, s.cellHeight, s.agentRadius, s.agentHeight, s.agentMaxClimb,
                    s.agentMaxSlopeDegrees, s.regionMinSize, s.regionMergeSize, s.edgeMaxLength,
                    s.edgeMaxError, s.detailSampleDistance, s.detailSampleMaxError}) {
        // NaN compares false with everything, so `v < 0.0f` alone would let it through.
        if (!std::isfinite(v) || v < 0.0f)
            return Fail(error, "navmesh settings: every value must be finite and >= 0");
    }
    if (s.cellSize <= 0.0f || s.cellHeight <= 0.0f)
        return Fail(error, "navmesh settings: cell size and height must be > 0");
    // With cells 0.25 high the agent must be at least 0.75 tall, which the builder's rounding up
    // turns into 3 cells.
    if (s.agentHeight < 3.0f * s.cellHeight)
        return Fail(error, "navmesh settings: agent height must be at least 3 cell heights");
    // At 90 degrees the builder's cosine threshold falls to about zero and vertical walls would
    // count as walkable.
    if (s.agentMaxSlopeDegrees >= 90.0f)
        return Fail(error, "navmesh settings: max slope must be below 90 degrees");
    if (s.vertsPerPoly < 3 || s.vertsPerPoly > 6)
        return Fail(error, "navmesh settings: verts per poly must be 3..6");
    return true;
}

}  // namespace

std::uint64_t NavMeshContentHash(const NavMeshInput& input) noexcept {
    Hasher h;
    h.U64(kHashTag);
    // Each list is preceded by its length, so values cannot shift from one list into the next and
    // give the same byte stream.
    h.U64(input.groundVertices.size());
    for (const glm::vec3& v : input.groundVertices) h.Vec(v);
    h.U64(input.groundTriangles.size());
    for (int index : input.groundTriangles) h.U32(static_cast<std::uint32_t>(index));
    h.U64(input.obstacles.size());
    for (const NavObstacle& o : input.obstacles) {
        h.Vec(o.center);
        h.Vec(o.halfExtents);
        h.F32(o.yawRadians);
    }
    HashSettings(h, input.settings);
    return h.Finish();
}

bool ValidateNavMeshInput(const NavMeshInput& input, std::string* error) {
    if (input.groundVertices.empty()) return Fail(error, "navmesh input: no ground vertices");
    if (input.groundTriangles.empty()) return Fail(error, "navmesh input: no ground triangles");
    if (input.groundTriangles.size() % 3 != 0)
        return Fail(error, "navmesh input: triangle index count is not a multiple of 3");
    // Signed and wider than int, so a negative index is not converted to a huge unsigned one. The
    // builder indexes vertices without a bounds check and relies on this loop.
    const auto vertexCount = static_cast<long long>(input.groundVertices.size());
    for (int index : input.groundTriangles) {
        if (index < 0 || index >= vertexCount) {
            return Fail(error, "navmesh input: triangle index " + std::to_string(index) + " is outside the " +
                                   std::to_string(vertexCount) + " vertices");
        }
    }
    for (const glm::vec3& v : input.groundVertices) {
        if (!Finite(v)) return Fail(error, "navmesh input: a ground vertex is not finite");
    }
    for (const NavObstacle& o : input.obstacles) {
        if (!Finite(o.center) || !Finite(o.halfExtents) || !std::isfinite(o.yawRadians)) {
            return Fail(error, "navmesh input: an obstacle has a number that is not finite");
        }
        // A negative half height would put the box's bottom corners above its top and invert the
        // height range used to mark its footprint.
        if (o.halfExtents.x <= 0.0f || o.halfExtents.y <= 0.0f || o.halfExtents.z <= 0.0f) {
            return Fail(error, "navmesh input: an obstacle has a half extent <= 0");
        }
    }
    return ValidateSettings(input.settings, error);
}
