// The offline-income panel of UIManager: what the game earned while it was away.
#include "delivery/UIManager.h"

void UIManager::Offline2XRewardSuccess() {}
