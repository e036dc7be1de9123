#pragma once
// Keeps the carried-orders list on the game screen short: the first few entries show as cards,
// the rest are hidden behind one "+N" card after them, so a long pickup never covers the
// customers. It only shows and hides elements; UIManager.allCreatedFoods is left as it is.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class CarriedOrderCards : public Component {
public:
    int shownCards = 4;        // entry cards shown at most [Limit: >= 1]
    Ref<GameObject> moreCard;  // a child of the entries' container, after them while shown
    Ref<Text> moreText;        // "+N": the entries not shown

protected:
    // After every Update, so a load handed over this frame is hidden before it is drawn.
    void LateUpdate() override;
};
