/*
 * Shows a toast as a chain of tweens on one panel, each started when the one before completes, and
 * records its text even when there is no panel.
 */
#include "presentation/NotificationHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Singleton.h"
#include "engine/ui/UiTweens.h"

void NotificationHandler::Awake() {
    RegisterSingletonOrStandDown(Instance, *this);
}

void NotificationHandler::ShowNotification(const std::string& notificationString) {
    if (shown_.size() == kHistory) shown_.erase(shown_.begin());
    shown_.push_back(notificationString);
    RectTransform* panel = container.get();
    if (!panel) return;
    panel->gameObject().SetActive(true);
    if (text) text->text = notificationString;
    // Also drops the slide-out still pending from an earlier toast.
    scene().tweens().Kill(panel);
    // A toast cut off midway leaves the panel part-way, so each one starts from the hidden height.
    panel->anchoredPosition = {0.0f, kHiddenY};
    // The panel may be gone before a callback runs, so both hold a Ref and test it.
    Ref<RectTransform> ref(panel);
    UiTweens::AnchorPos(*panel, {0.0f, kShownY}, kSlideSeconds).OnComplete([ref] {
        if (!ref) return;
        UiTweens::AnchorPos(*ref, {0.0f, kHiddenY}, kSlideSeconds).SetDelay(kShowSeconds).OnComplete([ref] {
            if (ref) ref->gameObject().SetActive(false);
        });
    });
}
