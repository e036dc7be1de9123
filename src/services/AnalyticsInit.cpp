/*
 * Funnels Start and the four tracking answers into one guarded call, so whichever comes first
 * initializes the service.
 */
#include "services/AnalyticsInit.h"

#include "engine/core/Scene.h"
#include "platform/AnalyticsSdk.h"
#include "platform/Device.h"

void AnalyticsInit::Start() {
    if (!Device::IsIOS()) InitializeOnce();
}

void AnalyticsInit::TrackingNotDetermined() {
    InitializeOnce();
}
void AnalyticsInit::TrackingRestricted() {
    InitializeOnce();
}
void AnalyticsInit::TrackingDenied() {
    InitializeOnce();
}
void AnalyticsInit::TrackingAuthorized() {
    InitializeOnce();
}

void AnalyticsInit::InitializeOnce() {
    if (started_) return;
    // Set before the service is looked up, so later calls return whether or not one was found.
    started_ = true;
    if (AnalyticsSdk* sdk = scene().Service<AnalyticsSdk>()) sdk->Initialize();
}
