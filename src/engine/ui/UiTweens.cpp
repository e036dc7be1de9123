/*
 * Builds tweens that move widgets and fade groups, images and texts. Each hands the scene's tweens
 * two callbacks: one reads the start value, the other writes the blend for a progress k. The start
 * value sits in a shared_ptr because both callbacks, separate closures, must see the same one.
 * Widgets are held by Ref and tested at each call, so a callback whose Ref is empty does nothing.
 */
#include "engine/ui/UiTweens.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

float ClampAlpha(float a) noexcept {
    return std::isnan(a) ? 0.0f : std::clamp(a, 0.0f, 1.0f);
}

// A tween of one float of `widget`, read by `get` at its start and written by `set`.
template <class W, class Get, class Set>
TweenHandle TweenFloat(W& widget, float end, float duration, Get get, Set set) {
    auto from = std::make_shared<float>();
    Ref<W> ref(widget);
    return widget.scene().tweens().Start(
        Ref<GameObject>(widget.gameObject()), &widget, duration,
        [ref, from, get] {
            if (W* w = ref.get()) *from = get(*w);
        },
        [ref, from, end, set](float k) {
            // From 10 to 30, a k of 0.25 gives 15. k is not clamped here, so a value above 1 goes
            // past the end.
            if (W* w = ref.get()) set(*w, *from + (end - *from) * k);
        });
}

}  // namespace

namespace UiTweens {

TweenHandle AnchorPos(RectTransform& rect, glm::vec2 end, float duration) {
    auto from = std::make_shared<glm::vec2>();
    Ref<RectTransform> ref(rect);
    return rect.scene().tweens().Start(
        Ref<GameObject>(rect.gameObject()), &rect, duration,
        [ref, from] {
            if (RectTransform* r = ref.get()) *from = r->anchoredPosition;
        },
        [ref, from, end](float k) {
            if (RectTransform* r = ref.get()) r->anchoredPosition = glm::mix(*from, end, k);
        });
}

// Writes x alone, so y stays free for other code, whereas AnchorPos overwrites both axes at each
// step.
TweenHandle AnchorPosX(RectTransform& rect, float endX, float duration) {
    return TweenFloat(
        rect, endX, duration, [](const RectTransform& r) { return r.anchoredPosition.x; },
        [](RectTransform& r, float x) { r.anchoredPosition.x = x; });
}

TweenHandle Fade(CanvasGroup& group, float endAlpha, float duration) {
    return TweenFloat(
        group, ClampAlpha(endAlpha), duration, [](const CanvasGroup& g) { return g.alpha(); },
        [](CanvasGroup& g, float a) { g.SetAlpha(a); });
}

// Fades the image's own colour, not its groups. The colour is a plain field with no clamping
// setter, so each write clamps too: from 0.2 to 1 at k 1.1 the blend is 1.08, stored as 1.
TweenHandle Fade(Image& image, float endAlpha, float duration) {
    return TweenFloat(
        image, ClampAlpha(endAlpha), duration, [](const Image& i) { return i.color.a; },
        [](Image& i, float a) { i.color.a = ClampAlpha(a); });
}

TweenHandle Fade(Text& text, float endAlpha, float duration) {
    return TweenFloat(
        text, ClampAlpha(endAlpha), duration, [](const Text& t) { return t.color.a; },
        [](Text& t, float a) { t.color.a = ClampAlpha(a); });
}

}  // namespace UiTweens
