/*
 * Keeps a column of boxes in `allBoxes`, and in `arrivals_` the counts of boxes still to be
 * created. On a shown stack AddBox starts a coroutine that finds its arrival by id and turns it
 * into boxes one by one; elsewhere boxes are appended within the call. RemoveBox takes boxes
 * already stacked, cancels pending ones for the shortfall, then lets Relay close the gaps.
 * Disabling the body converts pending arrivals at once, and enabling it seats the boxes and
 * restarts the sway.
 */
#include "delivery/StackHandler.h"

#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "delivery/Customer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"

namespace {

constexpr float kArrivalPause = 0.1f;  // before the first box of a pickup
constexpr float kArrivalStep = 0.2f;   // between two boxes of a pickup
// Both legs together last 0.2 seconds, the same as kArrivalStep, so a box settles about when the
// next one sets out.
constexpr float kRiseSeconds = 0.1f;   // each of the two legs of a box's landing
constexpr float kRefillRiseSeconds = 0.01f;
constexpr glm::vec3 kRiseTop{0.0f, 0.02f, 0.0f};
constexpr float kFlightSeconds = 0.3f;  // a delivered box to the customer
constexpr float kSwayAmplitude = 0.03f;
constexpr float kSwaySeconds = 1.0f;

MeshRenderer* BoxRenderer(GameObject& box) {
    return box.GetComponentInChildren<MeshRenderer>(true);
}

void SetOutline(GameObject& box, bool on) {
    if (MeshRenderer* mr = BoxRenderer(box)) mr->outline = on;
}

}  // namespace

void StackHandler::AddBox(FoodType ft, int counts, Ref<Transform> factoryTransform, bool isAutoRefill) {
    if (counts <= 0) return;
    if (!GameManager::Instance || !GameManager::Instance->foodBoxTemplate) {
        Log::Error("StackHandler '" + gameObject().name + "': no box template, " + std::to_string(counts) +
                   " " + FoodTypeName(ft) + " boxes not added");
        return;
    }
    // A coroutine cannot run on a hidden body, so a shown flag on a hidden stack adds at once too.
    if (!isActive || !gameObject().activeInHierarchy()) {
        for (int n = 0; n < counts; ++n) AppendWithoutAnimation(ft);
        Log::Warning("Boxes adding in inactive stack handler");
        return;
    }
    // The coroutine gets an id, not a pointer, because `arrivals_` can grow, shrink or be cleared
    // while it waits.
    const int id = nextArrivalId_++;
    arrivals_.push_back(Arrival{id, ft, counts, std::move(factoryTransform), isAutoRefill, {}});
    StartCoroutine(StagedArrival(id));
}

Routine StackHandler::StagedArrival(int id) {
    const Arrival* first = FindArrival(id);
    const bool instant = first && first->isAutoRefill;
    if (!instant) co_await WaitSeconds{kArrivalPause};
    // Looked up afresh on each pass: during the wait a removal may have lowered `remaining`, or a
    // hide or clear may have dropped the entry, and either can end the loop.
    for (Arrival* a = FindArrival(id); a && a->remaining > 0; a = FindArrival(id)) {
        // Counted down before the box exists, so no box counts as both pending and stacked, and a
        // failed CreateBox cannot repeat this pass forever.
        --a->remaining;
        const FoodType ft = a->ft;
        const Ref<Transform> from = a->from;
        GameObject* box = CreateBox(ft);
        if (!box) continue;
        const int index = static_cast<int>(allBoxes.size());
        if (index >= VisibleLimit()) {
            box->SetActive(false);
        } else {
            FlyIntoSlot(*box, index, from.get(), instant);
        }
        allBoxes.push_back(StackBoxeClass{*box, ft});
        SetOutline(*box, false);
        // Tested again after the wait, since a delivery or a clear may have destroyed the box
        // meanwhile.
        const Ref<GameObject> settling(*box);
        if (!instant) {
            // Lets FinishArrivalsNow light this box if the body is hidden before the wait ends.
            a->unlit = settling;
            co_await WaitSeconds{kArrivalStep};
            if (Arrival* still = FindArrival(id)) still->unlit.reset();
        }
        if (settling) SetOutline(*settling, true);
    }
    EndArrival(id);
}

// The pointer holds only until `arrivals_` next changes, so it must not be kept across a co_await.
StackHandler::Arrival* StackHandler::FindArrival(int id) noexcept {
    auto it = std::find_if(arrivals_.begin(), arrivals_.end(), [id](const Arrival& a) { return a.id == id; });
    return it == arrivals_.end() ? nullptr : &*it;
}

