/*
 * Walks the carried entries in list order each frame, shows those within the limit and hides the
 * rest, then writes the hidden count on the extra card.
 */
#include "delivery/CarriedOrderCards.h"

#include <algorithm>
#include <string>

#include "delivery/FoodItem.h"
#include "delivery/UIManager.h"
#include "engine/core/Transform.h"

void CarriedOrderCards::LateUpdate() {
    const UIManager* ui = UIManager::Instance.get();
    if (!ui) return;
    const int limit = std::max(shownCards, 1);
    int index = 0;
    for (const Ref<FoodItem>& entry : ui->allCreatedFoods) {
        // Null entries are skipped before index advances, so they use up no card.
        if (!entry) continue;
        GameObject& element = entry->gameObject();
        const bool shown = index++ < limit;
        if (element.activeSelf() != shown) element.SetActive(shown);
    }
    // With a limit of 4, six live entries give 2 and the text "+2"; three give -1, which hides the
    // card.
    const int hidden = index - limit;
    GameObject* more = moreCard.get();
    if (!more) return;
    if (more->activeSelf() != (hidden > 0)) more->SetActive(hidden > 0);
    if (hidden <= 0) return;
    if (moreText) moreText->text = "+" + std::to_string(hidden);
    // New entries are created after it; the layout places children in order.
    Transform& node = more->transform();
    if (const Transform* list = node.parent(); list && node.GetSiblingIndex() != list->childCount() - 1) {
        node.SetSiblingIndex(list->childCount() - 1);
    }
}
