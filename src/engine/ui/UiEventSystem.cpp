#include "engine/ui/UiEventSystem.h"

#include <algorithm>
#include <functional>
#include <glm/geometric.hpp>
#include <limits>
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
#include "engine/ui/ScrollRect.h"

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
        // An enabled button that is not interactable also ends the search; the callers then reject
        // it, so the click does not pass on to a button further up.
        if (auto* button = o.GetComponent<Button>(); button != nullptr && button->enabled()) return button;
        // Tested after the button, so a button on the canvas's own object still counts.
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
    if (!noting_) {
        // The screen as this first press finds it, before the press changes anything.
        noting_ = true;
        Note();
    }
    GameObject* hit = RaycastTop(screenPx);
    pressed_ = nullptr;
    ScrollRect* view = ViewAt(screenPx);
    dragView_ = view != nullptr ? Ref<ScrollRect>(*view) : Ref<ScrollRect>();
    downAt_ = lastAt_ = screenPx;
    dragging_ = false;
    if (hit == nullptr) return false;
    Button* button = OwningButton(*hit);
    if (button == nullptr || !button->IsInteractable()) return true;
    const double now = scene_.preciseTime();
    if (!SteadySince(*button, screenPx, now - kSettleSeconds)) {
        Log::Info("UI press on '" + button->gameObject().name + "' ignored: the button has just come up");
        return true;
    }
    if (framesNoted_ && now - button->repurposedAt() < kSettleSeconds) {
        Log::Info("UI press on '" + button->gameObject().name + "' ignored: the button has just changed");
        return true;
    }
    pressed_ = button;
    pressedTime_ = now;
    return true;
}

bool UiEventSystem::PointerUp(glm::vec2 screenPx) {
    Button* pressed = pressed_.get();
    pressed_ = nullptr;
    dragView_ = nullptr;
    dragging_ = false;
    if (pressed == nullptr || ButtonAt(screenPx) != pressed) return false;
    // Something came over the button and went while it was held: the release is not its click.
    if (!SteadySince(*pressed, screenPx, pressedTime_) || pressed->repurposedAt() > pressedTime_)
        return false;
    Deliver(*pressed);
    return true;
}

void UiEventSystem::NoteFrame() {
    if (!noting_) return;
    framesNoted_ = true;
    Note();
}

void UiEventSystem::Note() {
    const double now = scene_.preciseTime();
    Layout noted;
    if (!spare_.empty()) {
        noted = std::move(spare_.back());
        spare_.pop_back();
    }
    noted.targets.clear();
    Canvas::InDrawOrder(scene_, canvases_);
    for (Canvas* canvas : canvases_) {
        if (!canvas->Visible()) continue;
        GameObject& root = canvas->gameObject();
        // What the groups above the canvas say; the walk adds those below.
        const Reach above{CanvasGroup::TakesClicks(root), nullptr};
        if (root.GetComponent<RectTransform>() != nullptr) {
            NoteWidget(root, above, noted.targets);
        } else {
            NoteChildren(root, above, noted.targets);
        }
    }
    // Topmost first, as a press looks for them.
    std::reverse(noted.targets.begin(), noted.targets.end());
    const auto same = [](const Target& a, const Target& b) {
        return a.button == b.button && a.own == b.own && a.rect.min == b.rect.min && a.rect.max == b.rect.max;
    };
    if (!layouts_.empty() &&
        std::equal(noted.targets.begin(), noted.targets.end(), layouts_.back().targets.begin(),
                   layouts_.back().targets.end(), same)) {
        spare_.push_back(std::move(noted));
        return;
    }
    // What the screen showed before the first note is unknown: it counts as long settled.
    noted.since = layouts_.empty() ? -std::numeric_limits<double>::infinity() : now;
    layouts_.push_back(std::move(noted));
    constexpr size_t kSpareLayouts = 4;
    size_t over = 0;
    while (over + 1 < layouts_.size() && layouts_[over + 1].since <= now - kSettleSeconds) ++over;
    for (size_t i = 0; i < over && spare_.size() < kSpareLayouts; ++i)
        spare_.push_back(std::move(layouts_[i]));
    layouts_.erase(layouts_.begin(), layouts_.begin() + static_cast<std::ptrdiff_t>(over));
}

// One pass down the tree in draw order, carrying what the groups and buttons above say, so each
// widget is looked at once: a frame's note must stay cheap beside the frame.
void UiEventSystem::NoteWidget(GameObject& o, Reach reach, std::vector<Target>& out) {
    const auto* rect = o.GetComponent<RectTransform>();
    if (rect == nullptr) return;
    o.GetComponents(groups_);
    for (const CanvasGroup* group : groups_) {
        if (group->enabled()) reach.clicks = reach.clicks && group->blocksRaycasts && group->alpha() > 0.0f;
    }
    auto* button = o.GetComponent<Button>();
    if (button != nullptr && !button->enabled()) button = nullptr;
    if (button != nullptr) reach.button = button;
    if (reach.clicks && IsClickTarget(o)) {
        out.push_back({rect->ScreenRect(), Ref<Button>(reach.button), button != nullptr});
    }
    NoteChildren(o, reach, out);
}

// Nested canvases are walked on their own, in their own draw order.
void UiEventSystem::NoteChildren(GameObject& o, Reach reach, std::vector<Target>& out) {
    for (Transform* child : o.transform().children()) {
        GameObject& c = child->gameObject();
        if (!c.activeInHierarchy() || c.isDestroyed() || c.GetComponent<Canvas>() != nullptr) continue;
        NoteWidget(c, reach, out);
    }
}