void StackHandler::EndArrival(int id) {
    std::erase_if(arrivals_, [id](const Arrival& a) { return a.id == id; });
}

int StackHandler::arrivingBoxes() const noexcept {
    int count = 0;
    for (const Arrival& a : arrivals_) count += a.remaining;
    return count;
}

void StackHandler::FinishArrivalsNow() {
    std::vector<Arrival> running;
    // Emptied first, so no entry is left to deliver the same boxes twice. Hidden after two of four
    // boxes, a pickup has `remaining` 2: the second box gets its outline and two more are
    // appended.
    running.swap(arrivals_);
    for (Arrival& a : running) {
        if (a.unlit) SetOutline(*a.unlit, true);
        for (int n = 0; n < a.remaining; ++n) AppendWithoutAnimation(a.ft);
    }
}

// With 2 boxes pending in an older arrival and 3 in a newer one of the same food, a count of 4
// takes 3 and then 1, leaving 1. Entries that reach zero stay for their coroutine to erase.
void StackHandler::CancelArriving(FoodType ft, int count) {
    int cancelled = 0;
    for (auto it = arrivals_.rbegin(); it != arrivals_.rend() && cancelled < count; ++it) {
        if (it->ft != ft) continue;
        const int take = std::min(it->remaining, count - cancelled);
        it->remaining -= take;
        cancelled += take;
    }
}

void StackHandler::RemoveBox(FoodType ft, const Customer& c) {
    const bool takesAll = c.foodQuantity <= 0;
    const auto wanted = static_cast<size_t>(takesAll ? 0 : c.foodQuantity);
    std::vector<StackBoxeClass> taken;
    // Walking down from the top keeps the lower indices valid after each erase. If the customer
    // wants 3 and only 2 match, both are taken and 1 pending box is cancelled.
    for (size_t a = allBoxes.size(); a-- > 0 && (takesAll || taken.size() < wanted);) {
        if (allBoxes[a].ft != ft) continue;
        taken.push_back(std::move(allBoxes[a]));
        allBoxes.erase(allBoxes.begin() + static_cast<std::ptrdiff_t>(a));
    }
    // Boxes still on their way count as carried: the other bodies' stacks hold them already.
    CancelArriving(ft, takesAll ? arrivingBoxes() : static_cast<int>(wanted - taken.size()));

    for (StackBoxeClass& box : taken) {
        GameObject* go = box.go.get();
        if (!go) continue;
        if (isActive && c.foodContainer) {
            FlyToCustomer(*go, c);
        } else {
            scene().Destroy(*go);
        }
    }
    if (isActive && !c.foodContainer && !taken.empty()) {
        Log::Warning("Customer '" + c.gameObject().name + "' has no food container; delivered boxes removed");
    }
    Relay();
}

void StackHandler::DestroyAllFood() {
    DestroyBoxes();
    allBoxes = {};
}

void StackHandler::RemoveAllFood() {
    DestroyBoxes();
    allBoxes.clear();
}

void StackHandler::DestroyBoxes() {
    // Cleared first so that waiting coroutines find nothing to add. The list still holds the
    // destroyed boxes afterwards, so the caller must empty it.
    arrivals_.clear();
    for (const StackBoxeClass& box : allBoxes) {
        if (box.go) scene().Destroy(*box.go);
    }
}

void StackHandler::OnEnable() {
    if (static_cast<int>(allTransforms.size()) < kVisibleBoxes) {
        Log::Warning("StackHandler '" + gameObject().name + "' has " + std::to_string(allTransforms.size()) +
                     " slots; boxes above them stay hidden");
    }
    if (dummyIndex.size() < allTransforms.size()) {
        Log::Warning("StackHandler '" + gameObject().name +
                     "' lacks sway factors for some slots; they stand still");
    }
    Relay();
    StartSway();
}

void StackHandler::OnDisable() {
    // A destroyed body only forgets its arrivals; finishing them would create new boxes during
    // teardown.
    if (gameObject().isDestroyed()) {
        arrivals_.clear();
        return;
    }
    FinishArrivalsNow();
}

