/*
 * Small factories that build on one another: Node makes an object, Piece gives it a mesh and a
 * scale, Wall a collider and FadingWall a second look, while Picture and Label start from Widget.
 * The objects become children of `parent`, and the returned reference lets the caller add to them.
 * Boxes get their size from the object's scale, triggers from their collider, which matters for
 * what can be parented to them.
 */
#include "world/SceneParts.h"

#include "core/TagHandler.h"
#include "delivery/PosScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/Transparent.h"
#include "world/CityGeometry.h"
#include "world/Layers.h"

namespace SceneParts {

Material Paint(std::string name, const glm::vec4& color) {
    Material m;
    m.name = std::move(name);
    m.color = color;
    return m;
}

GameObject& Node(Scene& scene, Transform& parent, std::string name, const glm::vec3& localPosition) {
    GameObject& object = scene.CreateObject(std::move(name), &parent);
    object.transform().SetLocalPosition(localPosition);
    return object;
}

// Adds a new renderer on each call, so call it once per object.
MeshRenderer& Look(GameObject& object, std::string mesh, const Material& material) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.materials = {material};
    return renderer;
}

GameObject& Piece(Scene& scene, Transform& parent, std::string name, const CityBox& box, std::string mesh,
                  int layer) {
    // `name` is copied here because the material below still needs it.
    GameObject& object = Node(scene, parent, name, CityGeometry::Middle(box));
    object.layer = layer;
    object.transform().SetLocalRotation(CityGeometry::Yaw(box.yawDegrees));
    // A box of 4 by 6 by 2 gets just that as its scale. Children would be stretched by it too, so
    // don't parent to a Piece what has a size of its own.
    object.transform().SetLocalScale(box.size);
    Look(object, std::move(mesh), Paint(std::move(name), box.color));
    return object;
}

GameObject& Wall(Scene& scene, Transform& parent, std::string name, const CityBox& box, std::string mesh) {
    GameObject& object = Piece(scene, parent, std::move(name), box, std::move(mesh), Layers::Walls);
    object.AddComponent<BoxCollider>();  // a unit box, scaled to the piece
    return object;
}

GameObject& FadingWall(Scene& scene, Transform& parent, std::string name, const CityBox& box,
                       std::string mesh) {
    // Enough to read the building's colours and windows, little enough to see the courier behind.
    constexpr float kSeeThroughAlpha = 0.45f;
    GameObject& object = Wall(scene, parent, name, box, std::move(mesh));
    object.tag = std::string(TagHandler::CityBuildingTag);
    auto& look = object.AddComponent<Transparent>();
    // Has the same name and colour as the material Piece gave the renderer, so returning to it
    // restores the first look.
    look.nonTransparentMat = Paint(name, box.color);
    // The box's own alpha is dropped: (0.8, 0.4, 0.2, 1.0) becomes (0.8, 0.4, 0.2, 0.45).
    look.transparentMat = Paint(name + "-see-through", glm::vec4(glm::vec3(box.color), kSeeThroughAlpha));
    look.transparentMat.transparent = true;
    return object;
}

GameObject& Trigger(Scene& scene, Transform& parent, std::string name, const glm::vec3& at,
                    const glm::vec3& size, std::string tag) {
    GameObject& object = Node(scene, parent, std::move(name), at);
    object.tag = std::move(tag);
    object.layer = Layers::Triggers;
    auto& volume = object.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.size = size;
    // Raised by half the height so that the volume stands on `at`: a height of 2 puts the centre
    // at 1 and spans 0 to 2. The object's scale is left alone, so children such as the pickup
    // marker keep their size.
    volume.center = glm::vec3(0.0f, size.y * 0.5f, 0.0f);
    return object;
}

GameObject& Spot(Scene& scene, Transform& parent, std::string name, const CitySpot& spot) {
    GameObject& object = Node(scene, parent, std::move(name), spot.at);
    auto& marker = object.AddComponent<PosScript>();
    if (spot.bannerRotation) {
        marker.isApply = true;
        marker.rot = *spot.bannerRotation;
    }
    // `face` and `at` share the parent's space, so their difference is the child's offset: at (2,
    // 0, 3) and face (2, 0, 5) give (0, 0, 2). This holds because the spot itself is neither
    // turned nor scaled.
    Node(scene, object.transform(), "Face", spot.face - spot.at);
    return object;
}

Canvas& WorldCanvas(Scene& scene, Transform& parent, std::string name, const glm::vec3& at,
                    const glm::vec2& size) {
    GameObject& object = Node(scene, parent, std::move(name), at);
    auto& canvas = object.AddComponent<Canvas>();
    canvas.mode = CanvasMode::WorldSpace;
    canvas.worldSize = size;
    canvas.matchWidthOrHeight = 1.0f;  // scaled like the game screen, by the window's height
    return canvas;
}

RectTransform& Widget(Scene& scene, Transform& parent, std::string name, const glm::vec2& size,
                      const glm::vec2& anchoredPosition) {
    // Doesn't go through Node, because a widget is placed by its anchored position and size; its
    // anchors keep their defaults.
    GameObject& object = scene.CreateObject(std::move(name), &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.sizeDelta = size;
    rect.anchoredPosition = anchoredPosition;
    return rect;
}

Image& Picture(Scene& scene, Transform& parent, std::string name, const glm::vec4& color,
               const glm::vec2& size, const glm::vec2& anchoredPosition) {
    GameObject& object = Widget(scene, parent, std::move(name), size, anchoredPosition).gameObject();
    auto& image = object.AddComponent<Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

Text& Label(Scene& scene, Transform& parent, std::string name, std::string text, float fontSize,
            const glm::vec2& size, const glm::vec2& anchoredPosition) {
    GameObject& object = Widget(scene, parent, std::move(name), size, anchoredPosition).gameObject();
    auto& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    return label;
}

}  // namespace SceneParts
