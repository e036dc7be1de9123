/*
 * Applies group fading when asked, leaving the stored colour untouched.
 */
#include "engine/ui/Text.h"

#include "engine/ui/CanvasGroup.h"

glm::vec4 Text::DrawColor() const {
    glm::vec4 c = color;
    c.a *= CanvasGroup::EffectiveAlphaOf(gameObject());
    return c;
}
