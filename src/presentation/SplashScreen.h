#pragma once
// The overlay that covers the game while it starts: a loading bar fills at a random pace, then
// the background music starts (the one place it is started) and the overlay fades away.
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

class SplashScreen : public Component {
public:
    static constexpr float kFirstWait = 3.0f;                    // seconds before the bar moves
    static constexpr float kMinStep = 0.001f, kMaxStep = 0.02f;  // fill added each frame
    static constexpr float kFadeSeconds = 0.5f;

    Ref<Image> yellowImage;  // the loading bar; its fill amount is the progress, 0..1
    Ref<CanvasGroup> cg;     // the whole overlay, faded to 0 at the end

protected:
    void Start() override;

private:
    Routine Loading();

    // Its own generator: the bar draws once a frame, and a window's frame rate must not shift
    // the game's seeded sequence (customers, staff, coins).
    Random pace_;
};
