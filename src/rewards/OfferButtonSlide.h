#pragma once
// A slide under way on an offer button and where it goes. The frame step repeats the same slide
// every frame while an offer waits; it must run on rather than start over, since a tween starts
// moving only in the frame after it was started.
#include "engine/core/TweenManager.h"

class RectTransform;

struct OfferButtonSlide {
    // Offer buttons slide in from the left edge of the game screen and back out of it.
    static constexpr float kShownX = 45.0f;
    static constexpr float kHiddenX = -160.0f;
    static constexpr float kSeconds = 0.5f;

    TweenHandle tween;
    float x = 0.0f;

    // A slide from wherever the button is, dropping any slide still under way elsewhere; the
    // same slide asked for again runs on. Nothing without a button.
    void To(RectTransform* button, float targetX);
};