bool UiEventSystem::SteadySince(const Button& button, glm::vec2 screenPx, double from) const {
    if (!framesNoted_) return true;
    const auto* rect = button.gameObject().GetComponent<RectTransform>();
    if (rect == nullptr) return false;
    // Where the pointer is on the button, as a share of its size, so the same spot of it is
    // looked up in each layout however the button has moved since.
    const UiRect now = rect->ScreenRect();
    const glm::vec2 size = now.size();
    const glm::vec2 share = glm::vec2(size.x > 0.0f ? (screenPx.x - now.min.x) / size.x : 0.5f,
                                      size.y > 0.0f ? (screenPx.y - now.min.y) / size.y : 0.5f);
    for (size_t i = 0; i < layouts_.size(); ++i) {
        if (i + 1 < layouts_.size() && layouts_[i + 1].since <= from) continue;  // over before `from`
        const std::vector<Target>& targets = layouts_[i].targets;
        const auto own = std::find_if(targets.begin(), targets.end(), [&button](const Target& t) {
            return t.own && t.button.get() == &button;
        });
        if (own == targets.end()) return false;  // not up then
        const glm::vec2 at = own->rect.min + share * own->rect.size();
        const auto top = std::find_if(targets.begin(), targets.end(),
                                      [at](const Target& t) { return t.rect.Contains(at); });
        if (top == targets.end() || top->button.get() != &button) return false;
    }
    return true;
}

ScrollRect* UiEventSystem::ViewAt(glm::vec2 screenPx) const {
    GameObject* hit = RaycastTop(screenPx);
    for (Transform* t = hit != nullptr ? &hit->transform() : nullptr; t != nullptr; t = t->parent()) {
        GameObject& o = t->gameObject();
        if (auto* view = o.GetComponent<ScrollRect>(); view != nullptr && view->enabled()) return view;
        if (o.GetComponent<Canvas>() != nullptr) break;
    }
    return nullptr;
}

namespace {
// Pixels per canvas unit of the canvas above `view`.
float PixelsPerUnit(const ScrollRect& view) {
    for (const Transform* t = &view.transform(); t != nullptr; t = t->parent()) {
        if (const auto* canvas = t->gameObject().GetComponent<Canvas>()) return canvas->ScaleFactor();
    }
    return 1.0f;
}
}  // namespace

void UiEventSystem::PointerMove(glm::vec2 screenPx) {
    ScrollRect* view = dragView_.get();
    if (view == nullptr) return;
    // Measured from the press point, so small moves add up. lastAt_ still equals that point when
    // the drag begins, so the first scroll covers the whole way: a first move of 15 pixels scrolls
    // by 15, not by the 3 beyond the threshold. Once set, dragging_ stays on even if the pointer
    // comes back.
    if (!dragging_ && glm::distance(screenPx, downAt_) >= kDragSlopPx) {
        dragging_ = true;
        pressed_ = nullptr;  // a drag never clicks
    }
    if (!dragging_) return;
    const float scale = PixelsPerUnit(*view);
    // Screen y grows downwards: pulling the pointer up (or left) brings later content into view.
    const glm::vec2 pulled = lastAt_ - screenPx;
    // Pixels become canvas units here: moving from y 500 to 470 at scale 1.5 pulls 30 pixels and
    // scrolls by 20 units. The test keeps a zero scale out of the division.
    if (scale > 0.0f) view->ScrollBy((view->axis == ScrollAxis::Vertical ? pulled.y : pulled.x) / scale);
    lastAt_ = screenPx;
}

bool UiEventSystem::Wheel(glm::vec2 screenPx, float notches) {
    ScrollRect* view = ViewAt(screenPx);
    if (view == nullptr) return false;
    // The sign flips because positive notches go to the start while ScrollBy counts towards the
    // end: one notch with a step of 120 scrolls by -120.
    view->ScrollBy(-notches * view->wheelStep);
    // True also when the view is already at its end and nothing moved.
    return true;
}

// Tests neither position nor overlap, so a button lying under another widget is clicked as well.
// The name must be that of the button's own object; the name of a label or icon on it finds
// nothing.
bool UiEventSystem::ClickByName(std::string_view name) {
    RectTransform* found = FindTopmost(scene_, [name](const RectTransform& widget) {
        const GameObject& o = widget.gameObject();
        if (o.name != name) return false;
        const auto* button = o.GetComponent<Button>();
        return button != nullptr && button->IsInteractable() && CanvasGroup::TakesClicks(o);
    });
    if (found == nullptr) {
        // The name may come from a script line, which is outside text.
        Log::Warning("No active, interactable button named " + Log::Quote(name) + " to click");
        return false;
    }
    Deliver(*found->gameObject().GetComponent<Button>());
    return true;
}

Button* UiEventSystem::TopmostNamed(std::span<const std::string_view> names) const {
    RectTransform* found = FindTopmost(scene_, [names](const RectTransform& widget) {
        const GameObject& o = widget.gameObject();
        if (std::find(names.begin(), names.end(), o.name) == names.end()) return false;
        const auto* button = o.GetComponent<Button>();
        return button != nullptr && button->enabled() && CanvasGroup::TakesClicks(o);
    });
    return found != nullptr ? found->gameObject().GetComponent<Button>() : nullptr;
}

bool UiEventSystem::ClickIfReachable(Button& button) {
    const auto* rect = button.gameObject().GetComponent<RectTransform>();
    if (rect == nullptr || ButtonAt(rect->ScreenRect().center()) != &button) return false;
    Deliver(button);
    return true;
}

void UiEventSystem::Deliver(Button& button) {
    // Logged before the handler runs, while the button still exists to give its name.
    Log::Info("UI click '" + button.gameObject().name + "'");
    // A copy: the handler may destroy the button or rebind it while it runs.
    const std::function<void()> handler = button.onClick;
    if (!handler) {
        Log::Warning("Button '" + button.gameObject().name + "' has no handler");
        return;
    }
    handler();
}
