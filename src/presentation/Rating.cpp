/*
 * Counts play time and shows the rating box once the delay has passed without a saved answer. Both
 * answers hide the box and store a non-zero RatingDone, which Update reads each frame.
 */
#include "presentation/Rating.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"

void Rating::Awake() {
    BindPrefs(scene().Service<Preferences>());
}

void Rating::Update() {
    timePassed += scene().deltaTime();
    const int answer = RatingDone;
    if (timePassed > ratingDelay && answer == 0 && !once) {
        if (ratingBox) ratingBox->SetActive(true);
        // Without this the box would be switched on again every frame until an answer came.
        once = true;
    }
    if (answer != 0 && ratingBox) ratingBox->SetActive(false);
}

void Rating::OpenAppStore() {
    if (ratingBox) ratingBox->SetActive(false);
    // Saved first, so the answer stands even when the store page cannot be opened.
    RatingDone = kRated;
    const BuildSettings* settings = scene().Service<BuildSettings>();
    Device* device = scene().Service<Device>();
    if (!settings || !device) {
        Log::Warning("The store page cannot be opened: no build settings or device");
        return;
    }
    device->OpenAddress(settings->storeUrl);
}

void Rating::NotNow() {
    if (ratingBox) ratingBox->SetActive(false);
    RatingDone = kNotNow;
}
