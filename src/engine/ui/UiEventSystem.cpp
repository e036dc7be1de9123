#include "engine/ui/UiEventSystem.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

bool IsClickTarget(const GameObject& o) {
    if (const auto* image = o.GetComponent<Image>();
        image != nullptr && image->enabled() && image->raycastTarget) {
        return true;
    }
    const auto* button = o.GetComponent<Button>();
    return button != nullptr && button->enabled();
}

// Visits the widgets of every visible canvas, topmost first, until `visit` returns true.
template <class Visit>
RectTransform* FindTopmost(const Scene& scene, Visit visit) {
    std::vector<RectTransform*> widgets;
    const std::vector<Canvas*> canvases = Canvas::InDrawOrder(scene);
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (!(*canvas)->Visible()) continue;
        widgets.clear();
        (*canvas)->CollectInDrawOrder(widgets);
        for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget) {
            if (visit(**widget)) return *widget;
        }
    }
    return nullptr;
}

// The enabled button on `hit` or the nearest one above it within its canvas, so an icon on a
// button clicks the button.
Button* OwningButton(GameObject& hit) {
    for (Transform* t = &hit.transform(); t != nullptr; t = t->parent()) {
        GameObject& o = t->gameObject();
        if (auto* button = o.GetComponent<Button>(); button != nullptr && button->enabled()) return button;
        if (o.GetComponent<Canvas>() != nullptr) break;
    }
    return nullptr;
}

}  // namespace

GameObject* UiEventSystem::RaycastTop(glm::vec2 screenPx) const {
    RectTransform* hit = FindTopmost(scene_, [screenPx](const RectTransform& widget) {
        const GameObject& o = widget.gameObject();
        return IsClickTarget(o) && CanvasGroup::TakesClicks(o) && widget.ScreenRect().Contains(screenPx);
    });
    return hit != nullptr ? &hit->gameObject() : nullptr;
}

Button* UiEventSystem::ButtonAt(glm::vec2 screenPx) const {
    GameObject* hit = RaycastTop(screenPx);
    if (hit == nullptr) return nullptr;
    Button* button = OwningButton(*hit);
    return button != nullptr && button->IsInteractable() ? button : nullptr;
}

bool UiEventSystem::PointerDown(glm::vec2 screenPx) {
    GameObject* hit = RaycastTop(screenPx);
    pressed_ = nullptr;
    if (hit == nullptr) return false;
    if (Button* button = OwningButton(*hit); button != nullptr && button->IsInteractable()) pressed_ = button;
    return true;
}

bool UiEventSystem::PointerUp(glm::vec2 screenPx) {
    Button* pressed = pressed_.get();
    pressed_ = nullptr;
    if (pressed == nullptr || ButtonAt(screenPx) != pressed) return false;
    Deliver(*pressed);
    return true;
}

bool UiEventSystem::ClickByName(std::string_view name) {
    RectTransform* found = FindTopmost(scene_, [name](const RectTransform& widget) {
        const GameObject& o = widget.gameObject();
        if (o.name != name) return false;
        const auto* button = o.GetComponent<Button>();
        return button != nullptr && button->IsInteractable() && CanvasGroup::TakesClicks(o);
    });
    if (found == nullptr) {
        Log::Warning("No active, interactable button named '" + std::string(name) + "' to click");
        return false;
    }
    Deliver(*found->gameObject().GetComponent<Button>());
    return true;
}

void UiEventSystem::Deliver(Button& button) {
    Log::Info("UI click '" + button.gameObject().name + "'");
    // A copy: the handler may destroy the button or rebind it while it runs.
    const std::function<void()> handler = button.onClick;
    if (!handler) {
        Log::Warning("Button '" + button.gameObject().name + "' has no handler");
        return;
    }
    handler();
}
