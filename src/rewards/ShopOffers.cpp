#include "rewards/ShopOffers.h"

void ShopOffers::ShowAdsForCoin() {}

void ShopOffers::RewardSuccessForAdCoins() {}
