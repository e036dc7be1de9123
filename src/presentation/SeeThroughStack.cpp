#include "presentation/SeeThroughStack.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <glm/geometric.hpp>
#include <utility>

#include "core/GameManager.h"
#include "delivery/BlockHandler.h"
#include "delivery/Customer.h"
#include "delivery/PlayerHandler.h"
#include "delivery/StackHandler.h"
#include "engine/core/Transform.h"
#include "engine/graphics/MeshRenderer.h"

namespace {

constexpr float kRingRadius = 1.0f;    // the customer's ground ring, world units
constexpr float kFigureHeight = 1.0f;  // the middle of the customer's figure above its feet

glm::vec2 Ground(const glm::vec3& p) {
    return {p.x, p.z};
}

}  // namespace

void SeeThroughStack::LateUpdate() {
    const StackHandler* stack = ShownStack();
    if (stack != nullptr && CoversACustomer(*stack))
        Fade(*stack);
    else
        Restore();
}

void SeeThroughStack::OnDisable() {
    Restore();
}

StackHandler* SeeThroughStack::ShownStack() {
    const PlayerHandler* player = PlayerHandler::Instance.get();
    if (player == nullptr || !player->activeChild) return nullptr;
    return player->activeChild->gameObject().GetComponent<StackHandler>();
}

bool SeeThroughStack::CoversACustomer(const StackHandler& stack) const {
    if (stack.allBoxes.empty()) return false;
    const GameManager* world = GameManager::Instance.get();
    if (world == nullptr) return false;
    const glm::vec2 courier = Ground(stack.transform().position());
    // The blocks list every customer placed for the courier; staff customers show no ring.
    for (const Ref<BlockHandler>& block : world->allUnlockBlocks) {
        if (!block) continue;
        for (const Ref<GameObject>& figure : block->allCreatedCustomers) {
            const Customer* customer = figure ? figure->GetComponent<Customer>() : nullptr;
            if (customer == nullptr || customer->isFoodDelivered || !customer->isForPlayer) continue;
            if (!customer->circleVfx || !customer->circleVfx->activeInHierarchy()) continue;
            if (glm::distance(Ground(customer->transform().position()), courier) > nearDistance) continue;
            if (Covers(stack, *customer)) return true;
        }
    }
    return false;
}

// The ring's middle and four points of its rim, and the middle of the figure.
bool SeeThroughStack::Covers(const StackHandler& stack, const Customer& customer) const {
    const glm::vec3 ring = customer.circleVfx->transform().position();
    const std::array<glm::vec3, 6> points{
        ring,
        ring + glm::vec3(kRingRadius, 0.0f, 0.0f),
        ring - glm::vec3(kRingRadius, 0.0f, 0.0f),
        ring + glm::vec3(0.0f, 0.0f, kRingRadius),
        ring - glm::vec3(0.0f, 0.0f, kRingRadius),
        customer.transform().position() + glm::vec3(0.0f, kFigureHeight, 0.0f)};
    const glm::vec3 eye = transform().position();
    for (const StackBoxeClass& b : stack.allBoxes) {
        if (!b.go || !b.go->activeInHierarchy()) continue;
        for (const glm::vec3& point : points) {
            if (BoxOnLine(*b.go, eye, point)) return true;
        }
    }
    return false;
}

// The box as an upright block of its own height and of the width it covers seen from any side;
// the line passes through it between the eye and the point.
bool SeeThroughStack::BoxOnLine(const GameObject& box, const glm::vec3& eye, const glm::vec3& point) const {
    const glm::mat4& world = box.transform().localToWorld();
    const glm::vec3 centre(world[3]);
    const float halfHeight = 0.5f * glm::length(glm::vec3(world[1]));
    const float halfWidth =
        0.5f * std::sqrt(2.0f) * std::max(glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[2])));
    const glm::vec3 line = point - eye;
    if (line.y >= 0.0f) return false;  // the camera looks down on the street
    // The part of the line within the box's height, as fractions of the way from the eye.
    const float from = std::max(0.0f, (centre.y + halfHeight - eye.y) / line.y);
    const float to = std::min(1.0f, (centre.y - halfHeight - eye.y) / line.y);
    if (from >= to) return false;  // the box is not between them
    const glm::vec2 e = Ground(eye), d = Ground(line), c = Ground(centre);
    const float across = glm::dot(d, d);
    const float t = across > 0.0f ? std::clamp(glm::dot(c - e, d) / across, from, to) : from;
    return glm::distance(e + t * d, c) <= halfWidth;
}

void SeeThroughStack::Fade(const StackHandler& stack) {
    // Boxes that left the stack (flown to a customer, destroyed) get their look back.
    for (std::size_t i = 0; i < faded_;) {
        FadedBox& f = fadedBoxes_[i];
        const bool stays = f.box && std::any_of(stack.allBoxes.begin(), stack.allBoxes.end(),
                                                [&f](const StackBoxeClass& b) { return b.go == f.box; });
        if (stays) {
            ++i;
            continue;
        }
        GiveBack(f);
        f.box.reset();
        // The last faded box takes this slot; the freed slot, with its list, goes after them.
        if (--faded_ != i) std::swap(f, fadedBoxes_[faded_]);
    }
    const auto fadedEnd = [this] { return fadedBoxes_.begin() + static_cast<std::ptrdiff_t>(faded_); };
    for (const StackBoxeClass& b : stack.allBoxes) {
        MeshRenderer* renderer = b.go ? b.go->GetComponent<MeshRenderer>() : nullptr;
        if (renderer == nullptr) continue;
        auto known =
            std::find_if(fadedBoxes_.begin(), fadedEnd(), [&b](const FadedBox& f) { return f.box == b.go; });
        if (known == fadedEnd()) {
            if (faded_ == fadedBoxes_.size()) fadedBoxes_.emplace_back();
            FadedBox& slot = fadedBoxes_[faded_++];
            slot.box = b.go;
            slot.materials = renderer->materials;
            slot.outline = renderer->outline;
            for (Material& m : renderer->materials) {
                m.transparent = true;
                m.color.a *= fadedAlpha;
            }
        } else if (renderer->outline) {
            known->outline = true;  // a box that arrived meanwhile got its outline
        }
        // The outline's dark hull would still hide what the faded box shows.
        renderer->outline = false;
    }
}

void SeeThroughStack::Restore() {
    for (std::size_t i = 0; i < faded_; ++i) {
        GiveBack(fadedBoxes_[i]);
        fadedBoxes_[i].box.reset();
    }
    faded_ = 0;
}

void SeeThroughStack::GiveBack(const FadedBox& faded) {
    MeshRenderer* renderer = faded.box ? faded.box->GetComponent<MeshRenderer>() : nullptr;
    if (renderer == nullptr) return;
    renderer->materials = faded.materials;
    renderer->outline = faded.outline;
}
