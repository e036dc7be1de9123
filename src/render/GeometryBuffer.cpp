/*
 * Gathers the catalog's meshes into shared buffers once, then streams instances and draws runs of
 * them. Init fills ranges_ and records the vertex array; RangeFor looks up where a mesh lies, and
 * Draw takes that range. In a frame, UploadInstances and Bind must both come before Draw, which
 * points attributes of the bound vertex array at the instances it is asked for.
 */
#include "render/GeometryBuffer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "render/GlDialect.h"
#include "render/LitVariants.h"
#include "render/MeshCatalog.h"

namespace {

// Attribute locations shared with the scene shaders.
constexpr GLuint kPosition = 0, kNormal = 1, kColor = 2, kSlot = 3, kHull = 4;
// A matrix attribute takes one location per column, so the model fills 5 to 8 and the instance
// colour follows at 9.
constexpr GLuint kModel = 5, kInstanceColor = 9, kSecondary = 10;

// With a buffer bound, GL reads the pointer argument as a byte offset into that buffer.
const void* Offset(std::size_t bytes) noexcept {
    return reinterpret_cast<const void*>(bytes);
}

// GL stores the buffer bound to GL_ARRAY_BUFFER at this call along with the pointer, so the right
// one must be bound beforehand.
void VertexAttribute(GLuint location, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offset));
}

// The mesh attributes of the bound vertex buffer, starting `first` vertices in.
void MeshAttributes(std::size_t first) {
    const std::size_t base = first * sizeof(MeshVertex);
    VertexAttribute(kPosition, 3, base + offsetof(MeshVertex, position));
    VertexAttribute(kNormal, 3, base + offsetof(MeshVertex, normal));
    VertexAttribute(kColor, 3, base + offsetof(MeshVertex, color));
    VertexAttribute(kSlot, 1, base + offsetof(MeshVertex, slot));
    VertexAttribute(kHull, 3, base + offsetof(MeshVertex, hullNormal));
}

// The sphere about the centre of the mesh's box, through its farthest vertex.
void Bound(const MeshData& mesh, GeometryBuffer::Range& r) {
    // A mesh without vertices keeps the centre and radius of 0 it came with.
    if (mesh.vertices.empty()) return;
    glm::vec3 lo(mesh.vertices[0].position), hi(lo);
    for (const MeshVertex& v : mesh.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    r.center = (lo + hi) * 0.5f;
    for (const MeshVertex& v : mesh.vertices)
        r.radius = std::max(r.radius, glm::length(v.position - r.center));
}

}  // namespace

// The context Init ran in must be current here. Copying is deleted, so no second object can
// release the same names.
GeometryBuffer::~GeometryBuffer() {
    if (vao_ == 0) return;  // never initialised: there may be no context to release into
    const GLuint buffers[] = {vertices_, indices_, instances_};
    glDeleteBuffers(3, buffers);
    glDeleteVertexArrays(1, &vao_);
}

bool GeometryBuffer::Init(std::string* error) {
    // Errors left by earlier GL calls elsewhere must not read as ours below.
    while (glGetError() != GL_NO_ERROR) continue;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const std::string_view name : MeshCatalog::Names()) {
        const MeshData mesh = MeshCatalog::Build(name);
        // Taken before the mesh is appended, so the current sizes are its starting points. Its
        // indices stay relative to its own vertices: after a first mesh of 24 vertices and 36
        // indices, the second gets firstIndex 36 and baseVertex 24.
        Range r{static_cast<int>(indices.size()), static_cast<int>(mesh.indices.size()),
                static_cast<int>(vertices.size())};
        Bound(mesh, r);
        r.paint = LitVariants::PaintOf(mesh);
        vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
        indices.insert(indices.end(), mesh.indices.begin(), mesh.indices.end());
        ranges_.emplace(std::string(name), r);
    }
    glGenVertexArrays(1, &vao_);
    // Bound before the buffers are set up, because the vertex array records the attribute pointers
    // and the index buffer binding made while it is bound.
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    MeshAttributes(0);
    glGenBuffers(1, &indices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &instances_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // The six per-instance locations, 5 to 10, step once per instance rather than per vertex.
    // Their pointers are left to Draw, as they depend on the first instance.
    for (GLuint i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(kModel + i);
        glVertexAttribDivisor(kModel + i, 1);
    }
    // Unbound so that an index buffer bound elsewhere later does not replace the one recorded
    // here.
    glBindVertexArray(0);
    if (glGetError() != GL_NO_ERROR) {
        if (error != nullptr) *error = "could not create the mesh buffers";
        return false;
    }
    return true;
}

