/*
 * Hands the camera focus decision to UIManager whenever the banner is disabled.
 */
#include "rewards/OfferBanner.h"

#include "delivery/UIManager.h"

void OfferBanner::OnDisable() {
    if (UIManager* ui = UIManager::Instance.get()) ui->ReleaseFocusWithoutBanner();
}
