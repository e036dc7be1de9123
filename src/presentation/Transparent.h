#pragma once
// A building that the camera can see through: swaps its renderer between its normal and its
// see-through material when the camera's ray finds it in the way.
#include "engine/core/Component.h"
#include "engine/core/Material.h"
#include "engine/core/Ref.h"
#include "engine/graphics/MeshRenderer.h"

class Transparent : public Component {
public:
    Material nonTransparentMat;
    Material transparentMat;
    Ref<MeshRenderer> mr;  // taken from this object when first started

    void MakeTransparnt(bool isTransparnt);

protected:
    void Start() override;

private:
    // The camera may ask before this building's first start (a district opened this frame).
    [[nodiscard]] MeshRenderer* Renderer();
};
