#pragma once
// Builds the offer banners over the bottom of the game screen (party order, VIP investor,
// speed-up bicycle) and the group the offer buttons slide in and out with.
class GameObject;
class Scene;
class UIManager;

void BuildOfferBanners(Scene& scene, GameObject& canvas, UIManager& ui);
