#pragma once
// The animator graphs of the city's figures and props, with the trigger names the game fires:
// "On" (a district's props), "Cheer" and "Sad" (customers), "Walk" and "Idel" (employees),
// "Do" (an employee's bag), "Walk" (pedestrians: each trigger toggles walking).
#include <memory>

#include "engine/animation/AnimatorController.h"

struct CityAnimations {
    std::shared_ptr<const AnimatorController> props;
    std::shared_ptr<const AnimatorController> customer;
    std::shared_ptr<const AnimatorController> staff;
    std::shared_ptr<const AnimatorController> staffBag;
    std::shared_ptr<const AnimatorController> pedestrian;

    [[nodiscard]] static CityAnimations Make();
};
