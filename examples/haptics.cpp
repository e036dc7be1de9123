// Example: haptic feedback on game events. A component finds the Haptics service the app
// provides and plays the pattern of each event; the player switches vibration off halfway, and
// nothing more is felt. Set up, update, draw, tear down; exits 1 if the recording differs.
#include "engine/haptics/Haptics.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/haptics/RecordingHapticsOutput.h"

namespace {

// Turns game events into patterns through whatever Haptics the scene provides.
class Buzzer : public Component {
public:
    void On(const char* event, HapticPattern pattern) {
        Haptics* haptics = scene().Service<Haptics>();
        const bool felt = haptics && haptics->Play(pattern);
        std::printf("%4.2f s  %-9s %-9s %s\n", static_cast<double>(scene().time()), event,
                    std::string(HapticPatternName(pattern)).c_str(), felt ? "felt" : "(vibration off)");
    }
};

}  // namespace

int main() {
    // Set up: the output outlives the façade, and the façade the scene that uses it.
    RecordingHapticsOutput output;
    Haptics haptics(&output);
    Scene scene;
    scene.Provide<Haptics>(&haptics);
    FrameLoop loop(scene);
    Buzzer& buzzer = scene.CreateObject("Courier").AddComponent<Buzzer>();

    // Update: one second of frames, with the events of a short delivery run.
    for (int frame = 0; frame < 60; ++frame) {
        if (frame == 5) buzzer.On("button", HapticPattern::Selection);
        if (frame == 15) buzzer.On("pickup", HapticPattern::SoftImpact);
        if (frame == 25) buzzer.On("delivery", HapticPattern::Success);
        if (frame == 30) haptics.SetEnabled(false);  // the player's setting
        if (frame == 35) buzzer.On("refused", HapticPattern::Failure);
        if (frame == 45) haptics.SetEnabled(true);
        if (frame == 50) buzzer.On("refused", HapticPattern::Failure);
        loop.RunFrame(1.0f / 60.0f);
    }

    // Draw: what a gamepad would play for each recorded pattern.
    for (HapticPattern pattern : output.played()) {
        std::printf("%-9s", std::string(HapticPatternName(pattern)).c_str());
        for (const RumblePulse& pulse : HapticRumble(pattern)) {
            std::printf("  [low %.2f high %.2f %.2f s, rest %.2f s]", static_cast<double>(pulse.lowMotor),
                        static_cast<double>(pulse.highMotor), static_cast<double>(pulse.seconds),
                        static_cast<double>(pulse.pauseAfter));
        }
        std::printf("\n");
    }
    const std::vector<std::string> expected{"selection", "soft", "success", "failure"};
    const bool asPlanned = output.names() == expected;
    if (!asPlanned)
        std::fprintf(stderr, "haptics example: the recording is not selection, soft, success, failure\n");

    // Tear down: the scene goes first, then the façade and the output it used.
    return asPlanned ? 0 : 1;
}
