#pragma once
// The autoplay courier: plays the game from any save as a player would, through the same
// joystick, pointer and buttons. Each frame it first waits out an ad on screen, then answers a
// screen that stops play (a short moment after the screen shows, as a person reads before
// pressing), then carries on with a purchase (PurchasePolicy, through the hub's buttons or an
// unlock pad), else with an ad offer (AdChoices: the ads it takes and the ones it declines),
// else with a delivery goal (GoalChooser). It reads the game only to decide. A goal not done within 30 s of
// game time is dropped, logged and not chosen again for as long, so the courier is never stuck. In the window
// it is a demo: a press on the game (the joystick) or a direction key that it did not make itself hands the
// courier to the player for the rest of the run.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "autoplay/CitySnapshot.h"
#include "autoplay/CourierPilot.h"
#include "autoplay/DeliveryGoal.h"
#include "autoplay/PurchasePolicy.h"
#include "engine/core/Component.h"

class AutoplayCourier : public Component {
public:
    static constexpr double kGoalTimeout = 30.0;   // game seconds
    static constexpr double kSettleSeconds = 0.5;  // between a screen showing and a press on it
    static constexpr double kServeGrace = 3.0;     // at a customer without serving, or at an ad offer
                                                   // without its banner: dropped after it
    static constexpr double kPurchaseEvery = 1.0;  // game seconds between looks at the prices
    static constexpr double kThinkEvery = 0.1;     // game seconds between looks at the city
    static constexpr int kPressTries = 6;          // presses of a purchase that may find no button
    static constexpr size_t kRowPress = 2;         // open the hub, its tab, the row, close the hub
    static constexpr float kSameStick = 1e-3f;     // a stick this near the autoplay's own is its own

protected:
    void Update() override;

private:
    // True once someone else holds the pointer: a spot other than the autoplay's finger.
    [[nodiscard]] bool PlayerTookOver();
    // True while an ad plays: hands off, the goal's clock stopped.
    [[nodiscard]] bool WaitOutAdvert(double now);
    [[nodiscard]] bool AnswerPanels(double now);
    [[nodiscard]] bool Pressing() const noexcept { return nextPress_ < presses_.size(); }
    [[nodiscard]] bool RunPresses(double now);
    void CheckPurchaseWent(double now);
    void ConsiderPurchase(double now);
    void ConsiderAd(const std::vector<PurchaseOffer>& offers, double now);
    void StartPresses(std::vector<std::string> presses, const std::string& what, bool hub, double now);
    // Not tried again for 30 s, without the log line of a dropped goal.
    void Hold(const std::string& key, double now) { droppedUntil_[key] = now + kGoalTimeout; }
    void FollowGoal(const CitySnapshot& seen, double now);
    void StartGoal(DeliveryGoal goal, const CitySnapshot& seen, double now);
    [[nodiscard]] bool GoalDone(const CitySnapshot& seen) const;
    void Drop(const std::string& key, const std::string& why, double now);
    [[nodiscard]] bool Dropped(const std::string& key) const;
    void SteerToGoal();
    void Steer(glm::vec3 from, glm::vec3 goal, float radius);
    void Release();
    void CountIncome(int cash);
    [[nodiscard]] double IncomePerMinute(double now) const;

    CourierPilot pilot_;
    CitySnapshot seen_;  // the places as of the last look at the prices, the rest as of the last thought
    double nextThought_ = 0.0;
    DeliveryGoal goal_;
    std::string padName_;  // the pad the goal stands on, for a Pad goal
    double goalStarted_ = 0.0;
    double arrivedAt_ = -1.0;  // game time the courier reached the goal's place, or -1
    size_t carriedAtStart_ = 0;
    int portionsAtStart_ = 0;
    double now_ = 0.0;
    std::unordered_map<std::string, double> droppedUntil_;
    std::vector<std::string> presses_;  // the hub's buttons for a purchase, in turn
    size_t nextPress_ = 0;              // the one to press next; all done at presses_.size()
    std::string pressesFor_;            // what they buy, for the log
    bool hubPresses_ = false;           // a purchase at the hub, not an ad offer
    double pressAt_ = 0.0;
    int pressTries_ = 0;
    bool checkBought_ = false;
    std::optional<std::string> panelButton_;
    double panelSeenAt_ = 0.0;
    double panelPressAt_ = 0.0;
    double nextPurchaseLook_ = 0.0;
    int lastCash_ = -1;
    double earned_ = 0.0;
    bool steering_ = false;
    glm::vec2 stick_{0.0f};  // the stick it set last while steering
    bool handedOver_ = false;
    std::optional<double> advertSince_;  // game time the ad on screen came
};
