#pragma once
// Builds the offline-income handler and its panel: what the time away earned in cash and tips,
// with a button that takes it once and one that watches an ad to take it twice.
#include <vector>

class GameObject;
class Scene;
class UIManager;

// `tipRates` are the offline tips per minute by district (index 1 = 1.1, 2..6).
void BuildOfflineScreen(Scene& scene, GameObject& canvas, UIManager& ui, const std::vector<float>& tipRates);
