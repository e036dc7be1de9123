#include "world/ScreenParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ScreenParts {

RectTransform& Widget(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 anchor,
                      glm::vec2 size, glm::vec2 position) {
    GameObject& o = scene.CreateObject(name, &parent.transform());
    auto& rect = o.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.sizeDelta = size;
    rect.anchoredPosition = position;
    return rect;
}

Image& Picture(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
               glm::vec2 position, glm::vec4 color, UiIcon icon) {
    auto& image = Widget(scene, parent, name, anchor, size, position).gameObject().AddComponent<Image>();
    image.color = color;
    image.sprite.iconId = IconId(icon);
    return image;
}

Text& Caption(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
              glm::vec2 position, const std::string& text, float fontSize, UiAlign align, glm::vec4 color) {
    auto& label = Widget(scene, parent, name, anchor, size, position).gameObject().AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = align;
    label.color = color;
    return label;
}

}  // namespace ScreenParts
