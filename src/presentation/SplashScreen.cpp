#include "presentation/SplashScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiTweens.h"
#include "presentation/SoundManager.h"

void SplashScreen::Start() {
    StartCoroutine(Loading());
}

Routine SplashScreen::Loading() {
    co_await WaitSeconds{kFirstWait};
    while (true) {
        if (yellowImage)
            yellowImage->SetFillAmount(yellowImage->fillAmount() + pace_.Range(kMinStep, kMaxStep));
        co_await EndOfFrame{};
        // A splash without its bar must still go away, or it would cover the game for good.
        if (!yellowImage || yellowImage->fillAmount() >= 1.0f) break;
    }
    // Through SoundManager, so the music follows the sound setting: with sound off the splash
    // still finishes and only the music stays silent.
    if (SoundManager* sound = SoundManager::inst.get()) sound->BackGroundSound();
    const Ref<GameObject> self(gameObject());
    const auto hide = [self] {
        if (self) self->SetActive(false);
    };
    if (cg) {
        UiTweens::Fade(*cg, 0.0f, kFadeSeconds).OnComplete(hide);
    } else {
        hide();
    }
}
