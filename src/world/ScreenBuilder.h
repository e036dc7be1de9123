#pragma once
// Builds the game screen and the managers behind it: UIManager with the counters, the carried
// orders list, the drag hint, the settings screen, the special customers' banners and the
// offer buttons; the toast panel; sound, haptics and coin managers. Call inside the scene's load.
#include <vector>

class GameObject;
class PlayerHandler;
class Scene;

// `offlineTipRates` are the offline tips per minute by district (index 1 = 1.1, 2..6).
void BuildScreens(Scene& scene, PlayerHandler& player, const std::vector<float>& offlineTipRates);
