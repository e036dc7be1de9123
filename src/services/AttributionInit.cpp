/*
 * Sends start and every resume down the same path, which does nothing unless the scene has both
 * the SDK and the build settings.
 */
#include "services/AttributionInit.h"

#include "engine/core/Scene.h"
#include "platform/AttributionSdk.h"
#include "platform/BuildSettings.h"

void AttributionInit::Start() {
    Connect();
}

void AttributionInit::OnApplicationPause(bool paused) {
    if (!paused) Connect();
}

void AttributionInit::Connect() {
    AttributionSdk* sdk = scene().Service<AttributionSdk>();
    const BuildSettings* settings = scene().Service<BuildSettings>();
    if (!sdk || !settings) return;
    AttributionSdk& instance = sdk->ForApiKey(settings->attributionApiKey);
    // The store type is set before this instance connects.
    instance.SetAppStoreType(settings->storeType);
    instance.Connect();
}
