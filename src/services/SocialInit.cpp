/*
 * Activates the social SDK when it is ready and otherwise initializes it first, both on waking and
 * on resume. The starting_ flag spans the time from Initialize to its callback, which clears it
 * and activates the app.
 */
#include "services/SocialInit.h"

#include <vector>

#include "engine/core/Scene.h"
#include "platform/SocialSdk.h"

void SocialInit::Awake() {
    if (!sdk) {
        const std::vector<SocialSdk*> found = scene().FindObjectsOfType<SocialSdk>();
        if (!found.empty()) sdk = Ref<SocialSdk>(found.front());
    }
    ActivateOrStart(startCallback_);
}

void SocialInit::OnApplicationPause(bool paused) {
    if (!paused) ActivateOrStart(resumeCallback_);
}

void SocialInit::ActivateOrStart(std::function<void()>& callback) {
    SocialSdk* social = sdk.get();
    if (!social) return;
    if (social->IsInitialized()) {
        social->ActivateApp();
        return;
    }
    if (starting_) return;  // the start under way reports the activation when it is done
    if (!callback) {
        // Tested when the callback runs, so a start that finishes after this component is gone
        // does nothing.
        const Ref<SocialInit> self(*this);
        callback = [self] {
            if (self) self->Activate();
        };
    }
    // Raised before the call: a callback run inside Initialize would otherwise clear it too early
    // and leave it stuck at true.
    starting_ = true;
    social->Initialize(callback);
}

void SocialInit::Activate() {
    starting_ = false;
    if (SocialSdk* social = sdk.get()) social->ActivateApp();
}
