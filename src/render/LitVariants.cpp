/*
 * Turns the painted slots found in a mesh into bits and compiles one pair of shader sources once
 * per wanted set of bits, told apart by #define lines. PaintOf gives the bits, Build fills the
 * table they index, and Lit looks a draw's program up there. Lit and Outline dereference what
 * Build made, so a successful Build must come first.
 */
#include "render/LitVariants.h"

#include <string_view>

#include "render/SceneShaders.h"

namespace {

// All bits set, 16 - 1 = 15: the mask that keeps an index inside lit_, and also the fullest set.
constexpr unsigned kEveryPaint = LitVariants::kPaintSets - 1;

// The source with `defines` after its first line, where the version must stay.
std::string WithDefines(std::string_view source, const std::string& defines) {
    const std::size_t lineEnd = source.find('\n') + 1;
    std::string out(source.substr(0, lineEnd));
    out += defines;
    out += source.substr(lineEnd);
    return out;
}

}  // namespace

unsigned LitVariants::PaintOf(const MeshData& mesh) noexcept {
    unsigned paint = 0;
    for (const MeshVertex& v : mesh.vertices) {
        // The slot is stored as a float; adding 0.5 before the cast rounds it, so 2.9999 still
        // reads as 3 (Windows).
        switch (static_cast<MeshSlot>(static_cast<int>(v.slot + 0.5f))) {
            case MeshSlot::Windows:
                paint |= kWindows;
                break;
            case MeshSlot::Road:
                paint |= kRoad;
                break;
            case MeshSlot::Stripes:
                paint |= kStripes;
                break;
            default:
                break;
        }
    }
    return paint;
}

std::unique_ptr<ShaderProgram> LitVariants::Make(const std::string& defines, std::string* error) {
    auto program = std::make_unique<ShaderProgram>();
    const std::string vertex = WithDefines(SceneShaders::kSceneVertex, defines);
    const std::string fragment = WithDefines(SceneShaders::kSceneFragment, defines);
    if (!program->Build(vertex.c_str(), fragment.c_str(), error)) return nullptr;
    // A borrowed pointer: the unique_ptr returned here must stay alive as long as all_ lists it.
    all_.push_back(program.get());
    return program;
}

bool LitVariants::Build(const std::vector<unsigned>& paints, bool shadows, std::string* error) {
    all_.clear();
    outline_ = Make("#define OUTLINE 1\n", error);
    if (!outline_) return false;
    std::array<bool, kPaintSets> wanted{};
    // Lit falls back on this one, so it is built even when no mesh asks for it.
    wanted[kEveryPaint] = true;
    for (const unsigned paint : paints) {
        wanted[paint & kEveryPaint] = true;
        wanted[(paint | kSoftShadows) & kEveryPaint] = true;
    }
    for (unsigned paint = 0; paint < kPaintSets; ++paint) {
        if (!wanted[paint]) continue;
        std::string defines = shadows ? "#define SHADOWS 1\n" : "";
        if ((paint & kWindows) != 0) defines += "#define WINDOWS 1\n";
        if ((paint & kRoad) != 0) defines += "#define ROAD 1\n";
        if ((paint & kStripes) != 0) defines += "#define STRIPES 1\n";
        if ((paint & kSoftShadows) != 0) defines += "#define SOFT_SHADOWS 1\n";
        lit_[paint] = Make(defines, error);
        if (!lit_[paint]) return false;
    }
    return true;
}

const ShaderProgram& LitVariants::Lit(unsigned paint) const noexcept {
    const auto& program = lit_[paint & kEveryPaint];
    return program ? *program : *lit_[kEveryPaint];
}
