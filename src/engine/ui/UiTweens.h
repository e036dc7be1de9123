#pragma once
// Tweens of widget values on the scene's TweenManager: the anchored position and the alpha of
// groups, images and labels. Each tween's target is the widget, so
// `scene.tweens().Kill(&widget)` stops it, and it dies with the widget's object. The returned
// handle takes the usual options (ease, loops, delay, completion).
#include <glm/vec2.hpp>

#include "engine/core/TweenManager.h"

class CanvasGroup;
class Image;
class RectTransform;
class Text;

namespace UiTweens {
TweenHandle AnchorPos(RectTransform& rect, glm::vec2 end, float duration);
TweenHandle AnchorPosX(RectTransform& rect, float endX, float duration);
// Alpha ends are clamped to 0..1.
TweenHandle Fade(CanvasGroup& group, float endAlpha, float duration);
TweenHandle Fade(Image& image, float endAlpha, float duration);
TweenHandle Fade(Text& text, float endAlpha, float duration);
}  // namespace UiTweens
