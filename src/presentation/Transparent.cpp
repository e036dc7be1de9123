/*
 * Looks up the building's mesh renderer on first need and keeps it in mr for later calls. While
 * none is found, each call looks again and logs another warning.
 */
#include "presentation/Transparent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void Transparent::Start() {
    (void)Renderer();
}

void Transparent::MakeTransparnt(bool isTransparnt) {
    if (MeshRenderer* renderer = Renderer())
        renderer->SetMaterial(isTransparnt ? transparentMat : nonTransparentMat);
}

MeshRenderer* Transparent::Renderer() {
    if (!mr) {
        mr = gameObject().GetComponent<MeshRenderer>();
        if (!mr)
            Log::Warning("Building '" + gameObject().name + "' has no mesh renderer to turn see-through");
    }
    return mr.get();
}
