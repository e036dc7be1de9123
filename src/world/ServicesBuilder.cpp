/*
 * Puts the social SDK and the three start-up components on one object, the SDK first because the
 * social start-up takes a reference to it.
 */
#include "world/ServicesBuilder.h"

#include "engine/core/Scene.h"
#include "platform/SocialSdk.h"
#include "services/AnalyticsInit.h"
#include "services/AttributionInit.h"
#include "services/SocialInit.h"

void BuildServices(Scene& scene) {
    GameObject& o = scene.CreateObject("Services");
    auto& social = o.AddComponent<SocialSdk>();
    o.AddComponent<AnalyticsInit>();
    o.AddComponent<SocialInit>().sdk = Ref<SocialSdk>(social);
    o.AddComponent<AttributionInit>();
}
