#pragma once
// Starts the analytics service: at once where no tracking question is asked, else after the
// player's answer, whichever it is. It starts at most once, however often the answers come.
#include "engine/core/Component.h"

class AnalyticsInit : public Component {
public:
    // The platform's answers to the tracking-authorisation request.
    void TrackingNotDetermined();
    void TrackingRestricted();
    void TrackingDenied();
    void TrackingAuthorized();

protected:
    void Start() override;

private:
    void InitializeOnce();
    bool started_ = false;
};
