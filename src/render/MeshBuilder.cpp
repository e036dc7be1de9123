/*
 * Turns simple solids into flat-shaded triangles that face outward. The solids work out their
 * corners in local space and hand them to Face with a point inside the solid; Face applies the
 * placement, settles the winding and passes the result to Emit, which appends to mesh_. Colour,
 * slot and placement stick until they are set again, so they have to be set before the solids they
 * concern. Finish comes last: it needs all the vertices to average the hull normals, and it moves
 * the mesh out of the builder.
 */
#include "render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <map>
#include <tuple>

namespace {

glm::vec3 FaceNormal(const std::vector<glm::vec3>& c) noexcept {
    // Newell's method: robust for any planar polygon, whatever its first corners.
    glm::vec3 n(0.0f);
    // The sum is twice the polygon's area long and points to the side from which the corners run
    // counter-clockwise. The unit square (0,0), (1,0), (1,1), (0,1) at z = 0 sums to (0, 0, 2), so
    // its normal is +z.
    for (std::size_t i = 0; i < c.size(); ++i) {
        const glm::vec3& a = c[i];
        const glm::vec3& b = c[(i + 1) % c.size()];
        n += glm::vec3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
    }
    const float len = glm::length(n);
    // A face with next to no area has no direction to normalise; straight up stands in, so that no
    // division by zero puts NaN into the mesh.
    return len > 1e-12f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
}

glm::vec3 Centroid(const std::vector<glm::vec3>& c) noexcept {
    glm::vec3 sum(0.0f);
    for (const glm::vec3& p : c) sum += p;
    return sum / static_cast<float>(c.size());
}

// Two unit vectors perpendicular to `axis` and to each other.
void Basis(const glm::vec3& axis, glm::vec3& u, glm::vec3& v) noexcept {
    // A helper parallel to the axis would make the cross product zero and the normalised result
    // NaN, so a near-vertical axis such as (0, 1, 0) takes x instead of y.
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    u = glm::normalize(glm::cross(axis, helper));
    v = glm::cross(axis, u);
}

}  // namespace

MeshBuilder& MeshBuilder::Paint(const glm::vec3& color, MeshSlot slot) noexcept {
    color_ = color;
    slot_ = slot;
    return *this;
}

MeshBuilder& MeshBuilder::Place(const glm::mat4& placement) noexcept {
    placement_ = placement;
    return *this;
}

glm::vec3 MeshBuilder::At(const glm::vec3& p) const noexcept {
    return glm::vec3(placement_ * glm::vec4(p, 1.0f));
}

// Expects corners that are already placed. The face gets its own vertices, shared with no
// neighbour, so that its normal stays constant across it and the edges look hard.
void MeshBuilder::Emit(const std::vector<glm::vec3>& corners, const glm::vec3& normal) {
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const glm::vec3& p : corners) {
        MeshVertex v;
        v.position = p;
        v.normal = normal;
        v.color = color_;
        v.slot = static_cast<float>(slot_);
        mesh_.vertices.push_back(v);
    }
    // A fan from the first corner, which is why faces must be convex: four corners at base 8 give
    // 8, 9, 10 and 8, 10, 11. Fewer than three corners give no triangle.
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
        mesh_.indices.insert(mesh_.indices.end(), {base, base + i, base + i + 1});
    }
}

void MeshBuilder::Face(const std::vector<glm::vec3>& localCorners, const glm::vec3& inside) {
    std::vector<glm::vec3> corners;
    corners.reserve(localCorners.size());
    for (const glm::vec3& p : localCorners) corners.push_back(At(p));
    glm::vec3 n = FaceNormal(corners);
    // Both the corners and the inside point are placed before this test, so a placement that
    // mirrors or scales unevenly still ends with outward faces and matching normals.
    if (glm::dot(n, Centroid(corners) - At(inside)) < 0.0f) {
        // Order and normal turn together; otherwise the triangles would wind against the normal
        // they carry.
        std::reverse(corners.begin(), corners.end());
        n = -n;
    }
    Emit(corners, n);
}

