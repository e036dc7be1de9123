#pragma once
// The lit scene program in the variants a frame draws with: one per set of painted slots a mesh
// holds (windows, road markings, stripes), with soft or plain shadow edges, and one for outline
// hulls. A software rasteriser pays for every branch a pixel could take, so each draw runs only
// the paint its mesh has. Soft edges take four shadow lookups a pixel where one takes one: they
// are for the ground and what lies flat on it, where shadows show most. Built once at start for
// the sets the catalog's meshes use.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "render/MeshData.h"
#include "render/ShaderProgram.h"

class LitVariants {
public:
    // What a mesh's faces need of the lit program, as bits.
    enum Paint : unsigned { kWindows = 1, kRoad = 2, kStripes = 4, kSoftShadows = 8 };
    static constexpr unsigned kPaintSets = 16;

    [[nodiscard]] static unsigned PaintOf(const MeshData& mesh) noexcept;

    // Builds the outline program and one lit program per set in `paints`, with soft and with
    // plain shadow edges.
    [[nodiscard]] bool Build(const std::vector<unsigned>& paints, bool shadows, std::string* error);
    // The program for a mesh of `paint`; one that paints every slot when the set was not built.
    [[nodiscard]] const ShaderProgram& Lit(unsigned paint) const noexcept;
    [[nodiscard]] const ShaderProgram& Outline() const noexcept { return *outline_; }
    // Every built program, for uniforms they all share.
    [[nodiscard]] const std::vector<const ShaderProgram*>& all() const noexcept { return all_; }

private:
    [[nodiscard]] std::unique_ptr<ShaderProgram> Make(const std::string& defines, std::string* error);

    std::array<std::unique_ptr<ShaderProgram>, kPaintSets> lit_;
    std::unique_ptr<ShaderProgram> outline_;
    std::vector<const ShaderProgram*> all_;
};