GameObject* StackHandler::CreateBox(FoodType ft) {
    const GameManager* gm = GameManager::Instance.get();
    // Checked here too, because staged arrivals call this in later frames, after AddBox made its
    // own check.
    if (!gm || !gm->foodBoxTemplate) return nullptr;
    Transform* parent = boxContainer ? boxContainer.get() : &transform();
    GameObject& box = scene().Instantiate(*gm->foodBoxTemplate, parent);
    if (MeshRenderer* mr = BoxRenderer(box)) {
        const Material own = mr->material();
        const auto label = static_cast<size_t>(FoodIndex(ft));
        if (label < gm->materialOfFoodBoxes.size()) {
            mr->materials = {own, gm->materialOfFoodBoxes[label]};
        } else {
            Log::Warning("No box label material for food " + FoodTypeName(ft));
            mr->materials = {own};
        }
    }
    return &box;
}

void StackHandler::AppendWithoutAnimation(FoodType ft) {
    GameObject* box = CreateBox(ft);
    if (!box) return;
    allBoxes.push_back(StackBoxeClass{*box, ft});
    // The size already includes this box: with a limit of 15 the fifteenth shows and the sixteenth
    // hides. It gets its slot at the next Relay.
    if (static_cast<int>(allBoxes.size()) > VisibleLimit()) box->SetActive(false);
}

void StackHandler::FlyIntoSlot(GameObject& box, int slot, const Transform* from, bool isAutoRefill) {
    Transform& node = box.transform();
    // `slot` must be below VisibleLimit(), which keeps this index in range. The parent is set
    // first, so that the local moves below end at the slot.
    if (Transform* slotNode = allTransforms[static_cast<size_t>(slot)].get()) node.SetParent(slotNode, false);
    if (from) {
        node.SetPosition(from->position());
    } else {
        node.SetLocalPosition(glm::vec3(0.0f));
    }
    TweenManager& tweens = scene().tweens();
    tweens.Kill(&node);
    const float leg = isAutoRefill ? kRefillRiseSeconds : kRiseSeconds;
    const Ref<Transform> target(node);
    // The box may be destroyed between the legs, hence the Ref.
    tweens.LocalMove(node, kRiseTop, leg).OnComplete([&tweens, target, leg] {
        if (target) tweens.LocalMove(*target, glm::vec3(0.0f), leg);
    });
}

void StackHandler::FlyToCustomer(GameObject& box, const Customer& c) {
    // A box taken from above the visible limit is still hidden and must be shown for its flight.
    box.SetActive(true);
    Transform& node = box.transform();
    node.SetParent(c.foodContainer.get());
    scene().tweens().Kill(&node);
    scene().tweens().Move(node, c.foodContainer->position(), kFlightSeconds);
}

// With 17 boxes and a limit of 15, removing 3 leaves 14, so the two hidden ones move into slots
// and show.
void StackHandler::Relay() {
    const int limit = VisibleLimit();
    for (size_t a = 0; a < allBoxes.size(); ++a) {
        GameObject* box = allBoxes[a].go.get();
        if (!box) continue;
        if (static_cast<int>(a) >= limit) {
            box->SetActive(false);
            continue;
        }
        box->SetActive(true);
        PlaceInSlot(*box, static_cast<int>(a));
    }
}

void StackHandler::PlaceInSlot(GameObject& box, int slot) {
    Transform* node = allTransforms[static_cast<size_t>(slot)].get();
    if (!node || box.transform().parent() == node) return;  // a box landing in its own slot keeps its tween
    box.transform().SetParent(node, false);
    // Stopped before the reset, or a landing still running would overwrite the zero position.
    scene().tweens().Kill(&box.transform());
    box.transform().SetLocalPosition(glm::vec3(0.0f));
}

void StackHandler::StartSway() {
    TweenManager& tweens = scene().tweens();
    for (size_t a = 0; a < allTransforms.size(); ++a) {
        Transform* slot = allTransforms[a].get();
        if (!slot) continue;
        const float factor = a < dummyIndex.size() ? static_cast<float>(dummyIndex[a]) : 0.0f;
        // Each enable comes through here, so the previous endless tween must go first.
        tweens.Kill(slot);
        // Starts at one end of the swing: a factor of 2 moves the slot from 0.06 to -0.06 in one
        // second and back. Boxes follow as children of their slots.
        slot->SetLocalPosition({factor * kSwayAmplitude, ydiff * static_cast<float>(a), 0.0f});
        tweens.LocalMoveX(*slot, -factor * kSwayAmplitude, kSwaySeconds)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

// Never exceeds the slot count, so callers that stay below it can index `allTransforms` directly;
// 12 slots give a limit of 12.
int StackHandler::VisibleLimit() const noexcept {
    return std::min(kVisibleBoxes, static_cast<int>(allTransforms.size()));
}
