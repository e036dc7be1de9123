#pragma once
// How a customer template's figure is put together: the body volume tagged for its kind, the
// Customer with its wanted food and quantity, the body and its animator, the ground circle,
// the effects, the emote, box and banner points, and the "Canvas" with the order bubbles.
#include <glm/vec4.hpp>
#include <memory>

#include "core/FoodType.h"
#include "engine/animation/AnimatorController.h"

class GameObject;

struct CustomerFigure {
    enum class Kind { Ordinary, PartyOrder, VipInvestor };

    Kind kind = Kind::Ordinary;
    FoodType food = FoodType::None;
    int quantity = 1;
    glm::vec4 foodColor{1.0f};
    std::shared_ptr<const AnimatorController> animator;

    // The template builder: fills `root` with the figure.
    void Build(GameObject& root) const;
};
