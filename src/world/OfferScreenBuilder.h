#pragma once
// Builds the rewarded offers of the game screen: the three offer buttons beside the carried
// orders with their panels, the running double-coins indicator, the shop button and the shop.
class GameObject;
class Scene;
class UIManager;
struct OfferTuning;

void BuildOfferScreens(Scene& scene, GameObject& canvas, UIManager& ui);
// The authored times of the offers: the lengths of a boost and of the refill pause, and the
// first wait of each offer.
void SetOfferTimes(UIManager& ui, const OfferTuning& times);
