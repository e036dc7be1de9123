#pragma once
// The one table of drawn icons, by Sprite::iconId (the numbers are UiIcon's): every screen that
// shows a food, a currency or a tool gets the same picture from here.
#include <vector>

#include "engine/ui/UiTypes.h"
#include "render/UiPrimitives.h"

class IconTable {
public:
    // True for the numbers with a drawing (0, the plain rect, included).
    // The Panel's corner radius, as a fraction of its rect's shorter side.
    static constexpr float kPanelCorner = 0.22f;

    [[nodiscard]] static bool Has(int iconId) noexcept;
    // Appends the icon's triangles for `rect` (pixels, y down), colours times `tint`. The plain
    // rect for 0 and for numbers without a drawing.
    static void Draw(int iconId, const UiRect& rect, const glm::vec4& tint, std::vector<UiTriangle>& out);
};
