#pragma once
// The prompt that asks the player, once, to rate the game in the store. It appears after a delay
// of play; either answer is saved, and any answer keeps it away in this run and every later one.
#include "core/PrefProperty.h"
#include "core/SavedState.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Rating : public Component, public PrefStore {
public:
    static constexpr int kRated = 1, kNotNow = 2;  // "RatingDone"; 0 = never answered

    float ratingDelay = 0.0f;  // seconds of play before the prompt may appear
    float timePassed = 0.0f;   // seconds since this component started
    Ref<GameObject> ratingBox;
    PrefInt RatingDone{*this, "RatingDone", SavedState::IntDefault("RatingDone")};

    // Accepts: saves the answer and opens the game's store page.
    void OpenAppStore();
    void NotNow();

protected:
    void Awake() override;
    void Update() override;

private:
    bool once = false;
};
