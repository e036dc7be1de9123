/*
 * Tests the button's own state before asking CanvasGroup about its object.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::InteractableOf(gameObject());
}
