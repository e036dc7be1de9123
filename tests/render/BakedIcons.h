#pragma once
// One icon atlas baked for a whole test binary, so that every test draws from the same sprites
// without baking them again.
#include "render/IconAtlas.h"

inline const IconAtlas& BakedIcons() {
    static const IconAtlas atlas = [] {
        IconAtlas a;
        a.Bake(2048);
        return a;
    }();
    return atlas;
}