// With no inside point, the corner order alone decides the front: counter-clockwise as seen from
// the side that is to show.
void MeshBuilder::FlatFace(const std::vector<glm::vec3>& localCorners) {
    std::vector<glm::vec3> corners;
    corners.reserve(localCorners.size());
    for (const glm::vec3& p : localCorners) corners.push_back(At(p));
    Emit(corners, FaceNormal(corners));
}

void MeshBuilder::Box(const glm::vec3& center, const glm::vec3& size) {
    Taper(center, size, {1.0f, 1.0f});
}

void MeshBuilder::Taper(const glm::vec3& c, const glm::vec3& size, const glm::vec2& topScale) {
    const glm::vec3 h = size * 0.5f;
    // Only x and z shrink; the height stays. Size (2, 1, 4) with topScale (0.5, 1) gives a top
    // reaching 0.5 either way in x and 2 in z, over a bottom reaching 1 and 2.
    const glm::vec3 t(h.x * topScale.x, h.y, h.z * topScale.y);
    const glm::vec3 b0 = c + glm::vec3(-h.x, -h.y, -h.z), b1 = c + glm::vec3(h.x, -h.y, -h.z);
    const glm::vec3 b2 = c + glm::vec3(h.x, -h.y, h.z), b3 = c + glm::vec3(-h.x, -h.y, h.z);
    const glm::vec3 t0 = c + glm::vec3(-t.x, t.y, -t.z), t1 = c + glm::vec3(t.x, t.y, -t.z);
    const glm::vec3 t2 = c + glm::vec3(t.x, t.y, t.z), t3 = c + glm::vec3(-t.x, t.y, t.z);
    // The corners need only run round the face in either direction, as Face turns it away from the
    // centre.
    Face({b0, b1, b2, b3}, c);
    Face({t0, t1, t2, t3}, c);
    Face({b0, b1, t1, t0}, c);
    Face({b1, b2, t2, t1}, c);
    Face({b2, b3, t3, t2}, c);
    Face({b3, b0, t0, t3}, c);
}

void MeshBuilder::Prism(const std::vector<glm::vec2>& outline, float zMin, float zMax) {
    // The mean of a convex outline's corners lies within it, which makes it a valid inside point
    // for the caps and the sides alike.
    glm::vec2 mid(0.0f);
    for (const glm::vec2& p : outline) mid += p;
    mid /= static_cast<float>(outline.size());
    const glm::vec3 inside(mid, (zMin + zMax) * 0.5f);
    std::vector<glm::vec3> front, back;
    for (const glm::vec2& p : outline) {
        front.emplace_back(p, zMax);
        back.emplace_back(p, zMin);
    }
    Face(front, inside);
    Face(back, inside);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2& a = outline[i];
        const glm::vec2& b = outline[(i + 1) % outline.size()];
        Face({{a, zMin}, {b, zMin}, {b, zMax}, {a, zMax}}, inside);
    }
}

void MeshBuilder::Cylinder(const glm::vec3& a, const glm::vec3& b, float radius, int sides) {
    // The two ends must differ, since a zero-length axis cannot be normalised.
    const glm::vec3 axis = glm::normalize(b - a);
    glm::vec3 u, v;
    Basis(axis, u, v);
    const glm::vec3 inside = (a + b) * 0.5f;
    std::vector<glm::vec3> capA, capB;
    for (int i = 0; i < sides; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        const glm::vec3 offset = radius * (std::cos(angle) * u + std::sin(angle) * v);
        capA.push_back(a + offset);
        capB.push_back(b + offset);
    }
    Face(capA, inside);
    Face(capB, inside);
    for (std::size_t i = 0; i < capA.size(); ++i) {
        const std::size_t j = (i + 1) % capA.size();
        Face({capA[i], capA[j], capB[j], capB[i]}, inside);
    }
}

