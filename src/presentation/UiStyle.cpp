#include "presentation/UiStyle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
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

}  // namespace UiStyle
