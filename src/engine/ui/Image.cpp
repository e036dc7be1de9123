/*
 * Keeps the fill fraction within 0..1 and works out the tint when asked, so a fading group never
 * alters the stored colour.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/CanvasGroup.h"

void Image::SetFillAmount(float value) noexcept {
    fillAmount_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

glm::vec4 Image::DrawColor() const {
    glm::vec4 c = sprite.color * color;
    c.a *= CanvasGroup::EffectiveAlphaOf(gameObject());
    return c;
}
