#pragma once
// The four haptic patterns of the game, played only while the "Vibration" setting is 1.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/haptics/HapticPattern.h"

class VibrationManager : public Component {
public:
    static inline Ref<VibrationManager> instance;

    void OnButton();        // selection
    void OnSuccess();       // success
    void OnFailed();        // failure
    void OnTrueandFalse();  // soft impact

protected:
    void Awake() override;

private:
    void Play(HapticPattern pattern);
};
