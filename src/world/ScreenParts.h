#pragma once
// Small builders the game's screens share: a rect anchored and pivoted at one point of its
// parent, a picture on such a rect, a caption, and the buttons made of them. Sizes and
// positions are canvas units.
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/graphics/UiIcon.h"
#include "engine/ui/UiTypes.h"
#include "presentation/UiStyle.h"

class Button;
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

// The points of a parent a widget is anchored at.
inline constexpr glm::vec2 kTopLeft{0.0f, 1.0f}, kTop{0.5f, 1.0f}, kTopRight{1.0f, 1.0f}, kLeft{0.0f, 0.5f},
    kCenter{0.5f, 0.5f}, kRight{1.0f, 0.5f}, kBottomLeft{0.0f, 0.0f}, kBottom{0.5f, 0.0f},
    kBottomRight{1.0f, 0.0f};

RectTransform& Widget(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 anchor,
                      glm::vec2 size, glm::vec2 position);
// `icon` None draws the plain rect, Panel a rounded one.
Image& Picture(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
               glm::vec2 position, glm::vec4 color, UiIcon icon = UiIcon::Panel);
Text& Caption(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
              glm::vec2 position, const std::string& text, float fontSize, UiAlign align = UiAlign::Left,
              glm::vec4 color = UiStyle::kTextDark);
// A caption named "Text" over the whole of `parent` but its padding: a button's or a panel's line.
Text& FillCaption(Scene& scene, GameObject& parent, const std::string& text, float fontSize,
                  UiAlign align = UiAlign::Center, glm::vec4 color = UiStyle::kText);
// A button named after its handler, so a script presses it by that name as the mouse does.
Button& Press(Scene& scene, GameObject& parent, const std::string& handler, glm::vec2 anchor, glm::vec2 size,
              glm::vec2 position, glm::vec4 face, std::function<void()> onClick, UiIcon icon = UiIcon::Panel);
// The style's button look, a face over its darker shade with `icon` on the face, for the round
// buttons that stand on the street and must stand out from it.
Button& RaisedButton(Scene& scene, GameObject& parent, const std::string& handler, glm::vec2 anchor,
                     glm::vec2 size, glm::vec2 position, UiIcon icon, std::function<void()> onClick);

// A screen-space canvas of its own, scaled as `screen`'s canvas is, drawn above it in `order`.
GameObject& LayerAbove(Scene& scene, const GameObject& screen, const std::string& name, int order);

}  // namespace ScreenParts
