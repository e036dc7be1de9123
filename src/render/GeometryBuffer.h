#pragma once
// Every catalog mesh in one vertex and one index buffer behind one vertex array, plus one stream
// buffer of instances filled once a frame: a draw is then only an instance offset and a call.
#include <glm/vec3.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "render/SceneBatch.h"

class GeometryBuffer {
public:
    struct Range {
        int firstIndex = 0;
        int indexCount = 0;
        int baseVertex = 0;
        glm::vec3 center{0.0f};  // a sphere around the mesh's vertices, in its own space
        float radius = 0.0f;
        unsigned paint = 0;  // the LitVariants::Paint bits its faces need
    };

    GeometryBuffer() = default;
    ~GeometryBuffer();
    GeometryBuffer(const GeometryBuffer&) = delete;
    GeometryBuffer& operator=(const GeometryBuffer&) = delete;

    // Builds and uploads every mesh of the catalog. Needs a current GL 3.3 context.
    [[nodiscard]] bool Init(std::string* error);
    // The mesh's place in the buffers; an unknown name gets the cube (with one warning line).
    [[nodiscard]] const Range& RangeFor(const std::string& mesh);
    // The paint sets of every mesh, once each.
    [[nodiscard]] std::vector<unsigned> paints() const;

    void UploadInstances(const std::vector<InstanceData>& instances);
    void Bind() const noexcept;
    // Draws `count` instances starting at `first` of the uploaded ones.
    void Draw(const Range& range, int first, int count) const noexcept;

private:
    unsigned vao_ = 0;
    unsigned vertices_ = 0;
    unsigned indices_ = 0;
    unsigned instances_ = 0;
    std::size_t instanceCapacity_ = 0;
    std::unordered_map<std::string, Range> ranges_;
};
