#pragma once
// Builds a low-poly mesh from convex solids (boxes, prisms, cylinders, cones, ellipsoids, tyres)
// in a placement the caller sets, each face flat-shaded in the current colour and slot.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "render/MeshData.h"

class MeshBuilder {
public:
    // The colour and slot of the faces added next.
    MeshBuilder& Paint(const glm::vec3& color, MeshSlot slot = MeshSlot::Fixed) noexcept;
    // Where the solids added next go (mesh units); identity by default.
    MeshBuilder& Place(const glm::mat4& placement) noexcept;
    MeshBuilder& Unplace() noexcept { return Place(glm::mat4(1.0f)); }

    void Box(const glm::vec3& center, const glm::vec3& size);
    // A box whose top face is narrower (`topScale` of the bottom's x and z), like a roof or a cup.
    void Taper(const glm::vec3& center, const glm::vec3& size, const glm::vec2& topScale);
    // A convex outline in the xy plane (counter-clockwise or not) extruded along z.
    void Prism(const std::vector<glm::vec2>& outline, float zMin, float zMax);
    // Capped, between the centres of its two ends. [Limit: sides >= 3]
    void Cylinder(const glm::vec3& a, const glm::vec3& b, float radius, int sides);
    void Cone(const glm::vec3& base, const glm::vec3& tip, float radius, int sides);
    // [Limit: rings >= 2, segments >= 3]
    void Ellipsoid(const glm::vec3& center, const glm::vec3& radii, int rings, int segments);
    // A ring around the x axis (a tyre): `radius` to the middle of the tube.
    void Torus(const glm::vec3& center, float radius, float tube, int segments, int sides);
    // One flat face; turned so that it faces away from `inside`.
    void Face(const std::vector<glm::vec3>& corners, const glm::vec3& inside);
    // A one-sided flat face in the winding given (for panels seen from one side only).
    void FlatFace(const std::vector<glm::vec3>& corners);

    // The mesh, with hull normals averaged over coincident corners.
    [[nodiscard]] MeshData Finish();

private:
    void Emit(const std::vector<glm::vec3>& corners, const glm::vec3& normal);
    [[nodiscard]] glm::vec3 At(const glm::vec3& p) const noexcept;

    MeshData mesh_;
    glm::mat4 placement_{1.0f};
    glm::vec3 color_{1.0f};
    MeshSlot slot_ = MeshSlot::Fixed;
};
