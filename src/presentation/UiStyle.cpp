/*
 * Small helpers through which screens change their widgets without testing each handle first. The
 * number form of Write goes through the text form, so the check for an empty label sits in one
 * place.
 */
#include "presentation/UiStyle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "presentation/NotificationHandler.h"

namespace UiStyle {

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const Ref<Text>& label, bool shown) {
    if (label) label->gameObject().SetActive(shown);
}

void Write(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void Write(const Ref<Text>& label, int value) {
    Write(label, std::to_string(value));
}

void Toast(const std::string& text) {
    if (NotificationHandler* toasts = NotificationHandler::Instance.get()) toasts->ShowNotification(text);
}

void Repurposed(const Ref<Text>& caption) {
    // Climbs from the caption's own object through its parents and stops at the nearest Button, so
    // an outer button is not affected. An empty caption starts the walk at null and nothing
    // happens.
    for (Transform* t = caption ? &caption->transform() : nullptr; t != nullptr; t = t->parent()) {
        if (Button* button = t->gameObject().GetComponent<Button>()) {
            button->Repurposed();
            return;
        }
    }
}

}  // namespace UiStyle
