#pragma once
// Connects the attribution service with the build's API key and store type, at start and again
// at every resume.
#include "engine/core/Component.h"

class AttributionInit : public Component {
public:
    void OnApplicationPause(bool paused) override;

protected:
    void Start() override;

private:
    void Connect();
};
