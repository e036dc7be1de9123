/*
 * Polls the price label every frame and, once it reads "max" in whatever letter case, switches off
 * its own object and moves the label.
 */
#include "progression/CashImage.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
const glm::vec2 kLabelWithoutPicture{-80.0f, -20.0f};

bool ReadsMax(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s == "max";
}
}  // namespace

void CashImage::Update() {
    Text* label = text.get();
    if (!label || !ReadsMax(label->text)) return;
    gameObject().SetActive(false);
    if (auto* rect = label->gameObject().GetComponent<RectTransform>())
        rect->anchoredPosition = kLabelWithoutPicture;
}
