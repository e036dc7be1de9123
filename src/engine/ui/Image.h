#pragma once
// A picture on a widget's rect: a sprite tinted by a colour, optionally only partly filled
// (progress bars, radial timers). Disabling the component hides it; it takes clicks (and so
// blocks widgets under it) while raycastTarget is on.
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

class Image : public Component {
public:
    Sprite sprite;
    glm::vec4 color{1.0f};
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;  // Radial360 only
    bool raycastTarget = true;

    [[nodiscard]] float fillAmount() const noexcept { return fillAmount_; }
    void SetFillAmount(float value) noexcept;  // clamped to 0..1; NaN reads as 0

    // The colour to draw with: sprite tint times colour, alpha times the CanvasGroups above.
    [[nodiscard]] glm::vec4 DrawColor() const;

private:
    float fillAmount_ = 1.0f;
};