// Needs Init to have added "cube", since at() throws without it. The fallback is stored under the
// unknown name, so the next lookup finds it and logs nothing. The reference stays valid as further
// names are added, because an unordered_map does not move its elements.
const GeometryBuffer::Range& GeometryBuffer::RangeFor(const std::string& mesh) {
    if (const auto it = ranges_.find(mesh); it != ranges_.end()) return it->second;
    Log::Warning("Renderer: no mesh named '" + mesh + "'; it draws as a cube");
    const Range cube = ranges_.at("cube");
    return ranges_.emplace(mesh, cube).first->second;
}

// The order follows the hash map and is not to be relied on. Fallback names add nothing, as they
// share the cube's paint.
std::vector<unsigned> GeometryBuffer::paints() const {
    std::vector<unsigned> out;
    for (const auto& [name, range] : ranges_) {
        if (std::find(out.begin(), out.end(), range.paint) == out.end()) out.push_back(range.paint);
    }
    return out;
}

void GeometryBuffer::UploadInstances(const std::vector<InstanceData>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // The store grows to twice the need, at least 64 instances, and never shrinks: 100 instances
    // reserve 200, and 150 later still fit.
    const std::size_t bytes = instances.size() * sizeof(InstanceData);
    // A fresh store each frame lets the driver keep drawing from last frame's without a stall.
    if (bytes > instanceCapacity_)
        instanceCapacity_ = std::max<std::size_t>(bytes * 2, 64 * sizeof(InstanceData));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

void GeometryBuffer::Bind() const noexcept {
    glBindVertexArray(vao_);
}

void GeometryBuffer::Draw(const Range& range, int first, int count) const noexcept {
    // An empty range or run is dropped before any GL state changes.
    if (count <= 0 || range.indexCount == 0) return;
    if constexpr (GlDialect::kEs) {
        // OpenGL ES 3.0 draws from no base vertex: the mesh's attributes start at its own instead.
        glBindBuffer(GL_ARRAY_BUFFER, vertices_);
        MeshAttributes(static_cast<std::size_t>(range.baseVertex));
    }
    // Bound again because the pointers below must refer to the instances, and the mesh buffer or
    // another one may be bound by now.
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // The first instance is chosen by moving the pointers, since the draw calls below take no base
    // instance.
    const std::size_t base = static_cast<std::size_t>(first) * sizeof(InstanceData);
    constexpr auto kStride = static_cast<GLsizei>(sizeof(InstanceData));
    // One vec4 column per location, read from the start of InstanceData, so the matrix must stay
    // its first member.
    for (GLuint i = 0; i < 4; ++i) {
        glVertexAttribPointer(kModel + i, 4, GL_FLOAT, GL_FALSE, kStride,
                              Offset(base + i * sizeof(glm::vec4)));
    }
    glVertexAttribPointer(kInstanceColor, 4, GL_FLOAT, GL_FALSE, kStride,
                          Offset(base + offsetof(InstanceData, color)));
    glVertexAttribPointer(kSecondary, 4, GL_FLOAT, GL_FALSE, kStride,
                          Offset(base + offsetof(InstanceData, secondary)));
    const void* indices = Offset(static_cast<std::size_t>(range.firstIndex) * sizeof(std::uint32_t));
#if defined(COURIER_GLES)
    glDrawElementsInstanced(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT, indices, count);
#else
    // GL adds baseVertex to each index, which turns the mesh's own numbering into places in the
    // shared vertex buffer.
    glDrawElementsInstancedBaseVertex(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT, indices, count,
                                      range.baseVertex);
#endif
}
