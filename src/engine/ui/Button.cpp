/*
 * Works out clickability afresh on each call and timestamps action changes.
 */
#include "engine/ui/Button.h"

#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"

bool Button::IsInteractable() const {
    // CanvasGroup is consulted only when both local checks pass.
    return interactable && isActiveAndEnabled() && CanvasGroup::InteractableOf(gameObject());
}

void Button::Repurposed() {
    repurposedAt_ = scene().preciseTime();
}