void MeshBuilder::Cone(const glm::vec3& base, const glm::vec3& tip, float radius, int sides) {
    const glm::vec3 axis = glm::normalize(tip - base);
    glm::vec3 u, v;
    Basis(axis, u, v);
    // A quarter of the way up is strictly inside. The base centre itself would lie in the plane of
    // the ring, where the sign test in Face could not tell the two sides apart.
    const glm::vec3 inside = base + (tip - base) * 0.25f;
    std::vector<glm::vec3> ring;
    for (int i = 0; i < sides; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        ring.push_back(base + radius * (std::cos(angle) * u + std::sin(angle) * v));
    }
    Face(ring, inside);
    for (std::size_t i = 0; i < ring.size(); ++i) Face({ring[i], ring[(i + 1) % ring.size()], tip}, inside);
}

void MeshBuilder::Ellipsoid(const glm::vec3& c, const glm::vec3& radii, int rings, int segments) {
    // Ring 0 is the pole at +y and the last ring the one at -y; the radii stretch a unit sphere
    // along the three axes.
    auto point = [&](int ring, int seg) {
        const float polar = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
        const float az = glm::two_pi<float>() * static_cast<float>(seg) / static_cast<float>(segments);
        return c + radii * glm::vec3(std::sin(polar) * std::cos(az), std::cos(polar),
                                     std::sin(polar) * std::sin(az));
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const glm::vec3 p00 = point(r, s), p01 = point(r, s + 1);
            const glm::vec3 p10 = point(r + 1, s), p11 = point(r + 1, s + 1);
            // At a pole two of the four corners coincide, so a triangle is made there. With 4
            // rings and 6 segments that is 12 triangles and 12 quads.
            if (r == 0) {
                Face({p00, p10, p11}, c);
            } else if (r == rings - 1) {
                Face({p00, p10, p01}, c);
            } else {
                Face({p00, p10, p11, p01}, c);
            }
        }
    }
}

void MeshBuilder::Torus(const glm::vec3& c, float radius, float tube, int segments, int sides) {
    auto point = [&](int seg, int side) {
        const float a = glm::two_pi<float>() * static_cast<float>(seg) / static_cast<float>(segments);
        const float b = glm::two_pi<float>() * static_cast<float>(side) / static_cast<float>(sides);
        const glm::vec3 ringDir(0.0f, std::cos(a), std::sin(a));
        return c + ringDir * (radius + tube * std::cos(b)) + glm::vec3(tube * std::sin(b), 0.0f, 0.0f);
    };
    // The centre of the ring lies in its hole, so it would turn the inner faces the wrong way. The
    // tube's own centre line, halfway along the segment, serves as the inside point.
    auto middle = [&](int seg, int side) {
        const float a =
            glm::two_pi<float>() * (static_cast<float>(seg) + 0.5f) / static_cast<float>(segments);
        (void)side;
        return c + glm::vec3(0.0f, std::cos(a), std::sin(a)) * radius;
    };
    for (int s = 0; s < segments; ++s) {
        for (int k = 0; k < sides; ++k) {
            Face({point(s, k), point(s + 1, k), point(s + 1, k + 1), point(s, k + 1)}, middle(s, k));
        }
    }
}

MeshData MeshBuilder::Finish() {
    // Corners closer than a tenth of a millimetre are one corner.
    auto key = [](const glm::vec3& p) {
        // Rounding to a grid also joins the seam of a ring, where the angles 0 and two pi give
        // slightly different floats: 0.5 and 0.50002 both become 5000.
        return std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
    };
    std::map<std::tuple<long, long, long>, glm::vec3> sums;
    for (const MeshVertex& v : mesh_.vertices) {
        glm::vec3& sum = sums[key(v.position)];
        sum += v.normal;
    }
    // A second pass, because a sum is complete only once all the faces at that corner have been
    // added. At a box corner three normals add up to (1, 1, 1), which gives about 0.577 on each
    // axis.
    for (MeshVertex& v : mesh_.vertices) {
        const glm::vec3 sum = sums[key(v.position)];
        const float len = glm::length(sum);
        // Opposite normals, as on two panels back to back, cancel out; the vertex then keeps its
        // face normal.
        v.hullNormal = len > 1e-6f ? sum / len : v.normal;
    }
    return std::move(mesh_);
}
