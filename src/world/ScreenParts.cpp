/*
 * Builds the widgets of the game's screens as child objects in the given scene, each helper
 * resting on a simpler one: a rect, then an image or text on it, then a button on the image. Each
 * helper returns a reference to what it made, so callers can go on adjusting it. The canvas helper
 * is the exception, as it makes a root object instead of a child.
 */
#include "world/ScreenParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ScreenParts {

RectTransform& Widget(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 anchor,
                      glm::vec2 size, glm::vec2 position) {
    GameObject& o = scene.CreateObject(name, &parent.transform());
    auto& rect = o.AddComponent<RectTransform>();
    // Anchors and pivot share one point, so the position is the offset between matching points of
    // parent and widget: with kTopRight, {-20, -20} puts the widget's top right corner 20 units in
    // from the parent's.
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

Text& FillCaption(Scene& scene, GameObject& parent, const std::string& text, float fontSize, UiAlign align,
                  glm::vec4 color) {
    // The size and position here are provisional, as the stretch below fits the rect to the
    // parent.
    Text& label =
        Caption(scene, parent, "Text", kCenter, glm::vec2(100.0f), {}, text, fontSize, align, color);
    label.gameObject().GetComponent<RectTransform>()->Stretch(UiStyle::kPadding);
    return label;
}

Button& Press(Scene& scene, GameObject& parent, const std::string& handler, glm::vec2 anchor, glm::vec2 size,
              glm::vec2 position, glm::vec4 face, std::function<void()> onClick, UiIcon icon) {
    Image& image = Picture(scene, parent, handler, anchor, size, position, face, icon);
    // Button and image share one object, so a caller can reach the image through the button, as
    // the settings switches do.
    auto& button = image.gameObject().AddComponent<Button>();
    button.onClick = std::move(onClick);
    return button;
}

Button& RaisedButton(Scene& scene, GameObject& parent, const std::string& handler, glm::vec2 anchor,
                     glm::vec2 size, glm::vec2 position, UiIcon icon, std::function<void()> onClick) {
    // The shade has the full size and the face hangs from its top, shorter by kButtonDepth, which
    // leaves a strip of shade along the bottom.
    Button& button =
        Press(scene, parent, handler, anchor, size, position, UiStyle::kButtonShade, std::move(onClick));
    // Only the shade takes the press, so the button reacts the same wherever it is pressed.
    Image& face = Picture(scene, button.gameObject(), "Face", kTop, {size.x, size.y - UiStyle::kButtonDepth},
                          {}, UiStyle::kButtonFace);
    face.raycastTarget = false;
    constexpr float kRim = 30.0f;  // the face shows this much around the icon
    // The rim comes off the whole width, so 15 units stay free on each side. The height is taken
    // from the button and not from the shorter face, so the margins above and below are narrower.
    Picture(scene, face.gameObject(), "Icon", kCenter, size - glm::vec2(kRim), {}, glm::vec4(1.0f), icon)
        .raycastTarget = false;
    return button;
}

GameObject& LayerAbove(Scene& scene, const GameObject& screen, const std::string& name, int order) {
    GameObject& root = scene.CreateObject(name);
    auto& canvas = root.AddComponent<Canvas>();
    // If the screen has no canvas, the new one keeps its default scaling and only gets its order.
    if (const auto* under = screen.GetComponent<Canvas>()) {
        canvas.referenceResolution = under->referenceResolution;
        canvas.matchWidthOrHeight = under->matchWidthOrHeight;
        canvas.keepReferenceWidth = under->keepReferenceWidth;
    }
    canvas.sortOrder = order;
    return root;
}

}  // namespace ScreenParts
