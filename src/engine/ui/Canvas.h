#pragma once
// The root of a UI tree. Screen space: the reference resolution scaled to the screen. World
// space: a panel of fixed canvas size whose pivot follows a scene node (bubbles over
// customers), drawn at the same on-screen scale as a screen-space canvas. Widgets below it
// carry RectTransforms; the renderer and the event system walk it in draw order.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiTypes.h"

class RectTransform;
class Scene;
class Transform;

enum class CanvasMode { ScreenSpace, WorldSpace };

class Canvas : public Component {
public:
    CanvasMode mode = CanvasMode::ScreenSpace;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};  // canvas units [Limit: each > 0]
    float matchWidthOrHeight = 0.0f;  // 0 scales by width, 1 by height, between blends [Limit: 0..1]
    int sortOrder = 0;                // higher draws later, on top (within its mode)
    // Never scales past what keeps the reference width on screen, so on a screen narrower than
    // the reference shape the widgets shrink instead of running into each other.
    bool keepReferenceWidth = false;

    // World space only.
    Ref<Transform> worldTarget;           // empty: stays where its own transform is
    glm::vec3 worldOffset{0.0f};          // world units above/beside the target
    glm::vec2 worldSize{300.0f, 150.0f};  // canvas units
    glm::vec2 worldPivot{0.5f, 0.0f};     // the point of the panel placed on the target, 0..1

    // Pixels per canvas unit.
    [[nodiscard]] float ScaleFactor() const;
    // The screen in pixels, from the scene's UiRoot; the reference resolution when there is none.
    [[nodiscard]] glm::vec2 ScreenSize() const;
    // The whole canvas in canvas units, from (0, 0).
    [[nodiscard]] UiRect CanvasRect() const;
    [[nodiscard]] UiRect ScreenRect() const { return ToScreen(CanvasRect()); }
    // A rect in this canvas's units as screen pixels; empty when the canvas is not visible.
    [[nodiscard]] UiRect ToScreen(const UiRect& canvasRect) const;
    // World space: the target's position plus the offset (the own position without a target).
    [[nodiscard]] glm::vec3 WorldPosition() const;
    // False for a world-space canvas behind the camera or without a UiRoot to project with.
    [[nodiscard]] bool Visible() const;

    // The active widgets of this canvas in draw order (parent before children, earlier
    // siblings first), into a caller-owned buffer. Objects without a RectTransform and nested
    // canvases are left out with everything below them.
    void CollectInDrawOrder(std::vector<RectTransform*>& out) const;
    // Active, enabled canvases in draw order: world space first, then by sortOrder, then by
    // creation.
    [[nodiscard]] static std::vector<Canvas*> InDrawOrder(const Scene& scene);
    // The same into a caller-owned buffer (cleared first), for per-frame callers.
    static void InDrawOrder(const Scene& scene, std::vector<Canvas*>& out);

protected:
    void LateUpdate() override;  // a world-space canvas moves its own transform to the target

private:
    [[nodiscard]] std::optional<glm::vec2> ScreenAnchor() const;  // the pivot's pixel, world space
};
