/*
 * Each function assembles one graph as a local value, then moves it into a shared pointer to
 * const, so many figures can use one graph and none can alter it. One-shot states return to Idle
 * when their clip ends.
 */
#include "world/CityAnimations.h"

namespace {

using Controller = std::shared_ptr<const AnimatorController>;

Controller Props() {
    AnimatorController c;
    c.AddState("Idle").AddState("Opening", 1.5f, false).AddTrigger("On");
    c.AnyOnTrigger("Opening", "On").OnClipEnd("Opening", "Idle");
    return std::make_shared<const AnimatorController>(std::move(c));
}

Controller Customer() {
    AnimatorController c;
    c.AddState("Idle").AddState("Cheer", 1.2f, false).AddState("Sad", 1.0f, false);
    c.AddTrigger("Cheer").AddTrigger("Sad");
    c.AnyOnTrigger("Cheer", "Cheer").AnyOnTrigger("Sad", "Sad");
    c.OnClipEnd("Cheer", "Idle").OnClipEnd("Sad", "Idle");
    return std::make_shared<const AnimatorController>(std::move(c));
}

// The trigger is spelled "Idel" but the state "Idle". The trigger must stay as it is, because that
// is the spelling employees use; correcting it on one side only would leave them walking on the
// spot.
Controller Staff() {
    AnimatorController c;
    c.AddState("Idle").AddState("Walk", 0.8f).AddTrigger("Walk").AddTrigger("Idel");
    c.AnyOnTrigger("Walk", "Walk").AnyOnTrigger("Idle", "Idel");
    return std::make_shared<const AnimatorController>(std::move(c));
}

Controller StaffBag() {
    AnimatorController c;
    c.AddState("Idle").AddState("Do", 0.5f, false).AddTrigger("Do");
    c.AnyOnTrigger("Do", "Do").OnClipEnd("Do", "Idle");
    return std::make_shared<const AnimatorController>(std::move(c));
}

Controller Pedestrian() {
    AnimatorController c;
    c.AddState("Idle").AddState("Walk", 0.8f).AddTrigger("Walk");
    c.OnTrigger("Idle", "Walk", "Walk").OnTrigger("Walk", "Idle", "Walk");
    return std::make_shared<const AnimatorController>(std::move(c));
}

}  // namespace

// The braces fill the struct by position, so this order must match its fields. All five have the
// same type, and the compiler would not notice a swap.
CityAnimations CityAnimations::Make() {
    return {Props(), Customer(), Staff(), StaffBag(), Pedestrian()};
}
