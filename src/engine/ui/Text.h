#pragma once
// A label on a widget's rect: a string in a font size, colour and alignment, with an optional
// outline so it reads over any background. Labels never take clicks, so a caption on a button
// leaves the button clickable.
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

class Text : public Component {
public:
    std::string text;
    float fontSize = 36.0f;  // canvas units [Limit: > 0]
    glm::vec4 color{1.0f};
    UiAlign alignment = UiAlign::Center;
    glm::vec4 outlineColor{0.0f};  // drawn around every glyph; alpha 0: no outline
    float outlineWidth = 0.08f;    // of the font size [Limit: >= 0]

    // The colour to draw with: alpha times the CanvasGroups above.
    [[nodiscard]] glm::vec4 DrawColor() const;
};
