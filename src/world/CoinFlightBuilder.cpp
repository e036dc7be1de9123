/*
 * Creates the VFXCoins object under the given canvas, with a fixed set of hidden icons and the two
 * counters they fly to. The counters are taken from the UIManager, so its text references should
 * be set before this is called.
 */
#include "world/CoinFlightBuilder.h"

#include <string>

#include "delivery/UIManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/UiStyle.h"
#include "progression/VFXCoins.h"

namespace {
// Four cash and two tip icons: the flight's steps divide the credit by these counts.
constexpr int kCashIcons = 4;
// VFXCoins receives the icons as lists, so these two constants alone decide their lengths.
constexpr int kTipIcons = 2;
constexpr glm::vec2 kIconSize{64.0f, 64.0f};

// Icons start inactive, so nothing shows until a flight switches them on. They ignore raycasts,
// because they pass over the game screen and must not swallow clicks.
Ref<GameObject> Icon(Scene& scene, GameObject& parent, const std::string& name, UiIcon icon,
                     glm::vec4 color) {
    GameObject& o = scene.CreateObject(name, &parent.transform());
    auto& rect = o.AddComponent<RectTransform>();
    rect.sizeDelta = kIconSize;
    auto& image = o.AddComponent<Image>();
    image.color = color;
    image.sprite.iconId = IconId(icon);
    image.raycastTarget = false;
    o.SetActive(false);
    return Ref<GameObject>(o);
}
}  // namespace

void BuildCoinFlight(Scene& scene, GameObject& canvas, const UIManager& ui) {
    GameObject& root = scene.CreateObject("VFXCoins", &canvas.transform());
    root.AddComponent<RectTransform>();
    auto& coins = root.AddComponent<VFXCoins>();
    for (int i = 0; i < kCashIcons; ++i)
        coins.allObjCashs.push_back(
            Icon(scene, root, "CashIcon" + std::to_string(i), UiIcon::Cash, UiStyle::kCash));
    for (int i = 0; i < kTipIcons; ++i)
        coins.allObjTips.push_back(
            Icon(scene, root, "TipIcon" + std::to_string(i), UiIcon::Tip, UiStyle::kTip));
    // Without a counter text the target stays an empty reference; the icons are built all the
    // same.
    if (ui.totalCashText) coins.targetCashPoint = Ref<Transform>(ui.totalCashText->gameObject().transform());
    if (ui.totalTipText) coins.targetTipPoint = Ref<Transform>(ui.totalTipText->gameObject().transform());
}
