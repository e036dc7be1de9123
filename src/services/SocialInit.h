#pragma once
// Starts the social service and tells it each time the app becomes active again. A resume while
// the service is still starting leaves that start to report the activation.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SocialSdk;

class SocialInit : public Component {
public:
    Ref<SocialSdk> sdk;  // empty: the first one in the scene

    void OnApplicationPause(bool paused) override;

protected:
    void Awake() override;

private:
    void ActivateOrStart(std::function<void()>& callback);
    void Activate();

    // Made on first use and kept, one for the start and one for resumes.
    std::function<void()> startCallback_, resumeCallback_;
    bool starting_ = false;
};
