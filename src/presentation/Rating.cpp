/*
 * Counts play time and opens the rating box in the first frame after the delay when no answer is
 * saved, no tutorial customer is left to serve and nothing covers the game. Either button hides
 * the box and stores an answer, which Update then reads to keep it hidden.
 */
#include "presentation/Rating.h"

#include "core/DataHandler.h"
#include "core/SavedRanges.h"
#include "delivery/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "platform/LocalAdNetwork.h"
#include "presentation/SplashScreen.h"
#include "rewards/OfflineIncomeHandler.h"

namespace {

// A panel that is itself active but sits under a hidden parent does not count.
bool Shown(const Ref<GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}

// A guided customer still to serve: the prompt would cover the tutorial's goal.
bool InTutorial() {
    const DataHandler* data = DataHandler::Instance.get();
    return data && data->ShowCustomerTutorial < SavedRanges::kTutorialCustomers;
}

// Any screen, panel, banner or advert the player has in front of them: the prompt would stack on it.
bool PanelOpen(const Scene& scene) {
    // A manager that does not exist counts as having nothing open, so it never holds the prompt
    // back.
    if (const UIManager* ui = UIManager::Instance.get()) {
        for (const Ref<GameObject>* panel :
             {&ui->settingScreen, &ui->partyOrderAdPanel, &ui->vipAdPanel, &ui->speedUpAdPanel,
              &ui->mapScreen, &ui->hub.dilevryHubScreen, &ui->offers.coin2XCoinPanel,
              &ui->offers.superDeliveryPanel, &ui->offers.autoRefillPanel, &ui->offers.shopScreen}) {
            if (Shown(*panel)) return true;
        }
    }
    if (const OfflineIncomeHandler* income = OfflineIncomeHandler::inst.get()) {
        if (income->PanelOpen()) return true;
    }
    for (const LocalAdNetwork* ads : scene.FindObjectsOfType<LocalAdNetwork>()) {
        if (ads->showingAdvert()) return true;
    }
    return !scene.FindObjectsOfType<SplashScreen>().empty();
}

}  // namespace

void Rating::Awake() {
    BindPrefs(scene().Service<Preferences>());
}

void Rating::Update() {
    // Time runs on while the prompt is blocked: with a delay of 60 and a panel closed at 75, it
    // opens in the next free frame, not 60 seconds later.
    timePassed += scene().deltaTime();
    const int answer = RatingDone;
    // Once due, it waits for a moment when it interrupts nothing.
    if (timePassed > ratingDelay && answer == 0 && !once && !InTutorial() && !PanelOpen(scene())) {
        if (ratingBox) ratingBox->SetActive(true);
        // Set only on opening, so a blocked frame leaves the prompt due and the next one tries
        // again.
        once = true;
    }
    if (answer != 0 && ratingBox) ratingBox->SetActive(false);
}

void Rating::OpenAppStore() {
    if (ratingBox) ratingBox->SetActive(false);
    // Stored before the checks below, so the prompt stays away even when the store page cannot be
    // opened.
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
