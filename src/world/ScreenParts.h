#pragma once
// Small builders the game's screens share: a rect anchored and pivoted at one point of its
// parent, a picture on such a rect, and a caption. Sizes and positions are canvas units.
#include <glm/glm.hpp>
#include <string>

#include "engine/graphics/UiIcon.h"
#include "engine/ui/UiTypes.h"
#include "presentation/UiStyle.h"

class GameObject;
class Image;
class RectTransform;
class Scene;
class Text;

namespace ScreenParts {

// Toasts rest under the game screen's counters, down to this far below the screen's top; a
// screen over the game keeps its own widgets below it (the toast's top, its slide and its height).
inline constexpr float kToastBandBottom =
    UiStyle::kMargin + UiStyle::kCounterHeight + UiStyle::kSpacing + 60.0f + 120.0f;

RectTransform& Widget(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 anchor,
                      glm::vec2 size, glm::vec2 position);
// `icon` None draws the plain rect, Panel a rounded one.
Image& Picture(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
               glm::vec2 position, glm::vec4 color, UiIcon icon = UiIcon::Panel);
Text& Caption(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
              glm::vec2 position, const std::string& text, float fontSize, UiAlign align = UiAlign::Left,
              glm::vec4 color = UiStyle::kTextDark);

}  // namespace ScreenParts
