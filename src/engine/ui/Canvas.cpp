/*
 * Converts canvas units to screen pixels and lists canvases and their widgets in draw order. The
 * scale comes from the screen size held by the scene's UiRoot, and both modes share it.
 * Screen-space rects are flipped against the screen height, while world-space rects are laid out
 * around a projected anchor point. Drawing order is built in two steps: InDrawOrder sorts the
 * canvases, then CollectInDrawOrder walks the tree of one of them.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRoot.h"

namespace {

void Collect(GameObject& object, std::vector<RectTransform*>& out) {
    for (Transform* child : object.transform().children()) {
        GameObject& o = child->gameObject();
        // Skipping before the recursion drops the whole subtree, so a nested canvas's widgets are
        // not listed twice.
        if (!o.activeInHierarchy() || o.isDestroyed() || o.GetComponent<Canvas>() != nullptr) continue;
        auto* rect = o.GetComponent<RectTransform>();
        if (rect == nullptr) continue;
        out.push_back(rect);
        Collect(o, out);
    }
}

}  // namespace

float Canvas::ScaleFactor() const {
    const glm::vec2 screen = ScreenSize();
    // Keeps zero or negative sizes out of the divisions and logarithms below; CanvasRect also
    // divides by this result.
    if (screen.x <= 0.0f || screen.y <= 0.0f || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f) {
        return 1.0f;
    }
    // Blending in log space keeps a screen twice as wide and half as tall at scale 1 when
    // matching halfway, as a plain average would not.
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    const float blended = glm::mix(byWidth, byHeight, std::clamp(matchWidthOrHeight, 0.0f, 1.0f));
    // With a 1080x1920 reference, a 540x1920 screen and matching by height, blended is 0 and
    // byWidth is -1. The cap then gives 0.5 instead of 1, so 1080 units fit in 540 pixels.
    return std::exp2(keepReferenceWidth ? std::min(blended, byWidth) : blended);
}

glm::vec2 Canvas::ScreenSize() const {
    const UiRoot* root = scene().Service<UiRoot>();
    return root != nullptr ? root->screenSize : referenceResolution;
}

UiRect Canvas::CanvasRect() const {
    if (mode == CanvasMode::WorldSpace) return {{0.0f, 0.0f}, worldSize};
    return {{0.0f, 0.0f}, ScreenSize() / ScaleFactor()};
}

UiRect Canvas::ToScreen(const UiRect& r) const {
    const float s = ScaleFactor();
    if (mode == CanvasMode::ScreenSpace) {
        const float height = ScreenSize().y;
        // Canvas y grows upwards and screen y downwards, so max.y gives the top edge: at scale 1
        // on a 1920-pixel-high screen, y 100..300 becomes 1620..1820.
        return {{r.min.x * s, height - r.max.y * s}, {r.max.x * s, height - r.min.y * s}};
    }
    const std::optional<glm::vec2> anchor = ScreenAnchor();
    if (!anchor) return {};
    const glm::vec2 origin = worldPivot * worldSize;
    // With the default size and pivot, origin is (150, 0). An anchor at (400, 500) and scale 1
    // give x 250..550 and y 350..500, so the panel stands on its anchor.
    return {{anchor->x + (r.min.x - origin.x) * s, anchor->y - (r.max.y - origin.y) * s},
            {anchor->x + (r.max.x - origin.x) * s, anchor->y - (r.min.y - origin.y) * s}};
}

glm::vec3 Canvas::WorldPosition() const {
    if (const Transform* target = worldTarget.get()) return target->position() + worldOffset;
    return transform().position();
}

bool Canvas::Visible() const {
    return mode == CanvasMode::ScreenSpace || ScreenAnchor().has_value();
}

std::optional<glm::vec2> Canvas::ScreenAnchor() const {
    const UiRoot* root = scene().Service<UiRoot>();
    if (root == nullptr) return std::nullopt;
    return root->WorldToScreen(WorldPosition());
}

// Appends without clearing, so a caller reusing the buffer empties it first. A root without a
// RectTransform still has its children walked.
void Canvas::CollectInDrawOrder(std::vector<RectTransform*>& out) const {
    GameObject& root = gameObject();
    if (!root.activeInHierarchy()) return;
    if (auto* own = root.GetComponent<RectTransform>()) out.push_back(own);
    Collect(root, out);
}

std::vector<Canvas*> Canvas::InDrawOrder(const Scene& scene) {
    std::vector<Canvas*> canvases;
    InDrawOrder(scene, canvases);
    return canvases;
}

void Canvas::InDrawOrder(const Scene& scene, std::vector<Canvas*>& out) {
    scene.FindObjectsOfType(out);
    const auto before = [](const Canvas* a, const Canvas* b) {
        const bool aWorld = a->mode == CanvasMode::WorldSpace;
        const bool bWorld = b->mode == CanvasMode::WorldSpace;
        // Equal canvases compare false both ways, so the sort never swaps them.
        if (aWorld != bWorld) return aWorld;
        return a->sortOrder < b->sortOrder;
    };
    // FindObjectsOfType lists in creation order, which breaks the remaining ties. An insertion
    // sort keeps that order without the buffer a stable sort takes; a scene has a few canvases.
    for (size_t i = 1; i < out.size(); ++i) {
        for (size_t j = i; j > 0 && before(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
    }
}

void Canvas::LateUpdate() {
    // ToScreen reads the target through WorldPosition itself, so the panel's place on screen does
    // not wait for this move.
    if (mode == CanvasMode::WorldSpace && worldTarget) transform().SetPosition(WorldPosition());
}
