/*
 * Moves an offer button sideways, replacing its tween only when the goal changes or the button has
 * strayed.
 */
#include "rewards/OfferButtonSlide.h"

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

void OfferButtonSlide::To(RectTransform* button, float targetX) {
    if (!button) return;
    // A finished slide counts only while the button still stands at its goal.
    if (x == targetX && (tween.IsActive() || button->anchoredPosition.x == targetX)) return;
    button->scene().tweens().Kill(button);
    tween = UiTweens::AnchorPosX(*button, targetX, kSeconds);
    x = targetX;
}
