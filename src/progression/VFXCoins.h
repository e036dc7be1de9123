#pragma once
// The coin flight that follows a payment: a few cash and tip icons fly to the counters, and the
// counters tick from what they show to the stored totals as each icon lands.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

class Text;

class VFXCoins : public Component {
public:
    static inline Ref<VFXCoins> Instance;

    std::vector<Ref<GameObject>> allObjCashs;  // idle while inactive
    std::vector<Ref<GameObject>> allObjTips;
    Ref<Transform> targetCashPoint, targetTipPoint;

    // The caller has already stored the credited amounts in Cash and Tip; the flight animates
    // from the shown counters to those totals, so the arguments only name the credit.
    void AddCash(int coins, int tips);

    // The running values of the flights in the air (shared by overlapping flights).
    [[nodiscard]] int shownCoins() const noexcept { return currentCoins; }
    [[nodiscard]] int shownTips() const noexcept { return currentTip; }

protected:
    void Awake() override;
    void Start() override;  // starts LaunchGuide

private:
    // A saved game whose tutorial is over and whose first pad is affordable, but unbought, gets the
    // pad's arrow back at launch.
    static constexpr float kLaunchGuideDelay = 0.5f;  // seconds; past the screens' 0.2 s fill
    Routine LaunchGuide();
    Routine Flight();
    // Launches one idle icon; on landing it adds `step` to `running` and writes both labels.
    void Launch(GameObject& icon, const Ref<Transform>& target, int step, int VFXCoins::*running,
                const Ref<Text>& gameplay, const Ref<Text>& hub);

    // The icons' scatter draws from its own stream, so a payment's flight never shifts the
    // game's draws (who comes next, what they want).
    Random scatter_;
    int flightsInProgress_ = 0;  // flights that have not yet written the stored totals
    int currentCoins = 0;
    int targetcoins = 0;
    int currentTip = 0;
    int targetTip = 0;
};
